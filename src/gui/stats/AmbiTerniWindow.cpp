/*
 * Fills one window class for two tables, with terni_ choosing the texts, the figures and the
 * export layout. A choice in the combo box goes through scegli, which sets segno_ and calls
 * calcola; that reads the selection, has the core build the table as texts and hands them to the
 * LargeGrid's model. Sorting acts on that model alone, and tabella reads the rows back from it, so
 * it returns them in the order the model holds. The work runs on the UI thread under a wait
 * cursor.
 */
#include "gui/stats/AmbiTerniWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "gui/common/GridWidget.h"
#include "gui/common/LargeGrid.h"

namespace klb::gui {

AmbiTerniWindow::AmbiTerniWindow(MainFrame& w, bool terni)
    : StatsWindow(w, terni ? "StataaTerni" : "StatAmbi",
                  terni ? "Analisi dei Terni" : "Analisi degli Ambi"),
      terni_(terni) {
    impostaDimensione(8085, 7605);
    // The frame's own grid gives way to the model/view one.
    GridWidget* piccola = griglia();
    piccola->hide();
    // The hidden grid stays alive in the frame. It gives up its object name so that a lookup of
    // "MSFrequenza" finds only the grid on view.
    piccola->setObjectName("MSFrequenzaNonUsata");
    grande_ = new LargeGrid(piccola->parentWidget());
    grande_->setObjectName("MSFrequenza");
    grande_->setFont(QFont("MS Sans Serif", 8));
    grande_->verticalHeader()->setDefaultSectionSize(19);  // 280 twips
    // The combination column a little wider than drawn: "17-05-33" fits whole.
    const int larghezze[6] = {1000, 920, 950, 950, 950, 650};
    int larghezza = 0;
    for (int c = 0; c < 6; ++c) {
        grande_->setColumnWidthTwips(c, larghezze[c]);
        // Each column is converted to pixels before adding, so the minimum width is the sum of the
        // rounded widths.
        larghezza += twipsToPixels(larghezze[c], logicalDpiX());
    }
    // Every column in view beside the scroll bar, as the window was drawn.
    grande_->setMinimumSize(larghezza + grande_->verticalScrollBar()->sizeHint().width() + 4, 400);
    piccola->parentWidget()->layout()->addWidget(grande_);
    connect(grande_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &AmbiTerniWindow::ordina);

    auto* segnoBox = new QGroupBox("Imposta Segno", this);
    segnoBox->setObjectName("FrameSegno");
    auto* ls = new QVBoxLayout(segnoBox);
    combo_ = new QComboBox(segnoBox);
    combo_->setObjectName("Combo1");
    QFont f("MS Sans Serif", 10);
    f.setBold(true);
    combo_->setFont(f);
    // Only pairs offer the whole set: 90 numbers make 90*89/2 = 4005 pairs but 117480 triples. The
    // extra item also shifts the indices: item 5 is the number 5 for pairs and 6 for triples,
    // which is why scegli reads the text and not the index.
    if (!terni) combo_->addItem("Tutti");
    for (int n = 1; n <= 90; ++n) combo_->addItem(QString::number(n));
    ls->addWidget(combo_);
    destra()->insertWidget(1, segnoBox);
    // QComboBox::activated comes from the user's choice only, so the setCurrentIndex in scegli
    // does not call scegli again.
    connect(combo_, &QComboBox::activated, this, &AmbiTerniWindow::scegli);
    // These tables have no forecast export.
    comando(1)->setEnabled(false);
    // Shows the first item's table at once; combo_ and grande_ must both exist by now.
    scegli(0);
}

void AmbiTerniWindow::scegli(int indice) {
    if (combo_->currentIndex() != indice) combo_->setCurrentIndex(indice);
    const QString t = combo_->itemText(indice);
    segno_ = t == "Tutti" ? kTuttiGliAmbi : t.toInt();
    calcola();
}

void AmbiTerniWindow::calcola() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SelezioneLetta sel = selezione();
    TabellaStatistica t;
    // With no selection to read, the table comes from the empty variant for the same segno_, so
    // the steps below need no special case.
    if (sel.mancante)
        t = terni_ ? tabellaTerniVuota(segno_) : tabellaAmbiVuota(segno_);
    else
        t = terni_ ? tabellaTerni(sel.estrazioni, segno_) : tabellaAmbi(sel.estrazioni, segno_);
    QStringList titoli;
    for (const std::string& s : t.testi[0]) titoli << QString::fromStdString(s);
    // Row 0 holds the headings, so the data starts at row 1. The cells are moved out, and t.testi
    // must not be read after this.
    std::vector<std::vector<std::string>> righe(std::make_move_iterator(t.testi.begin() + 1),
                                                std::make_move_iterator(t.testi.end()));
    grande_->modello()->setTitoli(titoli);
    grande_->modello()->setRighe(std::move(righe), std::move(t.livelli), t.colonnaCiclo);
    QApplication::restoreOverrideCursor();
}

void AmbiTerniWindow::ordina(int col) {
    if (col < 0 || col > 5) return;
    // 0 means the next click sorts descending, 1 ascending; the value flips after each sort,
    // separately for each column.
    int& o = ordine_[static_cast<std::size_t>(col)];
    // The combinations sort by their numbers in turn: their texts are zero-padded.
    grande_->modello()->ordina(col, o == 0, col == 0);
    o = o == 0 ? 1 : 0;
}

TabellaTesti AmbiTerniWindow::tabella() const {
    const LargeGridModel* m = grande_->modello();
    // One row more than the model has, for the headings: model row r lands in t[r + 1].
    TabellaTesti t(static_cast<std::size_t>(m->rowCount()) + 1);
    for (int c = 0; c < m->columnCount(); ++c)
        t[0].push_back(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            t[static_cast<std::size_t>(r) + 1].push_back(m->testo(r, c).toStdString());
    return t;
}

LayoutTabella AmbiTerniWindow::layoutEsportazione() const {
    return terni_ ? layoutTerni(segno_) : layoutAmbi(segno_);
}

void AmbiTerniWindow::keyPressEvent(QKeyEvent* e) {
    // Escape with a modifier is left to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    StatsWindow::keyPressEvent(e);
}

AmbiWindow::AmbiWindow(MainFrame& w) : AmbiTerniWindow(w, false) {}
TerniWindow::TerniWindow(MainFrame& w) : AmbiTerniWindow(w, true) {}

}  // namespace klb::gui
