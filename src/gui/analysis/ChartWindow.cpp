/*
 * Runs a window's computation as a job and keeps the shared controls in step with it. A run begins
 * in avvia(), from the button or by itself on show or activation; avviaLavoro() changes the
 * controls and hands over the work. The job's end comes back to finito(), which undoes those
 * changes, calls the window's own fine() and may close the window. Closing during a run becomes a
 * stop request first. A window makes only the controls it wants, so their pointers are tested
 * before use.
 */
#include "gui/analysis/ChartWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/PrintPicture.h"
#include "gui/common/JobRunner.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

ChartWindow::ChartWindow(Sessione& s, const char* nome, const QString& titolo, int posizione,
                         QWidget* parent)
    : QDialog(parent), s_(s), posizione_(posizione) {
    setObjectName(nome);
    setWindowTitle(titolo);
    job_ = new JobRunner(s_, this);
    connect(job_, &JobRunner::finito, this, &ChartWindow::finito);
}

ChartWindow::~ChartWindow() = default;

bool ChartWindow::inCorso() const { return job_->inCorso(); }

void ChartWindow::attendi() { attendiLavoro(*job_); }

QToolButton* ChartWindow::creaAvvia(const char* nome) {
    avvia_ = bottoneImmagine(this, nome, " Avvia  elaborazione ", QStyle::SP_MediaPlay);
    connect(avvia_, &QToolButton::clicked, this, &ChartWindow::avvia);
    return avvia_;
}

QToolButton* ChartWindow::creaStampa() {
    stampa_ = bottoneImmagine(this, "ComStampa", "  Anteprima di Stampa  ",
                              QStyle::SP_FileDialogContentsView);
    connect(stampa_, &QToolButton::clicked, this, &ChartWindow::stampa);
    return stampa_;
}

QPushButton* ChartWindow::creaChiudi(const char* nome) {
    auto* b = new QPushButton("Chiudi", this);
    b->setObjectName(nome);
    // Qt makes push buttons in a dialog auto-default, so Enter pressed elsewhere in the window
    // could otherwise press this one and stop the run or close.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, &ChartWindow::fermaOChiudi);
    chiudi_ = b;
    return b;
}

QToolButton* ChartWindow::creaEsci(const char* nome) {
    auto* b = bottoneImmagine(this, nome, "", QStyle::SP_DialogCloseButton);
    connect(b, &QToolButton::clicked, this, &ChartWindow::fermaOChiudi);
    chiudi_ = b;
    return b;
}

QProgressBar* ChartWindow::creaBarraCalcolo() {
    barra_ = new QProgressBar(this);
    barra_->setObjectName("PictCalcolo");
    barra_->setRange(0, 1000);
    barra_->setVisible(false);
    connect(job_, &JobRunner::progresso, barra_,
            [b = barra_](double f, qint64, qint64, const QString&) {
                b->setValue(static_cast<int>(f * 1000));
            });
    return barra_;
}

BarChart* ChartWindow::creaGrafico(int barre) {
    grafico_ = new BarChart(barre, this);
    return grafico_;
}

void ChartWindow::dimensioni(int larghezza, int altezza) {
    resize(larghezza, altezza);
    ripristinaPosizione(this, s_.impostazioni, posizione_);
}

void ChartWindow::avviaLavoro(std::function<void(const ProgressSink&, std::stop_token)> lavoro) {
    if (avvia_) avvia_->setEnabled(false);
    // Only the button from creaChiudi() has a text to change; for the one from creaEsci() the cast
    // gives null.
    if (auto* p = qobject_cast<QPushButton*>(chiudi_)) p->setText("Annulla calcolo");
    if (barra_) {
        barra_->setValue(0);
        barra_->setVisible(true);
    }
    // Override cursors are stacked. This one is taken off by the single restore in finito(), so
    // each start needs exactly one end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    avviato_ = true;
    job_->avvia(std::move(lavoro));
}

void ChartWindow::finito(bool interrotto) {
    QApplication::restoreOverrideCursor();
    if (barra_) barra_->setVisible(false);
    if (avvia_) avvia_->setEnabled(true);
    if (auto* p = qobject_cast<QPushButton*>(chiudi_)) p->setText("Chiudi");
    // The result is read while the window is still open, and `chiudiAllaFine_` is tested only
    // afterwards, so fine() can still set it.
    fine(interrotto);
    if (chiudiAllaFine_) close();
}

void ChartWindow::stampabile(bool on) {
    if (grafico_) grafico_->setStampabile(on);
    sfondoStampa(this, on);
    for (QWidget* w : bianchi_) sfondoStampa(w, on);
}

void ChartWindow::stampa() {
    PrintPicture st;
    st.finestra = this;
    st.nascondi = QList<QWidget*>{avvia_, chiudi_, stampa_, barra_} + nonStampati_;
    st.stampabile = [this](bool on) { stampabile(on); };
    st.nomeSistema = QString::fromStdString(s_.sistema.NomeSistema);
    st.stampante = &s_.impostazioni.StampanteCorrente;
    st.filePdf = filePdf;
    stampaImmagineFinestra(st);
    senzaAvvio_ = true;  // no new run when the preview closes
}

// A stop from the button does not touch `chiudiAllaFine_`, so by itself it leaves the window open
// with what fine() shows; a press with no run going closes.
void ChartWindow::fermaOChiudi() {
    if (inCorso()) {
        job_->interrompi();
        return;
    }
    close();
}

bool ChartWindow::avvioAutomatico() const { return !senzaAvvio_ && !avviato_ && !inCorso(); }

void ChartWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Queued, so the start waits until the show event has been handled. The activation in
    // changeEvent() may start the run first, which is why avvioAutomatico() is asked at that
    // moment and not here.
    if (!senzaAvvio_)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (avvioAutomatico()) avvia();
            },
            Qt::QueuedConnection);
}

void ChartWindow::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        avvioAutomatico())
        avvia();
}

void ChartWindow::fermaPerChiudere() {
    if (chiudiDopoStop_) chiudiAllaFine_ = true;
    job_->interrompi();
}

void ChartWindow::closeEvent(QCloseEvent* e) {
    if (inCorso()) {  // a stop request; the run's end closes the window (or not)
        fermaPerChiudere();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);  // through reject()
}

// Escape and an accepted close event both end here, so the position is saved for either way out.
void ChartWindow::reject() {
    if (inCorso()) {
        fermaPerChiudere();
        return;
    }
    salvaPosizione(this, s_.impostazioni, posizione_);
    QDialog::reject();
}

}  // namespace klb::gui
