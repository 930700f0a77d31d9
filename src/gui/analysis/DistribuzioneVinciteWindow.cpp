/*
 * Computes a table of winnings in six stages on a job, shows each stage as it arrives, and prints
 * or saves the rows. avvia() fixes the input and the option, the job posts each stage to
 * aggiungiStadio(), and fine() keeps the table in the session once all six are done. A window
 * opened on the same columns with the same option finds it again through impronta(). The rows live
 * both in the grid and in righe_, which saving and printing read, so mostra() changes the two
 * together. Closing during a run only stops the run.
 */
#include "gui/analysis/DistribuzioneVinciteWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/JobRunner.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgramLocale.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 97;  // ParametriQuadri 97 (left) and 98 (top)
using F = DistribuzioneVinciteWindowForm;

}  // namespace

// Takes a snapshot of the counts, forecast states and name, but only a pointer to the session's
// columns, which must outlive the window. sistemaCorrente is what lets the window read and fill
// the session's kept table.
FonteVincite FonteVincite::daSistema(const Sessione& s) {
    FonteVincite f;
    f.store = &s.MatriceColonne_;
    f.NumColonne = s.sistema.NumColonne;
    f.ColonneCaricate = s.sistema.ColonneCaricate;
    f.pronostico = s.sistema.StatoNumeriPronostico;
    f.nome = s.sistema.NomeSistema;
    f.sistemaCorrente = true;
    return f;
}

DistribuzioneVinciteWindow::DistribuzioneVinciteWindow(Sessione& s, QWidget* parent)
    : DistribuzioneVinciteWindow(s, FonteVincite::daSistema(s), parent) {}

DistribuzioneVinciteWindow::DistribuzioneVinciteWindow(Sessione& s, FonteVincite fonte,
                                                       QWidget* parent)
    : QDialog(parent), s_(s), fonte_(std::move(fonte)) {
    // The job comes before costruisci(), which connects to its signals.
    job_ = new JobRunner(s_, this);
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, kPosizione);

    // Each comparison adds 0 or 1, so fisse counts the numbers in state 2. One is enough to show
    // and tick the box. This has to precede the search for a kept table, because the tick is part
    // of its key.
    int fisse = 0;
    for (int x = 1; x <= 90; ++x) fisse += fonte_.pronostico[static_cast<std::size_t>(x)] == 2;
    if (fisse > 0) {
        ui_.check->setVisible(true);
        ui_.check->setChecked(true);
    }
    // The kept table of these very columns, made with the same option.
    if (fonte_.sistemaCorrente && fonte_.NumColonne > 0)
        if (const auto* r = s_.analisi.vincite.per(impronta(), ui_.check->isChecked())) {
            mostra(*r, false);
            // Any value other than 0 stops showEvent() from starting a run; the button can still
            // start one.
            nonRicalcolare_ = 1;
        }
}

DistribuzioneVinciteWindow::~DistribuzioneVinciteWindow() {
    // The worker posts to this window: let it end first.
    job_->interrompiEAttendi();
    // Qt stacks override cursors, so each one set needs one restore. The flag is still true here
    // if the run ended without fine() being called.
    if (cursore_) QApplication::restoreOverrideCursor();
}

void DistribuzioneVinciteWindow::costruisci() {
    ui_.setupUi(this);
    connect(ui_.help, &QPushButton::clicked, this, [this] { chiediHelp(this); });
    connect(ui_.comandi[F::EsportaExcel], &QPushButton::clicked, this,
            &DistribuzioneVinciteWindow::esportaExcel);
    connect(ui_.comandi[F::SalvaTxt], &QPushButton::clicked, this,
            &DistribuzioneVinciteWindow::salvaTxt);
    connect(ui_.comandi[F::Stampa], &QPushButton::clicked, this, [this] { stampa(); });
    connect(ui_.comandi[F::Avvia], &QPushButton::clicked, this, &DistribuzioneVinciteWindow::avvia);
    connect(ui_.comandi[F::Chiudi], &QPushButton::clicked, this,
            &DistribuzioneVinciteWindow::fermaOEsci);
    // The fraction becomes thousandths, 0.25 giving 250. When the stage text changes the bar goes
    // back to 0, after the value was set, so a new stage starts from an empty bar. An empty text
    // leaves the label as it is.
    connect(job_, &JobRunner::progresso, this,
            [this](double f, qint64, qint64, const QString& testo) {
                ui_.barra->setValue(static_cast<int>(f * 1000));
                if (!testo.isEmpty() && ui_.stadio->text() != testo) {
                    ui_.stadio->setText(testo);
                    ui_.barra->setValue(0);
                }
            });
    connect(job_, &JobRunner::finito, this, &DistribuzioneVinciteWindow::fine);
    orologio_ = new QTimer(this);
    // Two ticks a second, so a slightly late tick does not make the clock jump over a second. 3725
    // seconds show as 01:02:05.
    orologio_->setInterval(500);
    connect(orologio_, &QTimer::timeout, this, [this] {
        const qint64 sec = cronometro_.elapsed() / 1000;
        ui_.tempo->setText(QString("%1:%2:%3")
                               .arg(sec / 3600, 2, 10, QChar('0'))
                               .arg(sec / 60 % 60, 2, 10, QChar('0'))
                               .arg(sec % 60, 2, 10, QChar('0')));
    });
}

// Gives nullptr for an index outside 0 to 5.
QPushButton* DistribuzioneVinciteWindow::comando(int indice) const {
    return indice >= 0 && indice < 6 ? ui_.comandi[static_cast<std::size_t>(indice)] : nullptr;
}

bool DistribuzioneVinciteWindow::inCorso() const { return job_->inCorso(); }

// The key of the kept table: columns 1 to NumColonne, the forecast states and the option. It reads
// the box as it is ticked now, so its value changes with the tick; without a store it is 0.
std::uint64_t DistribuzioneVinciteWindow::impronta() const {
    if (!fonte_.store) return 0;
    return analysis::improntaVincite(*fonte_.store, 1, fonte_.NumColonne, fonte_.pronostico,
                                     ui_.check->isChecked());
}

// Keeps righe_[i] in step with grid row i + 1, row 0 being the heading. Without aggiungi both are
// emptied first; clearing only one would make files and prints differ from the screen.
void DistribuzioneVinciteWindow::mostra(const std::vector<analysis::RigaVincite>& righe,
                                        bool aggiungi) {
    ui_.griglia->setFilling(true);
    if (!aggiungi) {
        ui_.griglia->setDimensions(1, 8);
        righe_.clear();
    }
    for (const analysis::RigaVincite& r : righe) {
        const int i = ui_.griglia->rowCount();
        ui_.griglia->setDimensions(i + 1, 8);
        for (int c = 0; c < 8; ++c)
            ui_.griglia->setText(i, c, q(r.celle[static_cast<std::size_t>(c)]));
        // Separators are coloured from column 1 on, leaving column 0 plain; class rows are a
        // little lower than the others.
        const bool separatore = r.tipo == analysis::TipoRiga::Separatore;
        ui_.griglia->setRowHeightTwips(i, r.tipo == analysis::TipoRiga::Classe ? 300 : 350);
        if (separatore)
            for (int c = 1; c < 8; ++c) ui_.griglia->setCellBackground(i, c, kCiano);
        righe_.push_back(r);
    }
    ui_.griglia->setFilling(false);
    // With the heading alone there is no cell (1, 1) to select.
    if (ui_.griglia->rowCount() > 1) ui_.griglia->setCurrentCell(1, 1);
}

// Runs on the window's thread, from the queue. If a stage after the first arrives with nothing
// shown yet in this run, the table also starts afresh, so rows of an earlier run are not mixed in.
void DistribuzioneVinciteWindow::aggiungiStadio(int k, std::vector<analysis::RigaVincite> righe) {
    // The first stage starts the table afresh; the later ones append.
    mostra(righe, k > 1 && stadiMostrati_ > 0);
    stadiMostrati_ = k;
    // The current cell is the last row written, but the table stays at its
    // first rows: a run ends, as the window opens, with "Uno" in sight.
    ui_.griglia->setAutoScroll(false);
    ui_.griglia->setCurrentCell(ui_.griglia->rowCount() - 1, 1);
    ui_.griglia->setAutoScroll(true);
}

void DistribuzioneVinciteWindow::avvia() {
    // Without columns or a store, or with a run in progress, the call does nothing and says
    // nothing.
    if (job_->inCorso() || fonte_.NumColonne <= 0 || !fonte_.store) return;
    if (fonte_.ColonneCaricate > s_.MaxColonne) {
        Avviso(this, StileAvviso::Ok,
               "Colonne N°= " + q(analysis::testoConto(fonte_.ColonneCaricate)), {},
               "Troppe colonne,", "troppo tempo per il calcolo !",
               "Max colonne." + q(analysis::testoConto(fonte_.NumColonne)));
        // The close is left to the event loop, so that this call has returned before the window
        // goes.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    // These four read the rows or start a run, and the rows are about to change. " Chiudi " stays
    // enabled because it is the way to stop.
    for (int i : {F::EsportaExcel, F::SalvaTxt, F::Stampa, F::Avvia})
        ui_.comandi[static_cast<std::size_t>(i)]->setEnabled(false);
    ui_.check->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursore_ = true;
    ui_.stadio->setText("1  Su  6");
    ui_.barra->setValue(0);
    ui_.tempo->setText("00:00:00");
    ui_.frame1->setVisible(true);
    // Enter presses " Salva in TXT " from now on.
    ui_.comandi[F::SalvaTxt]->setDefault(true);
    cronometro_.start();
    orologio_->start();
    stadiMostrati_ = 0;

    analysis::DatiVincite d;
    d.store = fonte_.store;
    d.prima = 1;
    d.ultima = fonte_.NumColonne;
    // State 1 or higher puts a number in numeri; state 2 puts it in capogiochi as well, if the box
    // is ticked. With 7 in state 1 and 12 in state 2, numeri is {7, 12} and capogiochi {12}.
    for (int x = 1; x <= 90; ++x) {
        const auto st = fonte_.pronostico[static_cast<std::size_t>(x)];
        if (st >= 1) d.numeri.push_back(x);
        if (st == 2 && ui_.check->isChecked()) d.capogiochi.push_back(x);
    }
    // Key and option are taken at the start, so fine() files the table under the values it was
    // computed with.
    improntaRun_ = impronta();
    capogiochiRun_ = ui_.check->isChecked();
    // The job writes its stage count here and fine() reads it. Shared ownership keeps the integer
    // alive for whichever of the two lasts longer.
    auto stadi = std::make_shared<int>(0);
    stadiRun_ = stadi;
    const char sep = separatoreDecimale();
    QPointer<DistribuzioneVinciteWindow> self(this);
    JobRunner* jr = job_;
    const int fermaA = fermaAlloStadio;
    job_->avvia([d, sep, stadi, self, jr, fermaA](const ProgressSink& p, std::stop_token st) {
        // With fermaA = 3 this is "3  Su  6", and the run is interrupted as soon as a report
        // carries that text. The comparison is exact, double spaces included; 0 turns it off.
        const std::string ferma = std::to_string(fermaA) + "  Su  6";
        ProgressSink sink = [&](const ProgressReport& r) {
            if (fermaA > 0 && r.text == ferma) jr->interrompi();
            report(p, r);
        };
        analysis::distribuzioneVincite(
            d, sep, stadi.get(), sink, st,
            [self](int k, const std::vector<analysis::RigaVincite>& righe) {
                // The rows are copied into the queued call, since the reference need not last
                // beyond the callback. A window already gone by then is skipped.
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, k, righe] {
                        if (self) self->aggiungiStadio(k, righe);
                    },
                    Qt::QueuedConnection);
            });
    });
}

void DistribuzioneVinciteWindow::fine(bool) {
    // The stages' rows were posted before the end: they are all shown.
    const int stadi = stadiRun_ ? *stadiRun_ : 0;
    // Only a full table is kept: one stopped after stage 5 would be shown by the next window as if
    // it were complete. Tables from another source are not kept either.
    if (stadi == 6 && fonte_.sistemaCorrente)
        s_.analisi.vincite.conserva(righe_, capogiochiRun_, improntaRun_);
    ripristinaInterfaccia();
}

// Undoes what avvia() changed, however the run ended. Clearing cursore_ after the restore keeps
// the destructor from restoring a second time.
void DistribuzioneVinciteWindow::ripristinaInterfaccia() {
    orologio_->stop();
    for (int i : {F::SalvaTxt, F::Stampa, F::Avvia, F::EsportaExcel})
        ui_.comandi[static_cast<std::size_t>(i)]->setEnabled(true);
    ui_.check->setEnabled(true);
    ui_.frame1->setVisible(false);
    if (cursore_) {
        QApplication::restoreOverrideCursor();
        cursore_ = false;
    }
}

// One button, two meanings: during a run the first press asks it to stop, and a press after the
// end closes the window.
void DistribuzioneVinciteWindow::fermaOEsci() {
    if (job_->inCorso()) {
        job_->interrompi();
        return;
    }
    close();
}

void DistribuzioneVinciteWindow::attendi() { attendiLavoro(*job_); }

void DistribuzioneVinciteWindow::esportaExcel() {
    const QString f = scegliFile(this, ModoFile::Salva, "Salva ", q(fonte_.nome), {filtroExcel()},
                                 cartellaProgramma(s_.dati));
    // An empty name means that no file was chosen, and nothing is written.
    if (!f.isEmpty()) salvaXlsx(f);
}

void DistribuzioneVinciteWindow::salvaTxt() {
    const QString f = scegliFile(this, ModoFile::Salva, "Salva ", q(fonte_.nome), {filtroTesto()},
                                 cartellaProgramma(s_.dati));
    if (!f.isEmpty()) salvaTesto(f);
}

// Writes righe_, not the grid's cells. A failed save is reported either way, but the result is
// still true when sostituito was set.
bool DistribuzioneVinciteWindow::salvaTesto(const QString& file) {
    std::string errore;
    bool sostituito = false;
    if (analysis::salvaVinciteTesto(file.toStdString(), righe_, &errore, &sostituito)) return true;
    avvisoSalvataggio(this, "Salva in TXT:", "Impossibile salvare la distribuzione:", errore,
                      sostituito);
    return sostituito;
}

bool DistribuzioneVinciteWindow::salvaXlsx(const QString& file) {
    std::string errore;
    if (analysis::salvaVinciteXlsx(file.toStdString(), righe_, &errore)) return true;
    Avviso(this, StileAvviso::Ok, "Exporta in Excel:", {},
           "Impossibile esportare la distribuzione:", q(errore));
    return false;
}

void DistribuzioneVinciteWindow::stampa(const QString& filePdf) {
    preview::EasyPrint ep(infoStampantePerNome(q(s_.impostazioni.StampanteCorrente)));
    ep.setAnteprima(true);
    QApplication::processEvents();
    // The locale is given explicitly, so day and month names are Italian whatever the system's
    // language.
    const QString data = QLocale(QLocale::Italian, QLocale::Italy)
                             .toString(QDate::currentDate(), "dddd d MMMM  yyyy");
    analysis::stampaVincite(ep, righe_, fonte_.nome, data.toStdString());
    concludiAnteprima(this, ep,
                      {.stampante = &s_.impostazioni.StampanteCorrente, .filePdf = filePdf});
    // Not 0, so a later show event starts no run.
    nonRicalcolare_ = 10;
}

void DistribuzioneVinciteWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Opening computes at once, unless a kept table is shown; activations
    // later on start nothing.
    if (!avviata_ && nonRicalcolare_ == 0) {
        // Set before the timer fires, so a second show event in between cannot queue another run.
        avviata_ = true;
        QTimer::singleShot(0, this, &DistribuzioneVinciteWindow::avvia);
    }
}

// An idle window goes on to reject(), which saves the position; a busy one stays open and has to
// be closed again after the run has stopped.
void DistribuzioneVinciteWindow::closeEvent(QCloseEvent* e) {
    if (job_->inCorso()) {  // refused once: the run stops
        job_->interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);  // through reject()
}

void DistribuzioneVinciteWindow::reject() {
    // Esc is " Chiudi ".
    if (job_->inCorso()) {
        job_->interrompi();
        return;
    }
    // Esc, the button and the title bar all end here, so the position is saved in this one place,
    // before the dialog is hidden.
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::reject();
}

}  // namespace klb::gui
