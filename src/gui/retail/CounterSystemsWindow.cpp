/*
 * Drives the counter dialog that generates lottery slips and systems, prints and files them, and
 * checks a contest's stored systems against a draw. Three stacked views hold the settings, the
 * results and the check, and all of them work on one session. Generation and checking both run
 * through one job runner; its finish signal goes to the matching end method, chosen by whether a
 * check result is pending. A generation run fills a shared print document and a table of systems,
 * and preview, printing, receipts and saving then pick from these by row number. Rows in the grids
 * count from 1, below a title row.
 */
#include "gui/retail/CounterSystemsWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/analysis/scrutiny.h"
#include "core/base/contest_counter.h"
#include "core/base/cost_text.h"
#include "core/base/textfile.h"
#include "core/print/receipt.h"
#include "core/print/slip_run.h"
#include "core/retail/counter_file.h"
#include "core/retail/forecast_panel.h"
#include "core/session/retail_services.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/SlipConfirmation.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/PrintCommands.h"
#include "gui/print/ReceiptSlipWindow.h"
#include "gui/retail/ForecastBoard.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

// The constructor restores the window place from this slot and chiudi saves it there, so both must
// use the same number.
constexpr int kPosizione = 109;  // ParametriQuadri 109/110

// The range includes both ends. QScrollBar pulls its initial 0 up to the minimum, so a bar made
// with 9 to 90 starts at 9 without any connected slot hearing about it; labels beside the bars
// therefore need a first fill by hand.
QScrollBar* barra(int da, int a, const char* nome, QWidget* p) {
    auto* s = new QScrollBar(Qt::Horizontal, p);
    s->setObjectName(nome);
    s->setRange(da, a);
    s->setPageStep(1);
    s->setMinimumWidth(140);
    return s;
}

// A 9 x 10 board of the numbers (draw and system boards).
GridWidget* tabelloneNumeri(QWidget* p, const char* nome, bool testi) {
    // Number n sits at row (n - 1) / 10 and column (n - 1) % 10: 47 lands at row 4, column 6, and
    // 90 at row 8, column 9. The painting code and the click handler use the same mapping, so the
    // three must change together.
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
    // The fixed size is the sum of the real pixel widths and heights plus the frame on both sides.
    // It has to be taken after the twips sizes are set, otherwise the default cell sizes would be
    // added up.
    int w = 2 * g->frameWidth(), h = 2 * g->frameWidth();
    for (int c = 0; c < 10; ++c) w += g->columnWidth(c);
    for (int r = 0; r < 9; ++r) h += g->rowHeight(r);
    g->setFixedSize(w, h);
    return g;
}

}  // namespace

// The views are built first because the loading steps at the end write straight into their
// widgets: the check box, the forecast board, the contest grid and the cost labels must all exist
// by then.
CounterSystemsWindow::CounterSystemsWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()) {
    setObjectName("StampaSingola");
    setWindowTitle("Generazione Schedine e Sistemi da Banco:");
    job_ = new JobRunner(s_, this);
    viste_ = new QStackedWidget(this);
    auto* v0 = new QWidget(viste_);
    auto* v1 = new QWidget(viste_);
    auto* v2 = new QWidget(viste_);
    costruisciImpostazioni(v0);
    costruisciRisultati(v1);
    costruisciSpoglio(v2);
    // The order of insertion fixes the page indexes, and mostraVista passes Impostazioni,
    // Risultati and Spoglio directly as indexes. Reordering these calls would show the wrong page.
    viste_->addWidget(v0);
    viste_->addWidget(v1);
    viste_->addWidget(v2);

    // The progress box is a sibling of the stacked views and not part of one, so its cancel button
    // still works while bloccaDurante has the views disabled.
    progresso_ = new QGroupBox("Stampa del sistema,", this);
    progresso_->setObjectName("FrameS13");
    labSchedine_ = new QLabel("N\xC2\xB0 Schedine", progresso_);
    auto* annulla = bottone("Annulla Stampa ", "StampaInterrotta", progresso_);
    auto* pl = new QHBoxLayout(progresso_);
    pl->addWidget(labSchedine_, 1);
    pl->addWidget(annulla);
    progresso_->hide();
    // This only asks the job to stop. The tidying up happens in the finish handler, which runs for
    // an interrupted job as well.
    connect(annulla, &QPushButton::clicked, this, [this] { job_->interrompi(); });
    connect(job_, &JobRunner::progresso, this,
            [this](double, qint64, qint64, const QString& t) { labSchedine_->setText(t); });
    connect(job_, &JobRunner::finito, this, [this](bool interrotto) {
        // One runner serves two kinds of job, and the pending check result tells them apart.
        // iniziaSpoglio sets it before starting and fineSpoglio empties it, so the next generation
        // is routed to fineGenerazione.
        if (esitoSpoglio_)
            fineSpoglio();
        else
            fineGenerazione(interrotto);
    });

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(viste_, 1);
    lay->addWidget(progresso_);

    // The receipt design of the handed-over system; it reports a print.
    apriDisegnoCedolina = [this](QWidget* p) {
        // The options are gathered at call time, so the receipt gets the number of shares shown on
        // the bar at that moment.
        OpzioniCedolina o;
        o.quote = quote_->value();
        o.filePdf = filePdf_;
        return apriCedolina(p, s_, o);
    };

    // --- opening ---
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    // o_ is the bundle of options the generator receives. It is copied from the session here,
    // once, so a session setting changed while the window is open does not reach it, except for
    // the parts that genera and the check box write.
    o_.CostoColonna = s_.impostazioni.CostoColonna;
    o_.GiocaSuperStar = s_.sistema.GiocaSuperStar;
    o_.SuperStarPerSchedina = s_.layoutStampa.SuperStarPerSchedina;
    o_.TabellaCombinazioni_ = s_.TabellaCombinazioni_;
    o_.layout = s_.layoutStampa;
    o_.estera = s_.impostazioni.SchedinaEstera == 1;
    // The calibration must be read before the next two statements: the check box takes its state
    // from it, and the columns per slip are computed from its two factors.
    print::LeggiTaratura(s_.dati, o_.estera, s_.impostazioni.NomeTaratura, o_.taratura);
    numProgressivo_->setChecked(o_.taratura.StampaNumeroSchedina == 1);
    o_.ColonnePerSchedina = analisi::colonneSchedina(
        o_.estera ? 1 : 0, o_.taratura.SchedinaFattore1, o_.taratura.SchedinaFattore2);
    // An unreadable forecast file counts as an empty one, so the window still opens.
    auto righe = readTextLines(s_.dati.resolve(retail::kFilePronostico));
    board_->impostaStati(
        retail::leggiPronosticoBanco(righe.value_or(std::vector<std::string>{}), {}).stati);
    s_.NumeroProgressivoStampa = leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
    // This fills the check view for the current contest, including the summary read from its file,
    // and can already show a message if that file is damaged.
    scegliConcorso(s_.impostazioni.NumeroConcorso);
    // The tab bar was connected after its tabs were added, so nothing has yet chosen which frames
    // are visible; the first tab is applied by hand.
    sceltaScheda(0);
    aggiornaEtichette();
    mostraVista(Impostazioni);
}

// The generation job writes to members of this object. They would be destroyed before QObject
// deletes the child runner, so the wait has to happen here, while they still exist.
CounterSystemsWindow::~CounterSystemsWindow() { job_->attendi(); }

// Looks a button up by the object name given to it when it was built, and returns null if there is
// none. Several callers use the result without a test, so a renamed button needs its name changed
// in those calls too.
QPushButton* CounterSystemsWindow::pulsante(const char* nome) const {
    return findChild<QPushButton*>(nome);
}

int CounterSystemsWindow::vista() const { return viste_->currentIndex(); }

// Builds the settings page. Its controls are the storage for the choices: genera reads them
// directly when a run starts, and the labels beside the bars are only a view of them.
void CounterSystemsWindow::costruisciImpostazioni(QWidget* v) {
    framPR_ = new QGroupBox(v);
    framPR_->setObjectName("FramPR");
    board_ = new ForecastBoard(4, QColor(255, 255, 255), framPR_);
    auto* tutti = bottone("Tutti", "CommSpoEsci4", framPR_, " Tutti i numeri in gioco ");
    auto* nessuno = bottone("Nessuno", "CommSpoEsci5", framPR_, " Cancella tutti i numeri ");
    auto* fl = new QGridLayout(framPR_);
    fl->addWidget(board_, 0, 0, 1, 2);
    fl->addWidget(tutti, 1, 0);
    fl->addWidget(nessuno, 1, 1);
    connect(board_, &ForecastBoard::cambiato, this, &CounterSystemsWindow::aggiornaPronostico);
    connect(tutti, &QPushButton::clicked, this, [this] {
        // Index 0 stays zero: states are indexed by the number itself, from 1 to 90.
        retail::StatiNumeri s{};
        for (int n = 1; n <= 90; ++n) s[static_cast<std::size_t>(n)] = 1;
        board_->impostaStati(s);
    });
    connect(nessuno, &QPushButton::clicked, this, [this] { board_->impostaStati({}); });

    auto* framStat = new CorniceCasuale(board_, "Inserisci un numero da uno a Novanta  ", true, v);
    framStat->setObjectName("FramStat1");
    numComp_ = framStat->quantita();
    auto* framStat2 = new CorniceStatistica(board_, "Seleziona colonne dall'archivio:", true, v);
    framStat2->setObjectName("FramStat2");
    // The archive frequencies are fetched inside the callback, when the frame asks for them, and
    // not while the window is being built.
    framStat2->impostaFrequenze([this] {
        const auto f = retail::frequenzeSelezione(s_.dati);
        return std::pair{f.frequenze, f.estrazioni};
    });

    tabs_ = new QTabBar(v);
    tabs_->setObjectName("TabStrip1");
    for (const char* t :
         {"Schedine Singole", "Sistemi Ridotti", "Sistemi Ortogonali", "Sistemi Integrali"})
        tabs_->addTab(t);
    // Connected after the tabs are added. Adding the first tab makes it current and emits the
    // signal, and sceltaScheda would then touch frames that are created further down.
    connect(tabs_, &QTabBar::currentChanged, this, &CounterSystemsWindow::sceltaScheda);

    frameNumSched_ = new QGroupBox("Schedine da Generare:", v);
    numSched_ = barra(1, 100, "HScrNumSched", frameNumSched_);
    texNumSched_ = new QLabel(frameNumSched_);
    auto* nl = new QHBoxLayout(frameNumSched_);
    nl->addWidget(numSched_, 1);
    nl->addWidget(texNumSched_);

    frameCosto_ = new QGroupBox(v);
    frameCosto_->setObjectName("Frame4");
    optCosto_[0] = new QRadioButton("Costo Fisso:", frameCosto_);
    optCosto_[1] = new QRadioButton("Costo Min Max:", frameCosto_);
    optCosto_[0]->setChecked(true);
    // The bar holds a position in the table of slip costs, not an amount. The table must therefore
    // have valid entries from 1 to 37, and the label turns the position into a price.
    costoFisso_ = barra(1, 37, "HScrCostoFisso", frameCosto_);
    texCosto_ = new QLabel(frameCosto_);
    texCosto_->setObjectName("TexCostoFisso");
    auto* cl = new QGridLayout(frameCosto_);
    cl->addWidget(optCosto_[0], 0, 0);
    cl->addWidget(new QLabel("Costo di ogni Schedina:", frameCosto_), 0, 1);
    cl->addWidget(costoFisso_, 1, 0, 1, 2);
    cl->addWidget(texCosto_, 1, 2);
    cl->addWidget(optCosto_[1], 2, 0);
    cl->addWidget(new QLabel("Costo di ogni Schedina Min. Max.:", frameCosto_), 2, 1);
    for (int i = 0; i < 2; ++i) {
        costoMinMax_[i] = barra(1, 37, i == 0 ? "HScrollOrizz0" : "HScrollOrizz1", frameCosto_);
        textboxx_[i] = new QLabel(frameCosto_);
        cl->addWidget(new QLabel(i == 0 ? "Min:" : "Max:", frameCosto_), 3 + i, 0);
        cl->addWidget(costoMinMax_[i], 3 + i, 1);
        cl->addWidget(textboxx_[i], 3 + i, 2);
    }

    frameNumeri_ = new QGroupBox(v);
    frameNumeri_->setObjectName("Frame2");
    // Radio buttons exclude each other within one parent. The cost pair and this pair have
    // separate group boxes, so choosing one here leaves the cost choice alone.
    optNumeri_[0] = new QRadioButton("Quantita Numeri:", frameNumeri_);
    optNumeri_[1] = new QRadioButton("Quantita di Numeri Min Max:", frameNumeri_);
    optNumeri_[0]->setChecked(true);
    ridotto_ = barra(9, 90, "HScrRidotto", frameNumeri_);
    textRidotto_ = new QLabel(frameNumeri_);
    auto* rl = new QGridLayout(frameNumeri_);
    rl->addWidget(optNumeri_[0], 0, 0);
    rl->addWidget(new QLabel("Numeri in ogni Sistema:", frameNumeri_), 0, 1);
    rl->addWidget(ridotto_, 1, 0, 1, 2);
    rl->addWidget(textRidotto_, 1, 2);
    rl->addWidget(optNumeri_[1], 2, 0);
    rl->addWidget(new QLabel("Numeri in ogni Sistema Min. Max.:", frameNumeri_), 2, 1);
    for (int i = 0; i < 2; ++i) {
        ridMinMax_[i] = barra(9, 90, i == 0 ? "HScrollOrizRid0" : "HScrollOrizRid1", frameNumeri_);
        textboxRid_[i] = new QLabel(frameNumeri_);
        rl->addWidget(new QLabel(i == 0 ? "Min:" : "Max:", frameNumeri_), 3 + i, 0);
        rl->addWidget(ridMinMax_[i], 3 + i, 1);
        rl->addWidget(textboxRid_[i], 3 + i, 2);
    }

    frameGaranzia_ = new QGroupBox("Tipo di Sistema:", v);
    frameGaranzia_->setObjectName("FrameSRidInt");
    auto* gl = new QVBoxLayout(frameGaranzia_);
    // The order matters: genera reads button 1 as guarantee 4, button 2 as guarantee 3 and
    // otherwise uses 5.
    const char* gar[] = {"Garanzia Cinque", "Garanzia Quattro", "Garanzia Tre"};
    for (int i = 0; i < 3; ++i) {
        optRidotto_[i] = new QRadioButton(gar[i], frameGaranzia_);
        gl->addWidget(optRidotto_[i]);
    }
    optRidotto_[0]->setChecked(true);

    // The caption (name, slip number, cost) goes on the slips as the
    // generation draws them; the choice lasts while the window is open.
    numProgressivo_ =
        new QCheckBox(QString::fromUtf8("Stampa N\xC2\xB0 Progressivo sulla Schedina:"), v);
    numProgressivo_->setObjectName("NumProgressivo");
    numProgressivo_->setLayoutDirection(Qt::RightToLeft);
    connect(numProgressivo_, &QCheckBox::toggled, this,
            [this](bool on) { o_.taratura.StampaNumeroSchedina = on ? 1 : 0; });

    auto aggiorna = [this] { aggiornaEtichette(); };
    for (QScrollBar* b : {numSched_, costoFisso_, costoMinMax_[0], costoMinMax_[1], ridotto_,
                          ridMinMax_[0], ridMinMax_[1]})
        connect(b, &QScrollBar::valueChanged, this, aggiorna);
    // A pair keeps its minimum at or below its maximum once the user lets go.
    auto ordine = [](QScrollBar* mn, QScrollBar* mx) {
        // Covers the end of a drag. The bar that was moved wins: with a minimum of 20 and a
        // maximum of 15, letting go of the minimum raises the maximum to 20, while letting go of
        // the maximum lowers the minimum to 15.
        connect(mn, &QScrollBar::sliderReleased, mn, [mn, mx] {
            if (mx->value() < mn->value()) mx->setValue(mn->value());
        });
        connect(mx, &QScrollBar::sliderReleased, mx, [mn, mx] {
            if (mx->value() < mn->value()) mn->setValue(mx->value());
        });
        // Covers arrow clicks, page steps and keys. Qt emits this signal before the bar's value is
        // updated, so the comparison is queued and runs once the new value is in place.
        connect(mn, &QScrollBar::actionTriggered, mn, [mn, mx](int) {
            QMetaObject::invokeMethod(
                mn,
                [mn, mx] {
                    // Dragging triggers the same signal, so the test on the slider leaves the
                    // other bar alone until the mouse button is released.
                    if (!mn->isSliderDown() && mx->value() < mn->value()) mx->setValue(mn->value());
                },
                Qt::QueuedConnection);
        });
        connect(mx, &QScrollBar::actionTriggered, mx, [mn, mx](int) {
            QMetaObject::invokeMethod(
                mx,
                [mn, mx] {
                    if (!mx->isSliderDown() && mx->value() < mn->value()) mn->setValue(mx->value());
                },
                Qt::QueuedConnection);
        });
    };
    ordine(costoMinMax_[0], costoMinMax_[1]);
    ordine(ridMinMax_[0], ridMinMax_[1]);
    // Enables the controls that belong to the chosen radio button of each pair. It reads the
    // buttons afresh each time, so it does no harm that one click toggles two buttons and runs it
    // twice.
    auto modi = [this] {
        costoFisso_->setEnabled(optCosto_[0]->isChecked());
        texCosto_->setEnabled(optCosto_[0]->isChecked());
        for (int i = 0; i < 2; ++i) {
            costoMinMax_[i]->setEnabled(optCosto_[1]->isChecked());
            textboxx_[i]->setEnabled(optCosto_[1]->isChecked());
            ridMinMax_[i]->setEnabled(optNumeri_[1]->isChecked());
        }
        ridotto_->setEnabled(optNumeri_[0]->isChecked());
    };
    for (QRadioButton* r : {optCosto_[0], optCosto_[1], optNumeri_[0], optNumeri_[1]})
        connect(r, &QRadioButton::toggled, this, modi);
    // The default buttons were checked before the signals were connected, so the first state has
    // to be applied here.
    modi();

    auto* genera = bottone("&Genera Sistemi", "StampaGenera", v);
    genera->setDefault(true);
    connect(genera, &QPushButton::clicked, this, &CounterSystemsWindow::genera);
    auto* spoglio = bottone("Spoglio", "CommSpoEsci0", v, " Spoglio ");
    connect(spoglio, &QPushButton::clicked, this, [this] {
        // Remembers which page the return button of the check view should go back to.
        provenienza_ = Impostazioni;
        // Selecting the same contest again reloads its summary from the file, so systems filed
        // since the last visit are counted. It also clears the list and the winnings of an earlier
        // check.
        scegliConcorso(concorsoScelto_);
        mostraVista(Spoglio);
    });
    auto* esci = bottone("Chiudi", "CommSpoEsci1", v, " Chiudi ");
    connect(esci, &QPushButton::clicked, this, [this] {
        if (Avviso(this, StileAvviso::SiAnnullaPericolo, "Chiudere..?:", {}, "Chiudere la finestra", "Schedine da Banco..?") == Bottone::Si)
            chiudi();
    });
    auto* ritorna =
        bottone("<- &Return ->", "ComRitorna", v, "  Ritorna alla finestra precedente  ");
    // There is no result to return to until a run has produced at least one row; fineGenerazione
    // switches the button on.
    ritorna->setEnabled(false);
    connect(ritorna, &QPushButton::clicked, this, [this] {
        // An empty first cell in row 1 is this window's sign for no generated systems. It works
        // because the grid keeps at least two rows, the titles and one that may be blank.
        if (!gestione_->text(1, 0).isEmpty()) mostraVista(Risultati);
    });

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(framPR_);
    sinistra->addWidget(framStat);
    sinistra->addWidget(framStat2);
    sinistra->addStretch(1);
    auto* destra = new QVBoxLayout;
    destra->addWidget(tabs_);
    destra->addWidget(frameNumSched_);
    destra->addWidget(frameCosto_);
    destra->addWidget(frameNumeri_);
    destra->addWidget(frameGaranzia_);
    destra->addWidget(numProgressivo_);
    destra->addStretch(1);
    auto* comandi = new QHBoxLayout;
    for (QPushButton* b : {genera, spoglio, ritorna, esci}) comandi->addWidget(b);
    destra->addLayout(comandi);
    auto* l = new QHBoxLayout(v);
    l->addLayout(sinistra);
    l->addLayout(destra, 1);
}

// Builds the results page. Grid row r stands for system r of the last run, stored at g_.righe[r -
// 1], and the print, receipt and save commands rely on that match.
void CounterSystemsWindow::costruisciRisultati(QWidget* v) {
    gestione_ = new GridWidget(2, 5, v);
    gestione_->setObjectName("MSFGestioneS");
    gestione_->setFixedRows(1);
    gestione_->setRowSelection(true);
    const int larg[] = {900, 900, 800, 750, 1000};
    const char* tit[] = {"Nome S.", "Num. Fisse", "Schedine", "Colonne", "Euro Lire"};
    for (int c = 0; c < 5; ++c) {
        gestione_->setColumnWidthTwips(c, larg[c]);
        gestione_->setColumnAlignment(c, Qt::AlignCenter);
        gestione_->setText(0, c, tit[c]);
    }
    gestione_->setMinimumSize(330, 300);
    connect(gestione_, &QTableWidget::currentCellChanged, this,
            [this] { mostraPronosticoSistema(); });

    frameCasuale_ = new QGroupBox(v);
    frameCasuale_->setObjectName("FrameS16");
    casuale_ = tabelloneNumeri(frameCasuale_, "MsCasuale", false);
    (new QVBoxLayout(frameCasuale_))->addWidget(casuale_);
    auto* prono = bottone("&-", "ComProno", v);
    connect(prono, &QPushButton::clicked, this,
            [this] { frameCasuale_->setVisible(!frameCasuale_->isVisible()); });

    auto* fStampante = new QGroupBox("Stampante Schedine:", v);
    stampanti_ = new QComboBox(fStampante);
    stampanti_->setObjectName("Combo1");
    stampanti_->addItems(stampantiDisponibili());
    // A stored printer that is not installed gives index -1 and leaves the box without a
    // selection. The setting itself stays as it was, because textActivated reports only choices
    // made by the user.
    stampanti_->setCurrentIndex(
        stampanti_->findText(q(s_.impostazioni.StampanteCorrente), Qt::MatchExactly));
    connect(stampanti_, &QComboBox::textActivated, this,
            [this](const QString& t) { s_.impostazioni.StampanteCorrente = t.toStdString(); });
    auto* fs = new QHBoxLayout(fStampante);
    fs->addWidget(stampanti_, 1);
    fs->addWidget(
        pulsanteProprietaStampante(fStampante, stampanti_, s_.impostazioni.StampanteCorrente));

    auto* fStampa = new QGroupBox("Stampa:", v);
    auto* cl = new QVBoxLayout(fStampa);
    const char* ced[] = {"Solo Schedine", "Con Cedolina", "Cedolina Carta"};
    // The button positions are also the print modes 0, 1 and 2 that stampaRighe passes on, so the
    // order of the captions must not change.
    for (int i = 0; i < 3; ++i) {
        opCedola_[i] = new QRadioButton(ced[i], fStampa);
        opCedola_[i]->setObjectName(QString("OpCedola%1").arg(i));
        cl->addWidget(opCedola_[i]);
    }
    opCedola_[0]->setChecked(true);
    auto* disegno = bottone("Imposta Cedolina", "ImpostaDisegno", v, " Imposta Cedolina  ");
    // The design button depends on two things, the receipt choice and the kind last generated.
    // This handler covers a change of choice, and fineGenerazione sets the visibility again after
    // a run.
    auto sceltaCedola = [this, disegno] {
        disegno->setVisible(opCedola_[2]->isChecked() && tipoGenerato_ == 2);
    };
    for (auto* r : opCedola_) connect(r, &QRadioButton::toggled, this, sceltaCedola);

    auto* fQuote = new QGroupBox("Dividi in Quote:", v);
    quote_ = barra(1, 1000, "HScrQuoteS", fQuote);
    // The starting text is written by hand, since the bar begins at 1 and sends no change until it
    // is moved.
    labQuote_ = new QLabel(" 1", fQuote);
    labQuote_->setObjectName("Quotes");
    connect(quote_, &QScrollBar::valueChanged, this,
            [this](int x) { labQuote_->setText(q(conSegno(x))); });
    auto* ql = new QHBoxLayout(fQuote);
    ql->addWidget(quote_, 1);
    ql->addWidget(labQuote_);

    auto* fRange = new QGroupBox(v);
    dal_ = new QSpinBox(fRange);
    dal_->setObjectName("HScrollOrizz2");
    al_ = new QSpinBox(fRange);
    al_->setObjectName("HScrollOrizz3");
    // Both boxes are held at 1 until a row is selected and its number of slips is known.
    for (QSpinBox* s : {dal_, al_}) s->setRange(1, 1);
    auto* rl = new QHBoxLayout(fRange);
    rl->addWidget(new QLabel("Stampa dal  N\xC2\xB0", fRange));
    rl->addWidget(dal_);
    rl->addWidget(new QLabel("al N\xC2\xB0", fRange));
    rl->addWidget(al_);
    connect(gestione_, &QTableWidget::currentCellChanged, this, [this](int r) {
        // The row's interval is turned into positions within that system. An interval of 11 to 15
        // gives n = 5, so the boxes run from 1 to 5 and not from 11 to 15. An empty interval such
        // as 1 to 0 would give 0 and is raised to 1, which keeps the range valid.
        const auto iv = print::intervalloRiga(g_, r);
        const int n = std::max(1, iv[1] - iv[0] + 1);
        // Ranges come before values, because a spin box cuts a value to its current range: setting
        // 5 while the range is still 1 to 1 would leave 1.
        dal_->setRange(1, n);
        al_->setRange(1, n);
        dal_->setValue(1);
        al_->setValue(n);
    });

    auto* anteprima = bottone("&Anteprima..", "StampaAnteprima", v);
    auto* tutti = bottone("Stampa tutti", "StampaSistemi", v, " Stampa di tutti i Sistemi ");
    auto* singola = bottone("&Stampa Singola", "StampaSingola", v);
    auto* tab = bottone("&Tabulato", "ComTabulato", v);
    auto* salva = bottone("Salva &come Sistema", "ComSalvaCoSistema", v);
    auto* azzera = bottone("&Azzera Nomi", "CommAzzeraNomi", v);
    auto* spoglio = bottone("Spoglio", "CommSpoEsci7", v, " Spoglio ");
    auto* torna = bottone("<- &Return ->", "PulsanteChiudiStampa", v);
    connect(anteprima, &QPushButton::clicked, this, [this] {
        // There is no document before the first run, nor after a run that could not open one on
        // the printer.
        if (!doc_) return;
        OpzioniAnteprimaPagine opz;
        opz.stampante = &s_.impostazioni.StampanteCorrente;
        // Printing a page from the preview is switched off for the third receipt choice.
        opz.stampaPaginaAbilitata = !opCedola_[2]->isChecked();
        opz.filePdf = filePdf_;
        mostraAnteprimaPagine(this, doc_, opz);
    });
    connect(tutti, &QPushButton::clicked, this, &CounterSystemsWindow::stampaTutti);
    connect(singola, &QPushButton::clicked, this, &CounterSystemsWindow::stampaSingola);
    connect(tab, &QPushButton::clicked, this, &CounterSystemsWindow::tabulato);
    connect(salva, &QPushButton::clicked, this, &CounterSystemsWindow::salvaComeSistema);
    connect(azzera, &QPushButton::clicked, this, &CounterSystemsWindow::azzeraNomi);
    connect(spoglio, &QPushButton::clicked, this, [this] {
        provenienza_ = Risultati;
        scegliConcorso(concorsoScelto_);
        mostraVista(Spoglio);
    });
    connect(torna, &QPushButton::clicked, this, [this] { mostraVista(Impostazioni); });
    // Hands the selected system over to the receipt design, opens it, and files the system if the
    // design reports a print. The checks come first, so nothing is handed over without a valid row
    // and a design to open.
    connect(disegno, &QPushButton::clicked, this, [this] {
        const int r = gestione_->currentRow();
        if (gestione_->text(1, 0).isEmpty() || r < 1) {
            Avviso(this, StileAvviso::Ok, "Non ci sono sistemi da Stampare:",
                   "La generazione di sistemi non \xC3\xA0 generato", "nessun sistema.",
                   "Ritornare indietro premendo il tasto Chiudi,",
                   "\xC3\xA8 ricominciare la generazione di sistemi.");
            return;
        }
        if (!apriDisegnoCedolina) {
            Avviso(this, StileAvviso::Ok, "Imposta Cedolina:", {},
                   "La finestra della cedolina non e disponibile.");
            return;
        }
        // These print functions return an error text, and an empty text means success.
        std::string e = print::ConsegnaSistemaBanco(s_.dati, r);
        if (!e.empty()) {
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
            return;
        }
        // Filed only once the receipt reached the printer.
        if (apriDisegnoCedolina(this)) {
            e = print::ArchiviaSistemaBanco(s_.dati, g_, r, s_.impostazioni.NumeroConcorso);
            if (!e.empty()) Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
        }
    });

    auto* dx = new QVBoxLayout;
    dx->addWidget(fStampante);
    dx->addWidget(fStampa);
    dx->addWidget(fQuote);
    dx->addWidget(fRange);
    auto* cm = new QGridLayout;
    int k = 0;
    for (QPushButton* b :
         {anteprima, tutti, singola, disegno, tab, salva, azzera, prono, spoglio, torna})
        cm->addWidget(b, k / 2, k % 2), ++k;
    dx->addLayout(cm);
    dx->addStretch(1);
    auto* l = new QHBoxLayout(v);
    l->addWidget(gestione_, 1);
    l->addWidget(frameCasuale_);
    l->addLayout(dx);
}

// Builds the check page: contests on the left, totals by kind above, the list of checked systems
// below, and the board on which the user marks the draw.
void CounterSystemsWindow::costruisciSpoglio(QWidget* v) {
    framSpoglio_ = new QGroupBox("Spoglio:", v);
    framSpoglio_->setObjectName("FramSpoglio");
    concorso_ = new GridWidget(2, 1, framSpoglio_);
    concorso_->setObjectName("MSFlexConcorso");
    concorso_->setFixedRows(1);
    concorso_->setColumnWidthTwips(0, 1700);
    concorso_->setColumnAlignment(0, Qt::AlignCenter);
    concorso_->setText(0, 0, "Concorso  N\xC2\xB0");
    const int righe =
        std::max(200, s_.impostazioni.NumeroConcorso);  // contests past 200 get rows too
    // The row number is the contest number, and the extra row is for the title. Both the press
    // handler and scegliConcorso depend on this.
    concorso_->setRowCount(righe + 1);
    for (int r = 1; r <= righe; ++r) {
        concorso_->setText(r, 0, q(conSegno(r)));
        concorso_->setRowHeightTwips(r, 300);
    }
    concorso_->setFixedWidth(150);
    // Reacts to a mouse press and not to a change of current cell, so pressing the contest that is
    // already selected loads it again.
    connect(concorso_, &GridWidget::cellPressed, this, [this](int r, int, Qt::MouseButton) {
        if (r >= 1) scegliConcorso(r);
    });

    risultato_ = new GridWidget(6, 8, framSpoglio_);
    risultato_->setObjectName("MSFlRisultato");
    risultato_->setFixedRows(1);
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
        risultato_->setText(0, c, QString::fromUtf8(tit[c]));
        risultato_->setColumnWidthTwips(c, larg[c]);
        risultato_->setColumnAlignment(c, Qt::AlignCenter);
    }
    // Rows 1 to 4 follow the group numbers that fineSpoglio gets for each block, and row 5 is the
    // total. The summary and the winnings are written by the same index, so this order cannot
    // change alone.
    const char* tipi[] = {
        "",       "Sistemi Integrali", "Singole Schedine", "Sistemi Ridotti", "Sistemi Ortogonali",
        "Totale:"};
    for (int r = 1; r <= 5; ++r) risultato_->setText(r, 0, tipi[r]);
    risultato_->setMinimumHeight(170);

    // Row r of this grid is block r of the contest file. cancellaSistema uses the row number to
    // say which block to remove, so the rows must stay in file order without gaps.
    spogRidotto_ = new GridWidget(15, 12, framSpoglio_);
    spogRidotto_->setObjectName("MSFlexSpogRidotto");
    spogRidotto_->setFixedRows(1);
    spogRidotto_->setRowSelection(true);
    const char* t2[] = {"Tipo. Sistema", "Numeri",   "Garan. Fisse", "Combinazioni",
                        "Punti 6",       "Punti 5+", "Punti 5",      "Punti 4",
                        "Punti 3",       "Data",     "Ora",          "Nome"};
    const int l2[] = {1400, 700, 1030, 1050, 600, 700, 650, 650, 650, 1000, 800, 800};
    for (int c = 0; c < 12; ++c) {
        spogRidotto_->setText(0, c, t2[c]);
        spogRidotto_->setColumnWidthTwips(c, l2[c]);
        spogRidotto_->setColumnAlignment(c, Qt::AlignCenter);
    }

    spoglio_ = tabelloneNumeri(framSpoglio_, "MSFSpoglio", true);
    // Left click: a drawn number (six at most) or back; right click: the Jolly.
    connect(spoglio_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (r < 0 || c < 0) return;
        // Turns the cell back into its number: row 4, column 6 gives 47. The middle button counts
        // as the right one.
        analisi::segnaNumero(estrazione_, 10 * r + c + 1, analisi::ModoTasto::Mouse,
                             b == Qt::RightButton || b == Qt::MiddleButton ? 2 : 1);
        coloraEstrazione();
    });
    coloraEstrazione();
    label3_ = new QLabel(framSpoglio_);
    label3_->setObjectName("Label3");

    auto* vai = bottone("Inizia spoglio", "SpoglioVai", framSpoglio_, " Inizia spoglio ");
    auto* ferma = bottone("Interrompi", "CommSpoEsci3", framSpoglio_, " Interrompi lo spoglio ");
    auto* cancella = bottone("&Cancella", "CommSpoEsci6", framSpoglio_);
    auto* torna = bottone("<- &Return ->", "CommSpoEsci2", framSpoglio_,
                          "  Ritorna alla finestra precedente  ");
    connect(vai, &QPushButton::clicked, this, &CounterSystemsWindow::iniziaSpoglio);
    connect(ferma, &QPushButton::clicked, this, [this] {
        // The button belongs to the check alone, so it does nothing unless a check result is
        // pending.
        if (esitoSpoglio_) job_->interrompi();
    });
    connect(cancella, &QPushButton::clicked, this,
            [this] { cancellaSistema(spogRidotto_->currentRow()); });
    connect(torna, &QPushButton::clicked, this, [this] {
        // Choosing or checking another contest changes the session's running number. Leaving the
        // page puts back the one of the current contest, which the next generation and print must
        // go on from.
        s_.NumeroProgressivoStampa =
            leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
        mostraVista(provenienza_ == Risultati ? Risultati : Impostazioni);
    });

    auto* l = new QGridLayout(framSpoglio_);
    l->addWidget(concorso_, 0, 0, 3, 1);
    auto* testa = new QHBoxLayout;
    testa->addWidget(
        new QLabel("Vincite sui singoli Sistemi del Concorso N\xC2\xB0:", framSpoglio_));
    testa->addWidget(label3_);
    testa->addStretch(1);
    l->addLayout(testa, 0, 1, 1, 2);
    l->addWidget(risultato_, 1, 1);
    l->addWidget(spoglio_, 1, 2);
    l->addWidget(spogRidotto_, 2, 1, 1, 2);
    auto* cm = new QHBoxLayout;
    for (QPushButton* b : {vai, ferma, cancella, torna}) cm->addWidget(b);
    l->addLayout(cm, 3, 1, 1, 2);
    l->setRowStretch(2, 1);
    (new QVBoxLayout(v))->addWidget(framSpoglio_);
}

// Switches the page and the window title together, so go through here and not straight to the
// stacked widget.
void CounterSystemsWindow::mostraVista(int v) {
    viste_->setCurrentIndex(v);
    setWindowTitle(v == Spoglio ? "Spoglio di tutti i sistemi da banco generati nel Concorso..."
                                : "Generazione Schedine e Sistemi da Banco:");
}

void CounterSystemsWindow::aggiornaPronostico() {
    const auto c = retail::contaPronostico(board_->stati());
    framPR_->setTitle("Pronostico:     In gioco =" + q(conSegno(c.giocati())) +
                      "     Fisse =" + q(conSegno(c.fisse)));
}

void CounterSystemsWindow::aggiornaEtichette() {
    const auto& costi = retail::costiSchedina();
    // A bar's value picks the entry of the cost table, and the price also depends on the column
    // cost and the SuperStar options. Those are loaded in the constructor before the first call.
    auto costo = [this, &costi](QScrollBar* b) {
        return q(costoColonne(costi[static_cast<std::size_t>(b->value())], o_.CostoColonna,
                              o_.GiocaSuperStar, o_.SuperStarPerSchedina));
    };
    texNumSched_->setText(q(conSegno(numSched_->value())));
    texCosto_->setText(costo(costoFisso_));
    for (int i = 0; i < 2; ++i) {
        textboxx_[i]->setText(costo(costoMinMax_[i]));
        textboxRid_[i]->setText(q(conSegno(ridMinMax_[i]->value())));
    }
    textRidotto_->setText(q(conSegno(ridotto_->value())));
}

// Single slips are set by cost and the system tabs by how many numbers they hold. The guarantee
// applies to tabs 1 and 2, reduced and orthogonal, and is hidden for integral systems.
void CounterSystemsWindow::sceltaScheda(int i) {
    frameCosto_->setVisible(i == 0);
    frameNumeri_->setVisible(i != 0);
    frameGaranzia_->setVisible(i == 1 || i == 2);
    frameNumSched_->setTitle(i == 0 ? "Schedine da Generare:" : "Sistemi da Generare:");
}

// Besides disabling the pages, this makes the progress box visible, and reject and closeEvent read
// that as a lock. It matters while printing, when the job runner itself is idle.
void CounterSystemsWindow::bloccaDurante(bool on) {
    viste_->setEnabled(!on);
    progresso_->setVisible(on);
}

// Gathers the settings, opens a fresh document, clears the old results and starts the job.
// Everything taken from widgets is read here, before the start, so the job has no need to touch
// them.
void CounterSystemsWindow::genera() {
    if (job_->inCorso()) return;
    const int scheda = tabs_->currentIndex();
    const auto& costi = retail::costiSchedina();
    retail::ParametriBanco p;
    // Tabs 1 and 2 share the reduced kind; the orthogonal flag is what separates them.
    p.tipo = scheda == 0   ? retail::TipoBanco::Singole
             : scheda == 3 ? retail::TipoBanco::Integrali
                           : retail::TipoBanco::Ridotti;
    p.ortogonale = scheda == 2;
    p.garanzia = optRidotto_[1]->isChecked() ? 4 : optRidotto_[2]->isChecked() ? 3 : 5;
    p.sistemi = numSched_->value();
    p.numeriMinMax = optNumeri_[1]->isChecked();
    p.numeri = ridotto_->value();
    // The smaller of the two bars is used as the minimum whichever bar holds it, so the parameters
    // are in order even if the bars are not.
    p.numeriMin = std::min(ridMinMax_[0]->value(), ridMinMax_[1]->value());
    p.numeriMax = std::max(ridMinMax_[0]->value(), ridMinMax_[1]->value());
    p.costoMinMax = optCosto_[1]->isChecked();
    p.costoFisso = costi[static_cast<std::size_t>(costoFisso_->value())];
    // The comparison is between table positions and the lookup follows: bars at 12 and 7 give
    // entry 7 here and entry 12 for the maximum.
    p.costoMin = costi[static_cast<std::size_t>(
        std::min(costoMinMax_[0]->value(), costoMinMax_[1]->value()))];
    p.costoMax = costi[static_cast<std::size_t>(
        std::max(costoMinMax_[0]->value(), costoMinMax_[1]->value()))];
    p.quote = quote_->value();
    // A seed other than zero is used as it stands, while zero means taking the clock in
    // milliseconds, so ordinary runs start from different seeds.
    p.seme = seme_ ? seme_ : static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    // Kept because fineGenerazione needs the kind that was actually run, and the tab may be a
    // different one later.
    parametri_ = p;

    g_ = print::GenerazioneBanco();
    // Reduced and orthogonal runs go on from the contest's own numbering.
    if (p.tipo == retail::TipoBanco::Ridotti)
        s_.NumeroProgressivoStampa =
            leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
    // The run advances its own copy of the number. The session gets it back in fineGenerazione,
    // once the job has ended.
    g_.NumeroProgressivoStampa = s_.NumeroProgressivoStampa;
    QLocale loc;
    const QDateTime ora = QDateTime::currentDateTime();
    o_.data = loc.toString(ora.date(), QLocale::ShortFormat).toStdString();
    o_.ora = loc.toString(ora.time(), QLocale::LongFormat).toStdString();
    doc_ = std::make_shared<preview::cPrinterPreview>();
    // If the document cannot be opened for the chosen printer, the run ends here with no job
    // started, and the empty doc_ makes the preview and print commands refuse.
    if (!print::ApriDocumentoStampa(*doc_,
                                    infoStampantePerNome(q(s_.impostazioni.StampanteCorrente)))) {
        erroreStampante(this);
        doc_.reset();
        return;
    }
    auto ricevuta =
        print::datiRicevuta(s_.sistema, s_.impostazioni, o_.taratura, o_.SuperStarPerSchedina);
    // Leaves the titles and one blank row, which the rest of the window reads as no systems yet.
    gestione_->setRowCount(2);
    for (int c = 0; c < 5; ++c) gestione_->setText(1, c, {});
    pulsante("ComTabulato")->setEnabled(false);
    pulsante("ComSalvaCoSistema")->setEnabled(false);
    frameCasuale_->setVisible(p.tipo != retail::TipoBanco::Singole);
    mostraVista(Risultati);
    bloccaDurante(true);
    labSchedine_->setText("N\xC2\xB0 Schedine");
    const retail::StatiNumeri pronostico = board_->stati();
    const DataRoot& dati = s_.dati;
    auto doc = doc_;
    // The job fills g_, esito_ and the document while the event loop keeps running. The locked
    // views keep the user's commands away from them until the finish signal. The forecast and
    // parameters are copies, and the captured pointer keeps the document alive.
    job_->avvia([this, pronostico, p, ricevuta, &dati, doc](const ProgressSink& sink,
                                                            std::stop_token stop) {
        esito_ = retail::generaBanco(pronostico, p, g_, o_, *doc, ricevuta, dati, sink, stop);
    });
}

// Ends a run, complete or interrupted: the flag is not looked at, and whatever systems the run
// left in g_ are shown. The files are written before a row is selected, because selecting one
// reads them.
void CounterSystemsWindow::fineGenerazione(bool) {
    bloccaDurante(false);
    if (doc_) {
        doc_->endDoc();
        doc_->showReport();
    }
    const bool ridotti = parametri_.tipo == retail::TipoBanco::Ridotti;
    tipoGenerato_ = static_cast<int>(parametri_.tipo);
    std::string errore;
    // A run that asks to return to the settings writes no files, unless it is of the reduced kind,
    // which writes them in both cases.
    if (!esito_.tornaImpostazioni || ridotti) {
        if (!print::scriviCpova(s_.dati, g_.cpova, &errore))
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(errore));
        if (!writeTextLines(s_.dati.resolve(retail::kFileProno), esito_.prono, &errore))
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(errore));
    }
    s_.NumeroProgressivoStampa = g_.NumeroProgressivoStampa;
    if (!esito_.titolo.empty()) {
        // The message takes at most four lines. Shorter results leave the remaining strings empty,
        // and further lines are dropped.
        std::array<QString, 4> l;
        for (std::size_t i = 0; i < 4 && i < esito_.righe.size(); ++i) l[i] = q(esito_.righe[i]);
        Avviso(this, esito_.manomesso ? StileAvviso::OkManomesso : StileAvviso::Ok, q(esito_.titolo), l[0],
               l[1], l[2], l[3]);
    }
    // At least two rows stay, so reading row 1 remains valid with no systems. Three systems give
    // four rows.
    gestione_->setRowCount(std::max<int>(2, static_cast<int>(g_.righe.size()) + 1));
    for (std::size_t r = 0; r < g_.righe.size(); ++r)
        for (int c = 0; c < 5; ++c)
            gestione_->setText(static_cast<int>(r) + 1, c,
                               q(g_.righe[r][static_cast<std::size_t>(c)]));
    gestione_->widenColumnsToText();
    // Listing and saving work on blocks of the reduced kind, so the two buttons stay off for the
    // others.
    pulsante("ComTabulato")->setEnabled(ridotti);
    pulsante("ComSalvaCoSistema")->setEnabled(ridotti);
    // Receipts only for reduced and orthogonal systems.
    opCedola_[1]->setEnabled(ridotti);
    opCedola_[2]->setEnabled(ridotti);
    // A disabled radio button would stay checked and still decide the print mode, so the choice
    // falls back to slips alone.
    if (!ridotti && !opCedola_[0]->isChecked()) opCedola_[0]->setChecked(true);
    pulsante("ImpostaDisegno")->setVisible(ridotti && opCedola_[2]->isChecked());
    const bool qualcuno = !gestione_->text(1, 0).isEmpty();
    pulsante("ComRitorna")->setEnabled(qualcuno);
    if (qualcuno) {
        gestione_->setCurrentCell(1, 0);
        gestione_->setFocus();
        // Called explicitly because setCurrentCell sends no signal when row 1 was already current,
        // and the board would then keep the numbers of the previous run.
        mostraPronosticoSistema();
    } else {
        mostraVista(Impostazioni);
    }
}

void CounterSystemsWindow::mostraPronosticoSistema() {
    // isHidden tests whether the board itself was hidden, as it is for single slips. isVisible
    // would also be false when only a parent is not on screen.
    if (frameCasuale_->isHidden()) return;
    const int r = gestione_->currentRow();
    auto righe = readTextLines(s_.dati.resolve(retail::kFileProno));
    if (!righe) return;
    auto stati = retail::statiProno(*righe, r);
    if (!stati) return;
    // State 2 is yellow with black text, other positive states are dark grey, and the rest are
    // black with dashes in place of the number. If the file or the row cannot be read, the board
    // is left as it is.
    for (int x = 1; x <= 90; ++x) {
        const int rr = (x - 1) / 10, cc = (x - 1) % 10;
        const auto st = (*stati)[static_cast<std::size_t>(x)];
        casuale_->setCellBackground(rr, cc, st == 2 ? kGiallo : st >= 1 ? kGrigioScuro : kNero);
        casuale_->setCellForeground(rr, cc, st == 2 ? Qt::black : Qt::white);
        casuale_->setText(rr, cc, st <= 0 ? QString("--") : QString::number(x));
    }
}

// Confirms, collects the pages of the given rows, prints them as one job and then files each
// system. An empty list is a valid call that leads to the message about nothing to print. intero
// goes to the page selection together with the chosen range.
bool CounterSystemsWindow::stampaRighe(const std::vector<int>& righe, bool intero) {
    if (!doc_ || gestione_->text(1, 0).isEmpty() || righe.empty()) {
        Avviso(this, StileAvviso::Ok, "Non ci sono sistemi da Stampare:",
               "La generazione di sistemi non \xC3\xA0 generato", "nessun sistema.",
               "Ritornare indietro premendo il tasto Chiudi,",
               "\xC3\xA8 ricominciare la generazione di sistemi.");
        return false;
    }
    auto& imp = s_.impostazioni;
    const int modo = opCedola_[1]->isChecked() ? 1 : opCedola_[2]->isChecked() ? 2 : 0;
    StampantiConferma p{imp.StampanteCorrente, imp.StampanteCedolina, imp.StampanteSchedine};
    // The callback checks a printer name against the installed ones and answers with an empty text
    // when it is absent.
    const int risposta = confermaStampaSchedine(this, modo, p, [](const std::string& nome) {
        return stampantiDisponibili().contains(QString::fromStdString(nome)) ? nome : std::string();
    });
    // Any answer other than 1 stops here, before a setting or file has been changed.
    if (risposta != 1) return false;
    if (!p.inUso.empty()) imp.StampanteCorrente = p.inUso;
    retail::cancellaCedolina(s_.dati);
    // Pages of all the rows are joined in row order, so several systems go out together.
    std::vector<int> pagine;
    for (int r : righe) {
        auto pp =
            print::pagineBanco(tipoGenerato_, modo, dal_->value(), al_->value(), g_, r, intero);
        pagine.insert(pagine.end(), pp.begin(), pp.end());
    }
    bloccaDurante(true);
    labSchedine_->setText("N\xC2\xB0 Schedine" +
                          q(conSegno(static_cast<long long>(pagine.size()))));
    // Lets the progress box be painted before the printing call holds up the event loop. The views
    // are already locked, so a click handled here cannot start another command.
    QApplication::processEvents();
    // One job; the systems are filed only once it reached the printer.
    const bool ok = stampaPagineDocumento(this, *doc_, pagine, q(imp.StampanteCorrente), filePdf_);
    bloccaDurante(false);
    if (!ok) return false;
    // Filing stops at the first error: systems before it stay filed, those after it do not. False
    // can therefore also come back after the pages were printed.
    for (int r : righe) {
        std::string e = print::RegistraSistemaBanco(s_.dati, g_, r, imp.NumeroConcorso);
        if (!e.empty()) {
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
            return false;
        }
    }
    return true;
}

void CounterSystemsWindow::stampaTutti() {
    std::vector<int> righe;
    // Bounded by the stored systems as well as by the grid, because the grid keeps a blank row 1
    // when there are none.
    for (int r = 1; r < gestione_->rowCount() && static_cast<std::size_t>(r) <= g_.righe.size();
         ++r)
        righe.push_back(r);
    stampaRighe(righe, true);
}

void CounterSystemsWindow::stampaSingola() {
    const int r = gestione_->currentRow();
    if (r >= 1 && static_cast<std::size_t>(r) <= g_.righe.size())
        stampaRighe({r}, false);
    else
        stampaRighe({}, false);
}

// A damaged file is reported, but the summary is returned all the same and the callers show what
// it holds.
retail::RiepilogoConcorso CounterSystemsWindow::riepilogoFile(int concorso) {
    auto rie = retail::riepilogoFileConcorso(s_.dati, concorso);
    if (!rie.errore.empty()) Avviso(this, StileAvviso::Ok, "File danneggiato:", {}, q(rie.errore));
    return rie;
}

// Makes a contest the one being checked: it moves the session's running number to it, reloads its
// summary and blanks the results of any earlier check. The current contest of the settings is not
// changed.
void CounterSystemsWindow::scegliConcorso(int concorso) {
    concorsoScelto_ = concorso;
    s_.NumeroProgressivoStampa = leggiProgressivoConcorso(s_.dati, concorso);
    framSpoglio_->setTitle("Spoglio:    Concorso N\xC2\xB0" + q(conSegno(concorso)));
    label3_->setText(q(conSegno(concorso)));
    if (concorso >= 1 && concorso < concorso_->rowCount()) {
        // Keeps the grid from announcing a selection that the program makes itself. A contest
        // outside the rows is still loaded, just not highlighted.
        const QSignalBlocker b(concorso_);
        concorso_->setCurrentCell(concorso, 0);
        if (concorso == s_.impostazioni.NumeroConcorso)
            concorso_->setCellBackground(concorso, 0, kCiano);
    }
    const auto rie = riepilogoFile(concorso);
    for (int r = 1; r <= 5; ++r) {
        risultato_->setText(r, 1, q(conSegno(rie.sistemi[static_cast<std::size_t>(r)])));
        risultato_->setText(r, 2,
                            q(retail::testoEuroRiepilogo(rie.euro[static_cast<std::size_t>(r)])));
        // Winnings exist only after a check, so they go back to zero while the counts and amounts
        // come from the file.
        for (int c = 3; c <= 7; ++c) risultato_->setText(r, c, " 0");
    }
    // Drops the rows a longer check had added. The remaining 14 are blanked and recoloured one by
    // one, since they may still show the previous contest.
    spogRidotto_->setRowCount(15);
    for (int r = 1; r < 15; ++r)
        for (int c = 0; c < 12; ++c) {
            spogRidotto_->setText(r, c, {});
            spogRidotto_->setCellBackground(r, c, kNero);
            spogRidotto_->setCellForeground(r, c, Qt::white);
        }
}

// State 1 is a drawn number, in red, and state 2 the Jolly, in yellow with black text for
// contrast. Repainting all 90 also clears marks the last click removed.
void CounterSystemsWindow::coloraEstrazione() {
    for (int n = 1; n <= 90; ++n) {
        const auto st = estrazione_.ConteggiPunti[static_cast<std::size_t>(n)];
        const QColor bg = st == 1 ? kRosso : st == 2 ? kGiallo : kNero;
        spoglio_->setCellBackground((n - 1) / 10, (n - 1) % 10, bg);
        spoglio_->setCellForeground((n - 1) / 10, (n - 1) % 10, st == 2 ? Qt::black : Qt::white);
    }
}

// The stop button is not in the list, so it stays usable during a check.
void CounterSystemsWindow::attivaSpoglio(bool on) {
    // While the check reads the file nothing may start another, change the
    // contest or the draw, or take a block out of the file.
    for (const char* n : {"SpoglioVai", "CommSpoEsci2", "CommSpoEsci6"})
        if (auto* b = pulsante(n)) b->setEnabled(on);
    spoglio_->setEnabled(on);
    concorso_->setEnabled(on);
}

// Takes the marked draw and the contest file as they are now and checks them in the background.
// The job gets its own copies and does not use this window.
void CounterSystemsWindow::iniziaSpoglio() {
    if (job_->inCorso()) return;
    std::array<bool, 91> estratti{};
    // Only state 1 goes into the drawn set; the Jolly, marked 2, is passed separately, so it is
    // not counted as one of the drawn numbers.
    for (int n = 1; n <= 90; ++n)
        estratti[static_cast<std::size_t>(n)] = estrazione_.ConteggiPunti[static_cast<std::size_t>(n)] == 1;
    const int jolly = estrazione_.jolly();
    // Shrinking to the title row throws away the old cells with their text and colours, and
    // growing again gives blank ones.
    spogRidotto_->setRowCount(1);
    spogRidotto_->setRowCount(15);
    for (int r = 1; r <= 5; ++r)
        for (int c = 3; c <= 7; ++c) risultato_->setText(r, c, " 0");
    const std::string nome = retail::fileConcorso(concorsoScelto_);
    // A contest without a readable file is checked as an empty one, giving no blocks.
    auto righe = readTextLines(s_.dati.resolve(nome)).value_or(std::vector<std::string>{});
    auto esito = std::make_shared<retail::SpoglioConcorso>();
    // Must be set before the job starts, since the finish handler looks at it to choose
    // fineSpoglio. The job holds the same object and writes the result into it.
    esitoSpoglio_ = esito;
    attivaSpoglio(false);
    if (auto* f = pulsante("CommSpoEsci3")) f->setFocus();
    // Override cursors are stacked, so this one needs exactly one restore, made at the top of
    // fineSpoglio.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    job_->avvia([esito, righe = std::move(righe), nome, estratti, jolly](const ProgressSink& sink,
                                                                         std::stop_token stop) {
        *esito = retail::spoglioConcorso(righe, nome, estratti, jolly, sink, stop);
    });
}

// Shows the result of a check, complete or interrupted, and unlocks the page. Cursor and controls
// are restored before anything can return early.
void CounterSystemsWindow::fineSpoglio() {
    // Moving the pointer out leaves the member empty, which marks the check as over and sends the
    // next finish signal to the generation path.
    const auto esito = std::move(esitoSpoglio_);
    QApplication::restoreOverrideCursor();
    attivaSpoglio(true);
    spoglio_->setFocus();
    if (!esito) return;
    const auto& blocchi = esito->blocchi;
    // One row for the titles and one spare: 20 blocks give 22 rows, while 3 blocks keep the usual
    // 15.
    spogRidotto_->setRowCount(std::max<int>(15, static_cast<int>(blocchi.size()) + 2));
    const char* tipi[] = {"", "Integrale", "Singole", "Ridotto", "Ortogonale"};
    for (std::size_t k = 0; k < blocchi.size(); ++k) {
        const auto& b = blocchi[k];
        const auto& v = esito->vincite[k];
        const int gr = static_cast<int>(retail::gruppoDescrizione(b.testa.descrizione));
        const int r = static_cast<int>(k) + 1;
        if (!esito->danni[k].empty()) {
            // Kept as a row of its own, so that the damaged block can be removed.
            spogRidotto_->setText(r, 0, "Danneggiato");
            // The last column carries the description of the damage instead of a name. Because the
            // row is kept, the blocks after it still sit at their own file position.
            spogRidotto_->setText(r, 11, q(esito->danni[k]));
            continue;
        }
        // Group 0 has no name in the table, so the block's own description is shown instead.
        spogRidotto_->setText(r, 0, gr ? tipi[gr] : q(trim(b.testa.descrizione)));
        spogRidotto_->setText(r, 1, q(conSegno(b.testa.conteggi[1])));
        // The counters are not in column order: columns 1, 2 and 3 take counters 1, 3 and 2.
        spogRidotto_->setText(r, 2, q(conSegno(b.testa.conteggi[3])));
        spogRidotto_->setText(r, 3, q(conSegno(b.testa.conteggi[2])));
        // The five winnings go to columns 4 to 8, in the same order as the titles from six points
        // down to three.
        for (int c = 0; c < 5; ++c)
            spogRidotto_->setText(r, 4 + c, q(conSegno(v[static_cast<std::size_t>(c)])));
        spogRidotto_->setText(r, 9, q(b.testa.data));
        spogRidotto_->setText(r, 10, q(b.testa.ora));
        spogRidotto_->setText(r, 11, q(retail::nomeBlocco(b)));
    }
    // The running number follows the last block in the file. The return button later reads the
    // current contest's number again.
    if (!blocchi.empty()) s_.NumeroProgressivoStampa = blocchi.back().testa.conteggi[6];
    // The kinds show what was checked; the total row only a complete check.
    for (int r = 1; r <= (esito->completo ? 5 : 4); ++r)
        for (int c = 0; c < 5; ++c)
            risultato_->setText(
                r, 3 + c,
                q(conSegno(esito->totali[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    spogRidotto_->widenColumnsToText();
    if (!esito->errore.empty()) Avviso(this, StileAvviso::Ok, "File danneggiato:", {}, q(esito->errore));
}

// Removes one block from the contest file after asking. Blank rows and an absent selection, where
// r is -1, are ignored.
void CounterSystemsWindow::cancellaSistema(int r) {
    if (r < 1 || r >= spogRidotto_->rowCount() || spogRidotto_->text(r, 0).trimmed().isEmpty())
        return;
    // The row is red while the question is open, so the user sees which system it is about, and
    // goes back to black whatever the answer.
    for (int c = 1; c < 12; ++c) spogRidotto_->setCellBackground(r, c, kRosso);
    const QString tipo = spogRidotto_->text(r, 0);
    const RispostaAvviso risposta =
        Avviso(this, StileAvviso::SiNoPericolo, "Eliminazione Sistema = " + tipo, {}, "Cancellare definitivamente il",
               "sistema selezionato..  ", "tipo Sistema ---> " + tipo);
    for (int c = 1; c < 12; ++c) spogRidotto_->setCellBackground(r, c, kNero);
    if (risposta != Bottone::Si) return;
    // The file first: the row goes only once the file no longer holds it.
    const std::string e = retail::cancellaBloccoConcorso(s_.dati, concorsoScelto_, r);
    if (!e.empty()) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
        return;
    }
    // The blocks after the removed one move up by one in the file, and removing the row moves the
    // grid in the same way, so later deletions still hit the right block.
    spogRidotto_->removeRow(r);
    // The counts and amounts are read again from the file instead of being subtracted here.
    const auto rie = riepilogoFile(concorsoScelto_);
    for (int k = 1; k <= 5; ++k) {
        risultato_->setText(k, 1, q(conSegno(rie.sistemi[static_cast<std::size_t>(k)])));
        risultato_->setText(k, 2,
                            q(retail::testoEuroRiepilogo(rie.euro[static_cast<std::size_t>(k)])));
    }
}

// Reads the blocks of the last run back from file, lends the selected one to the session as its
// system, and lists it. It does nothing if the file is unreadable or the row has no block.
void CounterSystemsWindow::tabulato() {
    const int r = gestione_->currentRow();
    auto righe = readTextLines(s_.dati.resolve(retail::kFileCpova));
    if (!righe) return;
    const auto blocchi = retail::leggiBlocchi(*righe);
    if (r < 1 || static_cast<std::size_t>(r) > blocchi.size()) return;
    // A reference into the local list, which therefore has to outlive the loan made from it.
    const auto& b = blocchi[static_cast<std::size_t>(r - 1)];
    // The loan is a named object, so it lasts until the method ends and covers whichever listing
    // is opened below. As an unnamed temporary it would be gone before the listing starts.
    PrestitoSistema prestito(s_, retail::colonneBlocco(b), b.testa.stati, retail::nomeBlocco(b),
                             b.testa.conteggi[7], retail::tipoSviluppoBanco(b.testa.conteggi[4]),
                             trim(b.testa.descrizione));
    // A listing callback set from outside takes the place of the direct print.
    if (apriTabulato)
        apriTabulato();
    else
        stampaTabulatoColonne(w_);
}

// Saves the selected block as an ordinary system under a name the user can change. Cancelling the
// name, or refusing to replace an existing system, leaves without writing.
void CounterSystemsWindow::salvaComeSistema() {
    const int r = gestione_->currentRow();
    auto righe = readTextLines(s_.dati.resolve(retail::kFileCpova));
    if (!righe) return;
    const auto blocchi = retail::leggiBlocchi(*righe);
    if (r < 1 || static_cast<std::size_t>(r) > blocchi.size()) return;
    const auto& b = blocchi[static_cast<std::size_t>(r - 1)];
    auto nome = NameDialog::chiedi(s_.impostazioni, q(retail::nomeBlocco(b)), this);
    if (!nome) return;
    const std::string n = nome->toStdString();
    if (sistemaEsiste(s_.dati, n) &&
        Avviso(this, StileAvviso::SiNoPericolo, "Nome sistema = " + *nome, {}, "File gia esistente  = " + *nome,
               "Sostituire il file?") != Bottone::Si)
        return;
    const auto sv = retail::salvaBloccoComeSistema(s_.dati, b, n);
    if (!sv.esito.ok) {
        // If the failed save has no error text, the file name is shown, so the message is not
        // blank.
        Avviso(this, StileAvviso::Ok, "Errore:", {},
               q(sv.esito.errore.empty() ? sv.esito.file : sv.esito.errore));
        return;
    }
    w_.mostraStato(1, "Colonne salvate =" + q(conSegno(sv.colonne)));
}

void CounterSystemsWindow::azzeraNomi() {
    if (Avviso(this, StileAvviso::SiAnnullaAttenzione, "Azzera Nomi Sistemi..?:", {}, "Azzerare L'incrementatore dei numeri,",
               "che vengono dati ad ogni sistema.?") != Bottone::Si)
        return;
    // Both copies need the 1. Reduced and orthogonal runs reload the number from the contest's
    // file, so resetting the session alone would not affect them.
    s_.NumeroProgressivoStampa = 1;
    if (!salvaProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso, 1))
        Avviso(this, StileAvviso::Ok, "Errore:", {},
               q(fileProgressivoConcorso(s_.impostazioni.NumeroConcorso)) +
                   ": il file non si puo scrivere.");
}

// The single way out of the window: it saves the place and the forecast, empties the receipt data
// and restores the contest's running number. It refuses while a job is running.
void CounterSystemsWindow::chiudi() {
    if (chiuso_ || job_->inCorso()) return;
    // Set before the rest, so a second call during closing returns at once and nothing is saved
    // twice.
    chiuso_ = true;
    salvaPosizione(this, s_.impostazioni, kPosizione);
    std::string e;
    // This is the file the constructor reads, so the forecast comes back at the next opening. A
    // failed write is reported but does not keep the window open.
    auto p = s_.dati.resolve(retail::kFilePronostico);
    if (!writeTextLines(p, retail::righePronosticoBanco(board_->stati()), &e))
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
    retail::svuotaCedolina(s_.dati);
    s_.NumeroProgressivoStampa = leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
    // Calls the base class by name. The override in this class would lead back to chiudi, which
    // now returns at once, and the dialog would stay open.
    QDialog::reject();
}

void CounterSystemsWindow::reject() {
    // Esc follows the view: back from the spoglio and from the result view.
    if (job_->inCorso() || progresso_->isVisible()) return;
    if (viste_->currentIndex() == Spoglio) {
        // Clicking the button and not just changing the page also runs its handler, which restores
        // the running number and picks the page the user came from.
        pulsante("CommSpoEsci2")->click();
        return;
    }
    if (viste_->currentIndex() == Risultati) {
        mostraVista(Impostazioni);
        return;
    }
    // Esc, like the close box, closes at once; the "Chiudi" button asks.
    chiudi();
}

void CounterSystemsWindow::closeEvent(QCloseEvent* e) {
    // The close box closes at once, but never while a run goes on.
    if (job_->inCorso() || progresso_->isVisible()) {
        // Without this, Qt would accept the event and close the window in the middle of a job or a
        // print.
        e->ignore();
        return;
    }
    chiudi();
    e->accept();
}

void apriSchedineDaBanco(MainFrame& w) {
    // The dialog is modal and lives on the stack, so it is destroyed, with any wait for its job,
    // before this function returns.
    CounterSystemsWindow d(w);
    d.exec();
}

}  // namespace klb::gui
