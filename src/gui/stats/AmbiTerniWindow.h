#pragma once
// "Analisi degli Ambi" and "Analisi dei Terni": the figures of the pairs of a
// chosen number (or all of them, "Tutti") and of the triples of a chosen
// number over the working selection, in the statistics frame with its
// exports; the table is a model/view grid (up to 4005 rows).
#include "core/stats/pairs_triples.h"
#include "gui/stats/StatsWindow.h"

class QComboBox;

namespace klb::gui {

class LargeGrid;

class AmbiTerniWindow : public StatsWindow {
    Q_OBJECT
public:
    void calcola() override;
    TabellaTesti tabella() const override;

    // `Combo1_Click`: the item's number (0 "Tutti"), then the computation.
    void scegli(int indice);
    QComboBox* combo() const { return combo_; }
    LargeGrid* grande() const { return grande_; }
    int segno() const { return segno_; }
    // A click on a column heading: descending first, then ascending.
    void ordina(int col);

protected:
    AmbiTerniWindow(MainFrame& w, bool terni);
    LayoutTabella layoutEsportazione() const override;
    // " Chiudi " is the window's cancel button: Esc closes it.
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool terni_;
    int segno_ = 0;
    QComboBox* combo_ = nullptr;
    LargeGrid* grande_ = nullptr;
};

class AmbiWindow : public AmbiTerniWindow {
    Q_OBJECT
public:
    explicit AmbiWindow(MainFrame& w);
};

class TerniWindow : public AmbiTerniWindow {
    Q_OBJECT
public:
    explicit TerniWindow(MainFrame& w);
};

}  // namespace klb::gui
