#pragma once
// The widgets and layout of "Nati stanchi": the sort buttons over the
// statistics grid, the archive notice, the development progress and the
// buttons. Behaviour stays in NatiStanchiWindow, which makes the progress
// panel (it needs the window's job runner) and hands it in unparented.
#include <QtGlobal>
#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace klb::gui {

class GridWidget;

// The grid's columns as laid out: heading, width in twips, alignment.
struct ColonnaNatiStanchi {
    const char* titolo;
    int larghezza;
    Qt::Alignment allineamento;
};
const std::array<ColonnaNatiStanchi, 10>& colonneNatiStanchi();

struct NatiStanchiWindowForm {
    std::array<QPushButton*, 9> ordine{};  // "R", then "<>" over grid columns 1..8
    GridWidget* msflStatistiche = nullptr;
    QLabel* avvisoArchivio = nullptr;
    QLabel* labSegno = nullptr;
    QLabel* attesa = nullptr;  // "Attendi:"
    QPushButton* annullaSviluppo = nullptr;
    QPushButton* ricerca = nullptr;  // "  Impostazione di ricerca dell'archivio  "
    QPushButton* avviaCalcolo = nullptr;
    QPushButton* chiudi = nullptr;

    void setupUi(QWidget* window, QWidget* progresso);
};

}  // namespace klb::gui
