/*
 * Computes the figures of combinations built on a head number, or saves all combinations of a size
 * to a file, with one JobRunner serving both kinds of run. calcola is the common entry: the Ambata
 * tab is worked out at once on the UI thread, the other tabs in a job that fills a shared
 * Risultato. The job's end arrives in fineCombinazioni, which shows the rows, reports the save or
 * starts again. salvataggio_ tells which kind of run is going, and riavvia_ asks for a new run
 * once a stopped one has ended.
 */
#include "gui/stats/AnalisiCombinazioni2Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/session/session.h"
#include "core/stats/archive_figures.h"
#include "core/system/forecast.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/JobRunner.h"
#include "gui/common/LargeGrid.h"
#include "gui/common/MainFrame.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/stats/StatsWindow.h"

namespace klb::gui {

namespace {

// Six cells per row, the label and five figures, matching the six sort buttons and the six entries
// of verso_.
std::vector<std::string> celle(const std::string& prima, const StatisticaUscite& f) {
    const auto t = testiFigure(f);
    return {prima, t[0], t[1], t[2], t[3], t[4]};
}
}  // namespace

AnalisiCombinazioni2Window::AnalisiCombinazioni2Window(MainFrame& w)
    : QWidget(nullptr), w_(w), s_(w.sessione()) {
    setObjectName("StatAnalisi2");
    setWindowTitle("Analisi sulle Combinazioni  2:");
    job_ = new JobRunner(s_, this);
    connect(job_, &JobRunner::finito, this, &AnalisiCombinazioni2Window::fineCombinazioni);
    connect(job_, &JobRunner::progresso, this,
            [this](double, qint64 fatti, qint64 accettati, const QString&) {
                ui_.label3->setText(QString::number(fatti).rightJustified(2, '0'));
                ui_.label1->setText(QString::number(accettati));
                // Replaces the busy bar set by statoCorsa with a real one as soon as a count
                // arrives. The count is padded to two digits: 7 shows as "07".
                ui_.barra->setRange(0, 90);
                ui_.barra->setValue(static_cast<int>(fatti));
            });

    ui_.setupUi(this);
    // As wide as the window always was, unless a large font needs more.
    setFixedWidth(std::max(twipsToPixels(11730), minimumSizeHint().width()));
    for (int i = 0; i < 6; ++i)
        connect(ui_.aggElim[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { ordina(i); });
    ui_.quadrante->installEventFilter(this);
    connect(ui_.quadrante, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        // The board has nine rows of ten: row 3, column 6 is 3*10 + 6 + 1 = 37.
        if (r >= 0 && c >= 0) scegliCapo(r * 10 + c + 1);
    });
    connect(ui_.salvaTxt, &QPushButton::clicked, this, [this] {
        const QString f = scegliFile(this, ModoFile::Salva, "Salva ", q(s_.sistema.NomeSistema),
                                     {filtroTesto()}, cartellaProgramma(s_.dati));
        if (!f.isEmpty()) salvaTutte(f);
    });
    connect(ui_.com, &QToolButton::clicked, this, [this] {
        RicercaWindow r(s_, false, this);
        r.exec();
        // The search window may have changed the working selection, so the tab is computed again
        // however it was closed.
        calcola();
    });
    connect(ui_.calcSviluppo, &QToolButton::clicked, this, &AnalisiCombinazioni2Window::ferma);
    connect(ui_.chiudi, &QPushButton::clicked, this, &QWidget::close);

    connect(ui_.schede, &QTabBar::currentChanged, this, [this](int i) { scegliScheda(i + 1); });
    calcola();  // the Ambata table at once
}

AnalisiCombinazioni2Window::~AnalisiCombinazioni2Window() {
    // The job must have ended before the members go, since its signals are handled by code that
    // uses ui_ and risultato_.
    if (job_) job_->interrompiEAttendi();
}

void AnalisiCombinazioni2Window::posiziona() {
    // When the window sits in a parent frame, the frame's place is restored; closeEvent picks the
    // widget the same way, so the place saved and the place restored belong to the same one.
    QWidget* f = parentWidget() ? parentWidget() : this;
    ripristinaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
}

void AnalisiCombinazioni2Window::closeEvent(QCloseEvent* e) {
    // A run is stopped before the window goes (its rows would have no table).
    if (job_->inCorso()) job_->interrompiEAttendi();
    const QWidget* f = parentWidget() ? parentWidget() : this;
    salvaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
    e->accept();
}

bool AnalisiCombinazioni2Window::inCorso() const { return job_->inCorso(); }
void AnalisiCombinazioni2Window::attendi() { attendiLavoro(*job_); }

void AnalisiCombinazioni2Window::ferma() { job_->interrompi(); }

bool AnalisiCombinazioni2Window::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.quadrante && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Any printable key picks the current cell and is consumed here; other keys, such as the
        // arrows, go on to the grid.
        if (const QChar ch = tastoBattuto(k); !ch.isNull() && ch.isPrint()) {
            scegliCapo(ui_.quadrante->currentRow() * 10 + ui_.quadrante->currentColumn() + 1);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void AnalisiCombinazioni2Window::scegliCapo(int n) {
    // During a save the head number stays as it is, since the save does not use it and calcola
    // would not start a run.
    if (n < 1 || n > 90 || salvataggio_) return;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) ui_.quadrante->setCellBackground(r, c, QColor());
    capo_ = n;
    // The reverse of the board's formula: 37 gives row 3, column 6, and 90 gives row 8, column 9.
    ui_.quadrante->setCurrentCell((n - 1) / 10, (n - 1) % 10);
    ui_.quadrante->setCellBackground((n - 1) / 10, (n - 1) % 10, QColor(255, 0, 0));
    calcola();
}

void AnalisiCombinazioni2Window::scegliScheda(int tipo) {
    if (tipo < 1 || tipo > 5) return;
    tipo_ = tipo;
    if (ui_.schede->currentIndex() != tipo - 1) {
        // Without the blocker, currentChanged would call this method again and the tab would be
        // computed twice. After a click the index already agrees and this is skipped.
        const QSignalBlocker b(ui_.schede);
        ui_.schede->setCurrentIndex(tipo - 1);
    }
    calcola();
}

void AnalisiCombinazioni2Window::calcola() {
    if (job_->inCorso()) {
        // A new head number or tab restarts the run; a save run goes on.
        if (!salvataggio_) {
            // The new run cannot start here, as the old one is still ending: fineCombinazioni sees
            // the flag and calls calcola. Several changes in the meantime thus end in one run with
            // the latest capo_ and tipo_.
            riavvia_ = true;
            job_->interrompi();
        }
        return;
    }
    if (tipo_ == 1)
        calcolaAmbata();
    else
        avviaCombinazioni();
}

void AnalisiCombinazioni2Window::mostraRighe(std::vector<std::vector<std::string>> righe,
                                             std::vector<int> livelli) {
    ui_.risultati->modello()->setRighe(std::move(righe), std::move(livelli), 5);
}

void AnalisiCombinazioni2Window::calcolaAmbata() {
    // The rows come in number order, so the remembered sort is forgotten, and a later combination
    // tab starts from the first column too.
    verso_.fill(0);
    ultimaColonna_ = 0;
    const SelezioneLetta sel = leggiSelezione(s_);
    ui_.problema->setText(sel.problema);
    ui_.problema->setVisible(!sel.problema.isEmpty());
    std::vector<std::vector<std::string>> righe;
    std::vector<int> livelli;
    if (!sel.mancante) {
        const auto f = frequenza90(sel.estrazioni);
        for (int n = 1; n <= 90; ++n) {
            // f is indexed by the number itself, from 1 to 90. Each row gets one entry in livelli,
            // and the two lists must stay in step.
            righe.push_back(celle(" " + std::to_string(n), f[static_cast<std::size_t>(n)]));
            livelli.push_back(livelloCiclo(f[static_cast<std::size_t>(n)].Ciclo));
        }
    }
    mostraRighe(std::move(righe), std::move(livelli));
    ui_.label1->setText(QString::number(ui_.risultati->modello()->rowCount()));
    ui_.barra->setRange(0, 91);
    ui_.barra->setValue(91);
}

// Calls must come in pairs: each true pushes an override cursor that only the matching false takes
// off. fineCombinazioni makes the closing call for both kinds of run.
void AnalisiCombinazioni2Window::statoCorsa(bool on, bool salvataggio) {
    for (QPushButton* b : ui_.aggElim) b->setEnabled(!on);
    ui_.frame2->setEnabled(!on);
    ui_.schede->setEnabled(!on);
    ui_.attesa->setVisible(on);
    ui_.calcSviluppo->setVisible(on);
    ui_.com->setVisible(!on);
    ui_.label1->setStyleSheet(on ? "color: rgb(255,0,0)" : "");
    // During a save only the stop, the close and the help act.
    ui_.frame1->setEnabled(!(on && salvataggio));
    ui_.risultati->setEnabled(!(on && salvataggio));
    if (on) {
        // A range of 0 to 0 makes QProgressBar show a busy bar, as the length of the run is not
        // known yet.
        ui_.barra->setRange(0, 0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        ui_.barra->setRange(0, 91);
        ui_.barra->setValue(91);
        QApplication::restoreOverrideCursor();
    }
}

void AnalisiCombinazioni2Window::avviaCombinazioni() {
    // 0 means no head number has been picked. The old rows are cleared as well, since they belong
    // to another tab.
    if (capo_ == 0) {
        ui_.risultati->modello()->svuota();
        Avviso(this, StileAvviso::Ok, "", "Inserire un CapoGioco..",
               "Selezionare un numero nel quadrante accanto");
        return;
    }
    SelezioneLetta sel = leggiSelezione(s_);
    ui_.problema->setText(sel.problema);
    ui_.problema->setVisible(!sel.problema.isEmpty());
    ui_.risultati->modello()->svuota();
    // The job holds its own reference to the result and touches no widget; the window reads the
    // rows only after the run has ended.
    auto ris = std::make_shared<Risultato>();
    risultato_ = ris;
    salvataggio_ = false;
    statoCorsa(true, false);
    // Draws, head number and size are captured by value, so the run does not see later changes to
    // capo_ or tipo_. The tab number is also the size: 2 for Ambo up to 5 for Cinquina, where a
    // head number has 2441626 possible combinations with four of the other 89.
    job_->avvia([ris, estrazioni = std::move(sel.estrazioni), capo = capo_, k = tipo_](
                    const ProgressSink&, std::stop_token stop) {
        const IndiceEstrazioni idx = indicizzaEstrazioni(estrazioni, capo);
        const auto righe = combinazioniCapo(idx, capo, k, stop);
        ris->righe.reserve(righe.size());
        for (const RigaCombinazione& r : righe) {
            ris->righe.push_back(celle(testoCombinazione(r.numeri.data(), r.k), r.f));
            ris->livelli.push_back(livelloCiclo(r.f.Ciclo));
        }
    });
}

void AnalisiCombinazioni2Window::salvaTutte(const QString& file) {
    if (job_->inCorso()) return;  // one run at a time
    int k = 2;
    // Button i stands for size i + 2, so the third one gives 4; with none checked the size stays
    // 2.
    for (int i = 0; i < 4; ++i)
        if (ui_.option1[static_cast<std::size_t>(i)]->isChecked()) k = i + 2;
    const bool solo = ui_.option2[kSoloUscite]->isChecked();
    SelezioneLetta sel = leggiSelezione(s_);
    ui_.problema->setText(sel.problema);
    ui_.problema->setVisible(!sel.problema.isEmpty());
    ui_.risultati->modello()->svuota();
    auto ris = std::make_shared<Risultato>();
    risultato_ = ris;
    // Must be set before the run starts: it is what keeps calcola from stopping the save and tells
    // fineCombinazioni how to read the result.
    salvataggio_ = true;
    fileSalvato_ = file;
    ui_.label1->setText("0");
    ui_.label3->setText("00");
    statoCorsa(true, true);
    job_->avvia([ris, estrazioni = std::move(sel.estrazioni), k, solo, path = file.toStdString()](
                    const ProgressSink& progress, std::stop_token stop) {
        ris->esito = salvaTutteCombinazioni(path, estrazioni, k, solo, progress, stop);
    });
}

void AnalisiCombinazioni2Window::fineCombinazioni(bool interrotto) {
    // Comes first so that the wait cursor is gone and the controls are back before a box opens or
    // a new run begins.
    statoCorsa(false, salvataggio_);
    auto ris = risultato_;
    if (salvataggio_) {
        salvataggio_ = false;
        riavvia_ = false;
        const EsitoCombinazioniTesto& e = ris->esito;
        ui_.label1->setText(QString::number(e.righe));
        // Completion is tested before the interruption, so a stop that arrives after the file was
        // finished is still told as completed.
        if (e.stato == EsitoCombinazioniTesto::Stato::Completato) {
            esitoSalvataggio = "completato";
            Avviso(this, StileAvviso::Ok, "File salvato:", "File salvato nella cartella?",
                   fileSalvato_, q(e.errore));
        } else if (e.stato == EsitoCombinazioniTesto::Stato::Interrotto || interrotto) {
            esitoSalvataggio = "interrotto";
            Avviso(this, StileAvviso::Ok,
                   "Salvataggio interrotto:", "Il file non è stato scritto:", fileSalvato_);
        } else {
            esitoSalvataggio = "fallito";
            Avviso(this, StileAvviso::Ok,
                   "Salva in TXT:", "Impossibile salvare il file:", q(e.errore));
        }
        return;
    }
    if (riavvia_) {
        riavvia_ = false;
        // The rows of the stopped run are left unused; calcola reads the selection, the tab and
        // the head number afresh.
        calcola();
        return;
    }
    // A run stopped by the user leaves the table empty, as avviaCombinazioni cleared it; partial
    // rows are not shown.
    if (interrotto || !ris) return;
    mostraRighe(std::move(ris->righe), std::move(ris->livelli));
    ui_.label1->setText(QString::number(ui_.risultati->modello()->rowCount() + 1));
    // The last sort again, in the direction it had.
    int& v = verso_[static_cast<std::size_t>(ultimaColonna_)];
    // ordina flips the direction after sorting, so it is flipped back first. After one click
    // verso_ is 1; here it returns to 0, ordina sorts as that click did and leaves 1 again. With
    // no click yet, 0 becomes 1 and the first column is sorted the other way, ascending.
    v = v == 0 ? 1 : 0;
    ordina(ultimaColonna_);
}

void AnalisiCombinazioni2Window::ordina(int i) {
    if (i < 0 || i > 5) return;
    int& v = verso_[static_cast<std::size_t>(i)];
    // Combinations in the first column are compared number by number; the Ambata tab has a single
    // number there and does not ask for it.
    ui_.risultati->modello()->ordina(i, v == 0, i == 0 && tipo_ != 1);
    v = v == 0 ? 1 : 0;
    ultimaColonna_ = i;
}

}  // namespace klb::gui
