#include "gui/analysis/DistribuzioneVinciteWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/JobRunner.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgramLocale.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 97;  // ParametriQuadri 97 (left) and 98 (top)
constexpr int kLarghezza = 676;  // 10140 twips
constexpr int kAltezzaMinima = 393;  // 5895 twips

}  // namespace

FonteVincite FonteVincite::daSistema(const Sessione& s) {
    FonteVincite f;
    f.store = &s.MatriceColonne_;
    f.NumColonne = s.sistema.NumColonne;
    f.ColonneCaricate = s.sistema.ColonneCaricate;
    f.pronostico = s.sistema.StatoNumeriPronostico;
    f.nome = s.sistema.NomeSistema;
    f.sistemaCorrente = true;
    return f;
}

DistribuzioneVinciteWindow::DistribuzioneVinciteWindow(Sessione& s, QWidget* parent)
    : DistribuzioneVinciteWindow(s, FonteVincite::daSistema(s), parent) {}

DistribuzioneVinciteWindow::DistribuzioneVinciteWindow(Sessione& s, FonteVincite fonte,
                                                       QWidget* parent)
    : QDialog(parent), s_(s), fonte_(std::move(fonte)) {
    setObjectName("Comfronto2");
    setWindowTitle("Distribuzione vincite:");
    job_ = new JobRunner(s_, this);
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, kPosizione);

    int fisse = 0;
    for (int x = 1; x <= 90; ++x) fisse += fonte_.pronostico[static_cast<std::size_t>(x)] == 2;
    if (fisse > 0) {
        check_->setVisible(true);
        check_->setChecked(true);
    }
    // The kept table of these very columns, made with the same option.
    if (fonte_.sistemaCorrente && fonte_.NumColonne > 0)
        if (const auto* r = s_.analisi.vincite.per(impronta(), check_->isChecked())) {
            mostra(*r, false);
            nonRicalcolare_ = 1;
        }
}

DistribuzioneVinciteWindow::~DistribuzioneVinciteWindow() {
    // The worker posts to this window: let it end first.
    job_->interrompi();
    job_->attendi();
    if (cursore_) QApplication::restoreOverrideCursor();
}

void DistribuzioneVinciteWindow::costruisci() {
    setFixedWidth(kLarghezza);
    setMinimumHeight(kAltezzaMinima);
    resize(kLarghezza, 520);
    auto* main = new QVBoxLayout(this);

    auto* frame2 = new QGroupBox("Distribuzione vincite", this);
    frame2->setObjectName("Frame2");
    auto* f2 = new QVBoxLayout(frame2);
    auto* striscia = new QHBoxLayout;
    f2->addLayout(striscia);

    auto* help = new QPushButton(frame2);
    help->setObjectName("ImageHelp");
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip(" Help ");
    help->setFlat(true);
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [this] { chiediHelp(this); });
    striscia->addWidget(help);
    striscia->addStretch(1);

    // The progress display, left of the buttons; shown while a run lasts.
    frame1_ = new QGroupBox(frame2);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    f1->setContentsMargins(4, 2, 4, 2);
    barra_ = new QProgressBar(frame1_);
    barra_->setObjectName("PictCalcolo");
    barra_->setRange(0, 1000);
    barra_->setTextVisible(false);
    barra_->setFixedSize(147, 14);  // the 2205-twip track
    barra_->setStyleSheet("QProgressBar { background: rgb(0,128,128); }");
    f1->addWidget(barra_);
    auto* sotto = new QHBoxLayout;
    stadio_ = new QLabel(frame1_);
    stadio_->setObjectName("Label1");
    tempo_ = new QLabel(frame1_);
    tempo_->setObjectName("Tempo");
    sotto->addWidget(stadio_);
    sotto->addStretch(1);
    sotto->addWidget(tempo_);
    f1->addLayout(sotto);
    frame1_->setVisible(false);
    striscia->addWidget(frame1_);

    struct Bottone {
        int indice;
        const char* suggerimento;
        QStyle::StandardPixmap icona;
    };
    const Bottone bottoni[] = {
        {0, "Exporta in Excel", QStyle::SP_DialogSaveButton},
        {2, " Salva in TXT ", QStyle::SP_FileIcon},
        {3, "Anteprima di Stampa", QStyle::SP_FileDialogContentsView},
        {1, "  Avvia Calcolo  ", QStyle::SP_MediaPlay},
        {5, " Chiudi ", QStyle::SP_DialogCloseButton},
    };
    for (const Bottone& b : bottoni) {
        auto* p = new QPushButton(frame2);
        p->setObjectName(QString("ComandiF%1").arg(b.indice));
        p->setToolTip(b.suggerimento);
        p->setIcon(style()->standardIcon(b.icona));
        p->setIconSize({28, 28});
        p->setFixedSize(41, 41);  // 615 twips
        p->setAutoDefault(false);
        comandi_[static_cast<std::size_t>(b.indice)] = p;
        striscia->addWidget(p);
    }
    connect(comandi_[0], &QPushButton::clicked, this, &DistribuzioneVinciteWindow::esportaExcel);
    connect(comandi_[2], &QPushButton::clicked, this, &DistribuzioneVinciteWindow::salvaTxt);
    connect(comandi_[3], &QPushButton::clicked, this, [this] { stampa(); });
    connect(comandi_[1], &QPushButton::clicked, this, &DistribuzioneVinciteWindow::avvia);
    connect(comandi_[5], &QPushButton::clicked, this, &DistribuzioneVinciteWindow::fermaOEsci);

    griglia_ = new GridWidget(1, 8, frame2);
    griglia_->setObjectName("MSFlexGrid2");
    grigliaSemplice(griglia_);
    griglia_->setFixedRows(1);
    griglia_->setFixedCols(1);
    static const int larghezze[] = {950, 870, 1070, 1070, 1200, 1300, 1300, 980};
    const auto& titoli = analisi::titoliVincite();
    for (int c = 0; c < 8; ++c) {
        griglia_->setColumnWidthTwips(c, larghezze[c]);
        griglia_->setColumnAlignment(c, (c == 7 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        griglia_->setText(0, c, q(titoli[static_cast<std::size_t>(c)]));
    }
    griglia_->setRowHeightTwips(0, 400);
    griglia_->setWordWrap(true);
    f2->addWidget(griglia_, 1);
    main->addWidget(frame2, 1);

    auto* frame3 = new QWidget(this);
    frame3->setObjectName("Frame3");
    auto* f3 = new QHBoxLayout(frame3);
    f3->setContentsMargins(0, 0, 0, 0);
    check_ = new QCheckBox("Confronta il sistema con i capogiochi", frame3);
    check_->setObjectName("Check1");
    check_->setStyleSheet("QCheckBox { background: rgb(255,192,192); }");
    check_->setVisible(false);
    f3->addWidget(check_);
    f3->addStretch(1);
    main->addWidget(frame3);

    connect(job_, &JobRunner::progresso, this,
            [this](double f, qint64, qint64, const QString& testo) {
                barra_->setValue(static_cast<int>(f * 1000));
                if (!testo.isEmpty() && stadio_->text() != testo) {
                    stadio_->setText(testo);
                    barra_->setValue(0);
                }
            });
    connect(job_, &JobRunner::finito, this, &DistribuzioneVinciteWindow::fine);
    orologio_ = new QTimer(this);
    orologio_->setInterval(500);
    connect(orologio_, &QTimer::timeout, this, [this] {
        const qint64 sec = cronometro_.elapsed() / 1000;
        tempo_->setText(QString("%1:%2:%3")
                            .arg(sec / 3600, 2, 10, QChar('0'))
                            .arg(sec / 60 % 60, 2, 10, QChar('0'))
                            .arg(sec % 60, 2, 10, QChar('0')));
    });
}

QPushButton* DistribuzioneVinciteWindow::comando(int indice) const {
    return indice >= 0 && indice < 6 ? comandi_[static_cast<std::size_t>(indice)] : nullptr;
}

bool DistribuzioneVinciteWindow::inCorso() const { return job_->inCorso(); }

std::uint64_t DistribuzioneVinciteWindow::impronta() const {
    if (!fonte_.store) return 0;
    return analisi::improntaVincite(*fonte_.store, 1, fonte_.NumColonne, fonte_.pronostico,
                                    check_->isChecked());
}

void DistribuzioneVinciteWindow::mostra(const std::vector<analisi::RigaVincite>& righe,
                                        bool aggiungi) {
    griglia_->setFilling(true);
    if (!aggiungi) {
        griglia_->setDimensions(1, 8);
        righe_.clear();
    }
    for (const analisi::RigaVincite& r : righe) {
        const int i = griglia_->rowCount();
        griglia_->setDimensions(i + 1, 8);
        for (int c = 0; c < 8; ++c) griglia_->setText(i, c, q(r.celle[static_cast<std::size_t>(c)]));
        const bool separatore = r.tipo == analisi::TipoRiga::Separatore;
        griglia_->setRowHeightTwips(i, r.tipo == analisi::TipoRiga::Classe ? 300 : 350);
        if (separatore)
            for (int c = 1; c < 8; ++c) griglia_->setCellBackground(i, c, kCiano);
        righe_.push_back(r);
    }
    griglia_->setFilling(false);
    if (griglia_->rowCount() > 1) griglia_->setCurrentCell(1, 1);
}

void DistribuzioneVinciteWindow::aggiungiStadio(int k, std::vector<analisi::RigaVincite> righe) {
    // The first stage starts the table afresh; the later ones append.
    mostra(righe, k > 1 && stadiMostrati_ > 0);
    stadiMostrati_ = k;
    griglia_->setCurrentCell(griglia_->rowCount() - 1, 1);
}

void DistribuzioneVinciteWindow::avvia() {
    if (job_->inCorso() || fonte_.NumColonne <= 0 || !fonte_.store) return;
    if (fonte_.ColonneCaricate > s_.MaxColonne) {
        Avviso(this, StileAvviso::Ok, "Colonne N°= " + q(analisi::testoConto(fonte_.ColonneCaricate)), {},
               "Troppe colonne,", "troppo tempo per il calcolo !",
               "Max colonne." + q(analisi::testoConto(fonte_.NumColonne)));
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    for (int i : {0, 2, 3, 1}) comandi_[static_cast<std::size_t>(i)]->setEnabled(false);
    check_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursore_ = true;
    stadio_->setText("1  Su  6");
    barra_->setValue(0);
    tempo_->setText("00:00:00");
    frame1_->setVisible(true);
    // Enter presses " Salva in TXT " from now on.
    comandi_[2]->setDefault(true);
    cronometro_.start();
    orologio_->start();
    stadiMostrati_ = 0;

    analisi::DatiVincite d;
    d.store = fonte_.store;
    d.prima = 1;
    d.ultima = fonte_.NumColonne;
    for (int x = 1; x <= 90; ++x) {
        const auto st = fonte_.pronostico[static_cast<std::size_t>(x)];
        if (st >= 1) d.numeri.push_back(x);
        if (st == 2 && check_->isChecked()) d.capogiochi.push_back(x);
    }
    improntaRun_ = impronta();
    capogiochiRun_ = check_->isChecked();
    auto stadi = std::make_shared<int>(0);
    stadiRun_ = stadi;
    const char sep = separatoreDecimale();
    QPointer<DistribuzioneVinciteWindow> self(this);
    JobRunner* jr = job_;
    const int fermaA = fermaAlloStadio;
    job_->avvia([d, sep, stadi, self, jr, fermaA](const ProgressSink& p, std::stop_token st) {
        const std::string ferma = std::to_string(fermaA) + "  Su  6";
        ProgressSink sink = [&](const ProgressReport& r) {
            if (fermaA > 0 && r.text == ferma) jr->interrompi();
            report(p, r);
        };
        analisi::distribuzioneVincite(
            d, sep, stadi.get(), sink, st,
            [self](int k, const std::vector<analisi::RigaVincite>& righe) {
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, k, righe] {
                        if (self) self->aggiungiStadio(k, righe);
                    },
                    Qt::QueuedConnection);
            });
    });
}

void DistribuzioneVinciteWindow::fine(bool) {
    // The stages' rows were posted before the end: they are all shown.
    const int stadi = stadiRun_ ? *stadiRun_ : 0;
    if (stadi == 6 && fonte_.sistemaCorrente)
        s_.analisi.vincite.conserva(righe_, capogiochiRun_, improntaRun_);
    ripristinaInterfaccia();
}

void DistribuzioneVinciteWindow::ripristinaInterfaccia() {
    orologio_->stop();
    for (int i : {2, 3, 1, 0}) comandi_[static_cast<std::size_t>(i)]->setEnabled(true);
    check_->setEnabled(true);
    frame1_->setVisible(false);
    if (cursore_) {
        QApplication::restoreOverrideCursor();
        cursore_ = false;
    }
}

void DistribuzioneVinciteWindow::fermaOEsci() {
    if (job_->inCorso()) {
        job_->interrompi();
        return;
    }
    close();
}

void DistribuzioneVinciteWindow::attendi() { attendiLavoro(*job_); }

void DistribuzioneVinciteWindow::esportaExcel() {
    const QString f = scegliFile(this, ModoFile::Salva, "Salva ", q(fonte_.nome), {filtroExcel()},
                                 cartellaProgramma(s_.dati));
    if (!f.isEmpty()) salvaXlsx(f);
}

void DistribuzioneVinciteWindow::salvaTxt() {
    const QString f = scegliFile(this, ModoFile::Salva, "Salva ", q(fonte_.nome), {filtroTesto()},
                                 cartellaProgramma(s_.dati));
    if (!f.isEmpty()) salvaTesto(f);
}

bool DistribuzioneVinciteWindow::salvaTesto(const QString& file) {
    std::string errore;
    if (analisi::salvaVinciteTesto(file.toStdString(), righe_, &errore)) return true;
    Avviso(this, StileAvviso::Ok, "Salva in TXT:", {}, "Impossibile salvare la distribuzione:", q(errore));
    return false;
}

bool DistribuzioneVinciteWindow::salvaXlsx(const QString& file) {
    std::string errore;
    if (analisi::salvaVinciteXlsx(file.toStdString(), righe_, &errore)) return true;
    Avviso(this, StileAvviso::Ok, "Exporta in Excel:", {}, "Impossibile esportare la distribuzione:", q(errore));
    return false;
}

void DistribuzioneVinciteWindow::stampa(const QString& filePdf) {
    preview::EasyPrint ep(infoStampantePerNome(q(s_.impostazioni.StampanteCorrente)));
    ep.setAnteprima(true);
    QApplication::processEvents();
    const QString data = QLocale(QLocale::Italian, QLocale::Italy)
                             .toString(QDate::currentDate(), "dddd d MMMM  yyyy");
    analisi::stampaVincite(ep, righe_, fonte_.nome, data.toStdString());
    concludiAnteprima(this, ep, {.stampante = &s_.impostazioni.StampanteCorrente, .filePdf = filePdf});
    nonRicalcolare_ = 10;
}

void DistribuzioneVinciteWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Opening computes at once, unless a kept table is shown; activations
    // later on start nothing.
    if (!avviata_ && nonRicalcolare_ == 0) {
        avviata_ = true;
        QTimer::singleShot(0, this, &DistribuzioneVinciteWindow::avvia);
    }
}

void DistribuzioneVinciteWindow::closeEvent(QCloseEvent* e) {
    if (job_->inCorso()) {  // refused once: the run stops
        job_->interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);  // through reject()
}

void DistribuzioneVinciteWindow::reject() {
    // Esc is " Chiudi ".
    if (job_->inCorso()) {
        job_->interrompi();
        return;
    }
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::reject();
}

}  // namespace klb::gui
