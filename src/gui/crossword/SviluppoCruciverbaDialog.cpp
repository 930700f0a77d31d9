/*
 * Runs the development of the crossword on a JobRunner and stores the outcome in the session. The
 * run starts from showEvent or from the "SI" answer through avvia, which copies the request and
 * starts the job; the runner's progresso signal feeds the counters and finito leads to concludi,
 * which writes the index, adopts if asked and keeps the columns. avviato_ guards against a second
 * start, and closing is refused while the job runs. Each ending passes through done, which saves
 * the window's position.
 */
#include "gui/crossword/SviluppoCruciverbaDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/crossword/adoption.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 105;  // ParametriQuadri pair of the window
}  // namespace

// Only prepares the dialog: the run waits for showEvent, when the window is on screen. The total
// of systems is counted here once, for the "di" label.
SviluppoCruciverbaDialog::SviluppoCruciverbaDialog(MainFrame& w, Modo modo, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), modo_(modo) {
    Sessione& s = w.sessione();
    runner_ = new JobRunner(s, this);
    ui_.setupUi(this);
    ui_.totale->setText(QString::number(contaSistemi(s.cruciverba).totale[0]));
    ui_.frame3->setVisible(s.cruciverba.EliminaColonneUguali == 1);

    connect(ui_.si, &QPushButton::clicked, this, &SviluppoCruciverbaDialog::si);
    connect(ui_.no, &QPushButton::clicked, this, &SviluppoCruciverbaDialog::no);
    connect(ui_.annulla, &QPushButton::clicked, this, &SviluppoCruciverbaDialog::annulla);
    connect(ui_.chiudi, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(runner_, &JobRunner::progresso, this,
            [this](double f, qint64 fatti, qint64 accettati, const QString&) {
                // The bar runs from 0 to 1000, so a fraction of 0.25 shows as 250.
                ui_.barra->setValue(static_cast<int>(f * 1000));
                ui_.sistemi->setText(QString::number(fatti));
                ui_.colonne->setText(QString::number(accettati));
            });
    connect(runner_, &JobRunner::finito, this, &SviluppoCruciverbaDialog::concludi);

    completo_ = grigliaCompleta(s.cruciverba);
    if (modo_ != Modo::Domanda) ui_.frame1->hide();
    ripristinaPosizione(this, s.impostazioni, kPosizione);
}

// Waits for the job first, because the runner's signals are handled by this object and its labels.
SviluppoCruciverbaDialog::~SviluppoCruciverbaDialog() { runner_->attendi(); }

void SviluppoCruciverbaDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // An incomplete grid develops nothing and asks nothing.
    if (!completo_) {
        // Deferred to the event loop: exec shows the dialog before entering its loop, and closing
        // it inside the show event would come too early.
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    // In Domanda nothing starts here; si does it. avviato_ keeps a repeated show event from
    // queuing another run.
    if (modo_ != Modo::Domanda && !avviato_)
        QTimer::singleShot(0, this, &SviluppoCruciverbaDialog::avvia);
}

void SviluppoCruciverbaDialog::si() {
    if (avviato_) return;
    ui_.frame1->hide();
    avvia();
}

void SviluppoCruciverbaDialog::no() {
    if (avviato_) return;
    done(QDialog::Rejected);
}

// Only asks the job to stop. The dialog closes later, in concludi.
void SviluppoCruciverbaDialog::annulla() { runner_->interrompi(); }

// Processing events after the wait lets signals still queued from the run reach their slots.
void SviluppoCruciverbaDialog::attendi() {
    runner_->attendi();
    QCoreApplication::processEvents();
}

// The forecast is checked before any column is built; a total equal to MaxColonne is still
// accepted.
void SviluppoCruciverbaDialog::avvia() {
    if (avviato_) return;
    avviato_ = true;
    Sessione& s = w_.sessione();
    ui_.frame2->show();
    RichiestaCruciverba req;
    req.schema = s.cruciverba;
    req.MaxColonne = s.MaxColonne;
    req.totalePrevisto = totaliColonne(s.cruciverba, contaSistemi(s.cruciverba)).totale;
    req.cerca = catalogoDi(s.dati);
    if (req.totalePrevisto > req.MaxColonne) {
        Avviso(this, StileAvviso::Ok, "Memoria Insufficiente:", {},
               "Troppe Colonne " + QString::number(req.totalePrevisto),
               "Con questa memoria si possono",
               "memorizzare Max = " + QString::number(req.MaxColonne) + "   Colonne");
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    // The job holds its own copy of the request and a share of the result, so it reads no session
    // scheme and its target stays alive as long as the job does.
    risultato_ = std::make_shared<RisultatoCruciverba>();
    auto ris = risultato_;
    if (!runner_->avvia([req, ris](const ProgressSink& sink, std::stop_token stop) {
            *ris = sviluppaCruciverba(req, sink, stop);
        })) {
        // The runner refused the job, so finito can't be relied on to close the dialog.
        avviato_ = false;
        done(QDialog::Rejected);
    }
}

void SviluppoCruciverbaDialog::concludi(bool) {
    Sessione& s = w_.sessione();
    RisultatoCruciverba& r = *risultato_;
    ui_.annulla->setEnabled(false);
    ui_.colonne->setText(QString::number(r.NumColonne));
    ui_.uguali->setText(QString::number(r.ContaUguali));
    if (r.completo()) {
        // A failed index file only gives a notice; the columns are kept all the same.
        const std::string e = scriviIndiceCruciverba(s.dati, r.s2k);
        if (!e.empty())
            Avviso(this, StileAvviso::Ok, "Indice del cruciverba:", {},
                   "Il file nomecruc.s2k non è stato scritto:", q(e));
        // Declining to replace an existing file skips the adoption only: the development is still
        // stored and counts as done.
        if (modo_ == Modo::Domanda) adotta(r);
        conservaSviluppo(r, s.colonneCruciverba, s.cruciverba);
        sviluppato_ = true;
    } else if (r.esito != EsitoCruciverba::Interrotto) {
        // A run stopped by the user gets no message, since it is no error.
        Avviso(this, StileAvviso::Ok, q(r.titolo), q(r.righe[0]), q(r.righe[1]), q(r.righe[2]),
               q(r.righe[3]));
    }
    // Only a successful run requested by the user stays open; failures and the other modes close
    // at once.
    if (modo_ == Modo::Richiesta && sviluppato_) {
        ui_.chiudi->show();
        return;
    }
    done(sviluppato_ ? QDialog::Accepted : QDialog::Rejected);
}

void SviluppoCruciverbaDialog::adotta(const RisultatoCruciverba& r) {
    Sessione& s = w_.sessione();
    const std::string nome = s.cruciverba.NomeSchemaCruciverba;
    if (s.impostazioni.SalvaColonneConSistema != 0 && sistemaEsiste(s.dati, nome)) {
        const RispostaAvviso a =
            Avviso(this, StileAvviso::SiNo, "Nome sistema = " + q(nome), {},
                   "File gia esistente     =  " + q(nome), "Sostituire il file?");
        if (a != Bottone::Si) return;
    }
    const EsitoAdozione e = adottaCruciverba(sistemaConFile(s), s.cruciverba, r);
    if (!e.titolo.empty())
        Avviso(this, StileAvviso::Ok, q(e.titolo), q(e.righe[0]), q(e.righe[1]), q(e.righe[2]),
               q(e.righe[3]));
    adottato_ = e.adottato;
    if (!e.adottato) return;
    w_.aggiornaCapitolo();
    // The adoption leaves the re-elaboration flag at 0 or 1, which the
    // forecast window shows with the rest.
    w_.notificaSistema();
}

void SviluppoCruciverbaDialog::closeEvent(QCloseEvent* e) {
    if (runner_->inCorso()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Escape arrives here without a close event, so the check in closeEvent alone would not be enough.
void SviluppoCruciverbaDialog::reject() {
    if (runner_->inCorso()) return;  // closing is refused while the run goes on
    QDialog::reject();
}

void SviluppoCruciverbaDialog::done(int r) {
    salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    QDialog::done(r);
}

// Columns that are valid and up to date are reused without opening the dialog. Domanda doesn't
// take this way out, because adoption needs the result of a fresh run.
bool SviluppoCruciverbaDialog::sviluppa(MainFrame& w, Modo modo, QWidget* parent) {
    Sessione& s = w.sessione();
    if (s.cruciverba.CruciverbaDaSviluppare == 0 && s.colonneCruciverba.valide &&
        modo != Modo::Domanda)
        return true;
    SviluppoCruciverbaDialog d(w, modo, parent);
    d.exec();
    return d.sviluppato();
}

}  // namespace klb::gui
