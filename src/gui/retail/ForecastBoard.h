#pragma once
// The shop windows' forecast board: the 90 numbers on nine rows of ten, a
// left click plays or clears a number, a right click fixes or clears it, and
// the keys Space + S s, F f, Backspace - C c act on the current cell, which
// then moves on to the next number (90 wraps to 1).
#include <QColor>
#include <QGroupBox>
#include <array>
#include <functional>

#include "core/retail/handover.h"
#include "gui/common/GridWidget.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace klb::gui {

class ForecastBoard : public GridWidget {
    Q_OBJECT
public:
    // `limiteFisse`: the most fixed numbers a mark may make; `sfondoLibero`:
    // the background of a number not played.
    ForecastBoard(int limiteFisse, QColor sfondoLibero, QWidget* parent = nullptr);

    const retail::StatiNumeri& stati() const { return stati_; }
    void impostaStati(const retail::StatiNumeri& s);
    // Marks number n with a marking mode (5, 0, 1, 2, 3) and repaints it.
    void applicaAzione(int n, int modo);
    // The number of the current cell.
    int numeroCorrente() const;
    void vaiA(int n);
    static int rigaDi(int n) { return (n - 1) / 10; }
    static int colonnaDi(int n) { return (n - 1) % 10; }

signals:
    void cambiato();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void colora(int n);
    retail::StatiNumeri stati_{};
    int limiteFisse_;
    QColor libero_;
};

// "Pronostico Casuale:" of the shop boards: the count box, "Pronostico
// casuale", "Aggiungi casualmente" and "Togli casualmente", working on a
// board. `suggerimento` is the count box's tooltip; `scorciatoie` puts the
// windows' access keys into the captions.
class CorniceCasuale : public QGroupBox {
    Q_OBJECT
public:
    CorniceCasuale(ForecastBoard* board, const QString& suggerimento, bool scorciatoie,
                   QWidget* parent = nullptr);
    QLineEdit* quantita() const { return numComp_; }
    QPushButton* pulsante(int i) const { return pulsanti_[static_cast<std::size_t>(i)]; }
    // Button i (0, 1, 2) with its draws seeded by `seme` (0: the clock).
    void esegui(int i, std::uint64_t seme = 0);

private:
    ForecastBoard* board_;
    QLineEdit* numComp_ = nullptr;
    std::array<QPushButton*, 3> pulsanti_{};
};

// The statistical forecast of the shop boards: three sliders (most, medium,
// least frequent, 0 to 90) with their value labels and "Inserisci", which
// keeps the fixed numbers and puts the three bands of the working selection
// in play. A total above 90 with the fixed numbers turns the labels light
// red and disables "Inserisci".
class CorniceStatistica : public QGroupBox {
    Q_OBJECT
public:
    CorniceStatistica(ForecastBoard* board, const QString& titolo, bool scorciatoie,
                      QWidget* parent = nullptr);
    // The frequencies and the number of draws (tests give their own; by
    // default the working selection vrel\archivio2.cna is read when
    // "Inserisci" runs).
    using Frequenze = std::function<std::pair<std::array<std::int32_t, 91>, int>()>;
    void impostaFrequenze(Frequenze f) { frequenze_ = std::move(f); }
    QSlider* cursore(int i) const { return slider_[static_cast<std::size_t>(i)]; }
    QLabel* valore(int i) const { return valori_[static_cast<std::size_t>(i)]; }
    QPushButton* inserisci() const { return inserisci_; }
    void esegui();

private:
    void controllaTotale();
    ForecastBoard* board_;
    Frequenze frequenze_;
    std::array<QSlider*, 3> slider_{};
    std::array<QLabel*, 3> valori_{};
    QPushButton* inserisci_ = nullptr;
};

}  // namespace klb::gui
