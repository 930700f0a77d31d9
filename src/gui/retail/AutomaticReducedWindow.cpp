/*
 * Generates, prints, checks and saves a batch of small systems picked by number of copies from a
 * catalogue. A forecast on the board and the copies in perVoce_ become requests; avviaRun turns
 * them into sistemini and a background job draws them into doc_ and fills run_. fineRun then shows
 * the preview or prints, and later commands such as reprint, receipts, save and check work from
 * run_ and doc_. Changing the filter or resetting drops the run. While a job is active, commands
 * and closing are refused, because the job writes to this object.
 */
#include "gui/retail/AutomaticReducedWindow.h"

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/analysis/scrutiny.h"
#include "core/base/cost_text.h"
#include "core/base/textfile.h"
#include "core/print/receipt.h"
#include "core/print/slip_calibration.h"
#include "core/print/slip_run.h"
#include "core/reduced/name_list.h"
#include "core/retail/forecast_panel.h"
#include "core/session/retail_services.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/analysis/AnalysisCommands.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/ReceiptSlipWindow.h"
#include "gui/print/SlipCalibrationWindow.h"
#include "gui/print/SuperStarDialog.h"
#include "gui/retail/ForecastBoard.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 103;  // ParametriQuadri 103/104

// The index names the widget and matches the case in eseguiComando. The call is qualified because
// this local name would otherwise hide the shared builder.
QPushButton* bottone(const QString& testo, int indice, QWidget* p, const QString& tip = {}) {
    return klb::gui::bottone(testo, QString("Command1_%1").arg(indice), p, tip);
}

// The grid's keys: Enter, Space and "+" add a copy, Backspace and "-" take
// one away.
class GrigliaCopie : public GridWidget {
public:
    using GridWidget::GridWidget;
    // Receives the current row and +1 or -1. While it is empty the keys keep their usual grid
    // behaviour.
    std::function<void(int riga, int verso)> copia;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int k = e->key();
        if (copia && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space ||
                      k == Qt::Key_Plus)) {
            // Returning without the base call ends the key here. Enter in particular does not
            // travel on to the dialog, where it could press a default button.
            copia(currentRow(), +1);
            return;
        }
        if (copia && (k == Qt::Key_Backspace || k == Qt::Key_Minus)) {
            copia(currentRow(), -1);
            return;
        }
        GridWidget::keyPressEvent(e);
    }
};

}  // namespace

AutomaticReducedWindow::AutomaticReducedWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()), nomi_(elencoNomiRidotti()) {
    setObjectName("gestRidotti2");
    setWindowTitle("Ridotti Automatici:");
    job_ = new JobRunner(s_, this);
    // Copies are indexed by entry number counted from 1, so slot 0 is unused: nomi_[0] has its
    // copies in perVoce_[1].
    perVoce_.assign(nomi_.size() + 1, 0);
    // The checkbox in this window changes the session's value directly; the one found on opening
    // is kept here and put back by chiudi.
    giocaSuperStarSalvato_ = s_.sistema.GiocaSuperStar;
    // Builds the widgets before the job's signals are connected, as the progress handler writes
    // into labProgresso_.
    costruisci();
    connect(job_, &JobRunner::progresso, this,
            [this](double, qint64, qint64, const QString& t) { labProgresso_->setText(t); });
    connect(job_, &JobRunner::finito, this, &AutomaticReducedWindow::fineRun);

    // The receipt, the check and the preview are reached through replaceable functions, set here
    // to the real windows. The callers test them for empty before use.
    apriCedolinaSistemino = [this](QWidget* p, bool subito) {
        OpzioniCedolina o;
        o.stampaSubito = subito;
        o.filePdf = filePdf_;
        return apriCedolina(p, s_, o);
    };
    apriSpoglioSistemini = [this] { apriSpoglio(w_, true); };
    mostraAnteprima = [this](std::shared_ptr<preview::cPrinterPreview> d) {
        mostraAnteprimaPagine(this, std::move(d),
                              {.stampante = &s_.impostazioni.StampanteCorrente, .filePdf = filePdf_});
    };

    // --- opening ---
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    // The calibration comes first because the totals need the columns per slip, which are computed
    // from taratura_.
    leggiImpostazioniStampa();
    riempiGriglia();
    // The state left by the last confirmed close is optional; without the file the window starts
    // with no copies and the filter on all.
    auto righe = readTextLines(s_.dati.resolve(retail::kFileStatoAutomatici));
    if (righe) {
        std::string errore;
        const auto st = retail::leggiStatoAutomatici(*righe, &errore);
        // Must come before the copies are read in, since filtra sets all of perVoce_ to zero and
        // rebuilds the rows.
        filtra(st.filtro);
        board_->impostaStati(st.pronostico);
        // Bounded by both sizes, as the catalogue and the stored table may differ in length. In
        // the stored table, column 0 is by entry and column 1 by grid row.
        for (std::size_t e = 1; e < perVoce_.size() && e < st.perVoce.size(); ++e)
            perVoce_[e] = st.perVoce[e][0];
        for (int r = 1; r < grid_->rowCount(); ++r) mostraRiga(r);
        aggiornaTotali();
        if (!errore.empty()) w_.mostraStato(1, q(errore));
    }
    aggiornaContatore();
}

// Waits for the job, whose function holds this pointer and writes run_ and erroreRun_; leaving
// earlier would let it write into a destroyed window.
AutomaticReducedWindow::~AutomaticReducedWindow() { job_->attendi(); }

// Creates the widgets, connects them and lays them out. Initial values are mostly set before the
// matching connect, so that handlers do not run on a window still half built.
void AutomaticReducedWindow::costruisci() {
    // --- the forecast panel ---
    auto* frame1 = new QGroupBox("Pronostico:", this);
    frame1->setObjectName("Frame1");
    board_ = new ForecastBoard(3, kBianco, frame1);
    board_->setObjectName("MSFlexGrid3");
    labPron_ = new QLabel("90", frame1);
    labPron_->setObjectName("Labpron");
    auto* tutti = new QPushButton("Tutti", frame1);
    tutti->setObjectName("CalcSviluppo13");
    tutti->setToolTip(" Tutti i numeri in gioco ");
    auto* nessuno = new QPushButton("Nessuno", frame1);
    nessuno->setObjectName("CalcSviluppo14");
    nessuno->setToolTip(" Cancella tutti i numeri ");
    cmd_[0] = bottone("Pronostico Cas. Statistico", 0, frame1);
    auto* f1 = new QGridLayout(frame1);
    f1->addWidget(board_, 0, 0, 1, 4);
    f1->addWidget(labPron_, 1, 0);
    f1->addWidget(tutti, 1, 1);
    f1->addWidget(nessuno, 1, 2);
    f1->addWidget(cmd_[0], 1, 3);
    connect(board_, &ForecastBoard::cambiato, this, &AutomaticReducedWindow::aggiornaContatore);
    connect(tutti, &QPushButton::clicked, this, [this] {
        // Slots 1 to 90 hold the numbers' states and slot 0 stays 0. The Nessuno button passes an
        // empty table, which zeroes them all.
        retail::StatiNumeri s{};
        for (int n = 1; n <= 90; ++n) s[static_cast<std::size_t>(n)] = 1;
        board_->impostaStati(s);
    });
    connect(nessuno, &QPushButton::clicked, this, [this] { board_->impostaStati({}); });

    casuale_ = new CorniceCasuale(board_, "Inserisci un numero da uno a Novanta ", false, this);
    casuale_->setObjectName("Frame0");
    stat_ = new CorniceStatistica(board_, "Pronostico Statistico:", false, this);
    stat_->setObjectName("Frame2");
    // The frequencies are computed when the panel asks for them, by this function, and not when
    // the window opens.
    stat_->impostaFrequenze([this] {
        const auto f = retail::frequenzeSelezione(s_.dati);
        return std::pair{f.frequenze, f.estrazioni};
    });
    cmd_[1] = bottone("Chiudi", 1, stat_);
    if (auto* gl = qobject_cast<QGridLayout*>(stat_->layout())) gl->addWidget(cmd_[1], 4, 0, 1, 3);
    // The random and statistical panels start hidden; command 0 shows or hides them together and
    // command 1 hides both.
    casuale_->hide();
    stat_->hide();

    // --- the grid of catalogue entries ---
    auto* g = new GrigliaCopie(2, 9, this);
    // The member is the plain grid type, so g is kept to reach copia, which only the derived class
    // has.
    grid_ = g;
    grid_->setObjectName("MSFGestioneS");
    grid_->setFixedRows(1);
    const int largh[] = {900, 700, 500, 1800, 800, 900, 800, 2000, 300};
    const char* titoli[] = {"Stampa Sistemi", "Numeri In Gioco", "Fisse", ".. Punti su .. Estratti",
                            "Vincite Garantite", "Costo", "Numero Colonne", "", ""};
    for (int c = 0; c < 9; ++c) {
        grid_->setColumnWidthTwips(c, largh[c]);
        grid_->setText(0, c, titoli[c]);
        grid_->setColumnAlignment(c, c <= 6   ? Qt::AlignCenter
                                     : c == 7 ? (Qt::AlignRight | Qt::AlignTop)
                                              : (Qt::AlignLeft | Qt::AlignVCenter));
    }
    grid_->setRowHeightTwips(0, 400);
    grid_->setMinimumSize(620, 260);
    g->copia = [this](int r, int verso) { verso > 0 ? aggiungiCopia(r) : togliCopia(r); };
    // Only the first column of a body row reacts: the left button adds a copy and the right one
    // takes it away, like the keys.
    connect(grid_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (r < 1 || c != 0) return;
        grid_->setCurrentCell(r, c);
        if (b == Qt::LeftButton)
            aggiungiCopia(r);
        else if (b == Qt::RightButton)
            togliCopia(r);
    });
    const char* etich[] = {"Sist. 0", "Sche. 0", "Colo. 0"};
    const char* nomiEt[] = {"Label3", "Label4", "Label5"};
    for (std::size_t i = 0; i < 3; ++i) {
        totali_[i] = new QLabel(etich[i], this);
        totali_[i]->setObjectName(nomiEt[i]);
    }

    auto* frame6 = new QGroupBox("Ridotti da visualizzare:", this);
    frame6->setObjectName("Frame6");
    auto* f6 = new QHBoxLayout(frame6);
    const char* filtri[] = {"Tutti", "Cinque", "Quattro", "Tre", "Due"};
    const int valori[] = {0, 5, 4, 3, 2};
    for (std::size_t i = 0; i < 5; ++i) {
        optRid_[i] = new QRadioButton(filtri[i], frame6);
        optRid_[i]->setObjectName(QString("OptRid%1").arg(valori[i]));
        f6->addWidget(optRid_[i]);
        // A copy for the lambda to hold. As clicked is used, the setChecked calls here and in
        // filtra do not start impostaFiltro.
        const int v = valori[i];
        connect(optRid_[i], &QRadioButton::clicked, this, [this, v] { impostaFiltro(v); });
    }
    optRid_[0]->setChecked(true);

    auto* frame3 = new QGroupBox("Differenza tra tutti i sistemini generati:", this);
    frame3->setObjectName("Frame3");
    text1_ = new QLineEdit("3", frame3);
    text1_->setObjectName("Text1");
    (new QHBoxLayout(frame3))->addWidget(text1_);
    auto* frame4 = new QGroupBox("Nome Sistemini:", this);
    frame4->setObjectName("Frame4");
    text2_ = new QLineEdit("rex", frame4);
    text2_->setObjectName("Text2");
    (new QHBoxLayout(frame4))->addWidget(text2_);

    // --- reprint, print options, printer ---
    auto* fRist = new QGroupBox("Ristampa Schedine:", this);
    fRist->setObjectName("FrameS0");
    combNomi_ = new QComboBox(fRist);
    combNomi_->setObjectName("CombNomiS");
    dal_ = new QScrollBar(Qt::Horizontal, fRist);
    dal_->setObjectName("HScrollOrizz5");
    al_ = new QScrollBar(Qt::Horizontal, fRist);
    al_->setObjectName("HScrollOrizz6");
    for (QScrollBar* b : {dal_, al_}) {
        // Both bars stay at 0 to 0 until a run has filled the list of names.
        b->setRange(0, 0);
        b->setPageStep(1);
        b->setMinimumWidth(120);
    }
    labDal_ = new QLabel(" 0", fRist);
    labAl_ = new QLabel(" 0", fRist);
    auto* fr = new QGridLayout(fRist);
    fr->addWidget(new QLabel("Nome Sistemino da ristampare", fRist), 0, 0, 1, 3);
    fr->addWidget(combNomi_, 1, 0, 1, 3);
    fr->addWidget(new QLabel("Stampa dal  N\xC2\xB0", fRist), 2, 0);
    fr->addWidget(dal_, 2, 1);
    fr->addWidget(labDal_, 2, 2);
    fr->addWidget(new QLabel("al N\xC2\xB0", fRist), 3, 0);
    fr->addWidget(al_, 3, 1);
    fr->addWidget(labAl_, 3, 2);
    // Choosing a sistemino fits both bars to its slips and proposes the whole of it: with 12
    // slips, from 1 to 12. Index -1, sent when the list is emptied, is ignored.
    connect(combNomi_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0 || static_cast<std::size_t>(i) >= run_.elaborati.size()) return;
        const int n = run_.elaborati[static_cast<std::size_t>(i)].schedine;
        dal_->setRange(0, n);
        al_->setRange(0, n);
        al_->setValue(n);
        dal_->setValue(1);
    });
    connect(dal_, &QScrollBar::valueChanged, this, [this](int v) {
        labDal_->setText(" " + QString::number(v));
        // Each bar pushes the other, so the range never runs backwards: moving the first to 5
        // while the last is 3 sets the last to 5. This settles at once, since valueChanged is sent
        // only when a value really changes.
        if (al_->value() < v) al_->setValue(v);  // first <= last
    });
    connect(al_, &QScrollBar::valueChanged, this, [this](int v) {
        labAl_->setText(" " + QString::number(v));
        if (dal_->value() > v) dal_->setValue(v);
    });

    auto* fStampa = new QGroupBox("Stampa:", this);
    fStampa->setObjectName("FrameS8");
    const char* ced[] = {"Solo Schedine", "Stampa Cedolina", "Cedolina Carta"};
    auto* fs = new QGridLayout(fStampa);
    for (std::size_t i = 0; i < 3; ++i) {
        opCedola_[i] = new QRadioButton(ced[i], fStampa);
        opCedola_[i]->setObjectName(QString("OpCedola%1").arg(i));
        fs->addWidget(opCedola_[i], static_cast<int>(i), 0);
    }
    // Checked before the connect below, because the handler uses cmd_[6] and cmd_[11], and these
    // buttons are made later in this method.
    opCedola_[1]->setChecked(true);
    for (std::size_t i = 0; i < 3; ++i)
        connect(opCedola_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled also fires for the button being released; only the newly chosen one sets the
            // option.
            if (!on) return;
            taratura_.OpzioneCedola = static_cast<std::int32_t>(i);
            cmd_[6]->setVisible(i == 2);
            // Printing receipts needs a finished run and one of the two receipt options.
            cmd_[11]->setVisible(!run_.elaborati.empty() && i != 0);
        });
    superStar_ = new QPushButton("SuperStar", fStampa);
    superStar_->setObjectName("ComSuperStar");
    fs->addWidget(superStar_, 0, 1);
    giocaSuperStar_ = new QCheckBox("Gioca SuperStar", fStampa);
    giocaSuperStar_->setObjectName("CheckItaEst");
    // The session holds 2 for played and 1 for not played. The box is set before its connect, so
    // opening the window does not rewrite the value.
    giocaSuperStar_->setChecked(s_.sistema.GiocaSuperStar == 2);
    superStar_->setVisible(giocaSuperStar_->isChecked());
    fs->addWidget(giocaSuperStar_, 1, 1);
    connect(superStar_, &QPushButton::clicked, this, [this] { apriSuperStar(s_, this); });
    connect(giocaSuperStar_, &QCheckBox::toggled, this, [this](bool on) {
        s_.sistema.GiocaSuperStar = on ? 2 : 1;
        superStar_->setVisible(on);
    });
    abbonamento_ = new QComboBox(fStampa);
    abbonamento_->setObjectName("Combos");
    // The texts begin with a space, which avviaRun trims before turning the choice into a number.
    for (const char* c : {" 1", " 2", " 3", " 4", " 5", " 6", " 9", " 12", " 15"})
        abbonamento_->addItem(c);
    fs->addWidget(new QLabel("Per N\xC2\xB0 di concorsi:", fStampa), 2, 1);
    fs->addWidget(abbonamento_, 3, 1);
    const bool estera = s_.impostazioni.SchedinaEstera == 1;
    if (estera) {  // custom slips: no subscription, no SuperStar
        abbonamento_->hide();
        giocaSuperStar_->hide();
        superStar_->hide();
    }
    stampanti_ = new QComboBox(fStampa);
    stampanti_->setObjectName("Combo1");
    stampanti_->addItems(stampantiDisponibili());
    if (!s_.impostazioni.StampanteCorrente.empty()) {
        const QString c = q(s_.impostazioni.StampanteCorrente);
        // A stored printer that is not in the current list is added to it, so that the stored
        // choice is still shown and selected.
        if (stampanti_->findText(c) < 0) stampanti_->addItem(c);
        stampanti_->setCurrentText(c);
    }
    connect(stampanti_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // An empty text, as when no printer is listed, does not overwrite the stored name.
        if (!t.isEmpty()) s_.impostazioni.StampanteCorrente = t.toStdString();
    });
    fs->addWidget(new QLabel("Stampante", fStampa), 4, 0);
    fs->addWidget(stampanti_, 4, 1);
    auto* proprieta = pulsanteProprietaStampante(fStampa, stampanti_, s_.impostazioni.StampanteCorrente);
    fs->addWidget(proprieta, 5, 1);
    // Only re-reads the calibration: the slip layout may have changed on disk.
    opVert_ = new QCheckBox("5 Colonne", fStampa);
    opVert_->setObjectName("OpVert");
    connect(opVert_, &QCheckBox::clicked, this, [this] { cinqueColonne(); });
    fs->addWidget(opVert_, 5, 0);

    progresso_ = new QGroupBox(this);
    progresso_->setObjectName("FrameS4");
    labProgresso_ = new QLabel(progresso_);
    auto* giu = new QPushButton("Annulla Stampa ", progresso_);
    giu->setObjectName("PulsanteGiu");
    auto* pl = new QHBoxLayout(progresso_);
    pl->addWidget(labProgresso_, 1);
    pl->addWidget(giu);
    progresso_->hide();
    // This only asks the job to stop. The window is unlocked later, by fineRun, once the job has
    // really ended.
    connect(giu, &QPushButton::clicked, this, [this] { job_->interrompi(); });
    attesa_ = new QPushButton("Attendi:", this);
    attesa_->setObjectName("ComAttesa");
    attesa_->hide();

    // --- the commands ---
    cmd_[2] = bottone("Genera e Visualizza Sistemini", 2, this, "  Genera Sistemini  ");
    cmd_[3] = bottone("Stampa Schedine", 3, this, "  Stampa Schedine  ");
    cmd_[4] = bottone("Taratura Stamp.", 4, this);
    cmd_[5] = bottone("Chiudi", 5, this);
    cmd_[6] = bottone("Imposta Cedolina", 6, this);
    cmd_[7] = bottone("Stampa dalla alla", 7, this);
    cmd_[8] = bottone("Salva", 8, this, "  Salva i sistemini generati  ");
    cmd_[9] = bottone("Spoglio", 9, this, "  Spoglio di tutti i sistemini generati  ");
    cmd_[10] = bottone("Azzera", 10, this, " Azzera sistemini evidenziati  ");
    cmd_[11] = bottone("Stampa cedoline", 11, this, "  Stampa delle Cedoline  ");
    cmd_[14] = bottone("Annulla", 14, this);
    // No button is made for 12 and 13, so the indices are listed one by one instead of counted.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14})
        connect(cmd_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { eseguiComando(i); });
    // Save, check and receipt printing act on a run's result, so they stay hidden until fineRun
    // has one.
    for (int i : {8, 9, 11}) cmd_[static_cast<std::size_t>(i)]->hide();

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(frame1);
    sinistra->addWidget(casuale_);
    sinistra->addWidget(stat_);
    sinistra->addWidget(frame3);
    sinistra->addWidget(frame4);
    sinistra->addStretch(1);
    auto* tot = new QHBoxLayout;
    for (QLabel* l : totali_) tot->addWidget(l);
    tot->addStretch(1);
    auto* centro = new QVBoxLayout;
    centro->addWidget(frame6);
    centro->addWidget(grid_, 1);
    centro->addLayout(tot);
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(fRist);
    opzioni->addWidget(fStampa);
    centro->addLayout(opzioni);
    auto* comandi = new QGridLayout;
    int k = 0;
    // Four buttons a row, in the order listed: the sixth has k = 5 and goes to row 1, column 1.
    // The comma advances k after the placing.
    for (int i : {2, 3, 11, 6, 7, 8, 9, 10, 4, 5, 14})
        comandi->addWidget(cmd_[static_cast<std::size_t>(i)], k / 4, k % 4), ++k;
    centro->addLayout(comandi);
    centro->addWidget(progresso_);
    centro->addWidget(attesa_);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(sinistra);
    lay->addLayout(centro, 1);

    // What blocca disables during a job or a print. The progress frame is left out so that its
    // cancel button still works; commands left enabled during a job are turned away by
    // eseguiComando.
    bloccabili_ = {frame1, casuale_, stat_, frame3, frame4, frame6, fRist, fStampa, grid_};
    for (int i : {10, 11, 2, 3, 4, 5, 6, 8, 9})
        bloccabili_.push_back(cmd_[static_cast<std::size_t>(i)]);
}

// Body rows only; the heading row is not counted.
int AutomaticReducedWindow::righe() const { return grid_->rowCount() - 1; }

// Rebuilds the grid from the catalogue under the current filter. righeVoce_ is rebuilt with it and
// links each grid row to its entry number, which is how the copies find their row.
void AutomaticReducedWindow::riempiGriglia() {
    righeVoce_.assign(1, 0);
    grid_->setUpdatesEnabled(false);
    std::vector<std::size_t> scelte;
    for (std::size_t e = 0; e < nomi_.size(); ++e) {
        const std::string& v = nomi_[e];
        // The texts below are cut at fixed positions, the last from 11. At exactly 11 characters
        // that piece is empty; on a shorter entry substr would throw.
        if (v.size() < 11) continue;
        if (filtro_ > 0 && retail::leggiVoce(v).punti != filtro_) continue;
        scelte.push_back(e);
    }
    grid_->setRowCount(static_cast<int>(scelte.size()) + 1);
    int r = 0;
    for (std::size_t e : scelte) {
        const std::string& v = nomi_[e];
        const auto voce = retail::leggiVoce(v);
        ++r;
        // Entry numbers count from 1, behind the filler for the heading row. If the filter keeps
        // nomi_[4] and nomi_[7], righeVoce_ becomes 0, 5, 8.
        righeVoce_.push_back(static_cast<int>(e) + 1);
        grid_->setRowHeightTwips(r, 320);
        grid_->setText(r, 0, "Stampa No");
        // The entry's text is positional: the numbers in play at 3 and 4, the fixed ones at 6,
        // points and drawn numbers at 8 and 9, the guaranteed wins from 11.
        grid_->setText(r, 1, q(v.substr(3, 2)));
        grid_->setText(r, 2, q(v.substr(6, 1)));
        grid_->setText(r, 3, q(v.substr(8, 1) + "  punti su  " + v.substr(9, 1) + "  estratti"));
        grid_->setText(r, 4, q(v.substr(11, 2)));
        // The cost uses the SuperStar setting as it is when the grid is filled; changing the
        // checkbox later does not rewrite these cells.
        grid_->setText(r, 5,
                       q(costoColonne(voce.colonne, s_.impostazioni.CostoColonna,
                                      s_.sistema.GiocaSuperStar,
                                      s_.layoutStampa.SuperStarPerSchedina)));
        grid_->setCellBackground(r, 5, kVerdino);
        grid_->setText(r, 6, q(" " + std::to_string(voce.colonne)));
        grid_->setText(r, 7, q(v.substr(0, 22)));
        grid_->setText(r, 8, q(" " + std::to_string(e + 1)));
    }
    grid_->widenColumnsToText();
    grid_->setUpdatesEnabled(true);
    if (grid_->rowCount() > 1) grid_->setCurrentCell(1, 0);
}

// Switches the view and empties whatever belonged to the old one, copies included. The forecast
// and the two text fields are kept.
void AutomaticReducedWindow::filtra(int filtro) {
    // A value outside 2 to 5, for example from a stored state, falls back to 0, which shows all
    // entries.
    if (filtro != 0 && (filtro < 2 || filtro > 5)) filtro = 0;
    filtro_ = filtro;
    // The buttons stand in the order all, 5, 4, 3, 2, so filter 5 is index 1 and filter 2 is index
    // 4.
    const int idx = filtro == 0 ? 0 : 6 - filtro;
    optRid_[static_cast<std::size_t>(idx)]->setChecked(true);
    // A new view: the copies and the run go.
    std::fill(perVoce_.begin(), perVoce_.end(), 0);
    sistemini_.clear();
    run_ = {};
    azzeraRistampa();
    riempiGriglia();
    aggiornaTotali();
    cmd_[8]->hide();
    cmd_[9]->hide();
}

// Each filter has its own snapshot file. The current view is written under the old filter, filtra
// then changes filtro_ and clears the copies, and the snapshot of the new filter is read back if
// there is one.
void AutomaticReducedWindow::impostaFiltro(int filtro) {
    // The view left is kept in its snapshot; a failure is said but does not
    // stop the change.
    retail::VistaAutomatici v;
    v.differenza = text1_->text().toStdString();
    v.nome = text2_->text().toStdString();
    v.pronostico = board_->stati();
    // The same two-column table as in the saved state: column 0 by entry number here, column 1 by
    // grid row in the next loop.
    for (std::size_t e = 1; e < perVoce_.size() && e < v.perVoce.size(); ++e) v.perVoce[e][0] = perVoce_[e];
    for (std::size_t r = 1; r < righeVoce_.size(); ++r) {
        const auto n = perVoce_[static_cast<std::size_t>(righeVoce_[r])];
        if (r < v.perVoce.size()) v.perVoce[r][1] = n;
        v.perRiga.push_back(n);
    }
    std::string scrittura;
    // filtro_ is still the old filter at this point, so this must stay before the call to filtra.
    if (!writeTextLines(s_.dati.resolve(retail::fileVista(filtro_)), retail::righeVista(v), &scrittura))
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(scrittura));
    filtra(filtro);
    auto righe = readTextLines(s_.dati.resolve(retail::fileVista(filtro_)));
    // A filter with no snapshot keeps the forecast and the texts on screen and starts with zero
    // copies.
    if (!righe) return;
    std::string errore;
    const auto l = retail::leggiVista(*righe, filtro_, &errore);
    text1_->setText(q(l.differenza));
    text2_->setText(q(l.nome));
    board_->impostaStati(l.pronostico);
    for (std::size_t e = 1; e < perVoce_.size() && e < l.perVoce.size(); ++e) perVoce_[e] = l.perVoce[e][0];
    for (int r = 1; r < grid_->rowCount(); ++r) mostraRiga(r);
    aggiornaTotali();
    if (!errore.empty()) w_.mostraStato(1, q(errore));
}

// Shows the copies of the entry behind row r, on a coloured cell when there are any. Rows outside
// the map, the heading included, are ignored.
void AutomaticReducedWindow::mostraRiga(int r) {
    if (r < 1 || static_cast<std::size_t>(r) >= righeVoce_.size()) return;
    const int n = perVoce_[static_cast<std::size_t>(righeVoce_[static_cast<std::size_t>(r)])];
    grid_->setText(r, 0, n > 0 ? " " + QString::number(n) : QString("Stampa No"));
    grid_->setCellBackground(r, 0, n > 0 ? kCiano : QColor());
}

void AutomaticReducedWindow::aggiungiCopia(int r) {
    if (r < 1 || static_cast<std::size_t>(r) >= righeVoce_.size()) return;
    // The limit counts the copies of every entry.
    if (retail::copieTotali(richieste()) >= retail::kMassimoSistemini) {
        Avviso(this, StileAvviso::Ok, "Max 1000:", {}, "Non si possono stampare pi\xC3\xB9 di 1000 Sistemini",
               "Per volta");
        return;
    }
    ++perVoce_[static_cast<std::size_t>(righeVoce_[static_cast<std::size_t>(r)])];
    mostraRiga(r);
    // The names and slip ranges offered for reprinting belong to a finished run, so they are
    // emptied when the copies change.
    azzeraRistampa();
    aggiornaTotali();
}

// The counterpart of aggiungiCopia. At zero copies the count stays at zero.
void AutomaticReducedWindow::togliCopia(int r) {
    if (r < 1 || static_cast<std::size_t>(r) >= righeVoce_.size()) return;
    auto& n = perVoce_[static_cast<std::size_t>(righeVoce_[static_cast<std::size_t>(r)])];
    if (n >= 1) --n;
    mostraRiga(r);
    azzeraRistampa();
    aggiornaTotali();
}

// Lists the rows that have copies, in grid order, as the entry's first 22 characters, the number
// of copies and the row. Totals, the copy limit and the run all start from this list, so they
// agree on what was asked.
std::vector<retail::Richiesta> AutomaticReducedWindow::richieste() const {
    std::vector<retail::Richiesta> out;
    for (std::size_t r = 1; r < righeVoce_.size(); ++r) {
        const int e = righeVoce_[r];
        const int n = perVoce_[static_cast<std::size_t>(e)];
        // Entry numbers count from 1 and nomi_ from 0, hence e - 1.
        if (n > 0)
            out.push_back({nomi_[static_cast<std::size_t>(e - 1)].substr(0, 22), n, static_cast<int>(r)});
    }
    return out;
}

// Depends on the calibration in memory, so the totals must be refreshed when that is read again,
// as cinqueColonne does.
int AutomaticReducedWindow::colonnePerSchedina() const {
    return analisi::colonneSchedina(s_.impostazioni.SchedinaEstera == 1 ? 1 : 0,
                                    taratura_.SchedinaFattore1, taratura_.SchedinaFattore2);
}

void AutomaticReducedWindow::aggiornaTotali() {
    // The slips as the run cuts them.
    const auto t = retail::totaliRichieste(richieste(), colonnePerSchedina());
    totali_[0]->setText("Sist." + q(conSegno(t.sistemi)));
    totali_[1]->setText("Sche." + q(conSegno(t.schede)));
    totali_[2]->setText("Colo." + q(conSegno(t.colonne)));
}

void AutomaticReducedWindow::aggiornaContatore() {
    labPron_->setText(QString::number(retail::contaPronostico(board_->stati()).giocati()));
}

// Clearing the list sends index -1, which its handler ignores, so the two ranges are emptied here
// explicitly.
void AutomaticReducedWindow::azzeraRistampa() {
    combNomi_->clear();
    dal_->setRange(0, 0);
    al_->setRange(0, 0);
    cmd_[11]->hide();
}

void AutomaticReducedWindow::blocca(bool on) {
    for (QWidget* w : bloccabili_) w->setEnabled(!on);
    attesa_->setVisible(on);
}

// Runs the command behind button i. During a job nothing is accepted, since the commands read or
// replace run_, sistemini_ and doc_ while the job may be working on them.
void AutomaticReducedWindow::eseguiComando(int i) {
    if (job_->inCorso()) return;
    switch (i) {
    case 0: {
        // isHidden tells whether the panel itself was hidden, whatever the state of its parent, so
        // it works as the memory of the switch.
        const bool mostra = casuale_->isHidden();
        casuale_->setVisible(mostra);
        stat_->setVisible(mostra);
        return;
    }
    case 1:
        casuale_->hide();
        stat_->hide();
        return;
    case 2:
        avviaRun(DopoRun::Anteprima);
        return;
    case 3:
        if (!confermaStampa("Accettarsi che le schedine siano inserite",
                            "nella stampante nel verso che si e selezionato."))
            return;
        // An existing run is printed as it is, without drawing new systems; only when there is
        // none does printing generate first, and fineRun then sends the slips.
        if (run_.elaborati.empty())
            avviaRun(DopoRun::StampaSchedine);
        else
            stampaSchedine();
        return;
    case 4:
        // Saved before the calibration window opens and read back after it, so that window finds
        // the current options and this one picks up what it changed.
        salvaImpostazioniStampa();
        apriTaraturaStampante(this, s_);
        leggiImpostazioniStampa();
        return;
    case 5:
        // Both Chiudi and Annulla end in chiudi; only the former stores the state and the print
        // settings.
        chiudi(true);
        return;
    case 6:
        stampaCedoline(true);
        return;
    case 7:
        stampaDallaAlla();
        return;
    case 8:
        salva();
        return;
    case 9:
        spoglio();
        return;
    case 10:
        azzera();
        return;
    case 11:
        stampaCedoline(false);
        return;
    case 14:
        chiudi(false);
        return;
    default:
        return;
    }
}

// Asks before anything goes to the printer. Without a second line the shorter message is used,
// which leaves out the remark on the slip's orientation.
bool AutomaticReducedWindow::confermaStampa(const QString& riga1, const QString& riga2) {
    const QString titolo = "Stampante in corso... " + q(s_.impostazioni.StampanteCorrente);
    const RispostaAvviso r = riga2.isEmpty() ? Avviso(this, StileAvviso::SiAnnullaAttenzione, titolo, {}, riga1,
                                           "Premere 'S\xC3\xAC' Per Procedere con la Stampa.:")
                                  : Avviso(this, StileAvviso::SiAnnullaAttenzione, titolo, riga1, riga2, "(Orizzontale o Verticale).",
                                           "Premere 'S\xC3\xAC' Per Procedere con la Stampa.:");
    return r == Bottone::Si;
}

// Generates the sistemini from the board, the requests and the minimum difference, prepares the
// print data and starts the job. dopo records whether fineRun shows the preview or prints.
void AutomaticReducedWindow::avviaRun(DopoRun dopo) {
    bool ok = false;
    // The text is read as a decimal and rounded to the nearest whole, so "2.6" becomes 3. An empty
    // or non-numeric text ends the command here.
    const int d = static_cast<int>(std::lround(text1_->text().trimmed().toDouble(&ok)));
    if (!ok) return;  // not a number: nothing, as with no copies
    const auto rich = richieste();
    auto gen = retail::generaSistemini(board_->stati(), rich, d);
    // When generation stops, its notice is shown and the previous run is discarded, so no later
    // command can act on an old result.
    if (gen.fermato) {
        if (gen.primaCella) board_->setCurrentCell(0, 0);
        std::array<QString, 4> l;
        // Bounded by both the array and the notice, so a notice with fewer lines leaves the others
        // empty.
        for (std::size_t k = 0; k < 4 && k < gen.avviso.righe.size(); ++k) l[k] = q(gen.avviso.righe[k]);
        Avviso(this, StileAvviso::Ok, q(gen.avviso.titolo), {}, l[0], l[1], l[2]);
        sistemini_.clear();
        run_ = {};
        return;
    }
    sistemini_ = std::move(gen.sistemini);
    dopo_ = dopo;
    // The old result goes before the job starts; until fineRun, an empty run_ means that nothing
    // is ready.
    run_ = {};
    azzeraRistampa();
    erroreRun_.clear();

    auto& imp = s_.impostazioni;
    const print::TaraturaStampa taratura = taratura_;
    const bool estera = imp.SchedinaEstera == 1;
    const int perSchedina = colonnePerSchedina();
    auto doc = std::make_shared<preview::cPrinterPreview>();
    // If the document cannot be opened for the chosen printer, the command ends before the window
    // is locked and no job starts.
    if (!print::ApriDocumentoStampa(*doc, infoStampantePerNome(q(imp.StampanteCorrente)))) {
        erroreStampante(this);
        return;
    }
    doc_ = doc;
    // The data common to all receipts. The job copies it for each sistemino and fills in name,
    // type, numbers and column count.
    print::DatiRicevuta base = print::datiRicevuta(s_.sistema, imp, taratura,
                                                   s_.layoutStampa.SuperStarPerSchedina);
    base.Quote = 1;
    base.ruotata = estera;
    print::OpzioniSchedine os;
    os.ColonnePerSchedina = perSchedina;
    os.estera = estera;
    os.CodiceAbbonamento =
        print::codiceAbbonamento(abbonamento_->currentText().trimmed().toInt());
    os.centrale = imp.AllineamentoStampa == 1;
    os.GiocaSuperStar = s_.sistema.GiocaSuperStar;
    os.SuperStarPerSchedina = s_.layoutStampa.SuperStarPerSchedina;
    os.CostoColonna = imp.CostoColonna;
    const LayoutStampa layout = s_.layoutStampa;
    const std::string nomeBase = text2_->text().toStdString();
    // The columns the run may collect, at least 1 even if the session holds zero or less.
    const std::int64_t capienza = std::max<std::int64_t>(s_.MaxColonne, 1);
    // The job gets its own copies of the systems, the options and the texts, so it does not read
    // the widgets or these members while running.
    const auto sistemini = sistemini_;
    const DataRoot& dati = s_.dati;
    // Locked before the job starts and unlocked in fineRun, which is called by the job's finished
    // signal.
    blocca(true);
    progresso_->show();
    labProgresso_->setText({});
    job_->avvia([this, doc, base, os, taratura, layout, nomeBase, capienza, sistemini, rich, perSchedina,
                 &dati](const ProgressSink& sink, std::stop_token stop) {
        int fatti = 0;
        const int tutti = static_cast<int>(sistemini.size());
        std::string errore;
        // Draws one sistemino, the front sheet first and then its slips, and tells by its result
        // whether to go on: false after a print error or a stop request.
        auto disegna = [&](const retail::SisteminoElaborato& el) {
            // The document opens on its first page, so a new page is asked for only from the
            // second sistemino on.
            if (fatti > 0) doc->newPage();
            print::DatiRicevuta d = base;
            d.StatoNumeri = el.stati;
            d.NumColonne = static_cast<std::int64_t>(el.colonne.size());
            d.NomeSistema = el.nome;
            d.TipoSistema = retail::tipoSistemaVoce(retail::leggiVoce(el.voce));
            print::StampaFrontespizio(*doc, d);
            print::OpzioniSchedine o = os;
            o.PrimaSchedina = 1;
            o.UltimaSchedina = el.schedine;
            o.NomeSistema = el.nome;
            const auto r = print::StampaSchedine(
                *doc, o, taratura, layout, static_cast<std::int32_t>(el.colonne.size()),
                [&el](std::int32_t j) { return el.colonne[static_cast<std::size_t>(j - 1)]; },
                [&stop] { return stop.stop_requested(); });
            ++fatti;
            report(sink, {fatti, tutti, fatti, 0, 0, "Sistemino " + el.nome});
            if (!r.errore.empty()) {
                // Kept outside the drawing function so that it outlives it; it is handed to
                // erroreRun_ after the elaboration and shown by fineRun.
                errore = r.errore;
                return false;
            }
            return !r.annullata && !stop.stop_requested();
        };
        // The job writes this member directly. fineRun reads it once the job has ended, and the
        // lock on commands keeps the rest of the window away from it meanwhile.
        run_ = retail::elaboraSistemini(sistemini, rich, nomeBase, perSchedina, capienza,
                                        retail::catalogoAutomatici(dati), disegna);
        erroreRun_ = q(errore);
    });
}

// Closes the document, reports notices or errors and opens the commands that need a result. It is
// reached after a complete run as well as an interrupted one, so the unlocking comes first.
void AutomaticReducedWindow::fineRun(bool interrotto) {
    progresso_->hide();
    blocca(false);
    if (doc_) {
        doc_->endDoc();
        doc_->showReport();
    }
    // A run may have stopped by itself or been cancelled by the user; both are treated as cut
    // short.
    const bool fermato = run_.fermato || interrotto;
    if (!run_.avviso.titolo.empty()) {
        std::array<QString, 4> l;
        for (std::size_t k = 0; k < 4 && k < run_.avviso.righe.size(); ++k) l[k] = q(run_.avviso.righe[k]);
        Avviso(this, StileAvviso::OkManomesso, q(run_.avviso.titolo), l[0], l[1], l[2], l[3]);
    } else if (!erroreRun_.isEmpty()) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, erroreRun_);
    }
    if (fermato) {
        // A run cut short is not a document to print: the next print generates again.
        run_.elaborati.clear();
        sistemini_.clear();
        azzeraRistampa();
        // Columns collected before the stop can still be checked or saved, although the sistemini
        // themselves are no longer printable.
        cmd_[9]->setVisible(!run_.colonne.empty());
        cmd_[8]->setVisible(!run_.colonne.empty());
        return;
    }
    if (run_.pieno)
        Avviso(this, StileAvviso::Ok, "Colonne:", {}, "L'archivio delle colonne e pieno:",
               "alcuni sistemini non sono nelle colonne", "da controllare o salvare.");
    {
        // Adding the first name would select it and send a signal; the blocker holds that back
        // until the list is complete.
        const QSignalBlocker b(combNomi_);
        for (const auto& el : run_.elaborati) combNomi_->addItem(q(el.nome));
    }
    if (combNomi_->count() > 0) {
        // Index 0 is already current, so selecting it again would send nothing. Passing through -1
        // makes the change real, and the handler sets the two slip ranges.
        combNomi_->setCurrentIndex(-1);
        combNomi_->setCurrentIndex(0);
    }
    cmd_[9]->setVisible(!run_.elaborati.empty());
    cmd_[8]->setVisible(!run_.elaborati.empty());
    cmd_[11]->setVisible(!run_.elaborati.empty() && !opCedola_[0]->isChecked());
    if (dopo_ == DopoRun::Anteprima) {
        if (mostraAnteprima && doc_) mostraAnteprima(doc_);
    } else {
        stampaSchedine();
    }
}

// Sends the given pages of the current document to the printer, or to filePdf_, with the window
// locked meanwhile. Without a document or pages it returns false and prints nothing.
bool AutomaticReducedWindow::stampaPagine(const std::vector<int>& pagine) {
    if (!doc_ || pagine.empty()) return false;
    blocca(true);
    const bool ok =
        stampaPagineDocumento(this, *doc_, pagine, q(s_.impostazioni.StampanteCorrente), filePdf_);
    blocca(false);
    return ok;
}

namespace {
// The slips of each sistemino in run order, the form in which the page calculations expect the
// document.
std::vector<int> schedineDi(const retail::EsitoElaborazione& e) {
    std::vector<int> out;
    for (const auto& el : e.elaborati) out.push_back(el.schedine);
    return out;
}
}  // namespace

void AutomaticReducedWindow::stampaSchedine() {
    if (run_.elaborati.empty()) return;
    // Pages are worked out from the slip counts because the document holds, for each sistemino in
    // turn, its front sheet and then its slips.
    stampaPagine(retail::pagineSchedine(schedineDi(run_)));
}

void AutomaticReducedWindow::stampaDallaAlla() {
    if (run_.elaborati.empty()) return;
    if (!confermaStampa("Accettarsi che le schedine siano inserite",
                        "nella stampante nel verso che si e selezionato."))
        return;
    // The sistemino is passed counted from 1, while the list counts from 0.
    const int c = combNomi_->currentIndex() + 1;
    stampaPagine(retail::pagineRistampa(schedineDi(run_), c, dal_->value(), al_->value()));
}

// Has two ways of printing receipts. With option 1 the front sheets already in the document are
// printed; with option 2 each sistemino is written to disk and passed to the receipt window. When
// prepara is true the option is not considered and the window just opens for the user to set up.
void AutomaticReducedWindow::stampaCedoline(bool prepara) {
    if (opCedola_[1]->isChecked() && !prepara) {
        if (run_.elaborati.empty() || !confermaStampa("Stampa delle solo cedoline..")) return;
        stampaPagine(retail::pagineFrontespizi(schedineDi(run_)));
        return;
    }
    if (!opCedola_[2]->isChecked() && !prepara) return;
    if (!prepara && (run_.elaborati.empty() ||
                     !confermaStampa("Stampa delle solo cedoline con disegno.")))
        return;
    QLocale loc;
    // Taken once, so all receipts of one batch carry the same date and time.
    const QDateTime ora = QDateTime::currentDateTime();
    const std::string data = loc.toString(ora.date(), QLocale::ShortFormat).toStdString();
    const std::string tempo = loc.toString(ora.time(), QLocale::LongFormat).toStdString();
    // Writes one sistemino's receipt record to disk, with its cost worked out as in the grid. It
    // returns false after showing the error, and the callers then stop.
    auto consegna = [&](const retail::SisteminoElaborato& el) {
        const auto v = retail::leggiVoce(el.voce);
        const auto rec = retail::recordSistemino(
            el.stati, el.voce,
            costoColonne(v.colonne, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar,
                         s_.layoutStampa.SuperStarPerSchedina),
            data, tempo);
        std::string e;
        if (!retail::scriviCedolina(s_.dati, rec, &e)) {
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
            return false;
        }
        return true;
    };
    if (prepara) {
        // "Imposta Cedolina": the first sistemino handed over, the receipt window for the user.
        if (!run_.elaborati.empty() && !consegna(run_.elaborati.front())) return;
        if (apriCedolinaSistemino) apriCedolinaSistemino(this, false);
        return;
    }
    blocca(true);
    for (const auto& el : run_.elaborati) {
        if (!consegna(el)) break;
        // The receipt printed at once; a failure stops the rest.
        if (!apriCedolinaSistemino || !apriCedolinaSistemino(this, true)) break;
        // Lets the window repaint between receipts; its controls are still locked at this point.
        QApplication::processEvents();
    }
    blocca(false);
}

// Saves all the columns of the run as one system. It also works after a run cut short, as long as
// some columns were collected.
void AutomaticReducedWindow::salva() {
    if (run_.elaborati.empty() && run_.colonne.empty()) return;
    // When the archive filled up, some sistemini are not among the columns, so the joint save is
    // refused.
    if (run_.pieno) {
        Avviso(this, StileAvviso::Ok, "Colonne:", {}, "L'archivio delle colonne era pieno:",
               "i sistemini non sono tutti nelle colonne", "e non si possono salvare insieme.");
        return;
    }
    QString nome = text2_->text().trimmed();
    // A name of 1 to 70 lowercase letters, digits or spaces is taken directly: "rex" passes. "Rex
    // 1" does not, and the name dialog opens with "rex 1" proposed.
    static const QRegularExpression valido("^[a-z0-9 ]{1,70}$");
    if (!valido.match(nome).hasMatch()) {
        auto n = NameDialog::chiedi(s_.impostazioni, nome.toLower(), this);
        if (!n) return;
        nome = *n;
    }
    const std::string n = nome.toStdString();
    // The question is asked only if the system exists, as the second test runs only when the first
    // is true. Any answer but yes leaves the file alone.
    if (sistemaEsiste(s_.dati, n) &&
        Avviso(this, StileAvviso::SiNoPericolo, "Nome sistema = " + nome, {}, "File gia esistente  = " + nome,
               "Sostituire il file?") != Bottone::Si)
        return;
    const auto e = retail::salvaSistemini(s_.dati, board_->stati(), run_.colonne, n);
    if (!e.ok) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e.errore.empty() ? e.file : e.errore));
        return;
    }
    w_.mostraStato(1, "Colonne salvate =" + q(conSegno(static_cast<long long>(run_.colonne.size()))));
}

void AutomaticReducedWindow::spoglio() {
    if (run_.colonne.empty()) return;
    // The run's columns lent to the check; the current system comes back whole.
    PrestitoSistema prestito(s_, run_.colonne, board_->stati(), text2_->text().toStdString(), 1, 0,
                             retail::kTipoAutomatici);
    // The loan lasts until this method returns, so it covers the whole call.
    if (apriSpoglioSistemini) apriSpoglioSistemini();
}

// Drops the copies, the run and its document. The forecast, the filter and the two text fields
// stay.
void AutomaticReducedWindow::azzera() {
    std::fill(perVoce_.begin(), perVoce_.end(), 0);
    for (int r = 1; r < grid_->rowCount(); ++r) mostraRiga(r);
    sistemini_.clear();
    run_ = {};
    doc_.reset();
    azzeraRistampa();
    aggiornaTotali();
    cmd_[9]->hide();
    cmd_[8]->hide();
}

// The common way out for buttons, Escape and the title bar. The position is stored in each case;
// the print settings and the window's state only when salvaStato is true.
void AutomaticReducedWindow::chiudi(bool salvaStato) {
    // chiuso_ makes a second call harmless, so one closing does not write or accept twice.
    if (chiuso_ || job_->inCorso()) return;
    chiuso_ = true;
    salvaPosizione(this, s_.impostazioni, kPosizione);
    if (salvaStato) {
        salvaImpostazioniStampa();
        retail::StatoAutomatici st;
        st.differenza = text1_->text().toStdString();
        st.filtro = filtro_;
        st.pronostico = board_->stati();
        for (std::size_t e = 1; e < perVoce_.size() && e < st.perVoce.size(); ++e)
            st.perVoce[e][0] = perVoce_[e];
        // Stores the copies by grid row as well. The row table stops at its fixed size, while
        // perRiga receives one value for each row on display.
        for (std::size_t r = 1; r < righeVoce_.size(); ++r) {
            const auto n = perVoce_[static_cast<std::size_t>(righeVoce_[r])];
            if (r < st.perVoce.size()) st.perVoce[r][1] = n;
            st.perRiga.push_back(n);
        }
        std::string e;
        if (!writeTextLines(s_.dati.resolve(retail::kFileStatoAutomatici),
                            retail::righeStatoAutomatici(st), &e))
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
    }
    // Undoes the checkbox's effect on the session, whichever way the window is closed.
    s_.sistema.GiocaSuperStar = giocaSuperStarSalvato_;
    accept();
}

// Reads the calibration into taratura_ and shows its receipt option. caricamento_ is raised
// meanwhile so that cinqueColonne does nothing if it is reached during the loading.
void AutomaticReducedWindow::leggiImpostazioniStampa() {
    caricamento_ = true;
    letta_ = print::LeggiTaratura(s_.dati, s_.impostazioni.SchedinaEstera == 1,
                                  s_.impostazioni.NomeTaratura, taratura_);
    // A stored option outside 0 to 2 is brought to the nearest end before it is used as an index.
    const int o = std::clamp(taratura_.OpzioneCedola, 0, 2);
    opCedola_[static_cast<std::size_t>(o)]->setChecked(true);
    // Set here as well, because no toggled signal comes when the option's button is already
    // checked.
    cmd_[6]->setVisible(o == 2);
    caricamento_ = false;
}

// Writes the present settings first and then reads the calibration again, so options changed in
// this window are on disk before taratura_ is refilled.
void AutomaticReducedWindow::cinqueColonne() {
    if (caricamento_) return;
    salvaImpostazioniStampa();
    std::string errore;
    const auto& imp = s_.impostazioni;
    letta_.taratura = imp.SchedinaEstera == 1
                          ? print::leggiTaraturaEstera(s_.dati, imp.NomeTaratura, taratura_, errore)
                          : print::leggiTaraturaNazionale(s_.dati, taratura_, errore);
    if (!errore.empty()) Avviso(this, StileAvviso::Ok, "Errore:", {}, q(errore));
    aggiornaTotali();  // the slip's columns may have changed
}

void AutomaticReducedWindow::salvaImpostazioniStampa() {
    // letta_, the outcome of the last reading, goes along with the values to be saved. A failed
    // save is only reported in the status bar and does not stop the caller.
    if (!print::SalvaTaratura(s_.dati, s_.impostazioni.SchedinaEstera == 1,
                              s_.impostazioni.NomeTaratura, taratura_, letta_))
        w_.mostraStato(1, "Impostazioni di stampa non salvate.");
}

// Escape arrives here. It is ignored while a job runs, and otherwise closes like Annulla, without
// storing the state.
void AutomaticReducedWindow::reject() {
    if (job_->inCorso()) return;
    chiudi(false);
}

void AutomaticReducedWindow::closeEvent(QCloseEvent* e) {
    // The close is refused during a job: the cancel button has to end it first.
    if (job_->inCorso()) {
        e->ignore();
        return;
    }
    chiudi(false);
    e->accept();
}

// Runs the window modally; the local object is destroyed on return, when its destructor waits for
// any job.
void apriRidottiAutomatici(MainFrame& w) {
    AutomaticReducedWindow d(w);
    d.exec();
}

}  // namespace klb::gui
