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

FinestraGrafico::FinestraGrafico(Sessione& s, const char* nome, const QString& titolo,
                                 int posizione, QWidget* parent)
    : QDialog(parent), s_(s), posizione_(posizione) {
    setObjectName(nome);
    setWindowTitle(titolo);
    job_ = new JobRunner(s_, this);
    connect(job_, &JobRunner::finito, this, &FinestraGrafico::finito);
}

FinestraGrafico::~FinestraGrafico() = default;

bool FinestraGrafico::inCorso() const { return job_->inCorso(); }

void FinestraGrafico::attendi() { attendiLavoro(*job_); }

QToolButton* FinestraGrafico::creaAvvia(const char* nome) {
    avvia_ = bottoneImmagine(this, nome, " Avvia  elaborazione ", QStyle::SP_MediaPlay);
    connect(avvia_, &QToolButton::clicked, this, &FinestraGrafico::avvia);
    return avvia_;
}

QToolButton* FinestraGrafico::creaStampa() {
    stampa_ = bottoneImmagine(this, "ComStampa", "  Anteprima di Stampa  ",
                              QStyle::SP_FileDialogContentsView);
    connect(stampa_, &QToolButton::clicked, this, &FinestraGrafico::stampa);
    return stampa_;
}

QPushButton* FinestraGrafico::creaChiudi(const char* nome) {
    auto* b = new QPushButton("Chiudi", this);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, &FinestraGrafico::fermaOChiudi);
    chiudi_ = b;
    return b;
}

QToolButton* FinestraGrafico::creaEsci(const char* nome) {
    auto* b = bottoneImmagine(this, nome, "", QStyle::SP_DialogCloseButton);
    connect(b, &QToolButton::clicked, this, &FinestraGrafico::fermaOChiudi);
    chiudi_ = b;
    return b;
}

QProgressBar* FinestraGrafico::creaBarraCalcolo() {
    barra_ = new QProgressBar(this);
    barra_->setObjectName("PictCalcolo");
    barra_->setRange(0, 1000);
    barra_->setVisible(false);
    connect(job_, &JobRunner::progresso, barra_,
            [b = barra_](double f, qint64, qint64, const QString&) { b->setValue(static_cast<int>(f * 1000)); });
    return barra_;
}

GraficoBarre* FinestraGrafico::creaGrafico(int barre) {
    grafico_ = new GraficoBarre(barre, this);
    return grafico_;
}

void FinestraGrafico::dimensioni(int larghezza, int altezza) {
    resize(larghezza, altezza);
    ripristinaPosizione(this, s_.impostazioni, posizione_);
}

void FinestraGrafico::avviaLavoro(std::function<void(const ProgressSink&, std::stop_token)> lavoro) {
    if (avvia_) avvia_->setEnabled(false);
    if (auto* p = qobject_cast<QPushButton*>(chiudi_)) p->setText("Annulla calcolo");
    if (barra_) {
        barra_->setValue(0);
        barra_->setVisible(true);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    avviato_ = true;
    job_->avvia(std::move(lavoro));
}

void FinestraGrafico::finito(bool interrotto) {
    QApplication::restoreOverrideCursor();
    if (barra_) barra_->setVisible(false);
    if (avvia_) avvia_->setEnabled(true);
    if (auto* p = qobject_cast<QPushButton*>(chiudi_)) p->setText("Chiudi");
    fine(interrotto);
    if (chiudiAllaFine_) close();
}

void FinestraGrafico::stampabile(bool on) {
    if (grafico_) grafico_->setStampabile(on);
    sfondoStampa(this, on);
    for (QWidget* w : bianchi_) sfondoStampa(w, on);
}

void FinestraGrafico::stampa() {
    StampaImmagine st;
    st.finestra = this;
    st.nascondi = QList<QWidget*>{avvia_, chiudi_, stampa_, barra_} + nonStampati_;
    st.stampabile = [this](bool on) { stampabile(on); };
    st.nomeSistema = QString::fromStdString(s_.sistema.NomeSistema);
    st.stampante = &s_.impostazioni.StampanteCorrente;
    st.filePdf = filePdf;
    stampaImmagineFinestra(st);
    senzaAvvio_ = true;  // no new run when the preview closes
}

void FinestraGrafico::fermaOChiudi() {
    if (inCorso()) {
        job_->interrompi();
        return;
    }
    close();
}

bool FinestraGrafico::avvioAutomatico() const { return !senzaAvvio_ && !avviato_ && !inCorso(); }

void FinestraGrafico::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!senzaAvvio_)
        QMetaObject::invokeMethod(this, [this] { if (avvioAutomatico()) avvia(); }, Qt::QueuedConnection);
}

void FinestraGrafico::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && avvioAutomatico())
        avvia();
}

void FinestraGrafico::fermaPerChiudere() {
    if (chiudiDopoStop_) chiudiAllaFine_ = true;
    job_->interrompi();
}

void FinestraGrafico::closeEvent(QCloseEvent* e) {
    if (inCorso()) {  // a stop request; the run's end closes the window (or not)
        fermaPerChiudere();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);  // through reject()
}

void FinestraGrafico::reject() {
    if (inCorso()) {
        fermaPerChiudere();
        return;
    }
    salvaPosizione(this, s_.impostazioni, posizione_);
    QDialog::reject();
}

}  // namespace klb::gui
