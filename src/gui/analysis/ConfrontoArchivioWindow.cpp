#include "gui/analysis/ConfrontoArchivioWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <mutex>

#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/GridWidget.h"
#include "gui/common/WindowPlacement.h"
#include "gui/develop/JobRunner.h"
#include "gui/shell/AvvisoDialog.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 59;

GridWidget* lista(QWidget* parent, const char* nome, const char* intestazione, int twips) {
    auto* g = new GridWidget(1, 1, parent);
    g->setObjectName(nome);
    g->setFixedRows(1);
    grigliaSemplice(g);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    g->setFont(f);
    g->setColumnWidthTwips(0, twips);
    g->setText(0, 0, intestazione);
    return g;
}
}  // namespace

ConfrontoArchivioWindow::ConfrontoArchivioWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    setObjectName("Confrontiamo");
    setWindowTitle("Confronto Sistema Archivio");
    job_ = new JobRunner(s_, this);
    auto* main = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    main->addLayout(alto);

    auto* frame = new QGroupBox("Confronto con le colonne vincenti", this);
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel("Vincite", frame), 0, 1);
    const char* nomi[] = {"0 =", "1 =", "2 =", "3 =", "4 =", "5 =", "5+ =", "6 ="};
    for (int k = 0; k < 8; ++k) {
        g->addWidget(new QLabel(nomi[k], frame), k + 1, 0);
        totali_[static_cast<std::size_t>(k)] = new QLabel("0", frame);
        totali_[static_cast<std::size_t>(k)]->setObjectName(QString("LabConfronto%1").arg(k));
        g->addWidget(totali_[static_cast<std::size_t>(k)], k + 1, 1);
    }
    alto->addWidget(frame);

    auto* centro = new QVBoxLayout;
    alto->addLayout(centro);
    barra_ = new QProgressBar(this);
    barra_->setObjectName("PictCalcolo");
    barra_->setRange(0, 1000);
    barra_->setVisible(false);
    nota_ = new QLabel(this);
    nota_->setObjectName("Nota");
    nota_->setWordWrap(true);
    centro->addWidget(barra_);
    centro->addWidget(nota_);
    centro->addStretch();
    auto* bottoni = new QHBoxLayout;
    ricerca_ = bottoneImmagine(this, "esci2", "  Impostazione di ricerca dell'archivio  ",
                               QStyle::SP_FileDialogContentsView);
    avvia_ = bottoneImmagine(this, "esci1", " Avvia  elaborazione ", QStyle::SP_MediaPlay);
    chiudi_ = new QPushButton("Chiudi", this);
    chiudi_->setObjectName("esci0");
    chiudi_->setAutoDefault(false);
    bottoni->addWidget(ricerca_);
    bottoni->addWidget(avvia_);
    bottoni->addWidget(chiudi_);
    centro->addLayout(bottoni);
    connect(ricerca_, &QToolButton::clicked, this, &ConfrontoArchivioWindow::impostaRicerca);
    connect(avvia_, &QToolButton::clicked, this, &ConfrontoArchivioWindow::avvia);
    connect(chiudi_, &QPushButton::clicked, this, &ConfrontoArchivioWindow::fermaOChiudi);

    stat_ = new GridWidget(9, 6, this);
    stat_->setObjectName("MSFLStatistiche");
    stat_->setFixedRows(1);
    stat_->setFixedCols(1);
    grigliaSemplice(stat_);
    const char* testa[] = {"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    const char* righe[] = {"0 =", "1 =", "2 =", "3 =", "4 =", "5 =", "J =", "6 ="};
    const int larghe[] = {550, 750, 850, 650, 650, 450};
    for (int c = 0; c < 6; ++c) {
        stat_->setText(0, c, testa[c]);
        stat_->setColumnWidthTwips(c, larghe[c] + 150);
        if (c <= 4) stat_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 1; r <= 8; ++r) stat_->setText(r, 0, righe[r - 1]);
    stat_->setMinimumWidth(300);
    alto->addWidget(stat_, 1);

    auto* basso = new QHBoxLayout;
    main->addLayout(basso, 1);
    vincenti_ = lista(this, "MSFlexGrid6", analisi::kIntestazioneVincenti, 7700);
    anni_ = lista(this, "MSFlexGrid1", analisi::kIntestazioneAnni, 3470);
    basso->addWidget(vincenti_, 3);
    basso->addWidget(anni_, 1);

    connect(job_, &JobRunner::finito, this, &ConfrontoArchivioWindow::fine);
    resize(900, 640);
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
}

ConfrontoArchivioWindow::~ConfrontoArchivioWindow() = default;

void ConfrontoArchivioWindow::avvia() {
    if (stato_ != 0 || job_->inCorso()) return;
    ricerca_->setEnabled(false);
    avvia_->setEnabled(false);
    for (QLabel* l : totali_) l->setText("0");
    nota_->clear();
    const auto& sel = s_.archivio.selezione;
    if (sel.empty()) {
        // Nothing to compare: an empty or unreadable working selection.
        if (s_.archivio.NumColVincenti > 0)
            Avviso(this, 113, "Archivio colonne vincenti mancante:",
                   "L'archivio delle colonne vincenti non",
                   "esiste o e stato manomesso reinstallare il", "programma, o scaricare da",
                   "internet l'archivio delle colonne vincenti.");
        idle();
        return;
    }
    stato_ = 1;
    chiudi_->setText("Annulla calcolo");
    barra_->setValue(0);
    barra_->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vincenti_->setDimensions(1, 1);
    anni_->setDimensions(1, 1);
    righeVincenti_ = righeAnni_ = 0;
    auto esito = std::make_shared<analisi::EsitoConfronto>();
    esito_ = esito;
    auto estrazioni = std::make_shared<std::vector<Estrazione>>(sel);
    analisi::DatiConfronto d;
    d.estrazioni = estrazioni.get();
    d.store = &s_.MatriceColonne_;
    d.NumColonne = s_.sistema.NumColonne;
    d.ColonneCaricate = s_.sistema.ColonneCaricate;
    auto root = std::make_shared<DataRoot>(s_.dati);
    d.root = root.get();
    QPointer<ConfrontoArchivioWindow> self(this);
    job_->avvia([d, estrazioni, root, esito, self](const ProgressSink&, std::stop_token st) {
        *esito = analisi::confrontaConArchivio(
            d,
            [self](const analisi::EsitoConfronto& parziale) {
                auto copia = std::make_shared<analisi::EsitoConfronto>(parziale);
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, copia] {
                        if (self && self->inCorso()) self->mostra(*copia, false);
                    },
                    Qt::QueuedConnection);
            },
            st);
    });
}

void ConfrontoArchivioWindow::mostra(const analisi::EsitoConfronto& e, bool finale) {
    for (int k = 0; k < 8; ++k)
        totali_[static_cast<std::size_t>(k)]->setText(QString::number(e.totali[static_cast<std::size_t>(k)]));
    const std::size_t n = s_.archivio.selezione.size();
    if (n > 0) barra_->setValue(static_cast<int>(1000 * e.estrazioni / static_cast<std::int64_t>(n)));
    // Rows arrive in order: only the new ones are appended.
    for (; righeVincenti_ < e.estrazioniVincenti.size(); ++righeVincenti_) {
        const int r = vincenti_->rowCount();
        vincenti_->setDimensions(r + 1, 1);
        vincenti_->setText(r, 0, QString::fromStdString(e.estrazioniVincenti[righeVincenti_]));
    }
    for (; righeAnni_ < e.anni.size(); ++righeAnni_) {
        const int r = anni_->rowCount();
        anni_->setDimensions(r + 1, 1);
        anni_->setText(r, 0, QString::fromStdString(e.anni[righeAnni_]));
    }
    if (!finale) return;
    for (int k = 0; k < 8; ++k) {
        const analisi::StatisticaClasse& s = e.statistiche[static_cast<std::size_t>(k)];
        const QString v[] = {QString::fromStdString(s.usciti), QString::fromStdString(s.frequenza),
                             QString::fromStdString(s.ritardo), QString::fromStdString(s.ritardoMax),
                             QString::fromStdString(s.ciclo)};
        for (int c = 0; c < 5; ++c) stat_->setText(k + 1, c + 1, e.completo ? v[c] : QString());
    }
}

void ConfrontoArchivioWindow::fine(bool) {
    QApplication::restoreOverrideCursor();
    const analisi::EsitoConfronto& e = *esito_;
    mostra(e, true);
    if (!e.completo) {
        // Stale figures of an earlier comparison would mislead: cleared.
        nota_->setText(QString("Confronto incompleto: %1 estrazioni su %2.")
                           .arg(e.estrazioni)
                           .arg(s_.archivio.selezione.size()));
    }
    idle();
    if (e.fileMancante) {
        const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
        Avviso(this, 113, "Sistema inesistente  = " + nome + ".cna", "Il sistema = " + nome + ".cna",
               "non e sviluppato,", "sviluppare il sistema prima!");
    }
    if (chiudiAllaFine_) close();
}

void ConfrontoArchivioWindow::idle() {
    stato_ = 0;
    barra_->setVisible(false);
    avvia_->setEnabled(true);
    ricerca_->setEnabled(true);
    chiudi_->setText("Chiudi");
}

void ConfrontoArchivioWindow::fermaOChiudi() {
    if (stato_ == 1) {
        job_->interrompi();
        return;
    }
    close();
}

void ConfrontoArchivioWindow::impostaRicerca() {
    if (stato_ != 0) return;
    {
        RicercaWindow r(s_, false, this);
        r.exec();
    }
    ricercaAperta_ = true;
    avvia();
}

void ConfrontoArchivioWindow::attendi() { attendiLavoro(*job_); }

void ConfrontoArchivioWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    QMetaObject::invokeMethod(this, [this] { if (!ricercaAperta_ && !esito_) avvia(); }, Qt::QueuedConnection);
}

void ConfrontoArchivioWindow::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !ricercaAperta_ &&
        stato_ == 0 && isVisible() && !esito_)
        avvia();
}

void ConfrontoArchivioWindow::closeEvent(QCloseEvent* e) {
    if (stato_ == 1) {  // a stop request; the partial results stay on screen
        job_->interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);  // through reject()
}

void ConfrontoArchivioWindow::reject() {
    if (stato_ == 1) {
        job_->interrompi();
        return;
    }
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::reject();
}

}  // namespace klb::gui
