/*
 * Takes the user's choices of sections, character size, printer and copies, composes the listing
 * on a JobRunner and then previews or prints it. avviaRun() opens the document and packs copies of
 * the session's data on the UI side; the job it starts fills the document and leaves its outcome
 * in riuscito_, errore_ and avvisoColonne_. The runner's finito signal leads to fine(), which
 * unlocks the controls, reads those members and decides between notice, printer and preview.
 * Closing is refused while a run goes on, and the destructor waits for it, because the job writes
 * into this object.
 */
#include "gui/print/StampaTabulatoWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <limits>

#include "core/print/listing_summary.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/JobRunner.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {
// The constructor restores the window with this index and chiusura() saves with it, so both must
// go on using the same one.
constexpr int kPosizione = 17;  // `ParametriQuadri` 17 and 18

// `avvisoErroreTabulato` shown.
void avvisoErrore(QWidget* parent, int numero) {
    print::AvvisoErrore a = print::avvisoErroreTabulato(numero, print::kSitoTabulato);
    QStringList righe;
    for (const std::string& r : a.righe) righe << QString::fromStdString(r);
    // The two layouts of the notice: more than four rows are joined into a single text, while
    // fewer are padded with empty strings, as the call below reads righe[0] to righe[3] without
    // looking at the size. Two rows, for example, become two texts and two blanks.
    if (righe.size() > 4) {  // the long printer notice: one text
        Avviso(parent, StileAvviso::Ok, QString::fromStdString(a.titolo), {}, righe.join("\n"));
        return;
    }
    while (righe.size() < 4) righe << QString();
    Avviso(parent, StileAvviso::Ok, QString::fromStdString(a.titolo), righe[0], righe[1], righe[2],
           righe[3]);
}
}  // namespace

StampaTabulatoWindow::StampaTabulatoWindow(Sessione& s, QWidget* parent, ModoTabulato modo)
    : QDialog(parent), s_(s), modo_(modo) {
    setObjectName("StampaTab");
    setWindowTitle("Stampa tabulato:");
    setModal(true);
    runner_ = new JobRunner(s, this);
    ui_.setupUi(this);
    // Boxes that are disabled keep their state, so "Seleziona Tutto" cannot tick "Stampa Colonne"
    // when its columns cannot be listed.
    connect(ui_.tutto, &QCheckBox::toggled, this, [this](bool v) {
        ui_.tutto->setText(v ? "Deseleziona Tutto" : "Seleziona Tutto");
        for (QCheckBox* c : ui_.sezioni)
            if (c->isEnabled()) c->setChecked(v);
    });
    // More columns than the store holds: the columns cannot be listed.
    if (s_.sistema.NumColonne < s_.sistema.ColonneCaricate)
        ui_.sezioni[kSezioneColonne]->setEnabled(false);
    // The stored character comes back as an index into the three radio buttons, 0 to 2, although
    // chiusura() hands over a size (9, 12 or 14) to be written.
    ui_.caratteri[static_cast<std::size_t>(print::leggiCarattereTabulato(s_.dati))]->setChecked(
        true);
    // The list is filled before currentTextChanged is connected: adding entries changes the
    // current text, and the handler would write that into the session as if the user had chosen
    // it.
    elencaStampanti(ui_.stampanti, s_.impostazioni.StampanteTabulato);
    connect(ui_.stampanti, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!t.isEmpty()) s_.impostazioni.StampanteTabulato = t.toStdString();
    });
    connect(ui_.proprieta, &QPushButton::clicked, this, [this] {
        QString n = QString::fromStdString(s_.impostazioni.StampanteTabulato).trimmed();
        if (n.isEmpty()) return;
        if (auto sc = dialogoStampante(this, n)) {
            s_.impostazioni.StampanteTabulato = sc->stampante.toStdString();
            // A printer missing from the list gives index -1 and an empty text. The handler above
            // ignores empty texts, so the name stored on the line before survives.
            ui_.stampanti->setCurrentIndex(ui_.stampanti->findText(sc->stampante));
        }
    });
    // annullato_ is set besides stopping the runner, so that fine() treats the run as cancelled
    // even when composing ended just before the stop arrived.
    connect(ui_.annulla, &QPushButton::clicked, this, [this] {
        annullato_ = true;
        runner_->interrompi();
    });
    connect(ui_.anteprima, &QPushButton::clicked, this, [this] { avviaRun(false); });
    connect(ui_.stampa, &QPushButton::clicked, this, [this] {
        QString nome = QString::fromStdString(s_.impostazioni.StampanteTabulato);
        // Checked before the paper prompt, so the user is not asked to load a printer that cannot
        // be used.
        if (!stampanteInstallata(this, nome)) return;
        const RispostaAvviso r =
            Avviso(this, StileAvviso::SiAnnullaAttenzione, "Stampante in corso... " + nome, {},
                   "Accettarsi che la carta sia inserita", " a sufficienza nella stampante.",
                   "Premere 'Sì' Per Procedere con la Stampa.:");
        if (r == Bottone::Si) avviaRun(true);
    });
    connect(ui_.chiudi, &QPushButton::clicked, this, &QDialog::close);
    connect(runner_, &JobRunner::progresso, this,
            [this](double, qint64 fatti, qint64, const QString&) {
                ui_.foglio->setText(" " + QString::number(fatti));
            });
    connect(runner_, &JobRunner::finito, this, &StampaTabulatoWindow::fine);
    if (modo_ != ModoTabulato::Prospetto) ui_.sezioni[kSezioneColonne]->setChecked(true);
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
}

// Qt can send a show event more than once in a window's life; avviato_ keeps the automatic preview
// to the first.
void StampaTabulatoWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A column printer previews at once.
    if (modo_ != ModoTabulato::Prospetto && !avviato_) {
        avviato_ = true;
        // Put off to the event loop so that the show event is finished before the run locks the
        // controls or a notice opens. If the document could not be opened no run is in progress
        // and fine() will not be called, so the window has to be closed here.
        QTimer::singleShot(0, this, [this] {
            avviaRun(false);
            if (!runner_->inCorso()) close();
        });
    }
}

// The job captures `this`, writes the outcome members and reads the session's column matrix. It
// must have ended before the members go, and the runner, a child object, would be destroyed only
// after them.
StampaTabulatoWindow::~StampaTabulatoWindow() { runner_->interrompiEAttendi(); }

int StampaTabulatoWindow::indiceCarattere() const {
    for (int k = 0; k < 3; ++k)
        if (ui_.caratteri[k]->isChecked()) return k;
    // With no button ticked the middle size counts, the one chiusura() writes as 12.
    return 1;
}

bool StampaTabulatoWindow::inCorso() const { return runner_->inCorso(); }

// Locks the controls for a run (false) and gives them back in fine() (true).
void StampaTabulatoWindow::abilita(bool v) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.anteprima, ui_.stampa, ui_.chiudi,
                                                      ui_.stampanti, ui_.copie})
        w->setEnabled(v);
    // Unlocking repeats the constructor's test, or the end of a run would enable a box that has to
    // stay off: with NumColonne 100 and ColonneCaricate 120 "Stampa Colonne" remains disabled.
    for (QCheckBox* c : ui_.sezioni)
        c->setEnabled(v && (c != ui_.sezioni[kSezioneColonne] ||
                            s_.sistema.NumColonne >= s_.sistema.ColonneCaricate));
    ui_.tutto->setEnabled(v);
    for (QRadioButton* r : ui_.caratteri) r->setEnabled(v);
    ui_.posto->setCurrentWidget(v ? ui_.rigaCopie : static_cast<QWidget*>(ui_.pannello));
}

// Does nothing while another run is in progress. Otherwise it clears the last outcome, opens the
// document, gathers the data and starts the job. The controls are locked only after the document
// has opened, so a printer failure leaves the window usable.
void StampaTabulatoWindow::avviaRun(bool suStampante) {
    if (runner_->inCorso()) return;
    suStampante_ = suStampante;
    riuscito_ = false;
    annullato_ = false;
    errore_ = 0;
    avvisoColonne_ = {};
    auto st = std::make_shared<print::StatoTabulato>();
    print::impostaCarattere(*st, indiceCarattere());
    doc_ = std::make_shared<preview::cPrinterPreview>();
    if (!print::avviaTabulato(
            *doc_, infoStampantePerNome(QString::fromStdString(s_.impostazioni.StampanteTabulato)),
            *st)) {
        avvisoErrore(this, print::kErroreStampanteTabulato);
        // Without this documento() would hand out a document that was never opened.
        doc_.reset();
        return;
    }
    // A snapshot: the run reads copies, so the system may not change under it.
    struct Istantanea {
        SistemaCorrente sistema;
        Impostazioni impostazioni;
        TabellaCombinazioni combinazioni;
        TabelleCondizioni condizioni;
        FiltriSistema filtri;
    };
    // Held by a shared pointer because `d` only has raw pointers into it. The job's lambda
    // captures snap for that reason alone: dropping the capture would leave those pointers
    // dangling as soon as this method returns.
    auto snap = std::make_shared<Istantanea>(
        Istantanea{s_.sistema, s_.impostazioni, s_.TabellaCombinazioni_, s_.condizioni, s_.filtri});
    print::DatiProspetto d;
    d.sistema = &snap->sistema;
    d.impostazioni = &snap->impostazioni;
    d.combinazioni = &snap->combinazioni;
    d.condizioni = &snap->condizioni;
    d.filtri = &snap->filtri;
    d.NumeroConcorso = s_.impostazioni.NumeroConcorso;
    d.CostoColonna = s_.impostazioni.CostoColonna;
    d.superStarPerSchedina = s_.layoutStampa.SuperStarPerSchedina;
    d.numeriSuperStar = s_.layoutStampa.NumeriSuperStar;
    d.versioneMaggiore = KLB_VERSION_MAJOR;
    d.versioneMinore = KLB_VERSION_MINOR;
    d.revisione = KLB_VERSION_PATCH;
    d.sitoWeb = print::kSitoTabulato;
    const SistemaCorrente& sys = s_.sistema;
    d.colonne = print::colonneDaStampare(sys.TipoSviluppo, s_.opzioniSviluppo.DifferenzaColonne,
                                         sys.ColonneTrovate, sys.ColonneFinali);
    // The plain column pages fall back on the reduced count.
    if (modo_ == ModoTabulato::Colonne && d.colonne == 0) d.colonne = sys.ColonneFinali;
    // The matrix is not part of the snapshot: the job reads it in the session through this
    // pointer, so nothing may rewrite or replace it until the run ends.
    const MatriceColonne* store = &s_.MatriceColonne_;
    d.colonna = [store](std::int32_t k) { return store->leggi(k); };
    print::SezioniTabulato sez{};
    // The ticks are copied here because the job runs off the UI thread, where widgets may not be
    // touched.
    for (std::size_t i = 0; i < ui_.sezioni.size(); ++i) sez[i] = ui_.sezioni[i]->isChecked();
    abilita(false);
    ui_.foglio->setText(" 0");
    ui_.fogli->setText(" " + QString::number(ui_.copie->value()));
    // The job holds its own share of the document and its own copy of the mode, and so does not
    // depend on doc_ being left alone.
    auto doc = doc_;
    const ModoTabulato modo = modo_;
    // To be set before the lambda below copies `d`. The full listing gets the notice's address
    // this way, while the column modes assign the member from what their function returns.
    d.avvisoColonne = &avvisoColonne_;
    runner_->avvia(
        [doc, st, snap, d, sez, modo, this](const ProgressSink& sink, std::stop_token stop) {
            try {
                if (modo == ModoTabulato::Prospetto) {
                    riuscito_ = print::stampaProspetto(*doc, *st, d, sez, sink, stop);
                } else {
                    // stampaProspetto() takes the progress sink and the stop token as arguments;
                    // the column functions have no such parameters and find them in the state.
                    st->progresso = sink;
                    st->stop = stop;
                    const SistemaCorrente& s = *d.sistema;
                    if (modo == ModoTabulato::Colonne) {
                        avvisoColonne_ =
                            print::stampaColonne(*doc, *st, s.NomeSistema, d.colonne, s.NumColonne,
                                                 d.colonna, print::kSitoTabulato);
                    } else {
                        print::ColonneSchedine cs;
                        cs.nomeSistema = s.NomeSistema;
                        cs.n = d.colonne;
                        cs.numColonne = s.NumColonne;
                        cs.colonna = d.colonna;
                        cs.giocaSuperStar = s.GiocaSuperStar;
                        cs.superStarPerSchedina = d.superStarPerSchedina;
                        cs.numeriSuperStar = d.numeriSuperStar;
                        avvisoColonne_ =
                            print::stampaColonneSchedine(*doc, *st, cs, print::kSitoTabulato);
                    }
                    // The column functions return a notice and not a success flag, so a run that
                    // was not asked to stop counts as done.
                    riuscito_ = !stop.stop_requested();
                }
            } catch (const std::exception&) {
                // A column that cannot be read: the system's files are damaged.
                errore_ = print::kErroreFileTabulato;
                riuscito_ = false;
            }
            // Reached after a stop or a caught exception too, so the document is closed in those
            // cases as well; fine() then drops it.
            doc->endDoc();
            doc->showReport();
        });
}

void StampaTabulatoWindow::attendi() { runner_->attendi(); }

// Runs once the job is over. The controls come back first, then the columns' notice is shown
// whatever the outcome, then one branch deals with the document.
void StampaTabulatoWindow::fine(bool interrotto) {
    abilita(true);
    if (avvisoColonne_.mostra)
        Avviso(this, StileAvviso::Ok, QString::fromStdString(avvisoColonne_.titolo), {},
               QString::fromStdString(avvisoColonne_.righe[1]),
               QString::fromStdString(avvisoColonne_.righe[2]));
    // Tested before the cancelled case: a failed run also has riuscito_ false and would otherwise
    // be announced as cancelled by the user.
    if (errore_ != 0) {
        doc_.reset();
        avvisoErrore(this, errore_);
    } else if (interrotto || annullato_ || !riuscito_ || !doc_) {
        // A stopped run leaves nothing to show or print.
        doc_.reset();
        Avviso(this, StileAvviso::Ok, "Stampa tabulato:", {},
               "Stampa annullata:", "nulla è stato stampato.");
    } else if (suStampante_) {
        // The listing's red and blue (the cost, the header boxes) need colour.
        std::vector<int> pagine;
        // Pages count from 1: a listing of three pages asks for 1, 2 and 3.
        for (int i = 1; i <= doc_->pages(); ++i) pagine.push_back(i);
        stampaPagineDocumento(this, *doc_, pagine,
                              QString::fromStdString(s_.impostazioni.StampanteTabulato), filePdf_,
                              ModoStampa{2, ui_.copie->value(), true});
    } else if (mostraAnteprima_) {
        OpzioniAnteprimaPagine opz;
        opz.tabulato = true;
        // The address of the session's own setting, not a copy of the name, so the string has to
        // stay in place while the preview uses it.
        opz.stampante = &s_.impostazioni.StampanteTabulato;
        opz.filePdf = filePdf_;
        opz.modoColore = 2;
        mostraAnteprimaPagine(this, doc_, opz);
    }
    // A column printer closes with its preview.
    if (modo_ != ModoTabulato::Prospetto) close();
}

// Called from both closeEvent() and reject(), since Esc reaches reject() with no close event.
// QDialog's own closeEvent() calls reject() on a visible dialog, so one closing can pass here
// twice: whatever is added must bear being repeated.
void StampaTabulatoWindow::chiusura() {
    // Indexed like the radio buttons: "Piccolo" 9, "Normale" 12, "Grande" 14.
    static constexpr int dim[3] = {9, 12, 14};
    print::scriviCarattereTabulato(s_.dati, dim[indiceCarattere()]);
    salvaPosizione(this, s_.impostazioni, kPosizione);
}

void StampaTabulatoWindow::closeEvent(QCloseEvent* e) {
    if (runner_->inCorso()) {  // never while a run composes
        // Close events arrive accepted, so returning without ignore() would let the window close
        // under the running job.
        e->ignore();
        return;
    }
    chiusura();
    QDialog::closeEvent(e);
}

void StampaTabulatoWindow::reject() {
    // Esc is refused here just as the close box is in closeEvent().
    if (runner_->inCorso()) return;
    chiusura();
    QDialog::reject();
}

void apriStampaTabulato(QWidget* parent, Sessione& s, ModoTabulato modo) {
    // The window lives on the stack: exec() returns when it closes, and its destructor then waits
    // for the job, so `s` need only outlive this call.
    StampaTabulatoWindow w(s, parent, modo);
    w.exec();
}

}  // namespace klb::gui
