/*
 * Runs the column development on a worker thread and shows its progress in a small window. avvia()
 * checks the preconditions, gathers the input, marks the session busy and starts the thread. The
 * worker touches no widget: it queues mostraAvanzamento() and finally concludi() to the window's
 * own thread. concludi() joins the worker, applies the result to the session, clears the busy
 * marks, shows the notices and emits finito(). inCorso_ and the session's CalcoloInCorso go up
 * together in avvia() and must come down together, or no further run can start.
 */
#include "gui/develop/DevelopmentWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>

#include "core/develop/develop_roads.h"
#include "core/shell/session.h"
#include "gui/shell/AvvisoDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ForecastWindow.h"

namespace klb::gui {

namespace {

// Installed on the widget that contains the development window, but owned by the development
// window itself, which it finds again through parent() to ask whether a run is active.
class ChiusuraBloccata : public QObject {
public:
    using QObject::QObject;

protected:
    // The window stays open while its run goes on.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close) {
            auto* w = qobject_cast<DevelopmentWindow*>(parent());
            if (w && w->inCorso()) {
                // ignore() refuses the close, and returning true keeps the container from handling
                // the event and accepting it after all.
                e->ignore();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

DevelopmentWindow::DevelopmentWindow(MainWindow& main, QWidget* parent)
    : QWidget(parent), main_(main) {
    setObjectName("DevelopmentWindow");
    setWindowTitle("Sviluppo colonne");
    auto* lay = new QVBoxLayout(this);
    bar_ = new QProgressBar(this);
    // The bar counts in thousandths: a fraction of 0.25 is shown as 250.
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    lay->addWidget(bar_);
    segno_ = new QLabel("Sistema 0", this);
    lay->addWidget(segno_);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Colonne esaminate:", this), 0, 0);
    esaminate_ = new QLabel(" 0", this);
    grid->addWidget(esaminate_, 0, 1);
    grid->addWidget(new QLabel("Tempo trascorso:", this), 1, 0);
    trascorso_ = new QLabel("00.00.00.00", this);
    grid->addWidget(trascorso_, 1, 1);
    grid->addWidget(new QLabel("Tempo stimato:", this), 2, 0);
    stimato_ = new QLabel("00.00.00.00", this);
    grid->addWidget(stimato_, 2, 1);
    lay->addLayout(grid);
    stop_ = new QPushButton("Interrompi Elaborazione", this);
    stop_->setEnabled(false);
    lay->addWidget(stop_);
    connect(stop_, &QPushButton::clicked, this, &DevelopmentWindow::interrompi);
}

// The worker uses this object, so it must be stopped and joined before the members go. Calls still
// queued for the window are discarded with it, so concludi() will not run and the session's busy
// mark has to be cleared here.
DevelopmentWindow::~DevelopmentWindow() {
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
        main_.sessione().CalcoloInCorso = 0;
    }
}

QString DevelopmentWindow::testoTempo(qint64 ms) {
    if (ms < 0) ms = 0;
    const qint64 cs = ms / 10;
    return QString("%1.%2.%3.%4")
        .arg(cs / 360000, 2, 10, QChar('0'))
        .arg((cs / 6000) % 60, 2, 10, QChar('0'))
        .arg((cs / 100) % 60, 2, 10, QChar('0'))
        .arg(cs % 100, 2, 10, QChar('0'));
}

bool DevelopmentWindow::avvia() {
    Sessione& s = main_.sessione();
    // inCorso_ covers this window and CalcoloInCorso the whole session. A refused start is silent
    // and returns false.
    if (inCorso_ || s.CalcoloInCorso.load() == 1) return false;
    if (s.sistema.numeriInGioco() < 6) {
        Avviso(this, 113, "Attenzione:", {}, "Per sviluppare le colonne servono",
               "almeno 6 numeri in gioco.");
        return false;
    }
    main_.apriFinestra(this);
    // The parent is looked up only after apriFinestra(), and filtro_ keeps repeated runs from
    // installing a second filter.
    if (!filtro_ && parentWidget()) {
        parentWidget()->installEventFilter(new ChiusuraBloccata(this));
        filtro_ = true;
    }

    // The input is gathered here, before the thread starts, and moved into the worker, whose own
    // code then does not go back to the session.
    DatiSviluppo r = datiSviluppo(s);
    s.CalcoloInCorso = 1;
    inCorso_ = true;
    bar_->setValue(0);
    segno_->setText("Sistema 0");
    esaminate_->setText(" 0");
    trascorso_->setText("00.00.00.00");
    stimato_->setText("00.00.00.00");
    stop_->setEnabled(true);
    tempo_.start();
    main_.mostraStato(4, "Sviluppo in corso");

    // As the lambda's first parameter is a stop_token, jthread passes its own; request_stop() in
    // interrompi() is what the engine sees through it.
    worker_ = std::jthread([this, r = std::move(r), dati = s.dati](std::stop_token stop) {
        auto ultimo = std::chrono::steady_clock::time_point{};
        const ProgressSink sink = [this, &ultimo](const ProgressReport& p) {
            // The engine reports often; the window is redrawn a few times a second.
            const auto ora = std::chrono::steady_clock::now();
            // Reports that come too early are dropped, not queued: of reports at 0, 40 and 120 ms,
            // the first and the third are shown.
            if (ora - ultimo < std::chrono::milliseconds(100)) return;
            ultimo = ora;
            QMetaObject::invokeMethod(
                this, [this, p] { mostraAvanzamento(p); }, Qt::QueuedConnection);
        };
        auto esito = std::make_shared<EsitoSviluppo>();
        // An exception leaving the thread function would end the program, so it is turned into an
        // interrupted result that carries its text.
        try {
            *esito = sviluppaSistema(r, catalogoDi(dati), sink, stop);
        } catch (const std::exception& ex) {
            esito = std::make_shared<EsitoSviluppo>();
            esito->interrotto = true;
            esito->errore = ErroreSviluppo::Imprevisto;
            esito->numeroErrore = 7;
            esito->dettaglio = ex.what();
        }
        // This must be queued: concludi() joins the worker, which a thread cannot do to itself.
        QMetaObject::invokeMethod(
            this, [this, esito] { concludi(esito); }, Qt::QueuedConnection);
    });
    return true;
}

void DevelopmentWindow::interrompi() {
    // This only asks. The button and the busy marks change when the worker has returned and
    // concludi() runs.
    if (worker_.joinable()) worker_.request_stop();
}

void DevelopmentWindow::mostraAvanzamento(const ProgressReport& p) {
    if (!inCorso_) return;
    const TestiAvanzamento t = testiAvanzamento(p);
    if (!t.disegna) return;
    bar_->setValue(static_cast<int>(t.frazione * 1000.0));
    segno_->setText(QString::fromStdString(t.segno));
    esaminate_->setText(QString::fromStdString(testoConteggio(p.done)));
    const qint64 ms = tempo_.elapsed();
    trascorso_->setText(testoTempo(ms));
    if (t.frazione > 0) stimato_->setText(testoTempo(static_cast<qint64>(ms / t.frazione) - ms));
    // The forecast window shows the same run on its own bar and counters.
    if (ForecastWindow* f = ForecastWindow::di(main_))
        f->mostraAvanzamentoSviluppo(t, trascorso_->text(), stimato_->text());
}

void DevelopmentWindow::concludi(std::shared_ptr<EsitoSviluppo> e) {
    if (worker_.joinable()) worker_.join();
    Sessione& s = main_.sessione();
    // Read before the result is moved into applicaSviluppo() below.
    const bool completato = !e->interrotto;
    try {
        testi_ = applicaSviluppo(s, std::move(*e));
    } catch (const std::exception& ex) {
        // The final count could not be shown: the run is thrown away whole.
        EsitoSviluppo vuoto;
        vuoto.interrotto = true;
        testi_ = applicaSviluppo(s, std::move(vuoto));
        testi_.avvisoTitolo = "Errore:";
        testi_.avvisoRiga1 = "Errore  imprevisto  N° =  7";
        testi_.avvisoRiga3 = ex.what();
    }
    // Both marks drop before the notices and finito(), so whoever receives the signal can start a
    // new run at once.
    inCorso_ = false;
    s.CalcoloInCorso = 0;
    stop_->setEnabled(false);
    // After an interrupted run the bar stays where it stopped.
    if (completato && !testi_.interrotto) bar_->setValue(1000);
    trascorso_->setText(testoTempo(tempo_.elapsed()));
    stimato_->setText("00.00.00.00");
    main_.mostraStato(4, QString::fromStdString(testi_.stato));
    if (ForecastWindow* f = ForecastWindow::di(main_))
        f->mostraColonneFinali(testi_, trascorso_->text());
    auto q = [](const std::string& t) { return QString::fromStdString(t); };
    if (!testi_.notaTitolo.empty())
        Avviso(this, 113, q(testi_.notaTitolo), q(testi_.notaRighe[0]), q(testi_.notaRighe[1]),
               q(testi_.notaRighe[2]), q(testi_.notaRighe[3]));
    if (!testi_.avvisoTitolo.empty())
        Avviso(this, 113, q(testi_.avvisoTitolo), q(testi_.avvisoRiga1), q(testi_.avvisoRiga2),
               q(testi_.avvisoRiga3), q(testi_.avvisoRiga4));
    emit finito(completato && !testi_.interrotto);
}

void installaComandiSviluppo(MainWindow& w) {
    w.sessione().motoriSviluppo.principale = motorePrincipale;
    auto sviluppa = [&w] {
        // The window is found by the object name its constructor sets, so both commands reuse one
        // window, and avvia() refuses a second start during a run.
        auto* d = w.findChild<DevelopmentWindow*>("DevelopmentWindow");
        if (!d) d = new DevelopmentWindow(w, &w);
        d->avvia();
    };
    w.collega(cmd::ElaborazioneSviluppaColonne, sviluppa);
    w.collega(cmd::BarSviluppaLeColonne, sviluppa);
}

}  // namespace klb::gui
