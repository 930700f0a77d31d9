#include "gui/analysis/GraficoVinciteWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/PrintPicture.h"
#include "gui/common/WindowPlacement.h"
#include "gui/develop/JobRunner.h"
#include "gui/shell/AvvisoDialog.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 47;  // shared with the number distribution
QString num(std::int64_t n) { return QString::fromStdString(analisi::numeroTesto(n)); }
}  // namespace

GraficoVinciteWindow::GraficoVinciteWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    setObjectName("Comfronto");
    setWindowTitle("Grafico vincite:");
    job_ = new JobRunner(s_, this);
    auto* main = new QVBoxLayout(this);
    titolo_ = new QLabel(this);
    titolo_->setObjectName("Titolo");
    main->addWidget(titolo_);
    auto* riga = new QHBoxLayout;
    main->addLayout(riga, 1);
    grafico_ = new GraficoBarre(7, this);
    grafico_->setEtichetteSotto({"Punti  0", "Punti  1", "Punti  2", "Punti  3", "Punti  4",
                                 "Punti  5", "Punti  6"});
    riga->addWidget(grafico_, 1);
    auto* colonna = new QVBoxLayout;
    riga->addLayout(colonna);
    colonna->addStretch();
    auto bottone = [&](const char* nome, const QString& suggerimento, QStyle::StandardPixmap icona) {
        auto* b = bottoneImmagine(this, nome, suggerimento, icona);
        b->setIconSize({32, 32});
        colonna->addWidget(b);
        return b;
    };
    stampa_ = bottone("ComStampa", "  Anteprima di Stampa  ", QStyle::SP_FileDialogContentsView);
    avvia_ = bottone("Esci1", " Avvia  elaborazione ", QStyle::SP_MediaPlay);
    esci_ = bottone("Esci0", "", QStyle::SP_DialogCloseButton);
    connect(stampa_, &QToolButton::clicked, this, &GraficoVinciteWindow::stampa);
    connect(avvia_, &QToolButton::clicked, this, &GraficoVinciteWindow::avvia);
    connect(esci_, &QToolButton::clicked, this, &GraficoVinciteWindow::fermaOEsci);
    auto* sotto = new QHBoxLayout;
    main->addLayout(sotto);
    check_ = new QCheckBox("Confronta il sistema con i capogiochi", this);
    check_->setObjectName("Check1");
    check_->setVisible(false);
    barra_ = new QProgressBar(this);
    barra_->setObjectName("PictCalcolo");
    barra_->setVisible(false);
    sotto->addWidget(check_);
    sotto->addStretch();
    sotto->addWidget(barra_);
    connect(job_, &JobRunner::progresso, this,
            [this](double f, qint64, qint64, const QString&) { barra_->setValue(static_cast<int>(f * 1000)); });
    connect(job_, &JobRunner::finito, this, &GraficoVinciteWindow::fine);
    barra_->setRange(0, 1000);
    resize(620, 420);

    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    if (s_.sistema.numeriFissi() > 0) {
        check_->setVisible(true);
        check_->setChecked(true);
    }
    if (s_.analisi.grafico.valido) {
        mostra(s_.analisi.grafico);
        ripristinato_ = 1;
    }
}

GraficoVinciteWindow::~GraficoVinciteWindow() = default;

void GraficoVinciteWindow::mostra(const analisi::GraficoSalvato& g) {
    const char sep = QLocale().decimalPoint().at(0).toLatin1();
    for (int m = 0; m <= 6; ++m) {
        const double q = g.esaminate > 0 ? static_cast<double>(g.conti[m]) / g.esaminate : 0;
        grafico_->setBarra(m, q, g.conti[m] > 0);
        grafico_->setTestoSopra(
            m, QString::fromStdString(analisi::percentuale(g.conti[m], g.esaminate, sep ? sep : '.')));
    }
    // A kept chart says which system and how many columns it was made for.
    titolo_->setText("Sistema: " + QString::fromStdString(g.nomeSistema) + "   Colonne:" +
                     num(g.colonne) + "   Estrazioni esaminate:" + num(g.esaminate));
}

void GraficoVinciteWindow::avvia() {
    if (stato_ != 0 || job_->inCorso() || s_.sistema.NumColonne <= 0) return;
    avvia_->setEnabled(false);
    check_->setEnabled(false);
    barra_->setValue(0);
    barra_->setVisible(true);
    grafico_->azzera();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    stato_ = 1;
    analisi::DatiGrafico d;
    auto pron = std::make_shared<std::array<std::int32_t, 91>>(s_.sistema.StatoNumeriPronostico);
    d.pronostico = pron.get();
    d.conCapogiochi = check_->isChecked();
    d.store = &s_.MatriceColonne_;
    d.NumColonne = s_.sistema.NumColonne;
    d.ColonneCaricate = s_.sistema.ColonneCaricate;
    auto esito = std::make_shared<analisi::EsitoGrafico>();
    esito_ = esito;
    job_->avvia([d, pron, esito](const ProgressSink& p, std::stop_token st) {
        *esito = analisi::graficoVincite(d, p, st);
    });
}

void GraficoVinciteWindow::fine(bool) {
    QApplication::restoreOverrideCursor();
    stato_ = 0;
    barra_->setVisible(false);
    avvia_->setEnabled(true);
    check_->setEnabled(true);
    using E = analisi::EsitoGrafico::Errore;
    const analisi::EsitoGrafico& e = *esito_;
    const SistemaCorrente& sys = s_.sistema;
    switch (e.errore) {
        case E::Nessuno: {
            analisi::GraficoSalvato g;
            g.valido = true;
            g.conti = e.conti;
            g.esaminate = e.esaminate;
            g.nomeSistema = sys.NomeSistema;
            g.colonne = sys.ColonneCaricate;
            s_.analisi.grafico = g;
            mostra(g);
            break;
        }
        case E::TroppeColonne:
            Avviso(this, 113, "Colonne N°=" + num(sys.ColonneCaricate), "Troppe colonne,",
                   "troppo tempo per il calcolo!", "Max colonne." + num(sys.NumColonne));
            chiudiAllaFine_ = true;
            break;
        case E::TroppiCapogiochi:
            Avviso(this, 113, "Troppi capogiochi:", {}, "Troppe Fisse: Max 4 fisse !");
            chiudiAllaFine_ = true;
            break;
        case E::PocheNumeri:
            Avviso(this, 113, "Grafico vincite:", {}, "Servono almeno sei numeri in gioco.");
            ripristinato_ = 1;  // no new run when the message closes
            if (s_.analisi.grafico.valido) mostra(s_.analisi.grafico);
            break;
        case E::Fermato:
        case E::NessunaColonna:
            chiudiAllaFine_ = true;
            break;
    }
    if (chiudiAllaFine_) close();
}

void GraficoVinciteWindow::fermaOEsci() {
    if (stato_ == 1) {
        job_->interrompi();
        return;
    }
    close();
}

void GraficoVinciteWindow::stampa() {
    StampaImmagine st;
    st.finestra = this;
    st.nascondi = {avvia_, esci_, stampa_, check_, barra_};
    st.stampabile = [this](bool on) {
        grafico_->setStampabile(on);
        sfondoStampa(this, on);
    };
    st.nomeSistema = QString::fromStdString(s_.sistema.NomeSistema);
    st.stampante = &s_.impostazioni.StampanteCorrente;
    st.filePdf = filePdf;
    stampaImmagineFinestra(st);
    ripristinato_ = 10;  // no new run when the preview closes
}

void GraficoVinciteWindow::attendi() { attendiLavoro(*job_); }

void GraficoVinciteWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ripristinato_ == 0)
        QMetaObject::invokeMethod(this, [this] { if (ripristinato_ == 0) avvia(); }, Qt::QueuedConnection);
}

void GraficoVinciteWindow::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && ripristinato_ == 0 &&
        stato_ == 0 && isVisible() && !s_.analisi.grafico.valido)
        avvia();
}

void GraficoVinciteWindow::closeEvent(QCloseEvent* e) {
    if (stato_ == 1) {  // a stop request; the run closes the window
        chiudiAllaFine_ = true;
        job_->interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);  // through reject()
}

void GraficoVinciteWindow::reject() {
    if (stato_ == 1) {
        chiudiAllaFine_ = true;
        job_->interrompi();
        return;
    }
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::reject();
}

}  // namespace klb::gui
