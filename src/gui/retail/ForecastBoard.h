#pragma once
// The shop windows' forecast board: the 90 numbers on nine rows of ten, a
// left click plays or clears a number, a right click fixes or clears it, and
// the keys Space + S s, F f, Backspace - C c act on the current cell, which
// then moves on to the next number (90 wraps to 1).
#include <QColor>

#include "core/retail/handover.h"
#include "gui/common/GridWidget.h"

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

}  // namespace klb::gui
