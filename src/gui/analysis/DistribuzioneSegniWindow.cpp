#include "gui/analysis/DistribuzioneSegniWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/PrintPicture.h"
#include "gui/common/GridWidget.h"
#include "gui/common/WindowPlacement.h"
#include "gui/develop/JobRunner.h"
#include "gui/shell/AvvisoDialog.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 47;  // shared with the win graph
QString num(std::int64_t n) { return QString::fromStdString(analisi::numeroTesto(n)); }
}  // namespace

DistribuzioneSegniWindow::DistribuzioneSegniWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    setObjectName("Tortaa");
    setWindowTitle("Distribuzione segni:");
    job_ = new JobRunner(s_, this);
    auto* main = new QVBoxLayout(this);
    auto* pila = new QStackedLayout;
    pila->setStackingMode(QStackedLayout::StackAll);
    main->addLayout(pila, 1);
    grafico_ = new GraficoBarre(90, this);
    QStringList sotto;
    for (int n = 1; n <= 90; ++n) sotto << (n % 5 == 0 ? QString::number(n) : QString());
    grafico_->setEtichetteSotto(sotto);
    frame_ = new QGroupBox("Distribuzione Segni:", this);
    frame_->setAutoFillBackground(true);
    auto* fl = new QVBoxLayout(frame_);
    griglia_ = new GridWidget(16, 12, frame_);
    griglia_->setObjectName("MSFLStatistiche");
    griglia_->setFixedRows(1);
    grigliaSemplice(griglia_);
    for (int c = 0; c < 12; ++c) {
        griglia_->setText(0, c, c % 2 == 0 ? "Val." : "Distribuz.");
        griglia_->setColumnWidthTwips(c, c % 2 == 0 ? 450 : 800);
        if (c <= 3) griglia_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 1; r <= 15; ++r) {
        griglia_->setRowHeightTwips(r, 250);
        for (int k = 0; k < 6; ++k) griglia_->setText(r, 2 * k, num(15 * k + r) + " =");
    }
    fl->addWidget(griglia_);
    pila->addWidget(grafico_);
    pila->addWidget(frame_);
    frame_->setVisible(false);

    auto* bottoni = new QHBoxLayout;
    main->addLayout(bottoni);
    stampa_ = bottoneImmagine(this, "ComStampa", "  Anteprima di Stampa  ", QStyle::SP_FileDialogContentsView);
    tab_ = new QPushButton("Distribuzione", this);
    tab_->setObjectName("Esci2");
    avvia_ = bottoneImmagine(this, "Esci1", " Avvia  elaborazione ", QStyle::SP_MediaPlay);
    chiudi_ = new QPushButton("Chiudi", this);
    chiudi_->setObjectName("Esci0");
    for (QPushButton* b : {tab_, chiudi_}) b->setAutoDefault(false);
    bottoni->addWidget(stampa_);
    bottoni->addStretch();
    bottoni->addWidget(tab_);
    bottoni->addWidget(avvia_);
    bottoni->addWidget(chiudi_);
    connect(stampa_, &QToolButton::clicked, this, &DistribuzioneSegniWindow::stampa);
    connect(tab_, &QPushButton::clicked, this, &DistribuzioneSegniWindow::tabella);
    connect(avvia_, &QToolButton::clicked, this, &DistribuzioneSegniWindow::avvia);
    connect(chiudi_, &QPushButton::clicked, this, &DistribuzioneSegniWindow::fermaOChiudi);
    connect(job_, &JobRunner::finito, this, &DistribuzioneSegniWindow::fine);
    resize(640, 440);

    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    if (s_.analisi.distribuzione.valida) {
        mostra(s_.analisi.distribuzione);
        senzaAvvio_ = 1;
    }
}

DistribuzioneSegniWindow::~DistribuzioneSegniWindow() = default;

bool DistribuzioneSegniWindow::inCorso() const { return job_->inCorso(); }

void DistribuzioneSegniWindow::mostra(const analisi::DistribuzioneSalvata& d) {
    // Bars are scaled by the columns the count was made of, so a kept count
    // never runs past the chart whatever system is current now.
    for (int n = 1; n <= 90; ++n) {
        const std::int64_t c = d.conti[static_cast<std::size_t>(n)];
        grafico_->setBarra(n - 1, d.colonne > 0 ? static_cast<double>(c) / d.colonne : 0, c > 0);
        grafico_->setSuggerimento(n - 1, c > 0 ? num(c) + " " : QString());
        griglia_->setText((n - 1) % 15 + 1, 2 * ((n - 1) / 15) + 1, num(c));
    }
    frame_->setTitle("Distribuzione Segni: " + QString::fromStdString(d.nomeSistema) +
                     "  Colonne:" + num(d.colonne));
}

void DistribuzioneSegniWindow::avvia() {
    if (job_->inCorso()) return;
    avvia_->setEnabled(false);
    chiudi_->setText("Annulla calcolo");
    for (int i = 0; i < 90; ++i) grafico_->setBarra(i, 0, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto esito = std::make_shared<Esito>();
    esito_ = esito;
    const SistemaCorrente sys = s_.sistema;
    const MatriceColonne* store = &s_.MatriceColonne_;
    const DataRoot root = s_.dati;
    job_->avvia([=](const ProgressSink&, std::stop_token st) {
        esito->conti = analisi::contaNumeri(sys, *store, root, &esito->fileMancante, st);
    });
}

void DistribuzioneSegniWindow::fine(bool) {
    QApplication::restoreOverrideCursor();
    avvia_->setEnabled(true);
    chiudi_->setText("Chiudi");
    const Esito& e = *esito_;
    if (e.conti) {
        analisi::DistribuzioneSalvata d;
        d.valida = true;
        d.conti = *e.conti;
        d.nomeSistema = s_.sistema.NomeSistema;
        d.colonne = s_.sistema.ColonneCaricate;
        s_.analisi.distribuzione = d;
        mostra(d);
        if (chiudiAllaFine_) close();
        return;
    }
    if (e.fileMancante) {
        const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
        Avviso(this, 113, "Sistema senza sviluppato = " + nome + ".cna",
               "Il sistema  =  " + nome + ".cna", "non e sviluppato, sviluppa il sistema prima!");
    }
    // A stop or a failure: the kept distribution stays, the window closes.
    close();
}

void DistribuzioneSegniWindow::fermaOChiudi() {
    if (job_->inCorso()) {
        job_->interrompi();
        return;
    }
    close();
}

void DistribuzioneSegniWindow::tabella() { frame_->setVisible(!frame_->isVisible()); }

void DistribuzioneSegniWindow::stampa() {
    StampaImmagine st;
    st.finestra = this;
    st.nascondi = {avvia_, chiudi_, tab_, stampa_};
    st.stampabile = [this](bool on) {
        grafico_->setStampabile(on);
        for (QWidget* w : std::initializer_list<QWidget*>{this, frame_, griglia_}) sfondoStampa(w, on);
    };
    st.nomeSistema = QString::fromStdString(s_.sistema.NomeSistema);
    st.stampante = &s_.impostazioni.StampanteCorrente;
    st.filePdf = filePdf;
    stampaImmagineFinestra(st);
    senzaAvvio_ = 10;
}

void DistribuzioneSegniWindow::attendi() { attendiLavoro(*job_); }

void DistribuzioneSegniWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (senzaAvvio_ == 0)
        QMetaObject::invokeMethod(this, [this] { if (senzaAvvio_ == 0 && !esito_) avvia(); }, Qt::QueuedConnection);
}

void DistribuzioneSegniWindow::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && senzaAvvio_ == 0 &&
        !job_->inCorso() && isVisible() && !esito_)
        avvia();
}

void DistribuzioneSegniWindow::closeEvent(QCloseEvent* e) {
    if (job_->inCorso()) {
        chiudiAllaFine_ = true;
        job_->interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);  // through reject()
}

void DistribuzioneSegniWindow::reject() {
    if (job_->inCorso()) {
        chiudiAllaFine_ = true;
        job_->interrompi();
        return;
    }
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::reject();
}

}  // namespace klb::gui
