/*
 * Lays out the picchetto window and supplies the 90-number grid that the sum condition window uses
 * too. setupUi stacks the tabs, the grid and a bottom row of generation choices and buttons, and
 * stores the pointers for PicchettoWindow to connect. It must run once before those pointers are
 * used, and the Qt parents own the widgets.
 */
#include "gui/conditions/PicchettoWindowForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

// Even columns hold the fixed numbers and odd ones their values. Number n is on row (n - 1) % 15
// with its value in column 2 * ((n - 1) / 15) + 1, so 35 is on row 4, column 4, and its value in
// column 5.
void preparaGriglia90(GridWidget* g, int largNumero, int largValore, int altezza) {
    g->setDimensions(15, 12);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < 12; ++c) {
        g->setColumnWidthTwips(c, c % 2 ? largValore : largNumero);
        g->setColumnAlignment(c, c % 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    for (int r = 0; r < 15; ++r) {
        g->setRowHeightTwips(r, altezza);
        for (int b = 0; b < 6; ++b) {
            g->setText(r, 2 * b, QString::number(15 * b + r + 1));
            // The colour is set on the still empty value cells; the texts are left to the caller.
            g->setCellForeground(r, 2 * b + 1, kRosso);
        }
    }
}

void PicchettoWindowForm::setupUi(QWidget* window) {
    auto* l = new QVBoxLayout(window);
    tabStrip1 = new QTabBar(window);
    tabStrip1->setObjectName("TabStrip1");
    // Tab positions count from 0, so picchetto p is tab p - 1.
    for (int p = 1; p <= 10; ++p) tabStrip1->addTab(QString("%1").arg(p, 3));
    l->addWidget(tabStrip1);
    picchetto90 = new GridWidget(15, 12, window);
    picchetto90->setObjectName("Picchetto90");
    preparaGriglia90(picchetto90, 500, 840, 270);
    picchetto90->setMinimumSize(520, 15 * 18 + 8);
    l->addWidget(picchetto90, 1);

    auto* basso = new QHBoxLayout;
    frame1 = new QGroupBox("Generazione del picchetto:", window);
    frame1->setObjectName("Frame1");
    auto* f1 = new QHBoxLayout(frame1);
    // One label for each slot of optGenerazione, in the same order. The loop runs over the array
    // size, so a longer array needs more labels here.
    const char* voci[] = {"Usciti", "Frequenza", "Ritardo", "Ritardo Massimo", "Ciclo"};
    for (std::size_t k = 0; k < optGenerazione.size(); ++k) {
        optGenerazione[k] = new QRadioButton(voci[k], frame1);
        optGenerazione[k]->setObjectName(QString("OptGenerazione%1").arg(k));
        f1->addWidget(optGenerazione[k]);
    }
    // Agrees with opzione_, which starts at 0 in PicchettoWindow.
    optGenerazione[0]->setChecked(true);
    auto mk = [&](int i, const QString& testo, const QString& tip, QStyle::StandardPixmap ic) {
        auto* b = new QPushButton(testo, window);
        b->setObjectName(QString("Cancella%1").arg(i));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        if (testo.isEmpty()) b->setIcon(window->style()->standardIcon(ic));
        return b;
    };
    inserisci = mk(2, "Inserisci", "", QStyle::SP_CustomBase);
    // Adding it to this layout moves the button from the window into the group box.
    f1->addWidget(inserisci);
    basso->addWidget(frame1, 1);
    azzera = mk(3, "", " Azzera picchetto  ", QStyle::SP_DialogResetButton);
    basso->addWidget(azzera);
    ricercaArchivio =
        mk(6, "", "  Impostazione di ricerca dell'archivio  ", QStyle::SP_FileDialogContentsView);
    basso->addWidget(ricercaArchivio);
    annulla = mk(0, "Annulla", "  Annulla modifiche apportate  ", QStyle::SP_CustomBase);
    basso->addWidget(annulla);
    ok = mk(1, "OK", "  Salva modifiche apportate  ", QStyle::SP_CustomBase);
    basso->addWidget(ok);
    l->addLayout(basso);
}

}  // namespace klb::gui
