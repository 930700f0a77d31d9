/*
 * Shows the 90 forecast numbers in a grid, turns clicks, drags and keys into changes of the shared
 * Sessione, and refreshes the counters and tables that depend on them. A change made by hand runs
 * through dopoMarcatura(), which tells the other windows, and then through avviaRicalcolo(), which
 * may start a run on a worker thread. Progress and end of such a run come back as queued calls, so
 * that widgets are touched on the UI thread. Signals of MainFrame feed the same counters during a
 * full development.
 */
#include "gui/system/PronosticoWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/working_selection.h"
#include "core/base/cost_text.h"
#include "core/base/twips.h"
#include "core/develop/engine.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/stats/forecast_stats.h"
#include "core/system/column_counters.h"
#include "core/system/forecast.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/system/MidiPanel.h"

namespace klb::gui {

namespace {

const QColor kBloccato = kGialloChiaro;

// Ciclo colour classes of the statistics tables.
void coloraCiclo(GridWidget* g, int row, int col) {
    // Reads the cell's own text, so the text must be set first. Colour and weight are written for
    // every class, which clears the red or orange a refilled cell had before.
    const int cls = classeCiclo(g->text(row, col).toStdString());
    g->setCellForeground(row, col,
                         cls == 2   ? QColor(255, 0, 0)
                         : cls == 1 ? QColor(255, 128, 0)
                                    : QColor());
    g->setCellBold(row, col, cls > 0);
}

}  // namespace

// The order matters: costruisci() creates the widgets, then the recalculation object is made, and
// only then is the forecast drawn and the window connected to the frame's signals and hooks.
PronosticoWindow::PronosticoWindow(MainFrame& main)
    : QWidget(nullptr), main_(main), s_(main.sessione()) {
    setObjectName("Pronostico");
    // Closing must only hide the window; its lifetime is not tied to the close event.
    setAttribute(Qt::WA_DeleteOnClose, false);
    costruisci();
    ricalcolo_ = std::make_unique<RicalcoloImmediato>([this](bool interrotto) {
        // Worker thread: hand the end over to the UI thread. A request made
        // after this loop ended starts another loop, whose results are still
        // to come: this end is then not the end of the calculation.
        const int avviati = ricalcolo_->avviati();
        // The window is the context object, so a call still queued when it is destroyed is
        // dropped.
        QMetaObject::invokeMethod(
            this,
            [this, interrotto, avviati] {
                // Example: run 3 ends and queues this call with avviati 3, but a marking starts
                // run 4 first. The counts now differ, so the lock and CalcoloInCorso stay as they
                // are until run 4 reports its own end.
                if (ricalcolo_->inCorso() || ricalcolo_->avviati() != avviati) return;
                s_.CalcoloInCorso = 0;
                // Unlocks only what avviaRicalcoloImmediato() locked; a lock taken by someone else
                // is left alone.
                if (bloccoImmediato_) {
                    bloccoImmediato_ = false;
                    main_.bloccaInterfaccia(false);
                }
                // The counters keep what the last run ended with.
                ui_.pictCalcolo->hide();
                emit ricalcoloFinito(interrotto);
            },
            Qt::QueuedConnection);
    });
    // Fixed once at creation: the sampling forecast serves only new integral
    // systems without the column-difference option.
    if (s_.impostazioni.CalcoloLibero == 1 && s_.impostazioni.TipoElaborazione != 1)
        previsioneEsclusa_ = s_.sistema.StatoCaricamentoSistema > 0 || s_.sistema.TipoSviluppo != 1;
    aggiornaPronostico();
    // Function keys act on this window's own table even where the menus
    // carry other shortcuts for them; shutdown is seen before the children
    // are asked to close.
    qApp->installEventFilter(this);
    connect(&main_, &MainFrame::bloccoInterfaccia, this, &PronosticoWindow::bloccoSviluppo);
    // dopoMarcatura() raises annunciaMarcatura_ while it notifies the frame. The window has then
    // already redrawn what changed, and a full refresh would also move the current cell back to
    // the first number.
    connect(&main_, &MainFrame::sistemaCambiato, this, [this] {
        if (!annunciaMarcatura_) aggiornaPronostico();
    });
    connect(&main_, &MainFrame::avanzamentoSviluppo, this,
            &PronosticoWindow::mostraAvanzamentoSviluppo);
    connect(&main_, &MainFrame::colonneFinali, this, &PronosticoWindow::mostraColonneFinali);
    // Moves the mouse pointer to the middle of the button, and only while the button is on screen.
    connect(&main_, &MainFrame::puntaSviluppaRichiesto, this, [this] {
        QPushButton* b = ui_.comando(kSviluppa);
        if (b->isVisible()) QCursor::setPos(b->mapToGlobal(b->rect().center()));
    });
    connect(this, &PronosticoWindow::ricalcoloFinito, &main_, &MainFrame::ricalcoloFinito);
    // The frame outlives its children's destructors only in part: the hooks
    // check that this window is still there.
    QPointer<PronosticoWindow> self(this);
    // These hooks are plain functions, not connections, so Qt does not remove them with the
    // window. The QPointer turns null instead, and the first and last then answer false.
    main_.ricalcolo.avvia = [self] { return self && self->avviaRicalcoloImmediato(); };
    main_.ricalcolo.interrompi = [self] {
        if (self) self->interrompiRicalcolo();
    };
    main_.ricalcolo.inCorso = [self] { return self && self->ricalcoloInCorso(); };
    connect(&main_, &MainFrame::capitoloCambiato, this, [this](const QString& nome) {
        setWindowTitle(q(capitoloPronostico(nome.toStdString())));
    });
    setWindowTitle(q(capitoloPronostico(s_.sistema.NomeSistema)));
}

// The worker's end callback uses ricalcolo_ and this window, so the run is asked to stop and then
// waited for before any member goes away.
PronosticoWindow::~PronosticoWindow() {
    qApp->removeEventFilter(this);
    if (ricalcolo_) {
        ricalcolo_->interrompi();
        ricalcolo_->attendi();
    }
}

// Finds the window by the object name given in the constructor, so the two strings must stay
// equal. Returns null when the frame has no such child.
PronosticoWindow* PronosticoWindow::di(const MainFrame& main) {
    return main.findChild<PronosticoWindow*>("Pronostico");
}

void PronosticoWindow::costruisci() {
    // Must come first: everything below connects to widgets created here.
    ui_.setupUi(this);
    ui_.griglia->installEventFilter(this);
    // The position in ui_.comandi is what eseguiComando() switches on, so the array has to follow
    // the order of the command constants.
    for (int i = 0; i < kNumComandi; ++i)
        connect(ui_.comandi[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { eseguiComando(i); });
    connect(ui_.blocca, &QPushButton::clicked, this, [this] { impostaBlocco(!bloccato()); });
    connect(ui_.commSuperStar, &QPushButton::clicked, this, [this] {
        if (main_.apriSuperStar) main_.apriSuperStar();
    });
    connect(ui_.checkSuperStar, &QCheckBox::toggled, this, [this](bool on) {
        // The setting is stored as 2 for on and 1 for off, not as a plain boolean.
        s_.sistema.GiocaSuperStar = on ? 2 : 1;
        ui_.commSuperStar->setVisible(on);
    });
    connect(ui_.frequenza, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton) {
        // Row 0 holds the headings; the numbers fill rows 1 to 90.
        if (r == 0) ordinaFrequenza(c);
    });

    midi_ = new MidiPanel(s_, this);
    midi_->hide();
    // Undoes what mostraMidi(true) did: the menu command becomes available again and the window
    // gives back the panel's height.
    connect(midi_, &MidiPanel::chiusa, this, [this] {
        if (QAction* a = main_.azione(cmd::UtilitaMusicaMidi)) a->setEnabled(true);
        adattaAltezza();
    });
    // The panel connected its own slot to this button first, so its message appears before the
    // help command runs.
    connect(midi_->nonSiSente(), &QPushButton::clicked, this,
            [this] { eseguiComando(kNonSiSente); });
    ui_.pannelli->addWidget(midi_, 1);

    // Grid gestures.
    connect(ui_.griglia, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        // Two separate reasons to refuse: frame1 is off under the user's lock or a development,
        // the grid is off while a loaded system is being reworked.
        if (!ui_.frame1->isEnabled() || !ui_.griglia->isEnabled()) return;
        // After a drag the numbers have already been changed one by one by the hover handler, so
        // the release only closes the gesture. Treating it as a click would change the last cell
        // once more.
        if (trascinamento_ || azioneNumero_ == azione::kSoloConteggio) {
            trascinamento_ = false;
            marca(azione::kFineTrascinamento);
        } else {
            // marca() takes its number from the current cell, so the clicked cell must become
            // current first.
            ui_.griglia->setCurrentCell(r, c);
            marca(b == Qt::RightButton || b == Qt::MiddleButton ? azione::kFissoOAzzera
                                                                : azione::kAlterna);
        }
        azioneNumero_ = 0;
        // avviaRicalcolo() does nothing without this flag and clears it when it goes on.
        ricalcoloRichiesto_ = true;
        avviaRicalcolo();
    });
    connect(ui_.griglia, &GridWidget::cellHovered, this, [this](int r, int c, Qt::MouseButtons b) {
        if (!ui_.griglia->isEnabled()) return;
        // Cleared at each cell and set again only if that cell changes. azioneNumero_ keeps its
        // value meanwhile, so a drag that ends on an unchanged cell is still recognised as a drag
        // on release.
        trascinamento_ = false;
        // Ten numbers to a row, counted from 1: row 3, column 4 is number 35.
        const int n = 10 * r + c + 1;
        if (b != Qt::LeftButton && b != Qt::RightButton) {
            // No button is down but a request is still pending, as when a drag ended without a
            // release reaching the grid: the run starts now.
            if (ricalcoloRichiesto_) avviaRicalcolo();
            azioneNumero_ = 0;
            return;
        }
        EsitoMarcatura e = trascinaNumero(s_, n, b == Qt::LeftButton);
        if (!e.cambiato) return;
        azioneNumero_ = azione::kSoloConteggio;
        trascinamento_ = true;
        // Only noted here; the run waits for the release, so a drag over many cells does not
        // restart it at each one.
        ricalcoloRichiesto_ = true;
        coloraCella(n);
        dopoMarcatura(e.colonneScartate);
    });
    connect(qobject_cast<QMdiArea*>(main_.mdi()), &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* w) {
                // The archive is read again on activation, since another window may have changed
                // it meanwhile. Nothing is read while the table is hidden.
                if (w && w->widget() == this && ui_.fram->isVisible())
                    calcolaStatistichePronostico();
            });

    // Taken after the music panel is hidden, as hidden widgets add nothing to a layout's size
    // hint.
    setMinimumSize(sizeHint());
}

void PronosticoWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    ui_.labConcorso->setText(QString::number(s_.impostazioni.NumeroConcorso));
}

// Expects n from 1 to 90. The state array is indexed by the number itself, while the grid counts
// from 0: number 90 is element 90 but cell (8, 9). A state other than 1 and 2 gives back the
// default colours.
void PronosticoWindow::coloraCella(int n) {
    const int r = (n - 1) / 10, c = (n - 1) % 10;
    const int st = s_.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)];
    ui_.griglia->setCellBackground(r, c, st == 2 ? kGiallo : st == 1 ? kRosso : QColor());
    ui_.griglia->setCellForeground(r, c, st == 1 ? QColor(Qt::white) : QColor());
}

// Redraws everything from the session, for a system that was loaded or changed elsewhere. A single
// marking takes the shorter way of coloraCella() and dopoMarcatura().
void PronosticoWindow::aggiornaPronostico() {
    ui_.griglia->setFilling(true);
    for (int n = 1; n <= 90; ++n) coloraCella(n);
    ui_.griglia->setFilling(false);
    ui_.griglia->setCurrentCell(0, 0);
    contaNumeriPronostico();
    // A reference, so the counters below show the values as they stand after the call to
    // aggiornaColonneFinali().
    const SistemaCorrente& sys = s_.sistema;
    // The columns of the last load or development (`aggiornaColonneFinali``).
    const ContatoriColonne c = aggiornaColonneFinali(s_);
    ui_.contatore(kSu)->setText(q(c.su));
    ui_.contatore(kGaranzia)->setText(q(c.garanzia));
    ui_.contatore(kCondizionate)->setText(q(testoNumero(sys.ColonneTrovate)));
    ui_.contatore(kRidotte)->setText(q(testoNumero(sys.ColonneFinali)));
    ui_.contatore(kEliminate)->setText(q(c.eliminate));
    // Without final columns the counter shows 0, whatever ColonneRappresentate holds.
    ui_.contatore(kRappresentate)
        ->setText(sys.ColonneFinali > 0 ? q(testoNumero(sys.ColonneRappresentate)) : "0");
    ui_.contatore(kFattoreRiduzione)->setText(q(c.fattore));
    main_.mostraStato(4, q(c.stato));
    // Must follow contaNumeriPronostico(), which has just written the cost of the forecast into
    // this same counter; the cost of the kept columns replaces it.
    if (c.costoColonneTenute) ui_.contatore(kCosto)->setText(q(c.costo));
    {
        QPalette pal = ui_.contatore(kRidotte)->palette();
        pal.setColor(QPalette::Window, c.ridottoColorato ? kCianoChiaro : kRosa);
        ui_.contatore(kRidotte)->setPalette(pal);
    }
    {
        // Without the blocker, setChecked() would fire the toggled handler and write the setting
        // back into the system. That handler also shows the button, so its visibility is set by
        // hand here.
        const QSignalBlocker b(ui_.checkSuperStar);
        ui_.checkSuperStar->setChecked(sys.GiocaSuperStar == 2);
        ui_.commSuperStar->setVisible(sys.GiocaSuperStar == 2);
    }
    // Brings every value other than 2 to the 1 that the check box handler writes for off.
    if (sys.GiocaSuperStar != 2) s_.sistema.GiocaSuperStar = 1;
    // Foreign slips have no SuperStar game.
    ui_.checkSuperStar->setVisible(s_.impostazioni.SchedinaEstera == 0);
    ui_.labConcorso->setText(QString::number(s_.impostazioni.NumeroConcorso));
    mostraRielaborazione();
    if (ui_.fram->isVisible()) calcolaStatistichePronostico();
}

void PronosticoWindow::mostraAvanzamentoSviluppo(const TestiAvanzamento& t,
                                                 const QString& trascorso, const QString& stimato) {
    // Reports not meant for drawing are skipped whole, so bar, counters and times stay in step.
    if (!t.disegna) return;
    ui_.pictCalcolo->show();
    // The bar counts in thousandths: a fraction of 0.25 sets 250.
    ui_.pictCalcolo->setValue(static_cast<int>(t.frazione * 1000.0));
    ui_.contatore(kCondizionate)->setText(q(t.condizionate));
    ui_.contatore(kRidotte)->setText(q(t.ridotte));
    ui_.contatore(kEliminate)->setText(q(t.eliminate));
    ui_.tempoStimato->setText(stimato);
    ui_.tempoTrascorso->setText(trascorso);
}

void PronosticoWindow::mostraColonneFinali(const TestiFinali& t, const QString& trascorso) {
    // The run is over: its bar goes, the counters keep its result.
    ui_.pictCalcolo->hide();
    ui_.pictCalcolo->setValue(0);
    ui_.contatore(kCondizionate)->setText(q(t.condizionate));
    ui_.contatore(kRidotte)->setText(q(t.ridotte));
    ui_.contatore(kEliminate)->setText(q(t.eliminate));
    ui_.contatore(kCosto)->setText(q(t.costo));
    // An empty text means there is no new value, and the counter keeps the old one.
    if (!t.rappresentate.empty()) ui_.contatore(kRappresentate)->setText(q(t.rappresentate));
    if (!t.fattore.empty()) ui_.contatore(kFattoreRiduzione)->setText(q(t.fattore));
    ui_.tempoTrascorso->setText(trascorso);
}

void PronosticoWindow::contaNumeriPronostico() {
    // The namespace is needed: the member function of the same name would otherwise hide the free
    // one.
    const ContatoriPronostico c = klb::contaNumeriPronostico(s_);
    ui_.contatore(kInGioco)->setText(q(c.inGioco));
    ui_.contatore(kCapogiochi)->setText(q(c.capogiochi));
    ui_.contatore(kIntegrali)->setText(q(c.integrali));
    ui_.contatore(kCosto)->setText(q(c.costo));
}

// Applies one action code to the number under the current cell, or to 0 when there is no current
// cell. When cambiaStatoNumero() reports the action as skipped, nothing is redrawn and nobody is
// notified.
void PronosticoWindow::marca(int codice) {
    const int r = ui_.griglia->currentRow(), c = ui_.griglia->currentColumn();
    const int n = (r >= 0 && c >= 0) ? 10 * r + c + 1 : 0;
    const EsitoMarcatura e = cambiaStatoNumero(s_, codice, n);
    if (e.saltata) return;
    ui_.comando(kSviluppa)->setDefault(true);
    // An action can come without a number, and coloraCella() must not be given 0.
    if (n >= 1 && n <= 90) coloraCella(n);
    dopoMarcatura(e.colonneScartate);
    // Keeps the keyboard on the grid, so the next key marks the next number.
    ui_.griglia->setFocus();
}

// Common end of every change to the forecast: a click, a drag step, a key or the two buttons that
// set all numbers. Callers repaint the cells themselves; counters, statistics and the other
// windows are handled here.
void PronosticoWindow::dopoMarcatura(bool colonneScartate) {
    if (colonneScartate) {
        // The columns belonged to the forecast as it was before, so their counters go back to 0
        // together with the status text.
        for (ContatorePronostico i : {kRidotte, kCondizionate, kEliminate})
            ui_.contatore(i)->setText("0");
        main_.mostraStato(4, "Colonne finali = 0");
    }
    contaNumeriPronostico();
    if (ui_.fram->isVisible()) calcolaStatistichePronostico();
    // Every window that shows the system follows the new forecast.
    const QScopedValueRollback annuncio(annunciaMarcatura_, true);
    // The flag is up only during this call, and the rollback lowers it even if a listener throws.
    main_.notificaSistema();
}

void PronosticoWindow::avviaRicalcolo() {
    // Returns with the request still set, so it stays pending if the processing type later becomes
    // 1.
    if (previsioneEsclusa_ && s_.impostazioni.TipoElaborazione != 1) return;
    if (!ricalcoloRichiesto_) return;
    // Cleared before starting, so one request gives at most one run.
    ricalcoloRichiesto_ = false;
    if (s_.impostazioni.CalcoloLibero != 1) {
        ricalcolo_->interrompi();  // with the option off a change only stops a run
        return;
    }
    avviaRicalcoloImmediato();
}

// Returns false without touching session, clock or counters when there is no engine or the engine
// gives no job. From there on the steps are ordered so that all state is ready before the worker
// starts.
bool PronosticoWindow::avviaRicalcoloImmediato() {
    if (!motore_) return false;
    // A running job is cancelled and restarted on this fresh snapshot.
    RicalcoloImmediato::Lavoro job = motore_(s_);
    if (!job) return false;
    // Goes back to 0 in the end callback, once the last run started has finished.
    s_.CalcoloInCorso = 1;
    orologio_.avvia();
    ui_.contatore(kEliminate)->setText("0");
    // A real development locks the menus and commands until the loop ends;
    // the grid stays free, so that a marking restarts the run.
    if (s_.impostazioni.TipoElaborazione == 1 && !main_.interfacciaBloccata()) {
        // Set before the lock, because bloccoSviluppo() reads it while the lock is being announced
        // and then leaves the grid frame enabled. On a restart the interface is already locked and
        // this block is skipped.
        bloccoImmediato_ = true;
        main_.bloccaInterfaccia(true);
    }
    ricalcolo_->richiedi(std::move(job));
    return true;
}

// The returned sink may be called from the worker. It copies the report into a queued call, so
// texts and clock are handled on the UI thread, and the window is checked again when that call
// runs.
ProgressSink PronosticoWindow::sinkProgresso() {
    QPointer<PronosticoWindow> self(this);
    return [self](const ProgressReport& r) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, r] {
                if (!self) return;
                const TestiAvanzamento t = testiAvanzamento(r);
                const TestiTempo tt = testiTempo(self->orologio_, t.frazione);
                self->mostraAvanzamentoSviluppo(t, q(tt.trascorso), q(tt.stimato));
                emit self->main_.avanzamentoRicalcolo(r);
            },
            Qt::QueuedConnection);
    };
}

QString PronosticoWindow::tempoTrascorso() const { return q(testoDurata(orologio_.trascorsi())); }

bool PronosticoWindow::bloccato() const { return s_.pronostico.Bloccato; }

// The session holds the lock; button text, colour and enabled states only follow it.
void PronosticoWindow::impostaBlocco(bool on) {
    s_.pronostico.Bloccato = on;
    ui_.blocca->setText(on ? "Sblocca" : "Blocca");
    QPalette pal = ui_.blocca->palette();
    // Unlocking takes the colour from the window's palette, since the button's own still holds the
    // locked one.
    pal.setColor(QPalette::Button, on ? kBloccato : palette().color(QPalette::Button));
    ui_.blocca->setPalette(pal);
    ui_.frame1->setEnabled(!on);
    // The same condition as in mostraRielaborazione(), so whichever of the two runs last, these
    // buttons end up right.
    const bool tutti = !on && s_.sistema.StatoCaricamentoSistema == 0;
    ui_.comando(kTuttiInGioco)->setEnabled(tutti);
    ui_.comando(kCancellaTutti)->setEnabled(tutti);
}

void PronosticoWindow::bloccoSviluppo(bool on) {
    if (on) {
        ui_.contatore(kEliminate)->setText("0");
        // With an immediate run the frame stays usable, so a new marking can cancel the run and
        // start another.
        if (!bloccoImmediato_) ui_.frame1->setEnabled(false);
        for (ComandoPronostico i :
             {kSviluppa, kRidottoPersonale, kApri, kImpostaSistema, kRidottiImmediati, kCruciverba})
            ui_.comando(i)->setEnabled(false);
        ui_.comando(kPronosticoStatistico)->hide();
        ui_.comando(kCadenze)->hide();
        // The stop button is shown only during a run, while the two commands above are hidden.
        ui_.comando(kInterrompi)->show();
        return;
    }
    for (ComandoPronostico i :
         {kSviluppa, kApri, kImpostaSistema, kRidottoPersonale, kRidottiImmediati, kCruciverba})
        ui_.comando(i)->setEnabled(true);
    ui_.comando(kPronosticoStatistico)->show();
    ui_.comando(kCadenze)->show();
    ui_.comando(kInterrompi)->hide();
    // The end of a run must not open a forecast that the user has locked or that belongs to a
    // loaded system.
    if (!bloccato() && s_.sistema.StatoCaricamentoSistema == 0) ui_.frame1->setEnabled(true);
}

void PronosticoWindow::impostaRielaborazione(bool on) {
    s_.sistema.StatoCaricamentoSistema = on ? 1 : 0;
    mostraRielaborazione();
}

// Any state other than 0 counts as reworking: the grid is closed, and the frame's title says why.
void PronosticoWindow::mostraRielaborazione() {
    const bool on = s_.sistema.StatoCaricamentoSistema != 0;
    ui_.frame1->setTitle(on ? "Nella Rielaborazione non è possibile modificare il pronostico:"
                            : "Pronostico:");
    ui_.griglia->setEnabled(!on);
    ui_.labRicalcolo->setVisible(on);
    ui_.comando(kTuttiInGioco)->setEnabled(!on && !bloccato());
    ui_.comando(kCancellaTutti)->setEnabled(!on && !bloccato());
}

void PronosticoWindow::apriCruciverbaSolo() {
    // Inert while the menu command is (a run holds the interface).
    if (QAction* a = main_.azione(QString::fromLatin1(cmd::ElaborazioneCruciverba));
        a && a->isEnabled() && main_.apriCruciverbaSolo)
        main_.apriCruciverbaSolo();
}

void PronosticoWindow::attiva(const char* key) {
    if (QAction* a = main_.azione(QString::fromLatin1(key))) a->trigger();  // inert while disabled
}

// Carries out one command, whether it comes from a button or from a function key. Some act here,
// some trigger the menu action through attiva(), and some call a hook that does nothing if it was
// never set.
void PronosticoWindow::eseguiComando(int i) {
    switch (i) {
        case kSviluppa: {  // develop
            // Fewer than six numbers in play: the command ends silently.
            if (s_.sistema.numeriInGioco() < 6) return;
            if (previsioneEsclusa_ ||
                (s_.impostazioni.TipoElaborazione == 1 && s_.impostazioni.CalcoloLibero == 1)) {
                // With processing type 1 and CalcoloLibero 1 the button starts the same immediate
                // run that a marking does, instead of the menu command.
                ricalcoloRichiesto_ = true;
                avviaRicalcolo();
                return;
            }
            attiva(cmd::ElaborazioneSviluppaColonne);
            return;
        }
        case kRidottoPersonale:
            if (inserisciRidottoPersonale) inserisciRidottoPersonale();
            return;
        case kInterrompi:
            // Both are stopped, since the button serves the immediate run of this window as well
            // as a development driven by the frame.
            ricalcolo_->interrompi();
            main_.richiediInterruzione();
            return;
        case kApri: {
            // A true answer ends the command here, before the open dialog is reached.
            if (main_.salvareIlFile()) return;
            // A refused open leaves the system that was open as it was.
            if (!apriGestioneSistemi || !apriGestioneSistemi()) return;
            const auto g = s_.sistema.GaranziaSistema;
            ui_.contatore(kGaranzia)->setText(q(testoGaranziaAperta(g)));
            main_.mostraStato(1, "Previsione Colonne = 0");
            return;
        }
        case kImpostaSistema:
            attiva(cmd::ElaborazioneImpostaSistema);
            return;
        case kRidottiImmediati:
            attiva(cmd::RicevitoriaRidottiImmediati);
            return;
        case kStatistichePronostico:
            ui_.comando(kRicerca)->hide();
            if (ui_.fram->isVisible()) {
                ui_.fram->hide();
            } else {
                // Computed before the panel is shown: while hidden it is not kept up to date, so
                // its rows may belong to an older forecast.
                calcolaStatistichePronostico();
                ui_.framFrequenza->hide();
                ui_.fram->show();
            }
            adattaAltezza();
            return;
        case kCruciverba:  // the crossword window alone
            apriCruciverbaSolo();
            return;
        case kPronosticoStatistico:
            attiva(cmd::ElaborazionePronosticoStatistico);
            if (ui_.fram->isVisible()) calcolaStatistichePronostico();
            return;
        case kSequele:
            attiva(cmd::ElaborazioneCondizioniSulSistema);
            return;
        case kStatisticheArchivio:
            if (ui_.framFrequenza->isVisible()) {
                ui_.comando(kRicerca)->hide();
                ui_.framFrequenza->hide();
            } else {
                ui_.comando(kRicerca)->show();
                // The two statistics panels share the space, so showing one hides the other.
                ui_.fram->hide();
                ui_.framFrequenza->show();
                mostraFrequenzaNumeri();
            }
            adattaAltezza();
            return;
        case kMusicaMidi:
            mostraMidi(true);
            return;
        case kCadenze:
            if (main_.apriCadenze) main_.apriCadenze();
            return;
        case kTuttiInGioco:
        case kCancellaTutti: {
            // Checked again here, so the rule holds even if the call does not come from the
            // disabled buttons.
            if (bloccato() || s_.sistema.StatoCaricamentoSistema != 0) return;
            const EsitoMarcatura e = segnaTutti(s_, i == kTuttiInGioco ? 1 : 0);
            for (int n = 1; n <= 90; ++n) coloraCella(n);
            // One call after all 90 cells, so the other windows are told once rather than 90
            // times.
            dopoMarcatura(e.colonneScartate);
            ricalcoloRichiesto_ = true;
            avviaRicalcolo();
            return;
        }
        case kNonSiSente:
            attiva(cmd::HelpHelp);
            return;
        case kRicerca:
            attiva(cmd::ArchivioImpostazioniRicerca);
            // The selection may have changed in the command just run, so the table is read again.
            mostraFrequenzaNumeri();
            return;
        default:
            return;
    }
}

void PronosticoWindow::mostraMidi(bool on) {
    // A minimised window would not show the panel, so it is restored first.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->isMinimized())
        sub->showNormal();
    midi_->setVisible(on);
    // The menu command is off while the panel is open; the panel's chiusa signal turns it on
    // again.
    if (QAction* a = main_.azione(cmd::UtilitaMusicaMidi)) a->setEnabled(!on);
    adattaAltezza();
}

void PronosticoWindow::adattaAltezza() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->adjustSize();
        // With all three optional panels hidden the window shrinks back, taking the larger of the
        // two hints in each direction: 300x200 against 280x240 gives 300x240.
        if (!ui_.fram->isVisible() && !ui_.framFrequenza->isVisible() && !midi_->isVisible())
            sub->resize(sub->minimumSizeHint().expandedTo(sub->sizeHint()));
        // A panel shown ("Musica Midi" on a laptop's screen) takes no more
        // than the main window's area (`seguiArea`): its list gives up the
        // height, its buttons stay above the status bar.
        entroLArea(this);
    } else {
        // Not inside an MDI subwindow: the widget itself is resized.
        adjustSize();
    }
}

void PronosticoWindow::calcolaStatistichePronostico() {
    // A missing archive leaves the rows as they were; a damaged line is not
    // counted. No message: the rows follow every change of the forecast.
    auto draws = leggiArchivioLavoro(s_.dati);
    if (!draws) return;
    const auto t = statistichePronostico(*draws, s_.sistema.StatoNumeriPronostico);
    // Results 0 to 6 go to rows 1 to 7, below the headings. Column 0 is left as it is.
    for (int k = 0; k <= 6; ++k) {
        const StatisticaUscite& v = t[static_cast<std::size_t>(k)];
        ui_.statistiche->setText(k + 1, 1, q(testoNumero(v.Usciti)));
        ui_.statistiche->setText(k + 1, 2, q(testoDueDecimali(v.Frequenza)));
        ui_.statistiche->setText(k + 1, 3, q(testoNumero(v.Ritardo)));
        ui_.statistiche->setText(k + 1, 4, q(testoNumero(v.RitMax)));
        ui_.statistiche->setText(k + 1, 5, q(testoCiclo(v.Ciclo, kLarghezzaCicloPronostico)));
        coloraCiclo(ui_.statistiche, k + 1, 5);
    }
}

void PronosticoWindow::mostraFrequenzaNumeri() {
    std::string errore;
    EsitoSelezione esito = EsitoSelezione::Letta;
    auto draws = leggiArchivioLavoro(s_.dati, &errore, &esito);
    // What the statistics windows say of the selection, the hint included.
    errore = avvisoSelezione(s_.dati, draws ? draws->size() : 0, s_.archivio.erroreArchivio, errore,
                             esito);
    // Captures errore by reference, so it shows the text as it stands when called: the reason for
    // stopping, or a notice after the table has been filled.
    auto avvisa = [this, &errore] {
        // Two lines, what is wrong and then what to do, so the box stays
        // inside a narrow screen.
        QString testo = q(errore);
        // Only the first ": " is broken, so later ones stay in the second line.
        if (const qsizetype i = testo.indexOf(": "); i >= 0) testo.replace(i, 2, ":\n");
        Avviso(this, StileAvviso::Ok, "Frequenza Numeri:", {}, testo);
    };
    if (!draws) {
        avvisa();
        return;
    }
    // Set only after the draws were read: the early return above must not leave the grid in
    // filling mode.
    ui_.frequenza->setFilling(true);
    const auto t = frequenzaNumeri(*draws);
    for (int n = 1; n <= 90; ++n) {
        const StatisticaUscite& v = t[static_cast<std::size_t>(n)];
        ui_.frequenza->setText(n, 0, QString::number(n));
        ui_.frequenza->setText(n, 1, q(testoNumero(v.Usciti)));
        ui_.frequenza->setText(n, 2, q(testoDueDecimali(v.Frequenza)));
        ui_.frequenza->setText(n, 3, q(testoNumero(v.Ritardo)));
        ui_.frequenza->setText(n, 4, q(testoNumero(v.RitMax)));
        ui_.frequenza->setText(n, 5, q(testoCiclo(v.Ciclo, kLarghezzaCicloPronostico)));
        coloraCiclo(ui_.frequenza, n, 5);
    }
    // The rows are back in number order, so every column starts its sorting afresh.
    ordineFrequenza_.fill(false);
    ui_.frequenza->setFilling(false);
    // The draws counted are shown; the lines left out are named.
    if (!errore.empty()) avvisa();
}

// Each column remembers its own direction. After a fill, the first click on a heading passes true
// to sortNumeric(), the second false, and clicks on other columns do not disturb this.
void PronosticoWindow::ordinaFrequenza(int col) {
    if (col < 0 || col >= 6) return;
    bool& asc = ordineFrequenza_[static_cast<std::size_t>(col)];
    ui_.frequenza->sortNumeric(col, !asc);
    asc = !asc;
}

// Called on key release by eventFilter(). Keys that stand for a button first check that it is
// enabled, because eseguiComando() does not look at the button's state.
void PronosticoWindow::tastoFunzione(int key) {
    switch (key) {
        case Qt::Key_F2:
            // Closing is put off until the key event has been dealt with, so the window is not
            // closed from inside its own event filter.
            QTimer::singleShot(0, &main_, [m = &main_] { m->close(); });
            break;
        case Qt::Key_F3:
            if (ui_.comando(kApri)->isEnabled()) eseguiComando(kApri);
            break;
        case Qt::Key_F4:
            if (ui_.comando(kRidottiImmediati)->isEnabled()) eseguiComando(kRidottiImmediati);
            break;
        case Qt::Key_F5:
            if (ui_.comando(kSviluppa)->isEnabled()) eseguiComando(kSviluppa);
            break;
        case Qt::Key_F6:
            // The columns window; unlike the menu, no column forecast after it.
            if (main_.apriColonneSulVideo) {
                if (QAction* a = main_.azione(cmd::AnalizzaColonneSulVideo); a && a->isEnabled())
                    main_.apriColonneSulVideo();
            } else {
                attiva(cmd::AnalizzaColonneSulVideo);
            }
            break;
        case Qt::Key_F7:
            attiva(cmd::AnalizzaSpoglio);
            break;
        case Qt::Key_F8:
            // The window has the focus from the start: its F8 tells, as the
            // main window's, why the command is off.
            if (QAction* a = main_.azione(QString::fromLatin1(cmd::StampaSchedine));
                a && !a->isEnabled() && main_.stampaSchedineSpenta)
                main_.stampaSchedineSpenta();
            else
                attiva(cmd::StampaSchedine);
            break;
        case Qt::Key_F9:
            attiva(cmd::ArchivioAggiornamento);
            break;
        case Qt::Key_F10:
            attiva(cmd::CondizioniLivello);
            break;
        case Qt::Key_F11:
            attiva(cmd::ElaborazioneCondizioniUno);
            break;
        case Qt::Key_F12:
            apriCruciverbaSolo();
            break;
        default:
            break;
    }
}

// Being installed on the application too, this sees the events of every object, so each branch
// first makes sure the event belongs here. Function keys are claimed in two steps: accepting
// ShortcutOverride keeps the menu shortcut from firing, and the command runs on the release.
bool PronosticoWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        // The cast fails for objects that are not widgets, such as the native window that key
        // events reach first. isAncestorOf() stops at window borders, so dialogs opened from here
        // keep their own keys.
        const bool mine = w && (w == this || isAncestorOf(w));
        if (mine && k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F12 &&
            k->modifiers() == Qt::NoModifier) {
            e->accept();  // the window's own table wins over the menu shortcuts
            // Releases made by auto-repeat are swallowed without acting, so a key held down runs
            // its command once.
            if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat()) tastoFunzione(k->key());
            return e->type() == QEvent::KeyRelease;
        }
    }
    if (o == ui_.griglia && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Function keys are left to the branch above, which acts when they are released.
        if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35) return false;
        const QString t = testoBattuto(k);
        if (t.isEmpty()) return false;  // arrows, Tab and Shift+Tab move as usual
        // Typed keys are consumed without effect while the grid is closed, so the current cell
        // does not move either.
        if (!ui_.griglia->isEnabled()) return true;
        const char32_t ch = t.toUcs4().value(0);
        const int code = azioneDaTasto(ch);
        // A negative code means the key has no marking action; the cursor still moves on below.
        if (code >= 0) marca(code);
        int r = ui_.griglia->currentRow(), c = ui_.griglia->currentColumn();
        // The position is read after marca() and turned into a number, with 0 for no current cell.
        // The next number is turned back into a cell: 36 becomes row 3, column 5.
        const int n = numeroSeguente(r >= 0 && c >= 0 ? 10 * r + c + 1 : 0);
        ui_.griglia->setCurrentCell((n - 1) / 10, (n - 1) % 10);
        ricalcoloRichiesto_ = true;
        avviaRicalcolo();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void PronosticoWindow::closeEvent(QCloseEvent* e) {
    // The forecast window lives as long as the program: it closes only as
    // the main window closes its children, once whatever it asked on the
    // way (a system to save) let the program close.
    if (!main_.chiusuraInCorso()) {
        e->ignore();
        return;
    }
    // The position saved is that of the MDI subwindow, which is the frame the user moves.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        salvaPosizione(sub, s_.impostazioni, 5);
    if (QAction* a = main_.azione(cmd::UtilitaMusicaMidi)) a->setEnabled(true);
    midi_->ferma();
    // Only asks the run to stop; the destructor is what waits for it.
    ricalcolo_->interrompi();
    e->accept();
}

}  // namespace klb::gui
