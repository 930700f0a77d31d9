/*
 * Lays out the back-test window: a title, a line with the summary and the heading of the wins, the
 * two grids side by side, the progress panel and the buttons. etichetta makes the bold labels;
 * setupUi creates the rest and keeps in fields just the widgets that are needed later. Headings
 * and score labels are written here, while the figures stay blank until a run ends.
 */
#include "gui/backtest/RendimentoWindowForm.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {
// Starts from the label's own font, so the family stays and just size and weight change. Word wrap
// lets a long heading break instead of forcing the window wider.
QLabel* etichetta(const QString& testo, double punti, QWidget* parent) {
    auto* l = new QLabel(testo, parent);
    QFont f = l->font();
    f.setPointSizeF(punti);
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}
}  // namespace

void RendimentoWindowForm::setupUi(QWidget* window, QWidget* progresso) {
    auto* lay = new QVBoxLayout(window);
    lay->addWidget(
        etichetta("Analisi Condizioni indovinate e sbagliate tramite l'archivio", 15, window));
    auto* testa = new QHBoxLayout;
    label9 = etichetta("", 9.75, window);
    label9->setObjectName("Label9");
    testa->addWidget(label9, 1);
    testa->addWidget(
        etichetta("Vincite che avremmo realizzate con il Pronostico inserito:", 9.75, window), 1);
    lay->addLayout(testa);

    auto* griglie = new QHBoxLayout;
    // One row means the heading alone; the rows of the conditions are added when a result arrives.
    // The fourth column, without a heading, takes the code of each row.
    msflStatistiche1 = new GridWidget(1, 4, window);
    msflStatistiche1->setObjectName("MSFLStatistiche1");
    msflStatistiche1->setFixedRows(1);
    msflStatistiche1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths are in twips, twentieths of a point: 1800 twips are 90 points, or an inch and a
    // quarter.
    const int largC[4] = {1800, 950, 900, 1800};
    const char* testaC[4] = {"Condizione", "Sbagliata", "Indovinata", ""};
    for (int c = 0; c < 4; ++c) {
        msflStatistiche1->setColumnWidthTwips(c, largC[c]);
        msflStatistiche1->setText(0, c, testaC[c]);
        if (c > 0) msflStatistiche1->setColumnAlignment(c, Qt::AlignCenter);
    }
    msflStatistiche1->setRowHeightTwips(0, 350);
    msflStatistiche1->widenColumnsToText();  // the headings whole at the font in use
    griglie->addWidget(msflStatistiche1, 1);

    // Eight rows: the heading and one for each score from 0 to 6.
    msflStatistiche = new GridWidget(8, 6, window);
    msflStatistiche->setObjectName("MSFLStatistiche");
    msflStatistiche->setFixedRows(1);
    msflStatistiche->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int largU[6] = {550, 750, 850, 700, 700, 620};
    const char* testaU[6] = {"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    for (int c = 0; c < 6; ++c) {
        msflStatistiche->setColumnWidthTwips(c, largU[c]);
        msflStatistiche->setColumnAlignment(c, Qt::AlignCenter);
        msflStatistiche->setText(0, c, testaU[c]);
    }
    for (int r = 0; r < 8; ++r) msflStatistiche->setRowHeightTwips(r, 390);
    // Score k stands in row k + 1, so "0 =" is in row 1 and "6 =" in row 7.
    for (int k = 0; k <= 6; ++k) msflStatistiche->setText(k + 1, 0, QString("%1 =").arg(k));
    // Called after headings and labels are in place, since it goes by the text in the cells.
    msflStatistiche->widenColumnsToText();
    griglie->addWidget(msflStatistiche, 1);
    lay->addLayout(griglie, 1);

    progresso->setParent(window);
    lay->addWidget(progresso);

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch(1);
    com = new QPushButton("Ricerca...", window);
    com->setObjectName("Com");
    com->setToolTip("  Impostazione di ricerca dell'archivio  ");
    cancella = new QPushButton(" OK ", window);
    cancella->setObjectName("Cancella");
    bottoni->addWidget(com);
    bottoni->addWidget(cancella);
    lay->addLayout(bottoni);
}

}  // namespace klb::gui
