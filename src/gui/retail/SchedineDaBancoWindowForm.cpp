/*
 * Builds the widgets of the three views and leaves pointers to them in the form's members. setupUi
 * creates one empty page per view and passes each to its own builder, which fills the page and
 * installs its layout. The progress box sits below the page stack, so it can be shown whichever
 * view is current. No signal is connected here: value labels and result grids start empty or with
 * placeholders, and code using the form must fill and wire them after setupUi. Widgets belong to
 * their Qt parents, so the members are plain pointers that last as long as the window.
 */
#include "gui/retail/SchedineDaBancoWindowForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/retail/ForecastBoard.h"

namespace klb::gui {

namespace {

// Makes a horizontal bar limited to da..a, both ends included. A new bar has value 0, and setRange
// pulls it into the range at once, so each bar starts at its minimum: barra(9, 90, ...) starts at
// 9 without a setValue call.
QScrollBar* barra(int da, int a, const char* nome, QWidget* p) {
    auto* s = new QScrollBar(Qt::Horizontal, p);
    s->setObjectName(nome);
    s->setRange(da, a);
    // A click in the trough moves by one unit, like the arrows, instead of Qt's default page of
    // 10, which would jump over most values of a short range such as 1 to 37.
    s->setPageStep(1);
    s->setMinimumWidth(140);
    return s;
}

// A 9 x 10 board of the numbers (draw and system boards).
GridWidget* tabelloneNumeri(QWidget* p, const char* nome, bool testi) {
    // Number n sits at row (n - 1) / 10 and column (n - 1) % 10: 1 at (0, 0), 47 at (4, 6), 90 at
    // (8, 9). Code that marks or reads a cell must use the same mapping. With testi false the
    // cells stay blank and the caller writes the numbers it wants to show.
    auto* g = new GridWidget(9, 10, p);
    g->setObjectName(nome);
    g->setFixedRows(0);
    for (int c = 0; c < 10; ++c) {
        g->setColumnWidthTwips(c, 460);
        g->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) g->setRowHeightTwips(r, 300);
    for (int n = 1; n <= 90; ++n)
        if (testi) g->setText((n - 1) / 10, (n - 1) % 10, " " + QString::number(n));
    // The size is read back in pixels after all widths and heights are set, because the twips
    // given above are converted cell by cell and rounding can add up. The frame counts twice, once
    // per side. Measuring before the loops would fix the board at the size of the default cells.
    int w = 2 * g->frameWidth(), h = 2 * g->frameWidth();
    for (int c = 0; c < 10; ++c) w += g->columnWidth(c);
    for (int r = 0; r < 9; ++r) h += g->rowHeight(r);
    g->setFixedSize(w, h);
    return g;
}

}  // namespace

// Call once per window, before any member is used: the pointers are assigned here, and a widget
// accepts just one top-level layout.
void SchedineDaBancoWindowForm::setupUi(QWidget* window) {
    viste = new QStackedWidget(window);
    auto* v0 = new QWidget(viste);
    auto* v1 = new QWidget(viste);
    auto* v2 = new QWidget(viste);
    impostazioni(v0);
    risultati(v1);
    spoglioVista(v2);
    // The order of these calls gives the page indexes, which have to agree with the Vista enum of
    // the window: 0 setup, 1 results, 2 spoglio. Inserting a page in between would shift the later
    // ones.
    viste->addWidget(v0);
    viste->addWidget(v1);
    viste->addWidget(v2);

    progresso = new QGroupBox("Stampa del sistema,", window);
    progresso->setObjectName("FrameS13");
    labSchedine = new QLabel("N\xC2\xB0 Schedine", progresso);
    annullaStampa = bottone("Annulla Stampa ", "StampaInterrotta", progresso);
    auto* pl = new QHBoxLayout(progresso);
    pl->addWidget(labSchedine, 1);
    pl->addWidget(annullaStampa);
    // Hidden widgets take no room in the layout, so the views fill the whole window until the box
    // is shown.
    progresso->hide();

    auto* lay = new QVBoxLayout(window);
    lay->addWidget(viste, 1);
    lay->addWidget(progresso);
}

void SchedineDaBancoWindowForm::impostazioni(QWidget* v) {
    framPR = new QGroupBox(v);
    framPR->setObjectName("FramPR");
    // The board comes first because the two statistics frames below receive its pointer when they
    // are constructed.
    board = new ForecastBoard(4, kBianco, framPR);
    tutti = bottone("Tutti", "CommSpoEsci4", framPR, " Tutti i numeri in gioco ");
    nessuno = bottone("Nessuno", "CommSpoEsci5", framPR, " Cancella tutti i numeri ");
    auto* fl = new QGridLayout(framPR);
    fl->addWidget(board, 0, 0, 1, 2);
    fl->addWidget(tutti, 1, 0);
    fl->addWidget(nessuno, 1, 1);

    framStat = new CorniceCasuale(board, "Inserisci un numero da uno a Novanta  ", true, v);
    framStat->setObjectName("FramStat1");
    // numComp is a shortcut to a control that framStat provides, not a separate widget; it needs
    // no place of its own in the layouts here.
    numComp = framStat->quantita();
    framStat2 = new CorniceStatistica(board, "Seleziona colonne dall'archivio:", true, v);
    framStat2->setObjectName("FramStat2");

    // A bare tab bar, with no pages behind it: changing tab switches nothing by itself, and the
    // boxes below are all laid out together. Code reacting to the tab has to adapt them. The index
    // follows this list: 0 single slips, 1 reduced, 2 orthogonal, 3 integral.
    tabs = new QTabBar(v);
    tabs->setObjectName("TabStrip1");
    for (const char* t :
         {"Schedine Singole", "Sistemi Ridotti", "Sistemi Ortogonali", "Sistemi Integrali"})
        tabs->addTab(t);

    frameNumSched = new QGroupBox("Schedine da Generare:", v);
    numSched = barra(1, 100, "HScrNumSched", frameNumSched);
    texNumSched = new QLabel(frameNumSched);
    auto* nl = new QHBoxLayout(frameNumSched);
    nl->addWidget(numSched, 1);
    nl->addWidget(texNumSched);

    frameCosto = new QGroupBox(v);
    frameCosto->setObjectName("Frame4");
    // Radio buttons exclude each other within the same parent. The pair for cost lives in
    // frameCosto and the pair for quantity in frameNumeri, so the two choices stay independent;
    // under one shared parent, checking one would clear the other.
    optCosto[Fisso] = new QRadioButton("Costo Fisso:", frameCosto);
    optCosto[MinMaxModo] = new QRadioButton("Costo Min Max:", frameCosto);
    optCosto[Fisso]->setChecked(true);
    costoFisso = barra(1, 37, "HScrCostoFisso", frameCosto);
    texCosto = new QLabel(frameCosto);
    texCosto->setObjectName("TexCostoFisso");
    auto* cl = new QGridLayout(frameCosto);
    cl->addWidget(optCosto[Fisso], 0, 0);
    cl->addWidget(new QLabel("Costo di ogni Schedina:", frameCosto), 0, 1);
    cl->addWidget(costoFisso, 1, 0, 1, 2);
    cl->addWidget(texCosto, 1, 2);
    cl->addWidget(optCosto[MinMaxModo], 2, 0);
    cl->addWidget(new QLabel("Costo di ogni Schedina Min. Max.:", frameCosto), 2, 1);
    // i is both the array index and the row offset, so the two bars land from row 3 downwards,
    // clear of the radio button in row 2. The numbers box below uses the same scheme.
    for (int i : {Min, Max}) {
        costoMinMax[i] = barra(1, 37, i == Min ? "HScrollOrizz0" : "HScrollOrizz1", frameCosto);
        textboxx[i] = new QLabel(frameCosto);
        cl->addWidget(new QLabel(i == Min ? "Min:" : "Max:", frameCosto), 3 + i, 0);
        cl->addWidget(costoMinMax[i], 3 + i, 1);
        cl->addWidget(textboxx[i], 3 + i, 2);
    }

    frameNumeri = new QGroupBox(v);
    frameNumeri->setObjectName("Frame2");
    optNumeri[Fisso] = new QRadioButton("Quantita Numeri:", frameNumeri);
    optNumeri[MinMaxModo] = new QRadioButton("Quantita di Numeri Min Max:", frameNumeri);
    optNumeri[Fisso]->setChecked(true);
    ridotto = barra(9, 90, "HScrRidotto", frameNumeri);
    textRidotto = new QLabel(frameNumeri);
    auto* rl = new QGridLayout(frameNumeri);
    rl->addWidget(optNumeri[Fisso], 0, 0);
    rl->addWidget(new QLabel("Numeri in ogni Sistema:", frameNumeri), 0, 1);
    rl->addWidget(ridotto, 1, 0, 1, 2);
    rl->addWidget(textRidotto, 1, 2);
    rl->addWidget(optNumeri[MinMaxModo], 2, 0);
    rl->addWidget(new QLabel("Numeri in ogni Sistema Min. Max.:", frameNumeri), 2, 1);
    for (int i : {Min, Max}) {
        ridMinMax[i] = barra(9, 90, i == Min ? "HScrollOrizRid0" : "HScrollOrizRid1", frameNumeri);
        textboxRid[i] = new QLabel(frameNumeri);
        rl->addWidget(new QLabel(i == Min ? "Min:" : "Max:", frameNumeri), 3 + i, 0);
        rl->addWidget(ridMinMax[i], 3 + i, 1);
        rl->addWidget(textboxRid[i], 3 + i, 2);
    }

    frameGaranzia = new QGroupBox("Tipo di Sistema:", v);
    frameGaranzia->setObjectName("FrameSRidInt");
    auto* gl = new QVBoxLayout(frameGaranzia);
    const char* gar[] = {"Garanzia Cinque", "Garanzia Quattro", "Garanzia Tre"};
    // The captions are picked by enumerator value, so the order of gar must follow the enum. If
    // the enumerators are renumbered, the captions must move with them.
    for (int i : {Cinque, Quattro, Tre}) {
        optRidotto[i] = new QRadioButton(gar[i], frameGaranzia);
        gl->addWidget(optRidotto[i]);
    }
    optRidotto[Cinque]->setChecked(true);

    numProgressivo =
        new QCheckBox(QString::fromUtf8("Stampa N\xC2\xB0 Progressivo sulla Schedina:"), v);
    numProgressivo->setObjectName("NumProgressivo");
    // Right to left puts the tick box after the caption, where its closing colon points.
    numProgressivo->setLayoutDirection(Qt::RightToLeft);

    stampaGenera = bottone("&Genera Sistemi", "StampaGenera", v);
    // In a dialog the default button answers Enter when no other push button has the focus.
    stampaGenera->setDefault(true);
    spoglioImpostazioni = bottone("Spoglio", "CommSpoEsci0", v, " Spoglio ");
    chiudi = bottone("Chiudi", "CommSpoEsci1", v, " Chiudi ");
    ritorna = bottone("<- &Return ->", "ComRitorna", v, "  Ritorna alla finestra precedente  ");
    // Stays greyed until other code enables it.
    ritorna->setEnabled(false);

    // The inner layouts are created without a parent because v can hold just one top-level layout.
    // addLayout hands them over to l, which then owns them.
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(framPR);
    sinistra->addWidget(framStat);
    sinistra->addWidget(framStat2);
    sinistra->addStretch(1);
    auto* destra = new QVBoxLayout;
    destra->addWidget(tabs);
    destra->addWidget(frameNumSched);
    destra->addWidget(frameCosto);
    destra->addWidget(frameNumeri);
    destra->addWidget(frameGaranzia);
    destra->addWidget(numProgressivo);
    destra->addStretch(1);
    auto* comandi = new QHBoxLayout;
    for (QPushButton* b : {stampaGenera, spoglioImpostazioni, ritorna, chiudi})
        comandi->addWidget(b);
    destra->addLayout(comandi);
    auto* l = new QHBoxLayout(v);
    l->addLayout(sinistra);
    l->addLayout(destra, 1);
}

void SchedineDaBancoWindowForm::risultati(QWidget* v) {
    gestione = new GridWidget(2, 5, v);
    gestione->setObjectName("MSFGestioneS");
    gestione->setFixedRows(1);
    gestione->setRowSelection(true);
    // Widths and titles are parallel arrays: a new column needs an entry in both, plus the column
    // count in the constructor and the loop bound.
    const int larg[] = {900, 900, 800, 750, 1000};
    const char* tit[] = {"Nome S.", "Num. Fisse", "Schedine", "Colonne", "Euro Lire"};
    for (int c = 0; c < 5; ++c) {
        gestione->setColumnWidthTwips(c, larg[c]);
        gestione->setColumnAlignment(c, Qt::AlignCenter);
        gestione->setText(0, c, tit[c]);
    }
    gestione->setMinimumSize(330, 300);

    frameCasuale = new QGroupBox(v);
    frameCasuale->setObjectName("FrameS16");
    casuale = tabelloneNumeri(frameCasuale, "MsCasuale", false);
    (new QVBoxLayout(frameCasuale))->addWidget(casuale);
    prono = bottone("&-", "ComProno", v);

    frameStampante = new QGroupBox("Stampante Schedine:", v);
    stampanti = new QComboBox(frameStampante);
    stampanti->setObjectName("Combo1");
    // The layout is kept in a member, so code outside this function can add widgets beside the
    // combo box.
    layoutStampante = new QHBoxLayout(frameStampante);
    layoutStampante->addWidget(stampanti, 1);

    auto* fStampa = new QGroupBox("Stampa:", v);
    auto* cl = new QVBoxLayout(fStampa);
    const char* ced[] = {"Solo Schedine", "Con Cedolina", "Cedolina Carta"};
    for (int i : {SoloSchedine, ConCedolina, CedolinaCarta}) {
        opCedola[i] = new QRadioButton(ced[i], fStampa);
        // The enumerator's value becomes part of the object name, so renumbering the enum also
        // changes the names that a findChild call or a style sheet would look for.
        opCedola[i]->setObjectName(QString("OpCedola%1").arg(i));
        cl->addWidget(opCedola[i]);
    }
    opCedola[SoloSchedine]->setChecked(true);
    impostaDisegno = bottone("Imposta Cedolina", "ImpostaDisegno", v, " Imposta Cedolina  ");

    auto* fQuote = new QGroupBox("Dividi in Quote:", v);
    quote = barra(1, 1000, "HScrQuoteS", fQuote);
    // The fixed text matches the bar's starting value, 1; later changes of the bar have to be
    // written to the label by its handler.
    labQuote = new QLabel(" 1", fQuote);
    labQuote->setObjectName("Quotes");
    auto* ql = new QHBoxLayout(fQuote);
    ql->addWidget(quote, 1);
    ql->addWidget(labQuote);

    auto* fRange = new QGroupBox(v);
    dal = new QSpinBox(fRange);
    dal->setObjectName("HScrollOrizz2");
    al = new QSpinBox(fRange);
    al->setObjectName("HScrollOrizz3");
    // Both ends can hold nothing but 1 until the range is widened to the number of slips actually
    // available; Qt's default would accept 0 to 99.
    for (QSpinBox* s : {dal, al}) s->setRange(1, 1);
    auto* rl = new QHBoxLayout(fRange);
    rl->addWidget(new QLabel("Stampa dal  N\xC2\xB0", fRange));
    rl->addWidget(dal);
    rl->addWidget(new QLabel("al N\xC2\xB0", fRange));
    rl->addWidget(al);

    anteprima = bottone("&Anteprima..", "StampaAnteprima", v);
    stampaSistemi = bottone("Stampa tutti", "StampaSistemi", v, " Stampa di tutti i Sistemi ");
    stampaSingola = bottone("&Stampa Singola", "StampaSingola", v);
    tabulato = bottone("&Tabulato", "ComTabulato", v);
    salvaComeSistema = bottone("Salva &come Sistema", "ComSalvaCoSistema", v);
    azzeraNomi = bottone("&Azzera Nomi", "CommAzzeraNomi", v);
    spoglioRisultati = bottone("Spoglio", "CommSpoEsci7", v, " Spoglio ");
    tornaImpostazioni = bottone("<- &Return ->", "PulsanteChiudiStampa", v);

    auto* dx = new QVBoxLayout;
    dx->addWidget(frameStampante);
    dx->addWidget(fStampa);
    dx->addWidget(fQuote);
    dx->addWidget(fRange);
    auto* cm = new QGridLayout;
    int k = 0;
    // Fills two columns row by row: k = 0 gives (0, 0), k = 1 gives (0, 1), and the tenth button,
    // k = 9, lands at (4, 1). The comma keeps ++k inside the unbraced loop body; with a semicolon
    // there it would run once, after the loop, and all buttons would share the first cell.
    for (QPushButton* b :
         {anteprima, stampaSistemi, stampaSingola, impostaDisegno, tabulato, salvaComeSistema,
          azzeraNomi, prono, spoglioRisultati, tornaImpostazioni})
        cm->addWidget(b, k / 2, k % 2), ++k;
    dx->addLayout(cm);
    dx->addStretch(1);
    auto* l = new QHBoxLayout(v);
    l->addWidget(gestione, 1);
    l->addWidget(frameCasuale);
    l->addLayout(dx);
}

void SchedineDaBancoWindowForm::spoglioVista(QWidget* v) {
    framSpoglio = new QGroupBox("Spoglio:", v);
    framSpoglio->setObjectName("FramSpoglio");
    concorso = new GridWidget(2, 1, framSpoglio);
    concorso->setObjectName("MSFlexConcorso");
    concorso->setFixedRows(1);
    concorso->setColumnWidthTwips(0, 1700);
    concorso->setColumnAlignment(0, Qt::AlignCenter);
    concorso->setText(0, 0, "Concorso  N\xC2\xB0");
    concorso->setFixedWidth(150);

    risultato = new GridWidget(6, 8, framSpoglio);
    risultato->setObjectName("MSFlRisultato");
    risultato->setFixedRows(1);
    // Keep the blank after \xB0: a hex escape takes in every hex digit that follows, so "\xB0di"
    // would swallow the d.
    const char* tit[] = {"Tipo di Sistema",
                         "N\xC2\xB0 di Sistemini",
                         "Euro",
                         "Punti 6",
                         "Punti 5+",
                         "Punti 5",
                         "Punti 4",
                         "Punti 3"};
    const int larg[] = {2100, 1500, 1500, 1050, 1050, 1050, 1050, 1050};
    for (int c = 0; c < 8; ++c) {
        risultato->setText(0, c, QString::fromUtf8(tit[c]));
        risultato->setColumnWidthTwips(c, larg[c]);
        risultato->setColumnAlignment(c, Qt::AlignCenter);
    }
    // The empty first entry stands for the header row, so the index equals the grid row. This
    // order differs from the tabs: single slips are tab 0 but row 2, integral systems tab 3 but
    // row 1. Tab index plus one is therefore not the row. Row 5 is the total.
    const char* tipi[] = {
        "",       "Sistemi Integrali", "Singole Schedine", "Sistemi Ridotti", "Sistemi Ortogonali",
        "Totale:"};
    for (int r = 1; r <= 5; ++r) risultato->setText(r, 0, tipi[r]);
    risultato->setMinimumHeight(170);

    spogRidotto = new GridWidget(15, 12, framSpoglio);
    spogRidotto->setObjectName("MSFlexSpogRidotto");
    spogRidotto->setFixedRows(1);
    spogRidotto->setRowSelection(true);
    // The prize columns sit one further right than in the summary grid: "Punti 6" to "Punti 3" are
    // columns 4 to 8 here and 3 to 7 there.
    const char* t2[] = {"Tipo. Sistema", "Numeri",   "Garan. Fisse", "Combinazioni",
                        "Punti 6",       "Punti 5+", "Punti 5",      "Punti 4",
                        "Punti 3",       "Data",     "Ora",          "Nome"};
    const int l2[] = {1400, 700, 1030, 1050, 600, 700, 650, 650, 650, 1000, 800, 800};
    for (int c = 0; c < 12; ++c) {
        spogRidotto->setText(0, c, t2[c]);
        spogRidotto->setColumnWidthTwips(c, l2[c]);
        spogRidotto->setColumnAlignment(c, Qt::AlignCenter);
    }

    // Unlike the board of the results view, this one shows all 90 numbers from the start.
    spoglio = tabelloneNumeri(framSpoglio, "MSFSpoglio", true);
    label3 = new QLabel(framSpoglio);
    label3->setObjectName("Label3");

    spoglioVai = bottone("Inizia spoglio", "SpoglioVai", framSpoglio, " Inizia spoglio ");
    interrompi = bottone("Interrompi", "CommSpoEsci3", framSpoglio, " Interrompi lo spoglio ");
    cancella = bottone("&Cancella", "CommSpoEsci6", framSpoglio);
    tornaSpoglio = bottone("<- &Return ->", "CommSpoEsci2", framSpoglio,
                           "  Ritorna alla finestra precedente  ");

    auto* l = new QGridLayout(framSpoglio);
    l->addWidget(concorso, 0, 0, 3, 1);
    auto* testa = new QHBoxLayout;
    testa->addWidget(
        new QLabel("Vincite sui singoli Sistemi del Concorso N\xC2\xB0:", framSpoglio));
    testa->addWidget(label3);
    testa->addStretch(1);
    l->addLayout(testa, 0, 1, 1, 2);
    l->addWidget(risultato, 1, 1);
    l->addWidget(spoglio, 1, 2);
    l->addWidget(spogRidotto, 2, 1, 1, 2);
    auto* cm = new QHBoxLayout;
    for (QPushButton* b : {spoglioVai, interrompi, cancella, tornaSpoglio}) cm->addWidget(b);
    l->addLayout(cm, 3, 1, 1, 2);
    // Extra height goes to the row of the per-system list; the summary and the draw board keep to
    // the top. The contest grid spans rows 0 to 2, so it grows along with the list.
    l->setRowStretch(2, 1);
    (new QVBoxLayout(v))->addWidget(framSpoglio);
}

}  // namespace klb::gui
