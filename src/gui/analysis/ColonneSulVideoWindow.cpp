#include "gui/analysis/ColonneSulVideoWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "core/analysis/win_graph.h"
#include "core/base/binomial.h"
#include "core/base/cost_text.h"
#include "core/base/portable_random.h"
#include "core/develop/develop_now.h"
#include "core/session/session.h"
#include "core/system/columnar_system.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/ColonneVideoModel.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgramLocale.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/ForecastWindow.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

using analisi::AzioneNumero;

constexpr int kPosizione = 35;  // `ParametriQuadri` 35 and 36

// The bar colours (RGB) of the graph and scrutiny bars by score, and of
// the sign bars by number.
constexpr unsigned kColoriPunti[8] = {0xFF8080, 0xFFE0C0, 0x00C0C0, 0x00C000,
                                      0x00C0C0, 0xFF8000, 0x80FF80, 0x00C0C0};
constexpr unsigned kColoriSegni[90] = {
    0xFF0000, 0x804000, 0x8080FF, 0xFFE0C0, 0x0000C0, 0xC00000, 0x808080, 0xC0FFFF, 0x00C000,
    0xFF8000, 0x008000, 0x80FFFF, 0xC000C0, 0xFFFF00, 0x804040, 0x80FFFF, 0x808000, 0xFFC0FF,
    0xFF8000, 0x808000, 0x80FF80, 0xC0C000, 0x800080, 0x808000, 0xC00000, 0x0000FF, 0x00C0C0,
    0x000000, 0xC0FFFF, 0xFFC080, 0xFF00FF, 0xC00000, 0xFFC0C0, 0x008080, 0x00FF00, 0xFF00FF,
    0xFFFFC0, 0xFFC0C0, 0xFF8080, 0x404040, 0x80FFFF, 0x00FF00, 0xFFC0FF, 0xFF0000, 0x800000,
    0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0x800080, 0x808000, 0x808080, 0xFFC080, 0x008080,
    0xFF80FF, 0xC04000, 0xC0FFC0, 0x00FFFF, 0x400000, 0xC04000, 0xC0FFFF, 0x000080, 0x404000,
    0xFFE0C0, 0x804040, 0xC0FFC0, 0x00FFFF, 0xC0C0FF, 0xC00000, 0xFF8080, 0xFFFF80, 0x80FF80,
    0x808080, 0xC0FFFF, 0xFF80FF, 0x808000, 0xFF80FF, 0xC0FFFF, 0x008080, 0xFF8080, 0xC04000,
    0x00FF00, 0x800080, 0xFFC0C0, 0x800000, 0xC0C0FF, 0x008080, 0x00FFFF, 0x008000, 0xFF8080};

QString spazio(std::int64_t n) { return " " + QString::number(n); }

}  // namespace

ColonneSulVideoWindow::ColonneSulVideoWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent), w_(w), s_(w.sessione()) {
    setObjectName("ColonneSulVideo");
    setWindowTitle("Colonne sul video:");
    job_ = new JobRunner(s_, this);
    connect(job_, &JobRunner::finito, this, &ColonneSulVideoWindow::lavoroFinito);

    auto* main = new QHBoxLayout(this);

    // The commands on the left of the list.
    struct Tasto {
        int indice;
        const char* suggerimento;
        QStyle::StandardPixmap icona;
    };
    const Tasto tasti[] = {
        {Apri, " Apri  ", QStyle::SP_DialogOpenButton},
        {Salva, " Salva ", QStyle::SP_DialogSaveButton},
        {SalvaColNome, " Salva col nome ", QStyle::SP_DriveFDIcon},
        {Elimina, " Elimina la colonnina evidenziata ", QStyle::SP_TrashIcon},
        {Modifica, " Modifica la colonnina evidenziata ", QStyle::SP_FileDialogContentsView},
        {Inserisci, " Inserisci una nuova colonnina ", QStyle::SP_FileDialogNewFolder},
        {Spoglio, " Spoglio ", QStyle::SP_DialogApplyButton},
        {Grafico, " Grafico vincite ", QStyle::SP_FileDialogInfoView},
        {Segni, " Grafico vincite ", QStyle::SP_FileDialogDetailedView},
        {Vincite, " Distribuzione vincite ", QStyle::SP_FileDialogListView},
    };
    for (const Tasto& t : tasti) {
        const QByteArray nome = "TastiColViveo" + QByteArray::number(t.indice);
        QToolButton* b = bottoneImmagine(this, nome.constData(), t.suggerimento, t.icona);
        b->setIconSize({28, 28});
        b->setMinimumSize(64, 40);
        tasti_[static_cast<std::size_t>(t.indice)] = b;
    }
    for (int i : {SistemaInCorso, Chiudi}) {
        auto* b = new QToolButton(this);
        b->setObjectName("TastiColViveo" + QString::number(i));
        b->setText(i == Chiudi ? "Chiudi" : "S. In Corso");
        if (i == SistemaInCorso) b->setToolTip(" Visualizza  sistema in corso ");
        b->setMinimumWidth(64);
        tasti_[static_cast<std::size_t>(i)] = b;
    }
    for (int i = 0; i < 12; ++i)
        connect(tasti_[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { comando(i); });

    auto* sinistra = new QVBoxLayout;
    for (int i : {Apri, Salva, SalvaColNome, Elimina, Modifica, Inserisci})
        sinistra->addWidget(tasti_[static_cast<std::size_t>(i)]);
    sinistra->addStretch();
    sinistra->addWidget(tasti_[Chiudi]);
    sinistra->addWidget(tasti_[SistemaInCorso]);
    main->addLayout(sinistra);

    // The list.
    model_ = new ColonneVideoModel(lista_, this);
    elenco_ = new QTableView(this);
    elenco_->setObjectName("MSFlexGrid1");
    elenco_->setModel(model_);
    elenco_->setSelectionBehavior(QAbstractItemView::SelectRows);
    elenco_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    elenco_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    elenco_->verticalHeader()->setVisible(false);
    elenco_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    elenco_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    elenco_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    elenco_->horizontalHeader()->setStretchLastSection(true);
    elenco_->setColumnWidth(0, fontMetrics().horizontalAdvance(" 100000 ") + 8);
    {
        QPalette p = elenco_->palette();
        p.setColor(QPalette::Highlight, kCiano);
        p.setColor(QPalette::HighlightedText, Qt::black);
        elenco_->setPalette(p);
    }
    elenco_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(44, 'x')));
    main->addWidget(elenco_);

    auto* destra = new QVBoxLayout;
    main->addLayout(destra, 1);

    // The analysis commands and the panel's buttons, beside the number grid.
    auto* sopra = new QHBoxLayout;
    destra->addLayout(sopra);
    auto* comandi = new QGridLayout;
    sopra->addLayout(comandi);
    comandi->addWidget(tasti_[Spoglio], 0, 0);
    comandi->addWidget(tasti_[Grafico], 1, 0);
    comandi->addWidget(tasti_[Segni], 2, 0);
    comandi->addWidget(tasti_[Vincite], 3, 0);
    struct Pron {
        int indice;
        const char* testo;
        const char* suggerimento;
    };
    const Pron prons[] = {
        {0, "Inser.", ""},
        {1, "Inserisci", " Inserisci modifica la colonnina "},
        {2, "Annulla", "Annulla l'inserimento o la modifica della colonnina "},
        {3, "Stop", " Interrompi elaborazione "},
        {5, "Can.", ""},
        {6, "Evidenzia", " Visualizza  sistema in corso "},
    };
    for (const Pron& p : prons) {
        auto* b = new QPushButton(p.testo, this);
        b->setObjectName("Pron" + QString::number(p.indice));
        if (*p.suggerimento) b->setToolTip(p.suggerimento);
        b->setAutoDefault(false);
        pron_[static_cast<std::size_t>(p.indice)] = b;
    }
    auto* spoglioRiga = new QHBoxLayout;
    spoglioRiga->addWidget(pron_[5]);
    spoglioRiga->addWidget(pron_[0]);
    comandi->addLayout(spoglioRiga, 4, 0);
    comandi->addWidget(pron_[3], 5, 0);
    comandi->setRowStretch(6, 1);
    connect(pron_[0], &QPushButton::clicked, this, &ColonneSulVideoWindow::estrazioneCasuale);
    connect(pron_[1], &QPushButton::clicked, this, [this] { chiudiInserimento(true); });
    connect(pron_[2], &QPushButton::clicked, this, [this] { chiudiInserimento(false); });
    connect(pron_[3], &QPushButton::clicked, this, &ColonneSulVideoWindow::stop);
    connect(pron_[5], &QPushButton::clicked, this, &ColonneSulVideoWindow::cancellaEstrazione);
    connect(pron_[6], &QPushButton::clicked, this, &ColonneSulVideoWindow::evidenzia);

    framCV_ = new QGroupBox(this);
    framCV_->setObjectName("FramCV");
    auto* fl = new QVBoxLayout(framCV_);
    numeri_ = new GridWidget(9, 10, framCV_);
    numeri_->setObjectName("MSFCV");
    grigliaSemplice(numeri_);
    numeri_->setSelectionMode(QAbstractItemView::NoSelection);
    for (int c = 0; c < 10; ++c) {
        numeri_->setColumnWidthTwips(c, 540);
        numeri_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) {
        numeri_->setRowHeightTwips(r, 300);
        for (int c = 0; c < 10; ++c) numeri_->setText(r, c, spazio(10 * r + c + 1));
    }
    numeri_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numeri_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numeri_->setFixedSize(numeri_->horizontalHeader()->length() + 4,
                          numeri_->verticalHeader()->length() + 4);
    numeri_->installEventFilter(this);
    connect(numeri_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton b) {
        numeri_->setCurrentCell(r, c);
        azioneNumero(10 * r + c + 1,
                     b == Qt::LeftButton ? AzioneNumero::Commuta : AzioneNumero::Jolly);
    });
    fl->addWidget(numeri_);
    auto* entrata = new QHBoxLayout;
    entrata->addWidget(pron_[1]);
    entrata->addWidget(pron_[2]);
    fl->addLayout(entrata);
    framCV_->hide();
    sopra->addWidget(framCV_);

    // Capogiochi and the highlight range.
    auto* colonnaDx = new QVBoxLayout;
    sopra->addLayout(colonnaDx, 1);
    frame3_ = new QGroupBox(this);
    frame3_->setObjectName("Frame3");
    auto* f3 = new QVBoxLayout(frame3_);
    check1_ = new QCheckBox("Confronta il sistema con i capogiochi", frame3_);
    check1_->setObjectName("Check1");
    check1_->setChecked(true);
    connect(check1_, &QCheckBox::clicked, this, [this] { annullaAnalisi(); });
    f3->addWidget(check1_);
    frame3_->hide();
    colonnaDx->addWidget(frame3_);
    auto* frame4 = new QGroupBox("Evidenzia Colonne:", this);
    frame4->setObjectName("Frame4");
    auto* f4 = new QGridLayout(frame4);
    for (int i = 0; i < 2; ++i) {
        auto* t = new QLineEdit("0", frame4);
        t->setObjectName("TextColUsc" + QString::number(i));
        t->setMaximumWidth(fontMetrics().horizontalAdvance("0000000") + 12);
        t->installEventFilter(this);
        connect(t, &QLineEdit::textEdited, this, [this, i] { correggiIntervallo(i); });
        connect(t, &QLineEdit::editingFinished, this, [this, i] { ordinaIntervallo(i); });
        range_[static_cast<std::size_t>(i)] = t;
    }
    f4->addWidget(new QLabel("Dalla:", frame4), 0, 0);
    f4->addWidget(range_[0], 0, 1);
    f4->addWidget(new QLabel("Alla:", frame4), 0, 2);
    f4->addWidget(range_[1], 0, 3);
    f4->addWidget(pron_[6], 1, 0, 1, 4);
    colonnaDx->addWidget(frame4);
    colonnaDx->addStretch();

    // The analysis views.
    titolo_ = new QLabel(this);
    titolo_->setObjectName("InserisciModifica");
    destra->addWidget(titolo_);
    analisi_ = new QStackedWidget(this);
    analisi_->addWidget(new QWidget(analisi_));
    barre_ = new GraficoBarre(7, analisi_);
    barre_->setObjectName("GraficoVincite");
    barre_->setEtichetteSotto({"0", "1", "2", "3", "4", "5", "6"});
    for (int i = 0; i < 7; ++i) barre_->setColore(i, QColor(QRgb(kColoriPunti[i])));
    analisi_->addWidget(barre_);
    segni_ = new GraficoBarre(90, analisi_);
    segni_->setObjectName("DistribuzioneSegni");
    {
        QStringList sotto;
        for (int n = 1; n <= 90; ++n)
            sotto << (n == 1 || n % 5 == 0 ? QString::number(n) : QString());
        segni_->setEtichetteSotto(sotto);
        for (int i = 0; i < 90; ++i) segni_->setColore(i, QColor(QRgb(kColoriSegni[i])));
    }
    analisi_->addWidget(segni_);
    spoglioBarre_ = new GraficoBarre(8, analisi_);
    spoglioBarre_->setObjectName("Spoglio");
    spoglioBarre_->setEtichetteSotto({"0", "1", "2", "3", "4", "5", "5+", "6"});
    for (int i = 0; i < 8; ++i) spoglioBarre_->setColore(i, QColor(QRgb(kColoriPunti[i])));
    analisi_->addWidget(spoglioBarre_);
    frame2_ = new QGroupBox("Distribuzione  vincite", analisi_);
    frame2_->setObjectName("Frame2");
    auto* f2 = new QVBoxLayout(frame2_);
    vincite_ = new GridWidget(1, 7, frame2_);
    vincite_->setObjectName("MSFlexGrid2");
    grigliaSemplice(vincite_);
    vincite_->setFixedRows(1);
    const int larghezze[] = {550, 600, 900, 1150, 1150, 1150, 750};
    const char* titoli[] = {"Numeri", "Sei", "Cinque", "Quattro", "Tre", "Due", "Per%"};
    for (int c = 0; c < 7; ++c) {
        vincite_->setColumnWidthTwips(c, larghezze[c]);
        vincite_->setColumnAlignment(c, c < 6 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        vincite_->setText(0, c, titoli[c]);
    }
    vincite_->setRowHeightTwips(0, 300);
    vincite_->widenColumnsToText();
    f2->addWidget(vincite_);
    analisi_->addWidget(frame2_);
    destra->addWidget(analisi_, 1);

    auto* sotto = new QHBoxLayout;
    avanzamento_ = new QLabel(this);
    avanzamento_->setObjectName("Label1");
    barra_ = new QProgressBar(this);
    barra_->setRange(0, 1000);
    trascorso_ = new QLabel(this);
    trascorso_->setObjectName("Trascorso");
    sotto->addWidget(avanzamento_);
    sotto->addWidget(barra_, 1);
    sotto->addWidget(trascorso_);
    destra->addLayout(sotto);
    barra_->hide();
    connect(
        job_, &JobRunner::progresso, this, [this](double f, qint64 fatti, qint64, const QString&) {
            barra_->setValue(static_cast<int>(f * 1000));
            if (caricamento_) avanzamento_->setText("Carica sistema" + spazio(fatti));
            trascorso_->setText("Tempo trascorso: " +
                                q(testoDurata(static_cast<std::int64_t>(tempo_.elapsed() / 1000))));
        });

    pron_[1]->hide();
    pron_[2]->hide();
    pron_[3]->hide();
    pron_[0]->setEnabled(false);
    pron_[5]->setEnabled(false);
    abilitaComandi(false);
    if (s_.sistema.ColonneCaricate == 0 && s_.sistema.NumColonne == 0)
        tasti_[SistemaInCorso]->hide();
    resize(1000, 560);
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
}

ColonneSulVideoWindow::~ColonneSulVideoWindow() {
    // The job reads the window's prepared columns: it ends before they go.
    if (job_->inCorso()) {
        job_->interrompi();
        job_->attendi();
    }
}

bool ColonneSulVideoWindow::inCorso() const { return job_->inCorso(); }

void ColonneSulVideoWindow::attendi() { attendiLavoro(*job_); }

bool ColonneSulVideoWindow::corrente() const { return nomeVideo_ == s_.sistema.NomeSistema; }

// --- opening, closing -----------------------------------------------------------

void ColonneSulVideoWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (attivata_) return;
    attivata_ = true;
    // The first activation shows the current system's columns.
    QTimer::singleShot(0, this, [this] { comando(SistemaInCorso); });
}

void ColonneSulVideoWindow::closeEvent(QCloseEvent* e) {
    if (job_->inCorso()) {
        // Stop the run; the window closes once it has ended.
        chiusuraRichiesta_ = true;
        job_->interrompi();
        e->ignore();
        return;
    }
    if (!chiudiSenzaChiedere_) {
        if (inserimento_ != 0) chiudiInserimento(false);
        if (!chiediSalvaModifiche()) {
            chiusuraRichiesta_ = false;
            e->ignore();
            return;
        }
    }
    salvaPosizione(this, s_.impostazioni, kPosizione);
    e->accept();
    QDialog::reject();
}

void ColonneSulVideoWindow::reject() { close(); }

// --- the commands ---------------------------------------------------------------

void ColonneSulVideoWindow::comando(int i) {
    if (job_->inCorso()) {
        if (i == Chiudi) close();
        return;
    }
    switch (i) {
        case Modifica:
            iniziaInserimento(1);
            break;
        case Elimina:
            eliminaSelezionate();
            break;
        case Inserisci:
            iniziaInserimento(2);
            break;
        case Grafico:
            avviaGrafico();
            break;
        case Segni:
            avviaSegni();
            break;
        case SistemaInCorso:
            if (chiediSalvaModifiche()) mostraSistema(s_.sistema.NomeSistema + ".cna");
            break;
        case Apri: {
            if (!chiediSalvaModifiche()) break;
            const std::optional<std::string> scelto =
                scegliSistema ? scegliSistema() : scegliColonnare(s_, "", this);
            if (scelto && !scelto->empty()) mostraSistema(*scelto);
            break;
        }
        case Salva:
            chiediSalvaModifiche();
            break;
        case SalvaColNome:
            salvaColNome();
            break;
        case Spoglio:
            avviaSpoglio();
            break;
        case Vincite:
            avviaVincite();
            break;
        case Chiudi:
            close();
            return;
        default:
            break;
    }
    if (!job_->inCorso()) reimpostaIntervallo();
}

void ColonneSulVideoWindow::mostraSistema(const std::string& nomeOrigine) {
    if (nomeOrigine.size() < 5) return;
    const std::string nome = nomeOrigine.substr(0, nomeOrigine.size() - 4);
    annullaAnalisi();
    ripristinaVista();
    abilitaComandi(false);
    caricamento_ = true;
    avanzamento_->setText("Carica sistema");
    auto esito = std::make_shared<analisi::EsitoCaricamento>();
    const bool corr = nome == s_.sistema.NomeSistema;
    Sessione& s = s_;
    avviaLavoro(
        "Carica sistema",
        [esito, corr, nome, &s](const ProgressSink& p, std::stop_token st) {
            *esito =
                corr ? analisi::caricaColonneCorrenti(s.dati, s.sistema, s.MatriceColonne_, p, st)
                     : analisi::caricaColonneSalvate(s.dati, nome, p, st);
        },
        [this, esito, nome, nomeOrigine](bool) {
            caricamento_ = false;
            avanzamento_->clear();
            using St = analisi::EsitoCaricamento::Stato;
            switch (esito->stato) {
                case St::Fermato:  // the previous list stays
                    break;
                case St::TroppeColonne:
                    Avviso(this, StileAvviso::Ok, "Colonne N°= " + spazio(esito->conteggio), {},
                           "Troppe colonne", "Max 100.000 colonne.");
                    break;
                case St::Errore:
                    Avviso(this, StileAvviso::Ok, "Colonne sul video:", {},
                           "Colonne non lette:", q(esito->errore));
                    lista_ = {};
                    nomeVideo_ = nome;
                    tipoVideo_.clear();
                    pronosticoVideo_ = {};
                    modificate_ = false;
                    bloccata_ = true;
                    break;
                case St::Caricato:
                    lista_ = std::move(esito->lista);
                    nomeVideo_ = nome;
                    tipoVideo_ = esito->TipoSistema;
                    pronosticoVideo_ = esito->pronostico;
                    modificate_ = false;
                    bloccata_ = false;
                    setWindowTitle("Colonne sul video   ...Nome sistema = " + q(nomeOrigine));
                    break;
            }
            aggiornaLista();
            abilitaComandi(true);
            reimpostaIntervallo();
            if (lista_.numero() > 0) elenco_->setCurrentIndex(model_->index(0, 1));
        });
}

void ColonneSulVideoWindow::eliminaSelezionate() {
    if (bloccata_ || lista_.numero() == 0) return;
    ripristinaVista();
    annullaAnalisi();
    modificate_ = true;
    int da = elenco_->currentIndex().isValid() ? elenco_->currentIndex().row() + 1 : 1;
    int a = da;
    const QModelIndexList righe = elenco_->selectionModel()->selectedRows();
    if (!righe.isEmpty()) {
        da = a = righe.front().row() + 1;
        for (const QModelIndex& r : righe) {
            da = std::min(da, r.row() + 1);
            a = std::max(a, r.row() + 1);
        }
    }
    lista_.elimina(da, a);
    aggiornaLista();
    const int riga = std::min(da, std::max(1, static_cast<int>(lista_.numero())));
    elenco_->setCurrentIndex(model_->index(riga - 1, 1));
    elenco_->scrollTo(model_->index(riga - 1, 1));
}

void ColonneSulVideoWindow::selezionaRighe(int da, int a) {
    if (lista_.numero() == 0) return;
    da = std::clamp(da, 1, static_cast<int>(lista_.numero()));
    a = std::clamp(a, 1, static_cast<int>(lista_.numero()));
    QItemSelectionModel* sm = elenco_->selectionModel();
    sm->setCurrentIndex(model_->index(da - 1, 1), QItemSelectionModel::NoUpdate);
    sm->select(QItemSelection(model_->index(std::min(da, a) - 1, 0),
                              model_->index(std::max(da, a) - 1, 1)),
               QItemSelectionModel::ClearAndSelect);
    elenco_->scrollTo(model_->index(da - 1, 1));
}

void ColonneSulVideoWindow::evidenzia() {
    int da = range_[0]->text().toInt();
    if (da <= 0) da = 1;
    int a = range_[1]->text().toInt();
    if (a < da) a = da;
    selezionaRighe(da, a);
}

// --- the number grid and column entry -----------------------------------------

void ColonneSulVideoWindow::iniziaInserimento(int tipo) {
    if (bloccata_) return;
    if (tipo == 1 && lista_.numero() == 0) return;
    if (tipo == 2 && lista_.numero() >= analisi::kMaxColonneVideo) {
        Avviso(this, StileAvviso::Ok, "Massimo 100.000 colonne:", {}, "Non si possono più",
               "inserire colonne Max 100.000");
        return;
    }
    ripristinaVista();
    inserimento_ = tipo;
    evidenziati_ = {};
    if (tipo == 1) {
        const int r = std::max(0, elenco_->currentIndex().row());
        for (std::uint8_t n : lista_.colonne[static_cast<std::size_t>(r)])
            if (n >= 1 && n <= 90) evidenziati_[n] = 1;
        elenco_->scrollTo(model_->index(r, 1));
    }
    framCV_->setTitle(tipo == 1 ? "Modifica  colonna" : "Inserisci nuova colonna");
    framCV_->show();
    frame3_->hide();
    pron_[1]->show();
    pron_[2]->show();
    pron_[1]->setDefault(true);
    pron_[2]->setFocus();
    abilitaComandi(false);
    elenco_->setEnabled(false);
    coloraNumeri();
}

void ColonneSulVideoWindow::chiudiInserimento(bool conferma) {
    if (inserimento_ == 0) return;
    if (conferma) {
        const auto c = analisi::colonnaEvidenziata(evidenziati_);
        if (!c) {
            Avviso(
                this, StileAvviso::Ok, "Avviso", {},
                "Ai evidenziato = " + spazio(analisi::contaEvidenziati(evidenziati_)) + "  Caselle",
                "Ne devi evidenziare = 6");
            numeri_->setFocus();
            return;
        }
        modificate_ = true;
        annullaAnalisi();
        if (inserimento_ == 1) {
            const int r = std::max(0, elenco_->currentIndex().row());
            lista_.modifica(r + 1, *c);
            aggiornaLista();
            elenco_->setCurrentIndex(model_->index(r, 1));
        } else {
            lista_.inserisci(*c);
            aggiornaLista();
            const QModelIndex ultimo = model_->index(lista_.numero() - 1, 1);
            elenco_->setCurrentIndex(ultimo);
            elenco_->scrollTo(ultimo);
        }
    }
    const int tipo = inserimento_;
    inserimento_ = 0;
    evidenziati_ = {};
    framCV_->hide();
    pron_[1]->hide();
    pron_[2]->hide();
    pron_[1]->setDefault(false);
    elenco_->setEnabled(true);
    abilitaComandi(true);
    coloraNumeri();
    aggiornaCapogiochi();
    reimpostaIntervallo();
    tasti_[static_cast<std::size_t>(tipo == 1 ? Modifica : Inserisci)]->setFocus();
}

void ColonneSulVideoWindow::azioneNumero(int n, AzioneNumero a) {
    if (n < 1 || n > 90) return;
    if (inserimento_ != 0) {
        // A column entry only toggles: unmark and Jolly do nothing.
        if (a == AzioneNumero::Commuta || a == AzioneNumero::Segna)
            analisi::commutaEvidenziato(evidenziati_, n);
    } else if (vista_ == Vista::Spoglio && framCV_->isEnabled()) {
        analisi::segnaNumeroVideo(s_.analisi.spoglio, n, a);
    } else {
        return;
    }
    coloraNumeri();
}

void ColonneSulVideoWindow::avanzaCella() {
    int r = std::max(0, numeri_->currentRow()), c = std::max(0, numeri_->currentColumn());
    if (++c > 9) {
        c = 0;
        if (++r > 8) r = 0;
    }
    numeri_->setCurrentCell(r, c);
}

void ColonneSulVideoWindow::coloraNumeri() {
    numeri_->setFilling(true);
    const bool spoglio = vista_ == Vista::Spoglio && inserimento_ == 0;
    const auto& f = s_.analisi.spoglio.ConteggiPunti;
    for (int n = 1; n <= 90; ++n) {
        QColor c = pronosticoVideo_[static_cast<std::size_t>(n)] > 0 ? kGrigio : QColor();
        if (inserimento_ != 0 && evidenziati_[static_cast<std::size_t>(n)]) c = kRosso;
        if (spoglio && f[static_cast<std::size_t>(n)] == 1) c = kRosso;
        if (spoglio && f[static_cast<std::size_t>(n)] == 2) c = kGiallo;
        numeri_->setCellBackground((n - 1) / 10, (n - 1) % 10, c);
    }
    numeri_->setFilling(false);
}

bool ColonneSulVideoWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == numeri_ && !k->text().isEmpty()) {
        const QChar ch = k->text().at(0);
        const int n =
            std::max(0, numeri_->currentRow()) * 10 + std::max(0, numeri_->currentColumn()) + 1;
        if (k->key() == Qt::Key_Backspace || ch == '-' || ch.toUpper() == 'C')
            azioneNumero(n, AzioneNumero::Togli);
        else if (ch == ' ' || ch == '+' || ch.toUpper() == 'S')
            azioneNumero(n, AzioneNumero::Segna);
        else if (ch.toUpper() == 'F')
            azioneNumero(n, AzioneNumero::Jolly);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape &&
            k->key() != Qt::Key_Tab) {
            avanzaCella();
            return true;
        }
    }
    for (int i = 0; i < 2; ++i)
        if (o == range_[static_cast<std::size_t>(i)] && !k->text().isEmpty()) {
            const QChar ch = k->text().at(0);
            if (ch == ' ') {
                range_[static_cast<std::size_t>(i)]->setText("0");
                return true;
            }
            if (!ch.isDigit() && k->key() != Qt::Key_Backspace && ch.isPrint()) return true;
        }
    return QDialog::eventFilter(o, e);
}

// --- the highlight range -----------------------------------------------------------

void ColonneSulVideoWindow::correggiIntervallo(int i) {
    QLineEdit* t = range_[static_cast<std::size_t>(i)];
    const long long v = t->text().toLongLong();
    if (v > lista_.numero())
        t->setText(QString::number(lista_.numero()));
    else if (v < 1)
        t->setText("0");
}

void ColonneSulVideoWindow::ordinaIntervallo(int i) {
    const int da = range_[0]->text().toInt(), a = range_[1]->text().toInt();
    if (i == 0 && a < da) range_[1]->setText(range_[0]->text());
    if (i == 1 && da > a) range_[0]->setText(range_[1]->text());
}

void ColonneSulVideoWindow::reimpostaIntervallo() {
    range_[1]->setText(QString::number(lista_.numero()));
    range_[0]->setText("0");
}

// --- keeping and saving -------------------------------------------------------------

bool ColonneSulVideoWindow::chiediSalvaModifiche() {
    if (!modificate_) return true;
    const QString sistema = q(nomeVideo_) + ".cna";
    QString r1, r2, r3;
    if (corrente()) {
        r2 = "Il sistema in uso e stato modificato,";
        r3 = "confermare le modifiche";
    } else {
        r1 = "Salvare le modifiche al sistema = " + sistema;
        if (tipoVideo_ != kTipoColonnare) {
            r2 = "se si opta per SI il sistema verrà";
            r3 = "salvato come file colonnare";
        }
    }
    const RispostaAvviso a = Avviso(this, StileAvviso::SiNoAnnulla, "Nome sistema = " + sistema, r1, r2, r3);
    if (a == Bottone::Annulla) return false;
    if (a == Bottone::Si) return conservaModifiche();
    return true;
}

bool ColonneSulVideoWindow::conservaModifiche() {
    if (!modificate_) return true;
    if (nomeVideo_.empty()) {
        Avviso(this, StileAvviso::Ok, "Senza nome:", {}, "Sistema senza nome,",
               "inserisci prima un nome al sistema!");
        return false;
    }
    std::string errore;
    if (corrente()) {
        if (!analisi::conservaNelSistemaCorrente(lista_, sistemaConFile(s_), s_.analisi.vincite,
                                                 s_.analisi.grafico, &errore)) {
            Avviso(this, StileAvviso::Ok, "Colonne sul video:", {}, "Modifiche non salvate:", q(errore));
            return false;
        }
        const SistemaCorrente& sys = s_.sistema;
        if (ForecastWindow* f = ForecastWindow::di(w_)) {
            f->contatore(4)->setText(spazio(sys.ColonneTrovate));
            f->contatore(3)->setText(spazio(sys.ColonneFinali));
            f->contatore(2)->setText(q(costoColonne(
                sys.ColonneTrovate, s_.impostazioni.CostoColonna, sys.GiocaSuperStar)));
        }
        w_.mostraStato(4,
                       "Colonne finali = " +
                           spazio(sys.ColonneFinali >= 1 ? sys.ColonneFinali : sys.ColonneTrovate));
        if (ConditionsPanel* p = ConditionsPanel::istanza(w_)) p->aggiorna();
        abilitaComandiColonne(w_, sys.NumColonne > 0);
    } else {
        if (!analisi::salvaListaColonnare(s_.dati, nomeVideo_, lista_, pronosticoVideo_, true,
                                          &errore)) {
            Avviso(this, StileAvviso::Ok, "Colonne sul video:", {}, "Sistema non salvato:", q(errore));
            return false;
        }
        tipoVideo_ = kTipoColonnare;
    }
    modificate_ = false;
    return true;
}

void ColonneSulVideoWindow::salvaColNome() {
    if (bloccata_ || corrente()) return;
    QString scelto;
    if (chiediNome)
        scelto = chiediNome(q(nomeVideo_));
    else
        scelto = NameDialog::chiedi(s_.impostazioni, q(nomeVideo_), this).value_or(QString());
    const std::string nome = scelto.trimmed().toStdString();
    if (nome.empty() || (nome == nomeVideo_ && !modificate_)) return;
    std::error_code ec;
    if (std::filesystem::is_regular_file(s_.dati.resolve("klb\\" + nome + ".qdf"), ec)) {
        const QString cna = q(nome) + ".cna";
        if (Avviso(this, StileAvviso::SiNo, "Nome sistema = " + cna, {}, "File gia esistente  = " + cna,
                   "Sostituire il file?") != Bottone::Si)
            return;
    }
    std::string errore;
    if (!analisi::salvaListaColonnare(s_.dati, nome, lista_, pronosticoVideo_, false, &errore)) {
        Avviso(this, StileAvviso::Ok, "Colonne sul video:", {}, "Sistema non salvato:", q(errore));
        return;
    }
    modificate_ = false;
    nomeVideo_ = nome;
    tipoVideo_ = kTipoColonnare;
    setWindowTitle("Colonne sul video   ...Sistema colonnare = " + q(nome) + ".cna");
    abilitaComandi(true);
}

// --- views ------------------------------------------------------------------------------

void ColonneSulVideoWindow::abilitaComandi(bool on) {
    for (int i = 0; i <= 10; ++i) {
        bool b = on;
        if (corrente() && (i == Salva || i == SalvaColNome)) b = false;
        if (bloccata_ && i != SistemaInCorso && i != Apri) b = false;
        tasti_[static_cast<std::size_t>(i)]->setEnabled(b);
    }
    if (on && vista_ == Vista::Spoglio)
        for (int i : {Grafico, Segni, Vincite})
            tasti_[static_cast<std::size_t>(i)]->setEnabled(false);
    tasti_[Chiudi]->setEnabled(true);
}

void ColonneSulVideoWindow::aggiornaLista() {
    model_->ricarica();
    aggiornaCapogiochi();
}

void ColonneSulVideoWindow::aggiornaCapogiochi() {
    const std::vector<int> c = lista_.capogiochi();
    if (c.empty() || inserimento_ != 0 || vista_ == Vista::Spoglio) {
        frame3_->setVisible(false);
        if (c.empty()) return;
    }
    QStringList n;
    for (int x : c) n << QString::number(x);
    frame3_->setTitle("Capogiochi: " + n.join('-'));
    if (inserimento_ == 0 && vista_ != Vista::Spoglio) frame3_->setVisible(true);
}

void ColonneSulVideoWindow::annullaAnalisi() {
    preparato_ = false;
    graficoFatto_ = segniFatto_ = vinciteFatto_ = false;
}

void ColonneSulVideoWindow::impostaVista(Vista v) {
    if (vista_ != v) ripristinaVista();
    vista_ = v;
    pron_[3]->show();
    switch (v) {
        case Vista::Grafico:
            titolo_->setText("Grafico vincite");
            analisi_->setCurrentWidget(barre_);
            break;
        case Vista::Segni:
            titolo_->setText("Distribuzione dei segni:");
            analisi_->setCurrentWidget(segni_);
            break;
        case Vista::Spoglio:
            titolo_->setText("Spoglio");
            analisi_->setCurrentWidget(spoglioBarre_);
            framCV_->setTitle("Spoglio");
            framCV_->show();
            frame3_->hide();
            pron_[0]->setEnabled(true);
            pron_[5]->setEnabled(true);
            break;
        case Vista::Vincite:
            titolo_->clear();
            analisi_->setCurrentWidget(frame2_);
            break;
        case Vista::Lista:
            break;
    }
    QPalette p = titolo_->palette();
    p.setColor(QPalette::Window, kCiano);
    titolo_->setAutoFillBackground(!titolo_->text().isEmpty());
    titolo_->setPalette(p);
}

void ColonneSulVideoWindow::ripristinaVista() {
    vista_ = Vista::Lista;
    analisi_->setCurrentIndex(0);
    titolo_->clear();
    titolo_->setAutoFillBackground(false);
    if (inserimento_ == 0) framCV_->hide();
    framCV_->setEnabled(true);
    pron_[3]->hide();
    pron_[0]->setEnabled(false);
    pron_[5]->setEnabled(false);
    coloraNumeri();
    aggiornaCapogiochi();
}

bool ColonneSulVideoWindow::prepara() {
    QModelIndex cur = elenco_->currentIndex();
    int riga = cur.isValid() ? cur.row() + 1 : 0, fine = riga;
    const QModelIndexList sel = elenco_->selectionModel()->selectedRows();
    if (sel.size() > 1) {
        int a = sel.front().row() + 1, b = a;
        for (const QModelIndex& r : sel) {
            a = std::min(a, r.row() + 1);
            b = std::max(b, r.row() + 1);
        }
        riga = a;
        fine = b;
    }
    const analisi::Intervallo r = analisi::intervalloScelto(riga, fine, lista_.numero());
    if (preparato_ && r == lavoro_.intervallo && (graficoFatto_ || segniFatto_ || vinciteFatto_))
        return true;
    annullaAnalisi();
    lavoro_ = analisi::preparaColonneLavoro(lista_, r, pronosticoVideo_);
    preparato_ = true;
    return false;
}

// --- jobs ---------------------------------------------------------------------------------

void ColonneSulVideoWindow::avviaLavoro(
    const QString& testo, std::function<void(const ProgressSink&, std::stop_token)> job,
    Fine fine) {
    fine_ = std::move(fine);
    abilitaComandi(false);
    elenco_->setEnabled(false);
    check1_->setEnabled(false);
    pron_[3]->show();
    barra_->setValue(0);
    barra_->show();
    avanzamento_->setText(testo);
    trascorso_->setText("Tempo trascorso: 0.0.0.0");
    tempo_.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    job_->avvia(std::move(job));
}

void ColonneSulVideoWindow::lavoroFinito(bool interrotto) {
    QApplication::restoreOverrideCursor();
    barra_->hide();
    avanzamento_->clear();
    elenco_->setEnabled(true);
    check1_->setEnabled(true);
    Fine f = std::move(fine_);
    fine_ = {};
    const bool chiudi = chiusuraRichiesta_, carica = caricamento_;
    if (f) f(interrotto || chiudi);
    if (chiudi) {
        // A close asked during the run goes on now that the run has ended;
        // one asked during a load closes without the save question.
        chiudiSenzaChiedere_ = carica;
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    if (!job_->inCorso()) {
        abilitaComandi(true);
        if (vista_ != Vista::Lista) pron_[3]->show();
        reimpostaIntervallo();
    }
}

void ColonneSulVideoWindow::stop() {
    if (job_->inCorso()) {
        job_->interrompi();
        return;
    }
    ripristinaVista();
}

// --- the win graph --------------------------------------------------------------------------

void ColonneSulVideoWindow::disegnaGrafico(const std::array<std::int64_t, 7>& conti,
                                           std::int64_t totale) {
    const char sep = separatoreDecimale();
    for (int k = 0; k <= 6; ++k) {
        const int h = analisi::altezzaBarra(conti[static_cast<std::size_t>(k)], totale, 2.08);
        barre_->setBarra(k, h / 2080.0, true);
        barre_->setTestoSopra(
            k, q(analisi::percentuale(conti[static_cast<std::size_t>(k)], totale, 3, 2, sep)));
    }
}

void ColonneSulVideoWindow::avviaGrafico() {
    if (bloccata_ || lista_.numero() == 0) return;
    impostaVista(Vista::Grafico);
    if (prepara() && graficoFatto_) {
        disegnaGrafico(contiGrafico_, esaminateGrafico_);
        return;
    }
    barre_->azzera();
    auto capi = std::make_shared<std::vector<int>>();
    if (check1_->isChecked() && !lista_.capogiochi().empty()) *capi = lavoro_.capogiochi();
    const int n = static_cast<int>(lavoro_.numeri().size()), c = static_cast<int>(capi->size());
    const std::int64_t attese = n >= 6 && c <= 4 ? binomiale(n - c, 6 - c) : 0;
    auto esito = std::make_shared<analisi::EsitoGrafico>();
    QPointer<ColonneSulVideoWindow> self(this);
    analisi::DatiGrafico d;
    d.pronostico = &lavoro_.PronosticoVideo;
    d.colonne = lavoro_.colonne;
    d.capogiochi = capi.get();
    // The bars grow over the draws expected while the run goes on.
    d.parziali = [self, attese](const std::array<std::int64_t, 7>& conti) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, conti, attese] {
                if (self && self->inCorso()) self->disegnaGrafico(conti, attese);
            },
            Qt::QueuedConnection);
    };
    avviaLavoro(
        "Grafico vincite",
        [d, esito, capi](const ProgressSink& p, std::stop_token st) {
            *esito = analisi::graficoVincite(d, p, st);
        },
        [this, esito](bool) {
            using E = analisi::EsitoGrafico::Errore;
            switch (esito->errore) {
                case E::Nessuno:
                    contiGrafico_ = esito->conti;
                    esaminateGrafico_ = esito->esaminate;
                    graficoFatto_ = true;
                    disegnaGrafico(contiGrafico_, esaminateGrafico_);
                    break;
                case E::TroppiCapogiochi:
                    barre_->azzera();
                    Avviso(this, StileAvviso::Ok, "Grafico vincite:", {}, "Troppi capogiochi:",
                           "il grafico si calcola con al massimo 4 capogiochi.");
                    break;
                case E::PocheNumeri:
                case E::NessunaEstrazione:
                    barre_->azzera();
                    Avviso(this, StileAvviso::Ok, "Grafico vincite:", {}, "Nessuna estrazione da esaminare:",
                           "servono sei numeri in gioco che contengano i capogiochi.");
                    break;
                default:
                    barre_->azzera();
                    break;
            }
        });
}

// --- the sign distribution ---------------------------------------------------------------

void ColonneSulVideoWindow::disegnaSegni(const std::array<std::int32_t, 91>& s, std::int64_t r) {
    for (int n = 1; n <= 90; ++n) {
        const std::int32_t c = s[static_cast<std::size_t>(n)];
        segni_->setBarra(n - 1, analisi::altezzaBarra(c, r, 2.06) / 2060.0, c > 0);
        segni_->setSuggerimento(n - 1, c > 0 ? " " + QString::number(c) + " " : QString());
    }
    segni_->update();
}

void ColonneSulVideoWindow::avviaSegni() {
    if (bloccata_ || lista_.numero() == 0) return;
    impostaVista(Vista::Segni);
    if (prepara() && segniFatto_) {
        disegnaSegni(contiSegni_, lavoro_.intervallo.righe());
        return;
    }
    segni_->azzera();
    auto esito = std::make_shared<std::array<std::int32_t, 91>>();
    std::span<const Colonna> colonne = lavoro_.colonne;
    avviaLavoro(
        "Distribuzione dei segni",
        [colonne, esito](const ProgressSink&, std::stop_token st) {
            *esito = analisi::contaSegni(colonne, st);
        },
        [this, esito](bool interrotto) {
            if (interrotto) return;
            contiSegni_ = *esito;
            segniFatto_ = true;
            disegnaSegni(contiSegni_, lavoro_.intervallo.righe());
        });
}

// --- the in-window scrutiny -----------------------------------------------------------------

void ColonneSulVideoWindow::disegnaSpoglio(const analisi::Totali& t, std::int64_t n, bool finale) {
    static constexpr int kFisse[] = {1240, 1670, 2070};  // 5, 5+ and 6
    for (int k = 0; k < analisi::kClassi; ++k) {
        const std::int64_t c = t[static_cast<std::size_t>(k)];
        if (k == 4 && !finale) continue;  // bar 4 only at the end
        // A bar is drawn only once its class has a column: an empty class
        // keeps the 15-twip sliver it started with.
        if (c > 0)
            spoglioBarre_->setBarra(k,
                                    (k >= analisi::kPunti5 ? kFisse[k - analisi::kPunti5]
                                                           : analisi::altezzaBarra(c, n, 2.08)) /
                                        2080.0,
                                    true);
        if (c > 0 || finale) spoglioBarre_->setTestoSopra(k, c > 0 ? spazio(c) : QString("0"));
    }
}

void ColonneSulVideoWindow::avviaSpoglio() {
    if (bloccata_ || lista_.numero() == 0) return;
    prepara();
    const bool nuovo = vista_ != Vista::Spoglio;
    impostaVista(Vista::Spoglio);
    if (nuovo) coloraNumeri();
    s_.analisi.NumeroJollySpoglio = s_.analisi.spoglio.ConteggiPunti[0];
    for (int k = 0; k < analisi::kClassi; ++k) {
        spoglioBarre_->setBarra(k, 15 / 2080.0, true);
        spoglioBarre_->setTestoSopra(k, "0");
    }
    framCV_->setEnabled(false);
    pron_[0]->setEnabled(false);
    pron_[5]->setEnabled(false);
    auto esito = std::make_shared<analisi::EsitoSpoglioVideo>();
    const analisi::ColonnaSpoglio estrazione = s_.analisi.spoglio;
    const std::int64_t n = static_cast<std::int64_t>(lavoro_.colonne.size());
    std::span<const Colonna> colonne = lavoro_.colonne;
    QPointer<ColonneSulVideoWindow> self(this);
    auto avanza = [self, n](const analisi::Totali& t, std::int64_t) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, t, n] {
                if (self && self->inCorso()) self->disegnaSpoglio(t, n, false);
            },
            Qt::QueuedConnection);
    };
    avviaLavoro(
        "Spoglio",
        [colonne, estrazione, esito, avanza](const ProgressSink&, std::stop_token st) {
            *esito = analisi::spoglioVideo(colonne, estrazione, avanza, st);
        },
        [this, esito, n](bool) {
            // A stopped check keeps what it drew; bar 4 is drawn only at the end.
            disegnaSpoglio(esito->conti, n, !esito->fermato);
            framCV_->setEnabled(true);
            pron_[0]->setEnabled(true);
            pron_[5]->setEnabled(true);
            numeri_->setFocus();
        });
}

void ColonneSulVideoWindow::estrazioneCasuale() {
    if (job_->inCorso()) return;
    const std::uint64_t seme =
        semeEstrazione ? *semeEstrazione
                       : static_cast<std::uint64_t>(
                             std::chrono::system_clock::now().time_since_epoch().count());
    PortableRandom rnd(seme);
    analisi::estrazioneDiProva(s_.analisi.spoglio, pronosticoVideo_, 6, check1_->isChecked(), rnd);
    coloraNumeri();
    comando(Spoglio);
}

void ColonneSulVideoWindow::cancellaEstrazione() {
    analisi::cancellaEstrazioneVideo(s_.analisi.spoglio);
    coloraNumeri();
}

// --- the win distribution ---------------------------------------------------------------------

void ColonneSulVideoWindow::mostraVincite(const std::vector<analisi::RigaVincite>& righe,
                                          bool azzera) {
    if (azzera) vincite_->setDimensions(1, 7);
    vincite_->setFilling(true);
    for (const analisi::RigaVincite& r : righe) {
        const int i = vincite_->rowCount();
        vincite_->setDimensions(i + 1, 7);
        vincite_->setRowHeightTwips(i, 300);
        if (r.tipo == analisi::TipoRiga::Separatore) {
            for (int c = 1; c <= 6; ++c) vincite_->setCellBackground(i, c, kCiano);
            continue;
        }
        for (int c = 0; c < 6; ++c)
            vincite_->setText(i, c, q(r.celle[static_cast<std::size_t>(c)]));
        vincite_->setText(i, 6, q(r.celle[7]));
    }
    vincite_->setFilling(false);
    vincite_->widenColumnsToText();
}

void ColonneSulVideoWindow::avviaVincite() {
    if (bloccata_ || lista_.numero() == 0) return;
    impostaVista(Vista::Vincite);
    if (prepara() && vinciteFatto_) {
        mostraVincite(righeVincite_, true);
        return;
    }
    vincite_->setDimensions(1, 7);
    analisi::DatiVincite d;
    d.colonne = lavoro_.colonne;
    d.numeri = lavoro_.numeri();
    if (check1_->isChecked() && !lista_.capogiochi().empty()) d.capogiochi = lavoro_.capogiochi();
    auto righe = std::make_shared<std::vector<analisi::RigaVincite>>();
    auto stadi = std::make_shared<int>(0);
    const char sep = separatoreDecimale();
    QPointer<ColonneSulVideoWindow> self(this);
    // Each stage shows as soon as it is done, so a stop keeps those before it.
    auto stadio = [self](int, const std::vector<analisi::RigaVincite>& r) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, r] {
                if (self) self->mostraVincite(r, false);
            },
            Qt::QueuedConnection);
    };
    avviaLavoro(
        "Distribuzione vincite",
        [d, sep, righe, stadi, stadio](const ProgressSink& p, std::stop_token st) {
            *righe = analisi::distribuzioneVinciteVideo(d, sep, stadi.get(), p, st, stadio);
        },
        [this, righe, stadi](bool) {
            if (*stadi == 6) {
                righeVincite_ = *righe;
                vinciteFatto_ = true;
            }
        });
}

// --- the opener
// -----------------------------------------------------------------------------------

void apriColonneSulVideo(MainFrame& w, bool previsione) {
    {
        ColonneSulVideoWindow d(w, &w);
        d.exec();
    }
    Sessione& s = w.sessione();
    if (previsione && s.impostazioni.TipoElaborazione == 1 && s.impostazioni.CalcoloLibero != 0 &&
        s.CalcoloInCorso == 0) {
        QApplication::processEvents();
        std::string stato;
        PrevisioneColonne(s, {}, {}, &stato);
        if (!stato.empty()) w.mostraStato(1, q(stato));
    }
}

}  // namespace klb::gui
