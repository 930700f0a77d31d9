/*
 * Runs the development of the columns on a worker thread and shows its progress and outcome. avvia
 * prepares the input on the UI thread and starts the worker, which sends progress to
 * mostraAvanzamento and its result to concludi through queued calls, so the widgets are updated on
 * the UI thread. concludi joins the worker, has concludiSviluppo apply the result to the session,
 * and stores the figures beside a fingerprint of the system, by which mostraSistemaCorrente later
 * decides whether they still hold. The session's CalcoloInCorso is 1 from the start of a run until
 * concludi or the destructor clears it.
 */
#include "gui/develop/SviluppoColonneWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "core/base/file_messages.h"
#include "core/develop/develop_roads.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Sounds.h"

namespace klb::gui {

namespace {

// Event filter that refuses to close the widget around a development window while that window is
// running. It is a child of the development window, whose state it reads through parent(), and is
// deleted with it; Qt then drops the filter.
class ChiusuraBloccata : public QObject {
public:
    using QObject::QObject;

protected:
    // The window stays open while its run goes on.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close) {
            auto* w = qobject_cast<SviluppoColonneWindow*>(parent());
            if (w && w->inCorso()) {
                // Both steps are needed: a close event starts out accepted, so stopping it with
                // true alone would still let the widget close.
                e->ignore();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

SviluppoColonneWindow::SviluppoColonneWindow(MainFrame& main, QWidget* parent)
    : QWidget(parent), main_(main) {
    // concludiSviluppo and installaComandiSviluppo look the window up by this name, so the three
    // places must agree.
    setObjectName("SviluppoColonneWindow");
    setWindowTitle("Sviluppo colonne");
    ui_.setupUi(this);
    connect(ui_.interrompi, &QPushButton::clicked, this, &SviluppoColonneWindow::interrompi);
    connect(&main_, &MainFrame::interruzioneRichiesta, this, &SviluppoColonneWindow::interrompi);
    connect(&main_, &MainFrame::sistemaCambiato, this,
            &SviluppoColonneWindow::mostraSistemaCorrente);
    mostraSistemaCorrente();
}

// The worker's lambda uses this, so the thread has to end before the members go. Queued calls not
// yet delivered are dropped by Qt with the object, so concludi will not run and the session's flag
// is cleared here.
SviluppoColonneWindow::~SviluppoColonneWindow() {
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
        main_.sessione().CalcoloInCorso = 0;
    }
}

bool SviluppoColonneWindow::avvia() {
    Sessione& s = main_.sessione();
    // The second test looks at the whole session, so a start is refused even when this window is
    // idle but a calculation is marked as running.
    if (inCorso_ || s.CalcoloInCorso.load() == 1) return false;
    if (s.sistema.numeriInGioco() < 6) {
        Avviso(this, StileAvviso::Ok, "Attenzione:", {}, "Per sviluppare le colonne servono",
               "almeno 6 numeri in gioco.");
        return false;
    }
    main_.apriFinestra(this);
    // Locked after the checks above, so a refused start leaves the interface usable.
    main_.bloccaInterfaccia(true);  // until the end of the run (concludi)
    // Installed at the first start, on the parent the window has after apriFinestra; filtro_ keeps
    // later runs from adding a second filter.
    if (!filtro_ && parentWidget()) {
        parentWidget()->installEventFilter(new ChiusuraBloccata(this));
        filtro_ = true;
    }

    // Prepared before the thread exists, and const from then on: the worker is handed this object
    // instead of the session.
    auto r = std::make_shared<const SviluppoPreparato>(preparaSviluppaOra(s));
    s.CalcoloInCorso = 1;
    inCorso_ = true;
    ui_.barra->setValue(0);
    ui_.segno->setText("Sistema 0");
    ui_.esaminate->setText(" 0");
    ui_.trascorso->setText("0.0.0.0");
    ui_.stimato->setText("0.0.0.0");
    ui_.esitoSviluppo->clear();
    ui_.interrompi->setEnabled(true);
    tempo_.avvia();
    main_.mostraStato(4, "Sviluppo in corso");

    // The queued calls wait for the event loop, so even a run that ends at once reaches concludi
    // after avvia has finished assigning worker_.
    worker_ = std::jthread([this, r = std::move(r)](std::stop_token stop) {
        auto ultimo = std::chrono::steady_clock::time_point{};
        const ProgressSink sink = [this, &ultimo](const ProgressReport& p) {
            // The engine reports often; the window is redrawn a few times a second.
            const auto ora = std::chrono::steady_clock::now();
            // With reports at 0, 40, 90 and 130 ms after the first one shown, those at 0 and 130
            // go through. The report is copied into the queued call, as it may be gone when the UI
            // thread gets to it.
            if (ora - ultimo < std::chrono::milliseconds(100)) return;
            ultimo = ora;
            QMetaObject::invokeMethod(
                this, [this, p] { mostraAvanzamento(p); }, Qt::QueuedConnection);
        };
        auto esito = std::make_shared<EsitoSviluppo>(eseguiSviluppo(*r, sink, stop));
        QMetaObject::invokeMethod(
            this, [this, esito] { concludi(esito); }, Qt::QueuedConnection);
    });
    return true;
}

// Merely asks: the engine ends when it notices the request, and concludi then closes the run as
// usual. Does nothing when no worker exists.
void SviluppoColonneWindow::interrompi() {
    if (worker_.joinable()) worker_.request_stop();
}

void SviluppoColonneWindow::mostraAvanzamento(const ProgressReport& p) {
    if (!inCorso_) return;
    const TestiAvanzamento t = testiAvanzamento(p);
    if (!t.disegna) return;
    // The bar runs from 0 to 1000, so a fraction of 0.25 becomes 250.
    ui_.barra->setValue(static_cast<int>(t.frazione * 1000.0));
    ui_.segno->setText(QString::fromStdString(t.segno));
    ui_.esaminate->setText(QString::fromStdString(testoConteggio(p.done)));
    const TestiTempo tt = testiTempo(tempo_, t.frazione);
    ui_.trascorso->setText(QString::fromStdString(tt.trascorso));
    ui_.stimato->setText(QString::fromStdString(tt.stimato));
    // The forecast window shows the same run on its own bar and counters.
    main_.notificaAvanzamentoSviluppo(t, ui_.trascorso->text(), ui_.stimato->text());
}

void SviluppoColonneWindow::concludi(std::shared_ptr<EsitoSviluppo> e) {
    // Posting this call was the worker's last act, so the wait is short. Joining also makes
    // worker_ free for the next run.
    if (worker_.joinable()) worker_.join();
    Sessione& s = main_.sessione();
    // Read before the result is moved away below.
    const bool completato = !e->interrotto;
    inCorso_ = false;
    s.CalcoloInCorso = 0;
    ui_.interrompi->setEnabled(false);
    // The last progress shown may be older than the end of the run, so the elapsed time is taken
    // from the clock again.
    ui_.trascorso->setText(QString::fromStdString(testoDurata(tempo_.trascorsi())));
    testi_ = concludiSviluppo(main_, this, std::move(*e), ui_.trascorso->text(), true);
    main_.bloccaInterfaccia(false);
    // A run that reached its end can still fail while its result is applied, so both flags count.
    const bool riuscito = completato && !testi_.interrotto;
    // Progress reports are thinned out and a catalogue run sends none: the
    // caption and the columns examined are those the run ended with. A
    // stopped run keeps nothing, and the window shows that state, as the
    // forecast window does, not the figures the run had reached.
    Vista v;
    v.barra = riuscito ? 1000 : 0;
    v.segno = QString::fromStdString("Sistema" + testoConteggio(s.sistema.NumColonne));
    v.trascorso = ui_.trascorso->text();
    if (riuscito) {
        v.esaminate = QString::fromStdString(testi_.esaminate);
        v.stimato = ui_.stimato->text();
    }
    v.interrotto = !riuscito;
    v.esito = QString::fromStdString(
        (riuscito ? "Elaborazione completata: " : "Elaborazione interrotta: ") + testi_.stato);
    // Comes after concludiSviluppo, so the fingerprint is that of the system with its new columns;
    // finito goes last, when listeners find everything settled.
    ricordaCorsa(v);
    emit finito(riuscito);
}

// Ignored during a run of this window, whose own figures take precedence. The two times stay as
// they are on screen, since the other run's are not passed in.
void SviluppoColonneWindow::mostraRisultatoEsterno(std::int32_t colonne, const TestiFinali& t) {
    if (inCorso()) return;
    Vista v;
    v.barra = t.interrotto ? 0 : 1000;
    v.segno = QString::fromStdString("Sistema" + testoConteggio(colonne));
    v.esaminate = QString::fromStdString(t.esaminate);
    v.trascorso = ui_.trascorso->text();
    v.stimato = ui_.stimato->text();
    v.esito = QString::fromStdString(
        (t.interrotto ? "Elaborazione interrotta: " : "Elaborazione completata: ") + t.stato);
    ricordaCorsa(v);
}

void SviluppoColonneWindow::mostra(const Vista& v) {
    ui_.barra->setValue(v.barra);
    ui_.segno->setText(v.segno);
    ui_.esaminate->setText(v.esaminate);
    ui_.trascorso->setText(v.trascorso);
    ui_.stimato->setText(v.stimato);
    // Starting from the window's own palette each time removes the red left by an earlier stopped
    // run.
    QPalette pal = palette();
    if (v.interrotto) pal.setColor(QPalette::WindowText, Qt::red);
    ui_.esitoSviluppo->setPalette(pal);
    ui_.esitoSviluppo->setText(v.esito);
}

void SviluppoColonneWindow::ricordaCorsa(const Vista& v) {
    corsa_ = Corsa{improntaSviluppo(main_.sessione().sistema), v};
    mostra(v);
}

void SviluppoColonneWindow::mostraSistemaCorrente() {
    if (inCorso()) return;
    const SistemaCorrente& sys = main_.sessione().sistema;
    // The stored run is kept even when the fingerprints differ, so its figures return if the
    // system goes back to that state.
    if (corsa_ && corsa_->impronta == improntaSviluppo(sys)) {
        mostra(corsa_->vista);
        return;
    }
    const TestiSistemaSviluppato t = testiSistemaSviluppato(sys);
    Vista v;
    v.barra = t.sviluppato ? 1000 : 0;
    v.segno = QString::fromStdString(t.segno);
    v.esito = QString::fromStdString(t.esito);
    mostra(v);
}

EsitoSviluppo eseguiSviluppo(const SviluppoPreparato& r, const ProgressSink& sink,
                             std::stop_token stop) {
    // An exception leaving the thread function would end the program. The failed result is built
    // anew, so nothing half done is passed on, and interrotto makes concludi treat it as stopped.
    try {
        EsitoSviluppo e;
        eseguiSviluppaOra(r, e, sink, std::move(stop));
        return e;
    } catch (const std::exception& ex) {
        EsitoSviluppo e;
        e.interrotto = true;
        e.errore = ErroreSviluppo::Imprevisto;
        e.numeroErrore = 7;
        e.dettaglio = exceptionReason(ex);
        return e;
    }
}

TestiFinali concludiSviluppo(MainFrame& w, QWidget* parent, EsitoSviluppo&& e,
                             const QString& trascorso, bool conNote) {
    Sessione& s = w.sessione();
    TestiFinali t;
    try {
        t = concludiSviluppaOra(s, std::move(e));
    } catch (const std::exception& ex) {
        // The final count could not be shown: the run is thrown away whole.
        EsitoSviluppo vuoto;
        // An empty result marked as interrupted goes through the same function, so discarding
        // follows the path of a stopped run; the notice is then set by hand.
        vuoto.interrotto = true;
        t = concludiSviluppaOra(s, std::move(vuoto));
        t.avvisoTitolo = "Errore:";
        t.avvisoRiga1 = "Errore  imprevisto  N° =  7";
        t.avvisoRiga3 = exceptionReason(ex);
    }
    w.mostraStato(4, QString::fromStdString(t.stato));
    w.notificaColonneFinali(t, trascorso);
    // A development window left open from an earlier run shows this result too.
    if (auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow"); d && d != parent)
        d->mostraRisultatoEsterno(s.sistema.NumColonne, t);
    // What the develop-now step does after its engines: the conditions
    // panel no longer flags changes, the column commands follow the result,
    // and the end of a complete run is announced when the options ask.
    s.condizioni.FlagStatoSistema = 0;
    abilitaComandiColonne(w, !t.interrotto && s.sistema.NumColonne > 0 &&
                                 s.esecuzioneSviluppo.BarraSviluppoInCorso == 0);
    if (!t.interrotto && s.impostazioni.AvvisoFineCalcolo == 1)
        Sounds::suonaFineCalcolo(s.dati, s.impostazioni.SuonoFineCalcolo);
    auto q = [](const std::string& x) { return QString::fromStdString(x); };
    // Notes depend on conNote, failures below do not. Both come after the status bar and the
    // commands have been brought up to date.
    if (conNote && !t.notaTitolo.empty())
        Avviso(parent, StileAvviso::Ok, q(t.notaTitolo), q(t.notaRighe[0]), q(t.notaRighe[1]),
               q(t.notaRighe[2]), q(t.notaRighe[3]));
    if (!t.avvisoTitolo.empty())
        Avviso(parent, StileAvviso::Ok, q(t.avvisoTitolo), q(t.avvisoRiga1), q(t.avvisoRiga2),
               q(t.avvisoRiga3), q(t.avvisoRiga4));
    return t;
}

// Both commands share one handler, which creates the window at first use and finds it again by
// name afterwards. The handler keeps a reference to the frame, which also owns the window as its
// parent.
void installaComandiSviluppo(MainFrame& w) {
    auto sviluppa = [&w] {
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        if (!d) d = new SviluppoColonneWindow(w, &w);
        d->avvia();
    };
    w.collega(cmd::ElaborazioneSviluppaColonne, sviluppa);
    w.collega(cmd::BarSviluppaLeColonne, sviluppa);
}

}  // namespace klb::gui
