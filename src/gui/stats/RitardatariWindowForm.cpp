/*
 * Builds the whole widget tree of the window in one call and leaves in the form's fields pointers
 * to the widgets that the window fills or listens to. It connects no signals and reads no archive:
 * RitardatariWindow calls setupUi first, then attaches its handlers, sizes the grids and writes
 * their contents. The widgets belong to their Qt parents, so the struct deletes nothing. The
 * two-element arrays follow the order of CopiaRitardi and EstremoRange, which the window uses as
 * indexes.
 */
#include "gui/stats/RitardatariWindowForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/stats/late_numbers.h"
#include "gui/analysis/BarChart.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/stats/StatsChart.h"

namespace klb::gui {

namespace {

// The grid takes no focus and has no scroll bars, so the window must fit it to its cells, as
// preparaGriglie does, or some would be cut off. The parent p owns it.
GridWidget* griglia(int righe, int colonne, const char* nome, QWidget* p) {
    auto* g = new GridWidget(righe, colonne, p);
    g->setObjectName(nome);
    g->setFont(fontRitardi(9.75));
    g->setFocusPolicy(Qt::NoFocus);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

}  // namespace

QFont fontRitardi(double punti) { return carattere("MS Sans Serif", punti, true); }

void RitardatariWindowForm::setupUi(QWidget* window, Sessione& s) {
    auto* fuori = new QVBoxLayout(window);
    problema = etichetta({}, window, "LabelArchivio");
    problema->setStyleSheet("color: rgb(255,0,0); font-weight: bold");
    problema->setWordWrap(true);
    // Stays hidden unless reading the archive leaves a message; the window then sets the text and
    // shows it.
    problema->hide();
    fuori->addWidget(problema);

    // Upper band: the numbers to play.
    auto* banda = new QGroupBox("I Numeri più Ritardatari da Giocare", window);
    banda->setObjectName("FrameDaGiocare");
    auto* lb = new QGridLayout(banda);
    lb->addWidget(etichetta("Ritardo:", banda), 0, 0, Qt::AlignRight);
    lb->addWidget(etichetta("Da giocare:", banda), 1, 0, Qt::AlignRight);
    // Row 0 holds the delays and row 1 the numbers; the grid spans two layout rows to stand beside
    // its two labels. The window fills the first n columns and leaves the others blank.
    ruota = griglia(2, 30, "MSFlRuota", banda);
    lb->addWidget(ruota, 0, 1, 2, 1);
    auto* comandi = new QHBoxLayout;
    // The order must match CopiaRitardi, because the window connects its handlers through
    // copia[kAlPronostico] and copia[kAColonneFiltro]. Swapping the texts alone would make each
    // button do the other's work.
    const char* testi[2] = {"Adatta al pronostico", "Adatta a colonne filtro"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(testi[i], banda);
        b->setObjectName(QString("Command2_%1").arg(i));
        b->setAutoDefault(false);
        comandi->addWidget(b);
        copia[static_cast<std::size_t>(i)] = b;
    }
    comandi->addStretch(1);
    grid6 = griglia(1, 1, "MSFlexGrid6", banda);
    comandi->addWidget(grid6);
    comandi->addStretch(1);
    comandi->addWidget(etichetta("Ritardatari usciti: ", banda));
    label4 = etichetta({}, banda, "Label4");
    label4->setFont(fontRitardi(9.75));
    label4->setAlignment(Qt::AlignCenter);
    label4->setMinimumWidth(57);
    label4->setStyleSheet("background-color: rgb(255,255,128)");
    comandi->addWidget(label4);
    lb->addLayout(comandi, 2, 0, 1, 2);
    fuori->addWidget(banda);

    // Second band: the late numbers of the contest before.
    auto* banda2 = new QGroupBox("I Numeri più Ritardatari concorso precedente", window);
    banda2->setObjectName("FramePrecedente");
    auto* lb2 = new QGridLayout(banda2);
    lb2->addWidget(etichetta("Ritardo:", banda2), 0, 0, Qt::AlignRight);
    lb2->addWidget(etichetta("Usciti:", banda2), 1, 0, Qt::AlignRight);
    ruota1 = griglia(2, 30, "MSFlRuota1", banda2);
    lb2->addWidget(ruota1, 0, 1, 2, 1);
    grid5 = griglia(1, 1, "MSFlexGrid5", banda2);
    lb2->addWidget(grid5, 2, 1, Qt::AlignHCenter);
    fuori->addWidget(banda2);

    auto* basso = new QHBoxLayout;
    // Lower left: n, the hits of the contest shown, the contest before.
    auto* sinistra = new QGroupBox(window);
    sinistra->setObjectName("FrameQuanti");
    auto* ls = new QVBoxLayout(sinistra);
    auto* quanti = new QGroupBox("Quanti Ritardatari:", sinistra);
    auto* lq = new QHBoxLayout(quanti);
    combo = new QComboBox(quanti);
    combo->setObjectName("Combo1");
    combo->setFont(fontRitardi(9.75));
    combo->setStyleSheet("QComboBox { background: rgb(255,255,192) }");
    // The entries must run without gaps from kMinRitardatari: the window turns an index into n by
    // adding that least value. With a least value of 3, index 7 is n 10.
    for (int n = kMinRitardatari; n <= kMaxRitardatari; ++n)
        combo->addItem(" " + QString::number(n));
    lq->addWidget(combo);
    lq->addStretch(1);
    quanti->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ls->addWidget(quanti);
    // One heading row and one row each for 1 to 6 hits; the window uses the count of hits itself
    // as the row number.
    vincite = griglia(7, 2, "MSFlexGrid3", sinistra);
    vincite->setFixedRows(1);
    vincite->setFixedCols(1);
    ls->addWidget(vincite);
    // Row 0 takes the date of the contest before the one shown, row 1 its numbers.
    grid4 = griglia(2, 1, "MSFlexGrid4", sinistra);
    grid4->setFixedRows(1);
    ls->addWidget(grid4);
    ls->addStretch(1);
    basso->addWidget(sinistra);

    // Centre: the contest browser.
    auto* centro = new QVBoxLayout;
    auto* browser = new QGroupBox("Concorso del Estralia:", window);
    browser->setObjectName("FrameConcorso");
    auto* lc = new QGridLayout(browser);
    // Column 0 takes the date and columns 1 to 6 the numbers drawn, so the place p, counted from
    // 0, is at column p + 1.
    concorsi = griglia(1, 7, "MSFConcorsi", browser);
    concorsi->setFixedCols(1);
    concorsi->setFont(fontRitardi(8.25));
    lc->addWidget(concorsi, 0, 0, 1, 4);
    vscroll = new QScrollBar(Qt::Horizontal, browser);
    vscroll->setObjectName("VScroll1");
    // A new QScrollBar runs from 0 to 99 and stands at 0. Contests count from 1, so the bar is
    // held at 1 until the window sets the real range.
    vscroll->setRange(1, 1);
    lc->addWidget(vscroll, 1, 0, 1, 4);
    lc->addWidget(etichetta("N°", browser, "LabelConcorso"), 2, 0);
    label2 = etichetta("Concorso", browser, "Label2");
    label2->setFont(fontRitardi(12));
    lc->addWidget(label2, 2, 1);
    lc->addWidget(etichetta("Data:", browser, "Labe"), 2, 2);
    label1 = etichetta("Data", browser, "Label1");
    label1->setFont(fontRitardi(12));
    lc->addWidget(label1, 2, 3);
    centro->addWidget(browser);
    // The 7 matches the tallies that analisiRange passes, one for each count of hits from 0 to 6.
    grafico = new StatsChart(s, 7, window);
    grafico->setObjectName("GraficoVincite");
    // Seven bars: the chart gives up height first, so that the window fits
    // the main window's area on a screen 768 high with its row of buttons.
    grafico->grafico()->setMinimumHeight(150);
    // The stretch gives the chart the spare height of this column, while the browser above keeps
    // its own.
    centro->addWidget(grafico, 1);
    basso->addLayout(centro, 1);

    // Lower right: the tally of a range of contests.
    auto* destra = new QGroupBox(window);
    destra->setObjectName("FrameRange");
    // The name in the selector keeps the white to this box; a plain QGroupBox rule would also
    // colour the "Imposta concorsi:" box inside it. It works only while the object name stays the
    // same.
    destra->setStyleSheet("QGroupBox#FrameRange { background-color: white }");
    auto* lr = new QGridLayout(destra);
    // One row more than the table of the single contest: a heading, then 0 to 6 hits, so the count
    // k is at row k + 1.
    grid1 = griglia(8, 2, "MSFlexGrid1", destra);
    grid1->setFixedRows(1);
    grid1->setFixedCols(1);
    lr->addWidget(grid1, 0, 1, 3, 1);
    label33 = etichetta({}, destra, "Label33");
    label33->setFont(fontRitardi(9.75));
    label33->setAlignment(Qt::AlignCenter);
    label33->setStyleSheet("background-color: rgb(128,255,128)");
    label33->setFixedSize(57, 29);  // 855 x 435 twips
    lr->addWidget(label33, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    lr->addWidget(etichetta("Colonne da Esaminate", destra), 1, 0);
    label3 = etichetta({}, destra, "Label3");
    label3->setFont(fontRitardi(9.75));
    label3->setAlignment(Qt::AlignCenter);
    label3->setStyleSheet("background-color: rgb(0,255,255)");
    label3->setFixedSize(57, 29);
    lr->addWidget(label3, 3, 0, Qt::AlignHCenter | Qt::AlignBottom);
    lr->addWidget(etichetta("Colonne Esaminate", destra), 4, 0);
    auto* imposta = new QGroupBox("Imposta concorsi:", destra);
    imposta->setObjectName("FrameImposta");
    auto* li = new QGridLayout(imposta);
    const char* nomi[2] = {"Da:", "A:"};
    for (int i = 0; i < 2; ++i) {
        li->addWidget(etichetta(nomi[i], imposta), 0, i);
        // The "1" agrees with the bar's first value. The opening calls rangeCambiato for A alone,
        // so the Da box shows this text until its bar moves or something is typed.
        auto* t = new QLineEdit("1", imposta);
        t->setObjectName(QString("TextColUsc%1").arg(i));
        t->setFont(fontRitardi(9.75));
        li->addWidget(t, 1, i);
        auto* b = new QScrollBar(Qt::Horizontal, imposta);
        b->setObjectName(QString("Scrol1_%1").arg(i));
        // This brings the bar to 1, so when the window later widens the range to 1 to N the value
        // does not change and no valueChanged is sent.
        b->setRange(1, 1);
        li->addWidget(b, 2, i);
        testo[static_cast<std::size_t>(i)] = t;
        scrol[static_cast<std::size_t>(i)] = b;
    }
    lr->addWidget(imposta, 3, 1, 2, 1);
    basso->addWidget(destra);
    fuori->addLayout(basso, 1);

    auto* piede = new QHBoxLayout;
    auto* help = bottoneHelp(window);
    piede->addWidget(help);
    piede->addStretch(1);
    ok = new QPushButton(" OK", window);
    ok->setObjectName("Cancella3");
    ok->setAutoDefault(false);
    piede->addWidget(ok);
    fuori->addLayout(piede);
}

}  // namespace klb::gui
