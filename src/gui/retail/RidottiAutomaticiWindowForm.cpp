/*
 * Builds the widgets of the automatic-systems window and arranges them in two columns: forecast
 * panels on the left, and the grid, its totals, the print options and the command buttons in the
 * middle. One call to setupUi creates the widgets and stores their pointers in the form, while Qt
 * parent ownership ties their lifetime to the window. Nothing is connected to the window's logic
 * here, so the caller wires signals and fills lists afterwards. GrigliaCopie adds keyboard control
 * on top of the base grid and reports copy changes through a callback instead of counting them
 * itself.
 */
#include "gui/retail/RidottiAutomaticiWindowForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/common/Palette.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/retail/ForecastBoard.h"

namespace klb::gui {

namespace {

// Derives the object name from the command number, so index 2 gives "Command1_2", then hands over
// to the shared builder. The qualified call matters: it reaches the builder in klb::gui, which
// takes the name as a string.
QPushButton* bottone(const QString& testo, int indice, QWidget* p, const QString& tip = {}) {
    return klb::gui::bottone(testo, QString("Command1_%1").arg(indice), p, tip);
}

}  // namespace

// Until copia is set, every key falls through to the base grid. A key that changes copies returns
// before the base class sees it, so Space or Enter cannot also trigger the grid's own handling.
void GrigliaCopie::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (copia &&
        (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space || k == Qt::Key_Plus)) {
        // The row is passed on exactly as the grid reports it; the limits on rows and totals
        // belong to the receiver of the callback.
        copia(currentRow(), +1);
        return;
    }
    if (copia && (k == Qt::Key_Backspace || k == Qt::Key_Minus)) {
        copia(currentRow(), -1);
        return;
    }
    GridWidget::keyPressEvent(e);
}

// Meant to run once per window, since it installs the window's top-level layout. The order inside
// counts: the board comes before the two panels that take it as an argument, and a container
// before the buttons placed in it.
void RidottiAutomaticiWindowForm::setupUi(QWidget* window) {
    using C = Comando;
    // --- the forecast panel ---
    frame1 = new QGroupBox("Pronostico:", window);
    frame1->setObjectName("Frame1");
    board = new ForecastBoard(3, kBianco, frame1);
    board->setObjectName("MSFlexGrid3");
    labPron = new QLabel("90", frame1);
    labPron->setObjectName("Labpron");
    tutti = new QPushButton("Tutti", frame1);
    tutti->setObjectName("CalcSviluppo13");
    tutti->setToolTip(" Tutti i numeri in gioco ");
    nessuno = new QPushButton("Nessuno", frame1);
    nessuno->setObjectName("CalcSviluppo14");
    nessuno->setToolTip(" Cancella tutti i numeri ");
    cmd[C::PronosticoStatistico] =
        bottone("Pronostico Cas. Statistico", C::PronosticoStatistico, frame1);
    auto* f1 = new QGridLayout(frame1);
    f1->addWidget(board, 0, 0, 1, 4);
    f1->addWidget(labPron, 1, 0);
    f1->addWidget(tutti, 1, 1);
    f1->addWidget(nessuno, 1, 2);
    f1->addWidget(cmd[C::PronosticoStatistico], 1, 3);

    casuale = new CorniceCasuale(board, "Inserisci un numero da uno a Novanta ", false, window);
    casuale->setObjectName("Frame0");
    stat = new CorniceStatistica(board, "Pronostico Statistico:", false, window);
    stat->setObjectName("Frame2");
    cmd[C::ChiudiStatistica] = bottone("Chiudi", C::ChiudiStatistica, stat);
    // The panel builds its own layout, so the close button is added only if that layout turns out
    // to be a grid; row 4 spans its three columns.
    if (auto* gl = qobject_cast<QGridLayout*>(stat->layout()))
        gl->addWidget(cmd[C::ChiudiStatistica], 4, 0, 1, 3);
    // Hidden widgets take no room in a box layout, so the left column closes up until one of these
    // panels is shown.
    casuale->hide();
    stat->hide();

    // --- the grid of catalogue entries ---
    grid = new GrigliaCopie(2, 9, window);
    grid->setObjectName("MSFGestioneS");
    grid->setFixedRows(1);
    // Widths, titles and the loop below share the same nine columns, so a new column means
    // changing both arrays, the loop bound and the grid's constructor. Widths are in twips, 1440
    // to the inch: 900 is 0.625 inch, or 60 pixels at 96 dpi.
    const int largh[] = {900, 700, 500, 1800, 800, 900, 800, 2000, 300};
    const char* titoli[] = {"Stampa Sistemi",
                            "Numeri In Gioco",
                            "Fisse",
                            ".. Punti su .. Estratti",
                            "Vincite Garantite",
                            "Costo",
                            "Numero Colonne",
                            "",
                            ""};
    for (int c = 0; c < 9; ++c) {
        grid->setColumnWidthTwips(c, largh[c]);
        grid->setText(0, c, titoli[c]);
        // Columns 0 to 6 are centred, column 7 sits right and top, and column 8 left.
        grid->setColumnAlignment(c, c <= 6   ? Qt::AlignCenter
                                    : c == 7 ? (Qt::AlignRight | Qt::AlignTop)
                                             : (Qt::AlignLeft | Qt::AlignVCenter));
    }
    grid->setRowHeightTwips(0, 400);
    grid->setMinimumSize(620, 260);
    // The order must follow the Totale enum, because the labels are later picked by that index:
    // systems, slips, columns.
    const char* etich[] = {"Sist. 0", "Sche. 0", "Colo. 0"};
    const char* nomiEt[] = {"Label3", "Label4", "Label5"};
    for (std::size_t i = 0; i < 3; ++i) {
        totali[i] = new QLabel(etich[i], window);
        totali[i]->setObjectName(nomiEt[i]);
    }

    frame6 = new QGroupBox("Ridotti da visualizzare:", window);
    frame6->setObjectName("Frame6");
    auto* f6 = new QHBoxLayout(frame6);
    // Captions run parallel to kFiltri, and the object name carries the filter value rather than
    // the position: i = 1 gives "Cinque" and "OptRid5", i = 4 gives "Due" and "OptRid2".
    const char* filtri[] = {"Tutti", "Cinque", "Quattro", "Tre", "Due"};
    for (std::size_t i = 0; i < optRid.size(); ++i) {
        optRid[i] = new QRadioButton(filtri[i], frame6);
        optRid[i]->setObjectName(QString("OptRid%1").arg(kFiltri[i]));
        f6->addWidget(optRid[i]);
    }
    // Matches filter 0, the unfiltered list. It is set before the window can connect to the
    // button, so no handler of the window runs for it.
    optRid[0]->setChecked(true);

    frame3 = new QGroupBox("Differenza tra tutti i sistemini generati:", window);
    frame3->setObjectName("Frame3");
    text1 = new QLineEdit("3", frame3);
    text1->setObjectName("Text1");
    (new QHBoxLayout(frame3))->addWidget(text1);
    frame4 = new QGroupBox("Nome Sistemini:", window);
    frame4->setObjectName("Frame4");
    text2 = new QLineEdit("rex", frame4);
    text2->setObjectName("Text2");
    (new QHBoxLayout(frame4))->addWidget(text2);

    // --- reprint, print options, printer ---
    fRist = new QGroupBox("Ristampa Schedine:", window);
    fRist->setObjectName("FrameS0");
    combNomi = new QComboBox(fRist);
    combNomi->setObjectName("CombNomiS");
    dal = new QScrollBar(Qt::Horizontal, fRist);
    dal->setObjectName("HScrollOrizz5");
    al = new QScrollBar(Qt::Horizontal, fRist);
    al->setObjectName("HScrollOrizz6");
    // With a range of 0 to 0 neither bar can move, which holds until the window sets a real range
    // of slips.
    for (QScrollBar* b : {dal, al}) {
        b->setRange(0, 0);
        b->setPageStep(1);
        b->setMinimumWidth(120);
    }
    labDal = new QLabel(" 0", fRist);
    labAl = new QLabel(" 0", fRist);
    auto* fr = new QGridLayout(fRist);
    fr->addWidget(new QLabel("Nome Sistemino da ristampare", fRist), 0, 0, 1, 3);
    fr->addWidget(combNomi, 1, 0, 1, 3);
    // The two escapes are the UTF-8 bytes of the degree sign. A hex escape swallows any hex digit
    // that follows it, so text after the sign must begin with another character, as the space does
    // in the contest label below.
    fr->addWidget(new QLabel("Stampa dal  N\xC2\xB0", fRist), 2, 0);
    fr->addWidget(dal, 2, 1);
    fr->addWidget(labDal, 2, 2);
    fr->addWidget(new QLabel("al N\xC2\xB0", fRist), 3, 0);
    fr->addWidget(al, 3, 1);
    fr->addWidget(labAl, 3, 2);

    fStampa = new QGroupBox("Stampa:", window);
    fStampa->setObjectName("FrameS8");
    // Same order as the Cedola enum. The three buttons exclude one another because they share the
    // parent fStampa.
    const char* ced[] = {"Solo Schedine", "Stampa Cedolina", "Cedolina Carta"};
    layoutStampa = new QGridLayout(fStampa);
    for (std::size_t i = 0; i < 3; ++i) {
        opCedola[i] = new QRadioButton(ced[i], fStampa);
        opCedola[i]->setObjectName(QString("OpCedola%1").arg(i));
        layoutStampa->addWidget(opCedola[i], static_cast<int>(i), 0);
    }
    opCedola[StampaCedolina]->setChecked(true);
    superStar = new QPushButton("SuperStar", fStampa);
    superStar->setObjectName("ComSuperStar");
    layoutStampa->addWidget(superStar, 0, 1);
    giocaSuperStar = new QCheckBox("Gioca SuperStar", fStampa);
    giocaSuperStar->setObjectName("CheckItaEst");
    layoutStampa->addWidget(giocaSuperStar, 1, 1);
    abbonamento = new QComboBox(fStampa);
    abbonamento->setObjectName("Combos");
    // Position and value part ways after the sixth entry: index 5 is " 6" but index 6 is " 9" and
    // index 8 is " 15". The number of contests has to come from the text, not from the index.
    for (const char* c : {" 1", " 2", " 3", " 4", " 5", " 6", " 9", " 12", " 15"})
        abbonamento->addItem(c);
    layoutStampa->addWidget(new QLabel("Per N\xC2\xB0 di concorsi:", fStampa), 2, 1);
    layoutStampa->addWidget(abbonamento, 3, 1);
    stampanti = new QComboBox(fStampa);
    stampanti->setObjectName("Combo1");
    layoutStampa->addWidget(new QLabel("Stampante", fStampa), 4, 0);
    layoutStampa->addWidget(stampanti, 4, 1);
    // Only column 0 of row 5 is filled here, which is why layoutStampa is kept as a member: the
    // neighbouring cell can be filled later.
    opVert = new QCheckBox("5 Colonne", fStampa);
    opVert->setObjectName("OpVert");
    layoutStampa->addWidget(opVert, 5, 0);

    progresso = new QGroupBox(window);
    progresso->setObjectName("FrameS4");
    labProgresso = new QLabel(progresso);
    annullaStampa = new QPushButton("Annulla Stampa ", progresso);
    annullaStampa->setObjectName("PulsanteGiu");
    auto* pl = new QHBoxLayout(progresso);
    pl->addWidget(labProgresso, 1);
    pl->addWidget(annullaStampa);
    progresso->hide();
    attesa = new QPushButton("Attendi:", window);
    attesa->setObjectName("ComAttesa");
    attesa->hide();

    // --- the commands ---
    cmd[C::Genera] =
        bottone("Genera e Visualizza Sistemini", C::Genera, window, "  Genera Sistemini  ");
    cmd[C::StampaSchedine] =
        bottone("Stampa Schedine", C::StampaSchedine, window, "  Stampa Schedine  ");
    cmd[C::Taratura] = bottone("Taratura Stamp.", C::Taratura, window);
    cmd[C::Chiudi] = bottone("Chiudi", C::Chiudi, window);
    cmd[C::ImpostaCedolina] = bottone("Imposta Cedolina", C::ImpostaCedolina, window);
    cmd[C::StampaDallaAlla] = bottone("Stampa dalla alla", C::StampaDallaAlla, window);
    cmd[C::Salva] = bottone("Salva", C::Salva, window, "  Salva i sistemini generati  ");
    cmd[C::Spoglio] =
        bottone("Spoglio", C::Spoglio, window, "  Spoglio di tutti i sistemini generati  ");
    cmd[C::Azzera] = bottone("Azzera", C::Azzera, window, " Azzera sistemini evidenziati  ");
    cmd[C::StampaCedoline] =
        bottone("Stampa cedoline", C::StampaCedoline, window, "  Stampa delle Cedoline  ");
    // Number 14 takes the last of the 15 slots. Slots 12 and 13 are given no button and stay null,
    // so a loop over cmd has to test each pointer.
    cmd[C::Annulla] = bottone("Annulla", C::Annulla, window);
    // These three start hidden but still get their cells in the button grid below, so showing them
    // later needs no change to the layout.
    for (int i : {C::Salva, C::Spoglio, C::StampaCedoline})
        cmd[static_cast<std::size_t>(i)]->hide();

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(frame1);
    sinistra->addWidget(casuale);
    sinistra->addWidget(stat);
    sinistra->addWidget(frame3);
    sinistra->addWidget(frame4);
    sinistra->addStretch(1);
    auto* tot = new QHBoxLayout;
    for (QLabel* l : totali) tot->addWidget(l);
    tot->addStretch(1);
    auto* centro = new QVBoxLayout;
    centro->addWidget(frame6);
    centro->addWidget(grid, 1);
    centro->addLayout(tot);
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(fRist);
    opzioni->addWidget(fStampa);
    centro->addLayout(opzioni);
    auto* comandi = new QGridLayout;
    // k counts placed buttons and fills rows of four: Azzera is the eighth, so k = 7 puts it in
    // row 1, column 3, and Annulla with k = 10 lands in row 2, column 2. The list order alone
    // decides the place, not the command number. The two statistics buttons are absent because
    // they already sit in their own panels.
    int k = 0;
    for (int i :
         {C::Genera, C::StampaSchedine, C::StampaCedoline, C::ImpostaCedolina, C::StampaDallaAlla,
          C::Salva, C::Spoglio, C::Azzera, C::Taratura, C::Chiudi, C::Annulla})
        comandi->addWidget(cmd[static_cast<std::size_t>(i)], k / 4, k % 4), ++k;
    centro->addLayout(comandi);
    centro->addWidget(progresso);
    centro->addWidget(attesa);
    // The inner layouts were created without a parent and get their owner on being added. Stretch
    // 1 gives extra width to the centre column, while the left keeps its natural size.
    auto* lay = new QHBoxLayout(window);
    lay->addLayout(sinistra);
    lay->addLayout(centro, 1);
}

}  // namespace klb::gui
