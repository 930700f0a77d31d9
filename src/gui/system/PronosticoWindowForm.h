#pragma once
// The widgets and layout of the forecast window: the 90-number grid, the
// counters, the command buttons, the lock and SuperStar row, the times and
// the statistics panels. PronosticoWindow keeps the behaviour; the music panel
// needs the session and is made by the window after `setupUi`, into
// `pannelli`.
#include <array>
#include <cstddef>

class QWidget;
class QLabel;
class QPushButton;
class QCheckBox;
class QGroupBox;
class QProgressBar;
class QHBoxLayout;

namespace klb::gui {

class GridWidget;

// The command buttons (`calcSviluppo`` 0..16), by their index.
enum ComandoPronostico : int {
    kSviluppa = 0,
    kRidottoPersonale = 1,
    kInterrompi = 2,
    kApri = 3,
    kImpostaSistema = 4,
    kRidottiImmediati = 5,
    kStatistichePronostico = 6,
    kCruciverba = 7,
    kPronosticoStatistico = 8,
    kSequele = 9,
    kStatisticheArchivio = 10,
    kMusicaMidi = 11,
    kCadenze = 12,
    kTuttiInGioco = 13,
    kCancellaTutti = 14,
    kNonSiSente = 15,
    kRicerca = 16,
    kNumComandi = 17
};

// The counter value labels (`labba`` 0..10), by their index.
enum ContatorePronostico : int {
    kInGioco = 0,
    kIntegrali = 1,
    kCosto = 2,
    kRidotte = 3,
    kCondizionate = 4,
    kEliminate = 5,
    kCapogiochi = 6,
    kGaranzia = 7,
    kFattoreRiduzione = 8,
    kRappresentate = 9,
    kSu = 10,
    kNumContatori = 11
};

struct PronosticoWindowForm {
    QGroupBox* frame1 = nullptr;  // "Pronostico:"
    GridWidget* griglia = nullptr;
    std::array<QPushButton*, kNumComandi> comandi{};
    std::array<QLabel*, kNumContatori> labba{};
    QPushButton* blocca = nullptr;
    QCheckBox* checkSuperStar = nullptr;
    QPushButton* commSuperStar = nullptr;
    QLabel* labRicalcolo = nullptr;
    QLabel* labConcorso = nullptr;
    QProgressBar* pictCalcolo = nullptr;
    QLabel* tempoStimato = nullptr;
    QLabel* tempoTrascorso = nullptr;
    QGroupBox* fram = nullptr;  // "Statistiche sul Pronostico:"
    GridWidget* statistiche = nullptr;
    QGroupBox* framFrequenza = nullptr;
    GridWidget* frequenza = nullptr;
    QHBoxLayout* pannelli = nullptr;  // the statistics panels, then the music panel

    QPushButton* comando(ComandoPronostico c) const { return comandi[static_cast<std::size_t>(c)]; }
    QLabel* contatore(ContatorePronostico c) const { return labba[static_cast<std::size_t>(c)]; }

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
