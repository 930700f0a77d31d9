/*
 * Builds the editor area that the link window and the quadri window share, from top to bottom: the
 * two lists with the move button between them, then a row with the Da/A ranges and the command
 * buttons. `link` selects the captions, the frames and which optional widgets exist. Pointers for
 * widgets that a window lacks stay null, so the dialog has to test them or know its own kind. No
 * signal is connected here.
 */
#include "gui/conditions/GroupConditionDialogForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"

namespace klb::gui {

// `frameStatistiche` must already have a layout when the quadri window is built, because `labSt`
// is added to it at the end.
void GroupConditionDialogForm::setupUi(QWidget* window, bool link, QVBoxLayout* editore,
                                       QGroupBox* frameStatistiche) {
    auto* elenchi = new QHBoxLayout;
    editore->addLayout(elenchi, 1);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* f = new QGroupBox(window);
        f->setObjectName(QString("Frame1_%1").arg(i));
        auto* l = new QVBoxLayout(f);
        // Row 0 is the heading, which leaves 200 of the 201 rows for conditions.
        auto* g = new GridWidget(kRigheElenco, 2, f);
        g->setObjectName(QString("MSFLink%1").arg(i + 1));
        g->setFixedRows(1);
        g->setColumnWidthTwips(0, 2880);
        g->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        g->setColumnWidthTwips(1, 500);
        g->setRowSelection(true);
        g->setMinimumHeight(260);
        g->setMinimumWidth(280);
        l->addWidget(g);
        frame1[i] = f;
        msfLink[i] = g;
        elenchi->addWidget(f, 1);
        // The button is added right after the first list and before the second, which places it
        // between them.
        if (i == Liberi) {
            sposta = new QPushButton("<>", window);
            sposta->setObjectName("ComTogAgg0");
            // In a dialog a push button is auto-default unless told otherwise, and Enter could
            // then trigger a move.
            sposta->setAutoDefault(false);
            sposta->setFixedWidth(40);
            elenchi->addWidget(sposta);
        }
    }

    // The ranges.
    auto* intervalli = new QHBoxLayout;
    editore->addLayout(intervalli);
    // Adds one Da/A pair: the title on row `riga`, the labels and lists on the row below, in
    // columns 0 to 3. The lists go into slots `c` * 2 + `k`, so the A list of pair 2 is slot 5.
    auto coppia = [&](QGridLayout* l, int riga, int c, const QString& titolo) {
        if (!titolo.isEmpty()) l->addWidget(new QLabel(titolo, window), riga, 0, 1, 4);
        for (int k = 0; k < 2; ++k) {
            auto* cb = new QComboBox(window);
            cb->setObjectName(QString("%1%2")
                                  .arg(c == 0   ? "Combo1_"
                                       : c == 1 ? "CombTra"
                                                : "CombTraL")
                                  .arg(k));
            combo[static_cast<std::size_t>(c * 2 + k)] = cb;
            l->addWidget(new QLabel(k == 0 ? "Da:" : "A:", window), riga + 1, k * 2);
            l->addWidget(cb, riga + 1, k * 2 + 1);
        }
    };
    auto* f3 =
        new QGroupBox(link ? "Errori ammessi nella  Link" : "Punti Indovinati nella Link:", window);
    f3->setObjectName("Frame3");
    auto* l3 = new QGridLayout(f3);
    label1 = new QLabel(window);
    label1->setObjectName("Label1_0");
    l3->addWidget(label1, 0, 0, 1, 4);
    // No title here, because `label1` already heads the frame on row 0; the lists land on row 2,
    // which leaves rows 3 and 4 to the next pair.
    coppia(l3, 1, 0, QString());
    if (!link) coppia(l3, 3, 2, "Link Sbagliati:");
    intervalli->addWidget(f3);
    // With links, pair 2 moves to this second frame beneath pair 1; the quadri keep it in the
    // first frame and never get pair 1.
    if (link) {
        auto* ft = new QGroupBox(window);
        auto* lt = new QGridLayout(ft);
        coppia(lt, 0, 1, "Errori ammessi tra tutte le Link");
        coppia(lt, 2, 2, "Link Sbagliati:");
        intervalli->addWidget(ft);
    }

    // Stepping, deleting, sorting, statistics.
    auto* bottoni = new QGridLayout;
    intervalli->addLayout(bottoni);
    auto bottone = [&](int i, const QString& testo) {
        auto* b = new QPushButton(testo, window);
        b->setObjectName(QString("ComTogAgg%1").arg(i));
        b->setAutoDefault(false);
        return b;
    };
    precedente = bottone(1, "--");
    successivo = bottone(2, "+");
    elimina = bottone(3, link ? "Elimina Link" : "Elimina Quadro");
    ordina = bottone(4, "Ordina");
    statistiche = bottone(5, " Statistiche sulle colonne vincenti ");
    bottoni->addWidget(precedente, 0, 0);
    bottoni->addWidget(successivo, 0, 1);
    bottoni->addWidget(elimina, 1, 0, 1, 2);
    auto* lab = new QLabel(link ? "Link N°" : "Quadr  N°", window);
    labLinkNum = new QLabel(window);
    labLinkNum->setObjectName("LabLinkNum");
    bottoni->addWidget(lab, 2, 0);
    bottoni->addWidget(labLinkNum, 2, 1);
    bottoni->addWidget(ordina, 3, 0, 1, 2);
    bottoni->addWidget(statistiche, 4, 0, 1, 2);
    intervalli->addStretch(1);

    if (!link) {
        labSt = new QLabel(window);
        labSt->setObjectName("LabSt");
        frameStatistiche->layout()->addWidget(labSt);
    }
    frameStatistiche->setTitle(link ? "Statistiche del Link:" : "Statistiche del Quadro:");
}

}  // namespace klb::gui
