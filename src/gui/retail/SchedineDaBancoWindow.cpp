/*
 * Generates batches of slips or systems for a contest, prints and files them, and checks a
 * contest's filed systems against a draw entered by hand. Three pages of one stacked widget carry
 * this: settings, results and check. The settings are turned into parameters for a background job
 * that fills g_, esito_ and doc_; when it ends, the result grid is filled from them, and printing
 * then picks pages of doc_ by grid row. The check runs on the same job runner, and a non-null
 * esitoSpoglio_ marks the running job as a check. Grid rows count from 1 and stand for the same
 * position in g_.righe and in the files, so rows must keep the order of what they show.
 */
#include "gui/retail/SchedineDaBancoWindow.h"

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
#include "gui/print/CedolinaCartaWindow.h"
#include "gui/print/PrintCommands.h"
#include "gui/retail/ForecastBoard.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

using F = SchedineDaBancoWindowForm;

// Used for both restoring the position on opening and saving it on closing, so the two must share
// it.
constexpr int kPosizione = 109;  // ParametriQuadri 109/110

}  // namespace

// The runner and the widgets must exist before the three connecting methods use them. The options
// in o_ are loaded last but ahead of the first label refresh, which needs the column cost and the
// SuperStar values.
SchedineDaBancoWindow::SchedineDaBancoWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()) {
    setObjectName("StampaSingola");
    setWindowTitle("Generazione Schedine e Sistemi da Banco:");
    job_ = new JobRunner(s_, this);
    ui_.setupUi(this);
    collegaImpostazioni();
    collegaRisultati();
    collegaSpoglio();

    // Only asks the job to stop; the window is unlocked later, when the runner reports the end.
    connect(ui_.annullaStampa, &QPushButton::clicked, this, [this] { job_->interrompi(); });
    connect(job_, &JobRunner::progresso, this,
            [this](double, qint64, qint64, const QString& t) { ui_.labSchedine->setText(t); });
    // One runner serves both kinds of job. esitoSpoglio_ is set just before a check starts and
    // emptied when it ends, so it tells here which of the two has finished.
    connect(job_, &JobRunner::finito, this, [this](bool interrotto) {
        if (esitoSpoglio_)
            fineSpoglio();
        else
            fineGenerazione(interrotto);
    });

    // The receipt design of the handed-over system; it reports a print.
    apriDisegnoCedolina = [this](QWidget* p) {
        // The shares and the PDF file are read when the design opens, so later changes to either
        // are picked up.
        OpzioniCedolina o;
        o.quote = ui_.quote->value();
        o.filePdf = filePdf_;
        return apriCedolina(p, s_, o);
    };

    // --- opening ---
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    // These values are copied once, at opening, and each generation uses the copies in o_.
    o_.CostoColonna = s_.impostazioni.CostoColonna;
    o_.GiocaSuperStar = s_.sistema.GiocaSuperStar;
    o_.SuperStarPerSchedina = s_.layoutStampa.SuperStarPerSchedina;
    o_.TabellaCombinazioni_ = s_.TabellaCombinazioni_;
    o_.layout = s_.layoutStampa;
    o_.estera = s_.impostazioni.SchedinaEstera == 1;
    // The calibration has to be read before the caption box and ColonnePerSchedina, which both
    // take their values from it, and after estera, which is one of its inputs.
    print::LeggiTaratura(s_.dati, o_.estera, s_.impostazioni.NomeTaratura, o_.taratura);
    ui_.numProgressivo->setChecked(o_.taratura.StampaNumeroSchedina == 1);
    o_.ColonnePerSchedina = analysis::colonneSchedina(
        o_.estera ? 1 : 0, o_.taratura.SchedinaFattore1, o_.taratura.SchedinaFattore2);
    ui_.board->impostaStati(retail::leggiFilePronosticoBanco(s_.dati));
    s_.NumeroProgressivoStampa = leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
    // Fills the check page for the current contest in advance, so a damaged contest file is
    // already reported while the window opens.
    scegliConcorso(s_.impostazioni.NumeroConcorso);
    sceltaScheda(0);
    aggiornaEtichette();
    mostraVista(Impostazioni);
}

// The job works on members of this window, so it has to end before they are destroyed.
SchedineDaBancoWindow::~SchedineDaBancoWindow() { job_->attendi(); }

// Looks the button up by object name, not by caption; the result is null when no button has that
// name.
QPushButton* SchedineDaBancoWindow::pulsante(const char* nome) const {
    return findChild<QPushButton*>(nome);
}

// The page index is compared with Impostazioni, Risultati and Spoglio throughout, so the pages
// must stand in the order of those values.
int SchedineDaBancoWindow::vista() const { return ui_.viste->currentIndex(); }

void SchedineDaBancoWindow::collegaImpostazioni() {
    connect(ui_.board, &ForecastBoard::cambiato, this, &SchedineDaBancoWindow::aggiornaPronostico);
    connect(ui_.tutti, &QPushButton::clicked, this, [this] {
        // Index 0 is not used. Every number gets state 1, so a number that was in state 2 loses
        // it.
        retail::StatiNumeri s{};
        for (int n = 1; n <= 90; ++n) s[static_cast<std::size_t>(n)] = 1;
        ui_.board->impostaStati(s);
    });
    connect(ui_.nessuno, &QPushButton::clicked, this, [this] { ui_.board->impostaStati({}); });
    ui_.framStat2->impostaFrequenze([this] {
        const auto f = retail::frequenzeSelezione(s_.dati);
        return std::pair{f.frequenze, f.estrazioni};
    });
    connect(ui_.tabs, &QTabBar::currentChanged, this, &SchedineDaBancoWindow::sceltaScheda);

    // The caption (name, slip number, cost) goes on the slips as the
    // generation draws them; the choice lasts while the window is open.
    connect(ui_.numProgressivo, &QCheckBox::toggled, this,
            [this](bool on) { o_.taratura.StampaNumeroSchedina = on ? 1 : 0; });

    // All seven bars share one refresh that rewrites every label. It only reads the bars, so it
    // cannot set off another change.
    auto aggiorna = [this] { aggiornaEtichette(); };
    for (QScrollBar* b :
         {ui_.numSched, ui_.costoFisso, ui_.costoMinMax[F::Min], ui_.costoMinMax[F::Max],
          ui_.ridotto, ui_.ridMinMax[F::Min], ui_.ridMinMax[F::Max]})
        connect(b, &QScrollBar::valueChanged, this, aggiorna);
    // A pair keeps its minimum at or below its maximum once the user lets go.
    auto ordine = [](QScrollBar* mn, QScrollBar* mx) {
        // While a bar is dragged the pair may cross. On release the bar just moved wins: with a
        // minimum of 30 and a maximum of 20, letting go of the minimum raises the maximum to 30.
        connect(mn, &QScrollBar::sliderReleased, mn, [mn, mx] {
            if (mx->value() < mn->value()) mx->setValue(mn->value());
        });
        // The other way round: in the same case, letting go of the maximum lowers the minimum to
        // 20.
        connect(mx, &QScrollBar::sliderReleased, mx, [mn, mx] {
            if (mx->value() < mn->value()) mn->setValue(mx->value());
        });
        // Arrow, page and key steps do not release a slider, so they are caught here. Qt sends
        // actionTriggered before the bar's value has changed; the queued call compares the two
        // once the new value is in place. A drag triggers actions as well, and isSliderDown leaves
        // that case to the release handler.
        connect(mn, &QScrollBar::actionTriggered, mn, [mn, mx](int) {
            QMetaObject::invokeMethod(
                mn,
                [mn, mx] {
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
    ordine(ui_.costoMinMax[F::Min], ui_.costoMinMax[F::Max]);
    ordine(ui_.ridMinMax[F::Min], ui_.ridMinMax[F::Max]);
    // Each switch runs this twice, for the button going off and for the one coming on. It reads
    // the buttons afresh and ignores the signal's argument, so the last run leaves the right
    // controls enabled.
    auto modi = [this] {
        const bool fisso = ui_.optCosto[F::Fisso]->isChecked();
        ui_.costoFisso->setEnabled(fisso);
        ui_.texCosto->setEnabled(fisso);
        for (int i : {F::Min, F::Max}) {
            ui_.costoMinMax[i]->setEnabled(ui_.optCosto[F::MinMaxModo]->isChecked());
            ui_.textboxx[i]->setEnabled(ui_.optCosto[F::MinMaxModo]->isChecked());
            ui_.ridMinMax[i]->setEnabled(ui_.optNumeri[F::MinMaxModo]->isChecked());
        }
        ui_.ridotto->setEnabled(ui_.optNumeri[F::Fisso]->isChecked());
    };
    for (QRadioButton* r : {ui_.optCosto[F::Fisso], ui_.optCosto[F::MinMaxModo],
                            ui_.optNumeri[F::Fisso], ui_.optNumeri[F::MinMaxModo]})
        connect(r, &QRadioButton::toggled, this, modi);
    // The form's initial choice was made before the connections, so the enabled state is set once
    // by hand.
    modi();

    connect(ui_.stampaGenera, &QPushButton::clicked, this, &SchedineDaBancoWindow::genera);
    connect(ui_.spoglioImpostazioni, &QPushButton::clicked, this, [this] {
        // Remembers the page to go back to when the check page is left. Choosing the contest again
        // rereads its file, so systems filed in the meantime are counted.
        provenienza_ = Impostazioni;
        scegliConcorso(concorsoScelto_);
        mostraVista(Spoglio);
    });
    connect(ui_.chiudi, &QPushButton::clicked, this, [this] {
        if (Avviso(this, StileAvviso::SiAnnullaPericolo, "Chiudere..?:", {}, "Chiudere la finestra",
                   "Schedine da Banco..?") == Bottone::Si)
            chiudi();
    });
    connect(ui_.ritorna, &QPushButton::clicked, this, [this] {
        // Text in row 1, column 0 is the sign used across this window that a generation left
        // something: genera clears it and fineGenerazione fills it.
        if (!ui_.gestione->text(1, 0).isEmpty()) mostraVista(Risultati);
    });
}

void SchedineDaBancoWindow::collegaRisultati() {
    connect(ui_.gestione, &QTableWidget::currentCellChanged, this,
            [this] { mostraPronosticoSistema(); });
    connect(ui_.prono, &QPushButton::clicked, this,
            [this] { ui_.frameCasuale->setVisible(!ui_.frameCasuale->isVisible()); });

    elencaStampanti(ui_.stampanti, s_.impostazioni.StampanteCorrente);
    // textActivated comes only from a choice by the user, so selecting an entry from code does not
    // overwrite the stored printer.
    connect(ui_.stampanti, &QComboBox::textActivated, this,
            [this](const QString& t) { s_.impostazioni.StampanteCorrente = t.toStdString(); });
    auto* proprieta = pulsanteProprietaStampante(ui_.frameStampante, ui_.stampanti,
                                                 s_.impostazioni.StampanteCorrente);
    ui_.layoutStampante->addWidget(proprieta);
    // Made after the form: its place in the tab order is still beside the list.
    QWidget::setTabOrder(ui_.stampanti, proprieta);

    // tipoGenerato_ is the TipoBanco of the last run as a plain number, so the 2 here depends on
    // the numbering of that enum. fineGenerazione sets the same button's visibility after a run.
    auto sceltaCedola = [this] {
        ui_.impostaDisegno->setVisible(ui_.opCedola[F::CedolinaCarta]->isChecked() &&
                                       tipoGenerato_ == 2);
    };
    for (auto* r : ui_.opCedola) connect(r, &QRadioButton::toggled, this, sceltaCedola);
    connect(ui_.quote, &QScrollBar::valueChanged, this,
            [this](int x) { ui_.labQuote->setText(q(conSegno(x))); });
    // The range fields count pages within the row's system, not within the document: a system on
    // pages 4 to 9 gives a range of 1 to 6. Each new row starts with its whole system selected,
    // and the lower limit of 1 keeps the range valid when the interval is empty.
    connect(ui_.gestione, &QTableWidget::currentCellChanged, this, [this](int r) {
        const auto iv = print::intervalloRiga(g_, r);
        const int n = std::max(1, iv[1] - iv[0] + 1);
        ui_.dal->setRange(1, n);
        ui_.al->setRange(1, n);
        ui_.dal->setValue(1);
        ui_.al->setValue(n);
    });

    connect(ui_.anteprima, &QPushButton::clicked, this, [this] {
        // doc_ is null until a run has opened its document, and again when the printer could not
        // be opened.
        if (!doc_) return;
        OpzioniAnteprimaPagine opz;
        opz.stampante = &s_.impostazioni.StampanteCorrente;
        // With the paper receipt chosen the pages can be looked at but not printed from the
        // preview.
        opz.stampaPaginaAbilitata = !ui_.opCedola[F::CedolinaCarta]->isChecked();
        opz.filePdf = filePdf_;
        mostraAnteprimaPagine(this, doc_, opz);
    });
    connect(ui_.stampaSistemi, &QPushButton::clicked, this, &SchedineDaBancoWindow::stampaTutti);
    connect(ui_.stampaSingola, &QPushButton::clicked, this, &SchedineDaBancoWindow::stampaSingola);
    connect(ui_.tabulato, &QPushButton::clicked, this, &SchedineDaBancoWindow::tabulato);
    connect(ui_.salvaComeSistema, &QPushButton::clicked, this,
            &SchedineDaBancoWindow::salvaComeSistema);
    connect(ui_.azzeraNomi, &QPushButton::clicked, this, &SchedineDaBancoWindow::azzeraNomi);
    connect(ui_.spoglioRisultati, &QPushButton::clicked, this, [this] {
        provenienza_ = Risultati;
        scegliConcorso(concorsoScelto_);
        mostraVista(Spoglio);
    });
    connect(ui_.tornaImpostazioni, &QPushButton::clicked, this,
            [this] { mostraVista(Impostazioni); });
    connect(ui_.impostaDisegno, &QPushButton::clicked, this, [this] {
        const int r = ui_.gestione->currentRow();
        // Row 0 is the heading, so a current row below 1 counts as no choice.
        if (ui_.gestione->text(1, 0).isEmpty() || r < 1) {
            Avviso(this, StileAvviso::Ok, "Non ci sono sistemi da Stampare:",
                   "La generazione di sistemi non \xC3\xA0 generato", "nessun sistema.",
                   "Ritornare indietro premendo il tasto Chiudi,",
                   "\xC3\xA8 ricominciare la generazione di sistemi.");
            return;
        }
        if (!apriDisegnoCedolina) {
            Avviso(this, StileAvviso::Ok, "Imposta Cedolina:", {},
                   "La finestra della cedolina non è disponibile.");
            return;
        }
        // Puts the row's system where the receipt design will find it, so this has to succeed
        // before the design opens. The returned text is an error message, empty on success.
        std::string e = print::consegnaSistemaBanco(s_.dati, r);
        if (!e.empty()) {
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
            return;
        }
        // Filed only once the receipt reached the printer.
        if (apriDisegnoCedolina(this)) {
            e = print::archiviaSistemaBanco(s_.dati, g_, r, s_.impostazioni.NumeroConcorso);
            if (!e.empty()) Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
        }
    });
}

void SchedineDaBancoWindow::collegaSpoglio() {
    // Contests past 200 get rows too.
    const int righe = std::max(200, s_.impostazioni.NumeroConcorso);
    // One row more than there are contests, because row 0 is not a contest: contest 215 makes 216
    // rows, and the row number is the contest number.
    ui_.concorso->setRowCount(righe + 1);
    for (int r = 1; r <= righe; ++r) {
        ui_.concorso->setText(r, 0, q(conSegno(r)));
        ui_.concorso->setRowHeightTwips(r, 300);
    }
    connect(ui_.concorso, &GridWidget::cellPressed, this, [this](int r, int, Qt::MouseButton) {
        if (r >= 1) scegliConcorso(r);
    });

    // Left click: a drawn number (six at most) or back; right click: the Jolly.
    connect(ui_.spoglio, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (r < 0 || c < 0) return;
        // The grid has ten numbers to a row, so row 2, column 4 is 25. The middle button acts like
        // the right one.
        analysis::segnaNumero(estrazione_, 10 * r + c + 1, analysis::ModoTasto::Mouse,
                              b == Qt::RightButton || b == Qt::MiddleButton ? 2 : 1);
        coloraEstrazione();
    });
    coloraEstrazione();

    connect(ui_.spoglioVai, &QPushButton::clicked, this, &SchedineDaBancoWindow::iniziaSpoglio);
    connect(ui_.interrompi, &QPushButton::clicked, this, [this] {
        // Guards against stopping a generation from the check page; esitoSpoglio_ is set only
        // while a check is running.
        if (esitoSpoglio_) job_->interrompi();
    });
    connect(ui_.cancella, &QPushButton::clicked, this,
            [this] { cancellaSistema(ui_.spogRidotto->currentRow()); });
    connect(ui_.tornaSpoglio, &QPushButton::clicked, this, [this] {
        // Choosing or checking another contest leaves that contest's counter in the session. The
        // current contest's counter is put back here, before slips can be generated again.
        s_.NumeroProgressivoStampa =
            leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
        mostraVista(provenienza_ == Risultati ? Risultati : Impostazioni);
    });
}

// v is an enum value and a page index at once. Leaving the check page also brings the usual title
// back.
void SchedineDaBancoWindow::mostraVista(int v) {
    ui_.viste->setCurrentIndex(v);
    setWindowTitle(v == Spoglio ? "Spoglio di tutti i sistemi da banco generati nel Concorso..."
                                : "Generazione Schedine e Sistemi da Banco:");
}

void SchedineDaBancoWindow::aggiornaPronostico() {
    const auto c = retail::contaPronostico(ui_.board->stati());
    ui_.framPR->setTitle("Pronostico:     In gioco =" + q(conSegno(c.giocati())) +
                         "     Fisse =" + q(conSegno(c.fisse)));
}

// The cost bars hold a position in the costiSchedina table, not an amount. The entry found there
// is a number of columns, which costoColonne turns into the text of a price, so the ranges of the
// bars must stay inside the table.
void SchedineDaBancoWindow::aggiornaEtichette() {
    const auto& costi = retail::costiSchedina();
    auto costo = [this, &costi](QScrollBar* b) {
        return q(costoColonne(costi[static_cast<std::size_t>(b->value())], o_.CostoColonna,
                              o_.GiocaSuperStar, o_.SuperStarPerSchedina));
    };
    ui_.texNumSched->setText(q(conSegno(ui_.numSched->value())));
    ui_.texCosto->setText(costo(ui_.costoFisso));
    for (int i = 0; i < 2; ++i) {
        ui_.textboxx[i]->setText(costo(ui_.costoMinMax[i]));
        ui_.textboxRid[i]->setText(q(conSegno(ui_.ridMinMax[i]->value())));
    }
    ui_.textRidotto->setText(q(conSegno(ui_.ridotto->value())));
}

// The tab numbers are the ones genera reads: 0 single slips, 1 reduced, 2 orthogonal, 3 full
// systems. Cost limits belong to single slips only, and a guarantee applies only to reduced and
// orthogonal systems.
void SchedineDaBancoWindow::sceltaScheda(int i) {
    ui_.frameCosto->setVisible(i == 0);
    ui_.frameNumeri->setVisible(i != 0);
    ui_.frameGaranzia->setVisible(i == 1 || i == 2);
    ui_.frameNumSched->setTitle(i == 0 ? "Schedine da Generare:" : "Sistemi da Generare:");
}

// The visible progress panel also serves as the busy sign for reject and closeEvent. They need it
// because printing runs without a job, so job_->inCorso() is false meanwhile.
void SchedineDaBancoWindow::bloccaDurante(bool on) {
    ui_.viste->setEnabled(!on);
    ui_.progresso->setVisible(on);
}

void SchedineDaBancoWindow::genera() {
    // The job writes into g_ and esito_, so a second run must not start while one is going on.
    if (job_->inCorso()) return;
    const int scheda = ui_.tabs->currentIndex();
    const auto& costi = retail::costiSchedina();
    retail::ParametriBanco p;
    // Orthogonal systems are not a kind of their own: tabs 1 and 2 both give Ridotti, and
    // p.ortogonale tells them apart.
    p.tipo = scheda == 0   ? retail::TipoBanco::Singole
             : scheda == 3 ? retail::TipoBanco::Integrali
                           : retail::TipoBanco::Ridotti;
    p.ortogonale = scheda == 2;
    // Five is what remains when neither of the other two guarantees is chosen.
    p.garanzia = ui_.optRidotto[F::Quattro]->isChecked() ? 4
                 : ui_.optRidotto[F::Tre]->isChecked()   ? 3
                                                         : 5;
    p.sistemi = ui_.numSched->value();
    p.numeriMinMax = ui_.optNumeri[F::MinMaxModo]->isChecked();
    p.numeri = ui_.ridotto->value();
    // The pair is put in order again here, since the bars may still be crossed: 30 and 20 are read
    // as 20 to 30.
    p.numeriMin = std::min(ui_.ridMinMax[F::Min]->value(), ui_.ridMinMax[F::Max]->value());
    p.numeriMax = std::max(ui_.ridMinMax[F::Min]->value(), ui_.ridMinMax[F::Max]->value());
    p.costoMinMax = ui_.optCosto[F::MinMaxModo]->isChecked();
    p.costoFisso = costi[static_cast<std::size_t>(ui_.costoFisso->value())];
    // The positions are ordered before the lookup, so the lower cost comes out as the minimum as
    // long as the table rises.
    p.costoMin = costi[static_cast<std::size_t>(
        std::min(ui_.costoMinMax[F::Min]->value(), ui_.costoMinMax[F::Max]->value()))];
    p.costoMax = costi[static_cast<std::size_t>(
        std::max(ui_.costoMinMax[F::Min]->value(), ui_.costoMinMax[F::Max]->value()))];
    p.quote = ui_.quote->value();
    // A seed set beforehand makes a run repeatable; zero means that none was set and the clock is
    // used.
    p.seme = seme_ ? seme_ : static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    // Kept for fineGenerazione, which needs the kind of run after the tabs could have changed.
    parametri_ = p;

    // The rows and page intervals of the previous run go together with its document, since they
    // point into its pages.
    g_ = print::GenerazioneBanco();
    // Reduced and orthogonal runs go on from the contest's own numbering.
    if (p.tipo == retail::TipoBanco::Ridotti)
        s_.NumeroProgressivoStampa =
            leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
    // The run counts on its own copy of the number; fineGenerazione hands the final value back to
    // the session.
    g_.NumeroProgressivoStampa = s_.NumeroProgressivoStampa;
    QLocale loc;
    // Taken once, so that all slips of a run bear the same date and time.
    const QDateTime ora = QDateTime::currentDateTime();
    o_.data = loc.toString(ora.date(), QLocale::ShortFormat).toStdString();
    o_.ora = loc.toString(ora.time(), QLocale::LongFormat).toStdString();
    doc_ = std::make_shared<preview::cPrinterPreview>();
    if (!print::apriDocumentoStampa(*doc_,
                                    infoStampantePerNome(q(s_.impostazioni.StampanteCorrente)))) {
        erroreStampante(this);
        // Without a document, the preview does nothing and printing ends in its message.
        doc_.reset();
        return;
    }
    auto ricevuta =
        print::datiRicevuta(s_.sistema, s_.impostazioni, o_.taratura, o_.SuperStarPerSchedina);
    // One heading row and one blank row. Blanking row 1 matters, because text there would count as
    // a finished generation.
    ui_.gestione->setRowCount(2);
    for (int c = 0; c < 5; ++c) ui_.gestione->setText(1, c, {});
    ui_.tabulato->setEnabled(false);
    ui_.salvaComeSistema->setEnabled(false);
    ui_.frameCasuale->setVisible(p.tipo != retail::TipoBanco::Singole);
    mostraVista(Risultati);
    bloccaDurante(true);
    ui_.labSchedine->setText("N\xC2\xB0 Schedine");
    // The board is read before the job starts, so that the job touches no widget. It gets copies
    // of the forecast, the parameters and the receipt data, and a share in the document, which
    // therefore outlives a change of doc_.
    const retail::StatiNumeri pronostico = ui_.board->stati();
    const DataRoot& dati = s_.dati;
    auto doc = doc_;
    job_->avvia([this, pronostico, p, ricevuta, &dati, doc](const ProgressSink& sink,
                                                            std::stop_token stop) {
        esito_ = retail::generaBanco(pronostico, p, g_, o_, *doc, ricevuta, dati, sink, stop);
    });
}

// The interruption flag is not used: what to show is decided from esito_ and g_, so the systems
// finished before a stop are listed like those of a full run.
void SchedineDaBancoWindow::fineGenerazione(bool) {
    bloccaDurante(false);
    // The document is closed before it is shown or printed from.
    if (doc_) {
        doc_->endDoc();
        doc_->showReport();
    }
    const bool ridotti = parametri_.tipo == retail::TipoBanco::Ridotti;
    tipoGenerato_ = static_cast<int>(parametri_.tipo);
    std::string errore;
    // The forecast panel, the listing and the saving as a system read these files back by row, so
    // they are written before the grid is filled. Reduced runs write them even when the outcome
    // sends the user back to the settings.
    if (!esito_.tornaImpostazioni || ridotti) {
        if (!print::scriviCpova(s_.dati, g_.cpova, &errore))
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(errore));
        if (!retail::scriviProno(s_.dati, esito_.prono, &errore))
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(errore));
    }
    s_.NumeroProgressivoStampa = g_.NumeroProgressivoStampa;
    // An empty title means there is nothing to report. At most four lines are shown, and missing
    // ones stay empty.
    if (!esito_.titolo.empty()) {
        std::array<QString, 4> l;
        for (std::size_t i = 0; i < 4 && i < esito_.righe.size(); ++i) l[i] = q(esito_.righe[i]);
        Avviso(this, esito_.manomesso ? StileAvviso::OkManomesso : StileAvviso::Ok,
               q(esito_.titolo), l[0], l[1], l[2], l[3]);
    }
    // Two rows are kept even without a result, so that row 1 can be tested. Entry r of g_.righe
    // goes to row r + 1.
    ui_.gestione->setRowCount(std::max<int>(2, static_cast<int>(g_.righe.size()) + 1));
    for (std::size_t r = 0; r < g_.righe.size(); ++r)
        for (int c = 0; c < 5; ++c)
            ui_.gestione->setText(static_cast<int>(r) + 1, c,
                                  q(g_.righe[r][static_cast<std::size_t>(c)]));
    ui_.gestione->widenColumnsToText();
    ui_.tabulato->setEnabled(ridotti);
    ui_.salvaComeSistema->setEnabled(ridotti);
    // Receipts only for reduced and orthogonal systems.
    ui_.opCedola[F::ConCedolina]->setEnabled(ridotti);
    ui_.opCedola[F::CedolinaCarta]->setEnabled(ridotti);
    // A disabled radio button would stay checked and still decide the print mode, so the choice
    // falls back to slips alone.
    if (!ridotti && !ui_.opCedola[F::SoloSchedine]->isChecked())
        ui_.opCedola[F::SoloSchedine]->setChecked(true);
    ui_.impostaDisegno->setVisible(ridotti && ui_.opCedola[F::CedolinaCarta]->isChecked());
    const bool qualcuno = !ui_.gestione->text(1, 0).isEmpty();
    ui_.ritorna->setEnabled(qualcuno);
    // Selecting a cell that is already current sends no signal, so the forecast is refreshed by a
    // direct call as well. With no rows at all the window goes back to the settings.
    if (qualcuno) {
        ui_.gestione->setCurrentCell(1, 0);
        ui_.gestione->setFocus();
        mostraPronosticoSistema();
    } else {
        mostraVista(Impostazioni);
    }
}

void SchedineDaBancoWindow::mostraPronosticoSistema() {
    // isHidden is true only when the panel itself was hidden, not when a parent is not yet on
    // screen. A hidden panel saves reading the file on each change of row.
    if (ui_.frameCasuale->isHidden()) return;
    const int r = ui_.gestione->currentRow();
    const auto stati = retail::statiPronoFile(s_.dati, r);
    if (!stati) return;
    for (int x = 1; x <= 90; ++x) {
        // Ten numbers to a row: 25 goes to row 2, column 4.
        const int rr = (x - 1) / 10, cc = (x - 1) % 10;
        const auto st = (*stati)[static_cast<std::size_t>(x)];
        // State 2 is yellow with black text, state 1 is dark grey, and a number out of play shows
        // dashes on black.
        ui_.casuale->setCellBackground(rr, cc, st == 2 ? kGiallo : st >= 1 ? kGrigioScuro : kNero);
        ui_.casuale->setCellForeground(rr, cc, st == 2 ? Qt::black : Qt::white);
        ui_.casuale->setText(rr, cc, st <= 0 ? QString("--") : QString::number(x));
    }
}

// Prints the given grid rows as one job and then files them. With intero set whole systems are
// printed; otherwise the page range of the two fields applies. It returns true only when the print
// went through and every row was filed.
bool SchedineDaBancoWindow::stampaRighe(const std::vector<int>& righe, bool intero) {
    if (!doc_ || ui_.gestione->text(1, 0).isEmpty() || righe.empty()) {
        Avviso(this, StileAvviso::Ok, "Non ci sono sistemi da Stampare:",
               "La generazione di sistemi non \xC3\xA0 generato", "nessun sistema.",
               "Ritornare indietro premendo il tasto Chiudi,",
               "\xC3\xA8 ricominciare la generazione di sistemi.");
        return false;
    }
    auto& imp = s_.impostazioni;
    // 0 is slips alone, 1 slips with a receipt, 2 the paper receipt.
    const int modo = ui_.opCedola[F::ConCedolina]->isChecked()     ? 1
                     : ui_.opCedola[F::CedolinaCarta]->isChecked() ? 2
                                                                   : 0;
    StampantiConferma p{imp.StampanteCorrente, imp.StampanteCedolina, imp.StampanteSchedine};
    // Gives back a printer's name only if that printer is installed, otherwise an empty text.
    const int risposta = confermaStampaSchedine(this, modo, p, [](const std::string& nome) {
        return stampantiDisponibili().contains(QString::fromStdString(nome)) ? nome : std::string();
    });
    if (risposta != 1) return false;
    // An empty name leaves the stored printer as it was.
    if (!p.inUso.empty()) imp.StampanteCorrente = p.inUso;
    retail::cancellaCedolina(s_.dati);
    // The pages of all rows are gathered first, in row order, because the printing call takes a
    // single list.
    std::vector<int> pagine;
    for (int r : righe) {
        auto pp = print::pagineBanco(tipoGenerato_, modo, ui_.dal->value(), ui_.al->value(), g_, r,
                                     intero);
        pagine.insert(pagine.end(), pp.begin(), pp.end());
    }
    bloccaDurante(true);
    ui_.labSchedine->setText("N\xC2\xB0 Schedine" +
                             q(conSegno(static_cast<long long>(pagine.size()))));
    // Printing blocks the event loop, so the lock and the page count are painted now. Esc or the
    // close box arriving in these events is ignored, because the progress panel is already
    // visible.
    QApplication::processEvents();
    // One job; the systems are filed only once it reached the printer.
    const bool ok = stampaPagineDocumento(this, *doc_, pagine, q(imp.StampanteCorrente), filePdf_);
    bloccaDurante(false);
    if (!ok) return false;
    // Filing stops at the first error; the rows before it stay filed, and the pages are already
    // printed by then.
    for (int r : righe) {
        std::string e = print::registraSistemaBanco(s_.dati, g_, r, imp.NumeroConcorso);
        if (!e.empty()) {
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
            return false;
        }
    }
    return true;
}

void SchedineDaBancoWindow::stampaTutti() {
    std::vector<int> righe;
    // The grid keeps a blank row even without systems, so the number of generated rows limits the
    // loop too.
    for (int r = 1; r < ui_.gestione->rowCount() && static_cast<std::size_t>(r) <= g_.righe.size();
         ++r)
        righe.push_back(r);
    stampaRighe(righe, true);
}

void SchedineDaBancoWindow::stampaSingola() {
    // Without a usable row an empty list is passed on, so that stampaRighe gives its usual
    // message.
    const int r = ui_.gestione->currentRow();
    if (r >= 1 && static_cast<std::size_t>(r) <= g_.righe.size())
        stampaRighe({r}, false);
    else
        stampaRighe({}, false);
}

// A damaged file is reported, yet the summary that came with the error is still returned and
// shown.
retail::RiepilogoConcorso SchedineDaBancoWindow::riepilogoFile(int concorso) {
    auto rie = retail::riepilogoFileConcorso(s_.dati, concorso);
    if (!rie.errore.empty()) Avviso(this, StileAvviso::Ok, "File danneggiato:", {}, q(rie.errore));
    return rie;
}

// Makes a contest the one to be checked: loads its counter into the session, reads the summary of
// its file and empties the results of an earlier check. The counter stays that of the chosen
// contest until tornaSpoglio or chiudi puts the current one back.
void SchedineDaBancoWindow::scegliConcorso(int concorso) {
    concorsoScelto_ = concorso;
    s_.NumeroProgressivoStampa = leggiProgressivoConcorso(s_.dati, concorso);
    ui_.framSpoglio->setTitle("Spoglio:    Concorso N\xC2\xB0" + q(conSegno(concorso)));
    ui_.label3->setText(q(conSegno(concorso)));
    if (concorso >= 1 && concorso < ui_.concorso->rowCount()) {
        // Signals are held back so that moving the selection from code does not pass for a choice
        // by the user.
        const QSignalBlocker b(ui_.concorso);
        ui_.concorso->setCurrentCell(concorso, 0);
        if (concorso == s_.impostazioni.NumeroConcorso)
            ui_.concorso->setCellBackground(concorso, 0, kCiano);
    }
    const auto rie = riepilogoFile(concorso);
    // Rows 1 to 4 are the kinds of system and row 5 is the total. The number of systems and the
    // cost come from the file at once; the win columns 3 to 7 stay at zero until a check has run.
    for (int r = 1; r <= 5; ++r) {
        ui_.risultato->setText(r, 1, q(conSegno(rie.sistemi[static_cast<std::size_t>(r)])));
        ui_.risultato->setText(
            r, 2, q(retail::testoEuroRiepilogo(rie.euro[static_cast<std::size_t>(r)])));
        for (int c = 3; c <= 7; ++c) ui_.risultato->setText(r, c, " 0");
    }
    // Fourteen blank rows under the heading. Text and colours are both reset, since rows that
    // remain keep their old contents.
    ui_.spogRidotto->setRowCount(15);
    for (int r = 1; r < 15; ++r)
        for (int c = 0; c < 12; ++c) {
            ui_.spogRidotto->setText(r, c, {});
            ui_.spogRidotto->setCellBackground(r, c, kNero);
            ui_.spogRidotto->setCellForeground(r, c, Qt::white);
        }
}

void SchedineDaBancoWindow::coloraEstrazione() {
    // State 1 is a drawn number and shows red; state 2 is the Jolly and shows yellow, with dark
    // text to stay readable.
    for (int n = 1; n <= 90; ++n) {
        const auto st = estrazione_.ConteggiPunti[static_cast<std::size_t>(n)];
        const QColor bg = st == 1 ? kRosso : st == 2 ? kGiallo : kNero;
        ui_.spoglio->setCellBackground((n - 1) / 10, (n - 1) % 10, bg);
        ui_.spoglio->setCellForeground((n - 1) / 10, (n - 1) % 10, st == 2 ? Qt::black : Qt::white);
    }
}

// The stop button is not touched here, so a running check can still be halted.
void SchedineDaBancoWindow::attivaSpoglio(bool on) {
    // While the check reads the file nothing may start another, change the
    // contest or the draw, or take a block out of the file.
    for (QPushButton* b : {ui_.spoglioVai, ui_.tornaSpoglio, ui_.cancella}) b->setEnabled(on);
    ui_.spoglio->setEnabled(on);
    ui_.concorso->setEnabled(on);
}

void SchedineDaBancoWindow::iniziaSpoglio() {
    if (job_->inCorso()) return;
    // Only state 1 counts as drawn. The Jolly has state 2 and is passed separately, so it is not
    // counted among the drawn numbers.
    std::array<bool, 91> estratti{};
    for (int n = 1; n <= 90; ++n)
        estratti[static_cast<std::size_t>(n)] =
            estrazione_.ConteggiPunti[static_cast<std::size_t>(n)] == 1;
    const int jolly = estrazione_.jolly();
    // Shrinking to the heading first discards the old rows with their colours; the second call
    // adds fresh blank ones.
    ui_.spogRidotto->setRowCount(1);
    ui_.spogRidotto->setRowCount(15);
    for (int r = 1; r <= 5; ++r)
        for (int c = 3; c <= 7; ++c) ui_.risultato->setText(r, c, " 0");
    const std::string nome = retail::fileConcorso(concorsoScelto_);
    // The file is read before the job starts and its lines are moved into it, so the check works
    // on one fixed state of the contest.
    auto righe = retail::righeFileConcorso(s_.dati, concorsoScelto_);
    auto esito = std::make_shared<retail::SpoglioConcorso>();
    // Has to be set before the job starts, because the end of the job is told apart by it. The job
    // holds its own share of the result and so needs nothing from this window.
    esitoSpoglio_ = esito;
    attivaSpoglio(false);
    ui_.interrompi->setFocus();
    // Override cursors are stacked, so this one needs exactly one restore, which fineSpoglio does.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    job_->avvia([esito, righe = std::move(righe), nome, estratti, jolly](const ProgressSink& sink,
                                                                         std::stop_token stop) {
        *esito = retail::spoglioConcorso(righe, nome, estratti, jolly, sink, stop);
    });
}

void SchedineDaBancoWindow::fineSpoglio() {
    // Emptied at once, so that the end of the next job is not taken for a check. Cursor and
    // controls are restored before the result is looked at, so the window is usable again in any
    // case.
    const auto esito = std::move(esitoSpoglio_);
    QApplication::restoreOverrideCursor();
    attivaSpoglio(true);
    ui_.spoglio->setFocus();
    if (!esito) return;
    const auto& blocchi = esito->blocchi;
    // The heading, one row for each block and a blank row at the end: 20 blocks make 22 rows.
    // Fewer than 14 blocks still give the usual 15.
    ui_.spogRidotto->setRowCount(std::max<int>(15, static_cast<int>(blocchi.size()) + 2));
    // Indexed by the group found from the description; group 0 has no name here, and the block's
    // own description is shown instead.
    const char* tipi[] = {"", "Integrale", "Singole", "Ridotto", "Ortogonale"};
    for (std::size_t k = 0; k < blocchi.size(); ++k) {
        const auto& b = blocchi[k];
        // vincite and danni run parallel to blocchi. Row k + 1 is also the number under which
        // cancellaSistema removes the block from the file, so no block may be skipped without
        // using up its row.
        const auto& v = esito->vincite[k];
        const int gr = static_cast<int>(retail::gruppoDescrizione(b.testa.descrizione));
        const int r = static_cast<int>(k) + 1;
        if (!esito->danni[k].empty()) {
            // Kept as a row of its own, so that the damaged block can be removed.
            ui_.spogRidotto->setText(r, 0, "Danneggiato");
            ui_.spogRidotto->setText(r, 11, q(esito->danni[k]));
            continue;
        }
        ui_.spogRidotto->setText(r, 0, gr ? tipi[gr] : q(trim(b.testa.descrizione)));
        ui_.spogRidotto->setText(r, 1, q(conSegno(b.testa.numeri())));
        ui_.spogRidotto->setText(r, 2, q(conSegno(b.testa.fisse())));
        ui_.spogRidotto->setText(r, 3, q(conSegno(b.testa.colonne())));
        for (int c = 0; c < 5; ++c)
            ui_.spogRidotto->setText(r, 4 + c, q(conSegno(v[static_cast<std::size_t>(c)])));
        ui_.spogRidotto->setText(r, 9, q(b.testa.data));
        ui_.spogRidotto->setText(r, 10, q(b.testa.ora));
        ui_.spogRidotto->setText(r, 11, q(retail::nomeBlocco(b)));
    }
    // Leaves the session at the number of the contest's last block; going back from this page
    // loads the current contest's counter again.
    if (!blocchi.empty()) s_.NumeroProgressivoStampa = blocchi.back().testa.progressivo();
    // The kinds show what was checked; the total row only a complete check.
    for (int r = 1; r <= (esito->completo ? 5 : 4); ++r)
        for (int c = 0; c < 5; ++c)
            ui_.risultato->setText(
                r, 3 + c,
                q(conSegno(
                    esito->totali[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    ui_.spogRidotto->widenColumnsToText();
    // Shown after the grids are filled, so whatever could be read is visible behind the message.
    if (!esito->errore.empty())
        Avviso(this, StileAvviso::Ok, "File danneggiato:", {}, q(esito->errore));
}

// r is a grid row and, at the same time, the position of the block in the contest file. The
// heading and blank rows are turned away here, before anything is asked.
void SchedineDaBancoWindow::cancellaSistema(int r) {
    if (r < 1 || r >= ui_.spogRidotto->rowCount() ||
        ui_.spogRidotto->text(r, 0).trimmed().isEmpty())
        return;
    // The row is red while the question is open and goes back to black whatever the answer is.
    for (int c = 1; c < 12; ++c) ui_.spogRidotto->setCellBackground(r, c, kRosso);
    const QString tipo = ui_.spogRidotto->text(r, 0);
    const RispostaAvviso risposta = Avviso(
        this, StileAvviso::SiNoPericolo, "Eliminazione Sistema = " + tipo, {},
        "Cancellare definitivamente il", "sistema selezionato..  ", "tipo Sistema ---> " + tipo);
    for (int c = 1; c < 12; ++c) ui_.spogRidotto->setCellBackground(r, c, kNero);
    if (risposta != Bottone::Si) return;
    // The file first: the row goes only once the file no longer holds it.
    const std::string e = retail::cancellaBloccoConcorso(s_.dati, concorsoScelto_, r);
    if (!e.empty()) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
        return;
    }
    // The rows below move up by one, as the blocks in the file do, so row numbers and block
    // numbers still agree for the next removal.
    ui_.spogRidotto->removeRow(r);
    // Systems and cost are read again from the file, while the win columns keep the figures of the
    // last check.
    const auto rie = riepilogoFile(concorsoScelto_);
    for (int k = 1; k <= 5; ++k) {
        ui_.risultato->setText(k, 1, q(conSegno(rie.sistemi[static_cast<std::size_t>(k)])));
        ui_.risultato->setText(
            k, 2, q(retail::testoEuroRiepilogo(rie.euro[static_cast<std::size_t>(k)])));
    }
}

void SchedineDaBancoWindow::tabulato() {
    const auto blocco = retail::bloccoCpova(s_.dati, ui_.gestione->currentRow());
    // No block for the current row, for instance on the heading, means there is nothing to list.
    if (!blocco) return;
    const auto& b = *blocco;
    // The listing takes no block as an argument; it gets the block through the session by way of
    // prestito, which therefore has to live until the listing returns.
    PrestitoSistema prestito(s_, retail::colonneBlocco(b), b.testa.stati, retail::nomeBlocco(b),
                             b.testa.quote(), retail::tipoSviluppoBanco(b.testa.garanzia()),
                             trim(b.testa.descrizione));
    // A function set from outside takes the place of the program's own listing.
    if (apriTabulato)
        apriTabulato();
    else
        stampaTabulatoColonne(w_);
}

void SchedineDaBancoWindow::salvaComeSistema() {
    const auto blocco = retail::bloccoCpova(s_.dati, ui_.gestione->currentRow());
    if (!blocco) return;
    const auto& b = *blocco;
    auto nome = NameDialog::chiedi(s_.impostazioni, q(retail::nomeBlocco(b)), this);
    // Leaving the name dialog without a name saves nothing.
    if (!nome) return;
    const std::string n = nome->toStdString();
    // The question comes only when the name is taken; any answer but yes leaves the existing
    // system as it is.
    if (sistemaEsiste(s_.dati, n) &&
        Avviso(this, StileAvviso::SiNoPericolo, "Nome sistema = " + *nome, {},
               "File gia esistente  = " + *nome, "Sostituire il file?") != Bottone::Si)
        return;
    const auto sv = retail::salvaBloccoComeSistema(s_.dati, b, n);
    if (!sv.esito.ok) {
        // When the failure carries no text of its own, the file concerned is shown instead.
        Avviso(this, StileAvviso::Ok, "Errore:", {},
               q(sv.esito.errore.empty() ? sv.esito.file : sv.esito.errore));
        return;
    }
    w_.mostraStato(1, "Colonne salvate =" + q(conSegno(sv.colonne)));
}

void SchedineDaBancoWindow::azzeraNomi() {
    if (Avviso(this, StileAvviso::SiAnnullaAttenzione, "Azzera Nomi Sistemi..?:", {},
               "Azzerare L'incrementatore dei numeri,",
               "che vengono dati ad ogni sistema.?") != Bottone::Si)
        return;
    s_.NumeroProgressivoStampa = 1;
    std::string errore;
    bool sostituito = false;
    // Reduced runs read the counter from the file again before they start, so for them the reset
    // counts only once it has been saved.
    if (!salvaProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso, 1, &errore, &sostituito))
        avvisoSalvataggio(this, sostituito ? "Azzera Nomi Sistemi..?:" : "Errore:",
                          "L'incrementatore non è stato azzerato:", errore, sostituito);
}

void SchedineDaBancoWindow::chiudi() {
    // Closing can be asked for by the button, Esc and the close box; chiuso_ makes the saving
    // below run once.
    if (chiuso_ || job_->inCorso()) return;
    chiuso_ = true;
    salvaPosizione(this, s_.impostazioni, kPosizione);
    std::string e;
    // A failed save is reported, but it does not keep the window open.
    if (!retail::salvaFilePronosticoBanco(s_.dati, ui_.board->stati(), &e))
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
    retail::svuotaCedolina(s_.dati);
    // The window may close after another contest was looked at, so the session gets the current
    // contest's number back.
    s_.NumeroProgressivoStampa = leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
    // The base class is called directly, because the override below would come back to chiudi.
    QDialog::reject();
}

void SchedineDaBancoWindow::reject() {
    // Esc follows the view: back from the spoglio and from the result view.
    if (job_->inCorso() || ui_.progresso->isVisible()) return;
    if (ui_.viste->currentIndex() == Spoglio) {
        // Goes through the button so that its handler also restores the contest counter, which a
        // mere change of page would not do.
        ui_.tornaSpoglio->click();
        return;
    }
    if (ui_.viste->currentIndex() == Risultati) {
        mostraVista(Impostazioni);
        return;
    }
    // Esc, like the close box, closes at once; the "Chiudi" button asks.
    chiudi();
}

void SchedineDaBancoWindow::closeEvent(QCloseEvent* e) {
    // The close box closes at once, but never while a run goes on.
    if (job_->inCorso() || ui_.progresso->isVisible()) {
        // An unanswered close event would let the window go while the job or the print still uses
        // it.
        e->ignore();
        return;
    }
    chiudi();
    e->accept();
}

// Modal and on the stack: the call returns once the window is closed, and the destructor waits for
// the job.
void apriSchedineDaBanco(MainFrame& w) {
    SchedineDaBancoWindow d(w);
    d.exec();
}

}  // namespace klb::gui
