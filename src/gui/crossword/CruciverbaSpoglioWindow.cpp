#include "gui/crossword/CruciverbaSpoglioWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/portable_random.h"
#include "core/crossword/line_systems.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/Palette.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 103;  // shared by the crossword windows; read only here
const char* const kClassi[] = {"0 =", "1 =", "2 =", "3 =", "4 =", "5 =", "5+=", "6 ="};
const char* const kIndicatori[] = {"0", "1", "2", "3", "4", "5", "5+", "6"};
const char* const kIntestazione[] = {"Punti 3", "Punti 4", "Punti 5", "Punti 5+", "Punti 6", "", ""};

PortableRandom& generatore() {
    static PortableRandom r;
    return r;
}

}  // namespace

CruciverbaSpoglioWindow::CruciverbaSpoglioWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s), rallentamento_(std::make_shared<std::atomic<double>>(0.0)) {
    setObjectName("CruciverbaSpoglio");
    setWindowTitle("Spoglio Cruciverba:");
    job_ = new JobRunner(s_, this);
    numeri_ = numeriCruciverba(s_.cruciverba);
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    mostraCruciverba();
    coloraTabellone();
    coloraCruciverba();
    std::uint8_t& punti = s_.analisi.PuntiSpoglio;
    if (punti == 0 || punti > 6) punti = 6;
    hScroll2_->setValue(punti);
    label3_->setText(QString::number(punti));
}

CruciverbaSpoglioWindow::~CruciverbaSpoglioWindow() = default;

QToolButton* CruciverbaSpoglioWindow::bottone(int i) const {
    return i >= 0 && i < static_cast<int>(bottoni_.size()) ? bottoni_[static_cast<std::size_t>(i)] : nullptr;
}

void CruciverbaSpoglioWindow::costruisci() {
    auto* main = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    main->addLayout(alto);

    auto* sinistra = new QVBoxLayout;
    alto->addLayout(sinistra);
    board_ = creaTabelloneSpoglio(this, [this](int r, int c, int t) { clicca(r, c, t); });
    sinistra->addWidget(board_);

    auto* comandi = new QHBoxLayout;
    sinistra->addLayout(comandi);
    auto* frame = new QWidget(this);
    frame->setObjectName("FramSpoglio");
    auto* fl = new QGridLayout(frame);
    fl->setContentsMargins(0, 0, 0, 0);
    struct Def {
        int indice;
        const char* suggerimento;
        QStyle::StandardPixmap icona;
        int riga, col;
    } defs[] = {
        {Cancella, " Cancella colonna ", QStyle::SP_DialogResetButton, 1, 0},
        {Inizia, " Inizia spoglio ", QStyle::SP_MediaPlay, 1, 1},
        {Interrompi, " Interrompi lo spoglio ", QStyle::SP_MediaStop, 1, 2},
        {Esci, "", QStyle::SP_DialogCloseButton, 3, 2},
    };
    for (const Def& d : defs) {
        QToolButton* b = bottoneImmagine(frame, "", d.suggerimento, d.icona);
        b->setObjectName(QString("SpoglioVai%1").arg(d.indice));
        b->installEventFilter(this);
        const int i = d.indice;
        connect(b, &QToolButton::clicked, this, [this, i] { premi(i); });
        bottoni_[static_cast<std::size_t>(i)] = b;
        fl->addWidget(b, d.riga, d.col);
    }
    auto* prova = new QToolButton(frame);
    prova->setObjectName("SpoglioVai8");
    prova->setText("< P >");
    prova->setToolTip(" Inserisci Sei Numeri A Pronostico ");
    prova->installEventFilter(this);
    connect(prova, &QToolButton::clicked, this, [this] { premi(Prova); });
    bottoni_[Prova] = prova;
    fl->addWidget(prova, 0, 0);
    hScroll2_ = new QScrollBar(Qt::Horizontal, frame);
    hScroll2_->setObjectName("HScroll2");
    hScroll2_->setRange(1, 6);
    hScroll2_->setMinimumWidth(80);
    label3_ = new QLabel(frame);
    label3_->setObjectName("Label3");
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this](int v) {
        s_.analisi.PuntiSpoglio = static_cast<std::uint8_t>(v);
        label3_->setText(QString::number(v));
    });
    fl->addWidget(hScroll2_, 0, 1);
    fl->addWidget(label3_, 0, 2);
    hScroll1_ = new QScrollBar(Qt::Horizontal, frame);
    hScroll1_->setObjectName("HScroll1");
    hScroll1_->setRange(0, 9999);
    hScroll1_->setMinimumWidth(120);
    labe_ = new QLabel("0", frame);
    labe_->setObjectName("Labe");
    // The slow-down takes effect at once, on a wait under way too.
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        const double d = v / 10000.0;
        rallentamento_->store(d);
        labe_->setText(QString::number(d));
    });
    fl->addWidget(new QLabel("Rallenta Spoglio:", frame), 2, 0);
    fl->addWidget(hScroll1_, 2, 1);
    fl->addWidget(labe_, 2, 2);
    comandi->addWidget(frame);

    punti_ = new GridWidget(8, 2, this);
    punti_->setObjectName("MSPunti");
    grigliaSemplice(punti_);
    for (int r = 0; r < 8; ++r) {
        punti_->setRowHeight(r, 24);
        punti_->setText(r, 0, kClassi[r]);
        const QColor fondo = r % 2 ? QColor(255, 192, 192) : QColor(255, 224, 192);
        punti_->setCellBackground(r, 0, fondo);
        punti_->setCellBackground(r, 1, fondo);
    }
    punti_->setColumnWidth(0, 36);
    punti_->setColumnWidth(1, 80);
    punti_->setFixedSize(36 + 80 + 4, 8 * 24 + 4);
    comandi->addWidget(punti_);

    auto* destra = new QVBoxLayout;
    alto->addLayout(destra, 1);
    cruc_ = new GridWidget(1, 1, this);
    cruc_->setObjectName("MsCruc");
    grigliaSemplice(cruc_);
    cruc_->setMinimumSize(420, 400);
    destra->addWidget(cruc_, 1);
    auto* indicatori = new QHBoxLayout;
    for (int k = 0; k < 8; ++k) {
        auto* l = new QLabel(kIndicatori[k], this);
        l->setObjectName(QString("Image1_%1").arg(k));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(36);
        l->setStyleSheet(k >= 5 ? "background:#ffd700;font-weight:bold;border:1px solid #806000"
                                : "background:#c0e0ff;border:1px solid #406080");
        l->setVisible(false);
        image1_[static_cast<std::size_t>(k)] = l;
        indicatori->addWidget(l);
    }
    indicatori->addStretch();
    destra->addLayout(indicatori);

    auto* basso = new QHBoxLayout;
    main->addLayout(basso, 1);
    punT_ = new GridWidget(1, 7, this);
    punT_->setObjectName("MSFPunT");
    grigliaSemplice(punT_);
    punT_->setFixedRows(1);
    for (int c = 0; c < 7; ++c) {
        punT_->setText(0, c, kIntestazione[c]);
        punT_->setColumnAlignment(c, Qt::AlignCenter);
        punT_->setColumnWidthTwips(c, c == 3 ? 660 : 630);
    }
    punT_->setMinimumWidth(7 * 46);
    connect(punT_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (c > 4) {  // the line and section columns are not selected
            punT_->setCurrentCell(r, 4);
            return;
        }
        if (r >= 1) selezionaRiga(r);
        else coloraCruciverba();
    });
    basso->addWidget(punT_);
    auto* descr = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        label2_[static_cast<std::size_t>(i)] = new QLabel(this);
        label2_[static_cast<std::size_t>(i)]->setObjectName(QString("Label2_%1").arg(i));
        descr->addWidget(label2_[static_cast<std::size_t>(i)]);
    }
    descr->addStretch();
    basso->addLayout(descr, 1);

    bottone(Interrompi)->setEnabled(true);
    resize(900, 680);
}

bool CruciverbaSpoglioWindow::inCorso() const { return stato_ == "Avvio"; }

void CruciverbaSpoglioWindow::attendi() { attendiLavoro(*job_); }

void CruciverbaSpoglioWindow::mostraCruciverba() {
    const StatoCruciverba& g = s_.cruciverba;
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    cruc_->setDimensions(R, C);
    for (int c = 0; c < C; ++c) cruc_->setColumnAlignment(c, Qt::AlignCenter);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            const int v = g.cellaValore(r, c);
            QString t;
            if (v >= 1 && v <= 90) t = QString::number(v);
            else if (v >= 101 && v <= 190) t = QString::number(v - 100);
            cruc_->setText(r, c, t);
            if (v >= cellaCruciverba::kNera) cruc_->setCellBackground(r, c, QColor(2, 2, 2));
        }
    auto adatta = [this, R, C] {
        const QSize z = cruc_->viewport()->size();
        for (int c = 0; c < C; ++c) cruc_->setColumnWidth(c, std::max(14, z.width() / C));
        for (int r = 0; r < R; ++r) cruc_->setRowHeight(r, std::max(12, z.height() / R));
    };
    adatta();
    QMetaObject::invokeMethod(this, adatta, Qt::QueuedConnection);
}

void CruciverbaSpoglioWindow::coloraTabellone() {
    const auto& f = s_.analisi.spoglio.ConteggiPunti;
    for (int n = 1; n <= 90; ++n) {
        QColor fondo = numeri_[static_cast<std::size_t>(n)] ? kGrigio : QColor(Qt::black);
        if (f[static_cast<std::size_t>(n)] == 1) fondo = kCiano;
        else if (f[static_cast<std::size_t>(n)] == 2) fondo = kVerde;
        board_->setCellBackground((n - 1) / 10, (n - 1) % 10, fondo);
        board_->setCellForeground((n - 1) / 10, (n - 1) % 10, fondo == Qt::black ? Qt::white : Qt::black);
    }
}

void CruciverbaSpoglioWindow::coloraCruciverba() {
    const StatoCruciverba& g = s_.cruciverba;
    const auto& f = s_.analisi.spoglio.ConteggiPunti;
    const int jolly = f[0];
    cruc_->setUpdatesEnabled(false);
    for (int r = 0; r < g.GrigliaRighe; ++r)
        for (int c = 0; c < g.GrigliaColonne; ++c) {
            const int v = g.cellaValore(r, c);
            if (v >= cellaCruciverba::kNera) continue;
            if (!cellaNumero(v)) {
                cruc_->setCellBackground(r, c, Qt::black);
                continue;
            }
            const int n = v > 100 ? v - 100 : v;
            QColor fondo = Qt::black;
            if (f[static_cast<std::size_t>(n)] == 1) fondo = kCiano;
            else if (v > 100) fondo = kGiallo;
            else if (jolly > 0 && n == jolly) fondo = kVerde;
            cruc_->setCellBackground(r, c, fondo);
            // Numbers stay readable on the dark cells.
            cruc_->setCellForeground(r, c, fondo == Qt::black || fondo == kVerde ? Qt::white : Qt::black);
        }
    cruc_->setUpdatesEnabled(true);
}

void CruciverbaSpoglioWindow::selezionaRiga(int riga) {
    if (riga < 1 || riga >= punT_->rowCount()) return;
    if (punT_->currentRow() != riga) {
        punT_->setCurrentCell(riga, 0);  // comes back here through the table's signal
        return;
    }
    coloraCruciverba();
    const StatoCruciverba& g = s_.cruciverba;
    const auto& f = s_.analisi.spoglio.ConteggiPunti;
    const int sezione = punT_->text(riga, 6).trimmed().toInt();
    const int linea = punT_->text(riga, 5).trimmed().toInt();
    for (const SezioneGriglia& sz : sezioniGriglia(g)) {
        if (sz.codice != 1000 * sezione) continue;
        for (const LineaGriglia& l : sz.linee) {
            if (l.record != linea) continue;
            for (const auto& [r, c] : l.celle) {
                const int v = g.cellaValore(r, c);
                if (!cellaNumero(v)) continue;
                const int n = v > 100 ? v - 100 : v;
                const int m = f[static_cast<std::size_t>(n)];
                if (m == 1) cruc_->setCellBackground(r, c, QColor(255, 0, 0));
                else if (m == 0) cruc_->setCellBackground(r, c, sezione <= 2 ? QColor(192, 192, 192) : QColor(128, 128, 128));
            }
        }
    }
    const std::size_t i = static_cast<std::size_t>(riga - 1);
    const QString d = i < indice_.descrizioni.size() ? QString::fromStdString(indice_.descrizioni[i]) : QString();
    for (int k = 0; k < 3; ++k) label2_[static_cast<std::size_t>(k)]->setText(d.mid(70 * k, 70));
}

void CruciverbaSpoglioWindow::azzeraRisultati() {
    for (int r = 0; r < 8; ++r) punti_->setText(r, 1, "");
    for (QLabel* l : image1_) l->setVisible(false);
    punT_->setDimensions(1, 7);
    for (int c = 0; c < 7; ++c) punT_->setText(0, c, kIntestazione[c]);
    for (QLabel* l : label2_) l->clear();
}

void CruciverbaSpoglioWindow::segna(int n, int modo, int tasto) {
    azzeraRisultati();
    if (analisi::segnaNumero(s_.analisi.spoglio, n, static_cast<analisi::ModoTasto>(modo), tasto)) pulsante_ = 0;
    coloraTabellone();
    coloraCruciverba();
}

void CruciverbaSpoglioWindow::clicca(int riga, int col, int tasto) {
    if (riga < 0 || col < 0 || inCorso()) return;
    pulsante_ = tasto;
    board_->setCurrentCell(riga, col);
    segna(10 * riga + col + 1, 0, tasto);
}

void CruciverbaSpoglioWindow::tasto(QChar ch) {
    if (inCorso()) return;
    tastoSulTabellone(
        board_, ch,
        [this](int n, analisi::ModoTasto m, int t) {
            if (m == analisi::ModoTasto::Mouse) pulsante_ = t;
            segna(n, static_cast<int>(m), t);
        },
        [this](int n) { segna(n, 0, 1); });
}

bool CruciverbaSpoglioWindow::eventFilter(QObject* o, QEvent* e) {
    const TastiTabelloneSpoglio t{board_, [this] { return inCorso(); }, [this] { premi(Inizia); },
                                  [this] { premi(Prova); }, [this](QChar c) { tasto(c); }};
    if (tastoTabelloneSpoglio(o, e, t)) return true;
    return QDialog::eventFilter(o, e);
}

void CruciverbaSpoglioWindow::premi(int i) {
    analisi::ColonnaSpoglio& col = s_.analisi.spoglio;
    switch (i) {
        case Cancella:
            if (inCorso()) break;
            azzeraRisultati();
            col.cancella();
            coloraTabellone();
            coloraCruciverba();
            break;
        case Inizia:
            avvia();
            break;
        case Interrompi:
            stato_ = "Stop";
            job_->interrompi();
            break;
        case Esci:
            close();
            break;
        case Prova: {
            if (inCorso()) break;
            azzeraRisultati();
            generatore().reset(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
            std::array<std::int32_t, 91> pronostico{};
            for (int n = 1; n <= 90; ++n) pronostico[static_cast<std::size_t>(n)] = numeri_[static_cast<std::size_t>(n)] != 0;
            analisi::estrazioneDiProva(col, pronostico, s_.analisi.PuntiSpoglio, false, generatore());
            coloraTabellone();
            coloraCruciverba();
            avvia();
            break;
        }
        default:
            break;
    }
}

void CruciverbaSpoglioWindow::avvia() {
    if (inCorso() || job_->inCorso()) return;
    stato_ = "Avvio";
    const analisi::ColonnaSpoglio col = s_.analisi.spoglio;
    s_.analisi.NumeroJollySpoglio = col.jolly();
    for (int k : {Inizia, Cancella, Prova}) bottone(k)->setEnabled(false);
    board_->setEnabled(false);
    bottone(Interrompi)->setFocus();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int r = 0; r < 8; ++r) punti_->setText(r, 1, "");
    for (QLabel* l : image1_) l->setVisible(false);

    indice_ = LeggiSistemaCruciverba(s_.dati);
    const ColonneCruciverba& cc = s_.colonneCruciverba;
    RichiestaSpoglioCruciverba req;
    req.store = &cc.store;
    req.colonne = cc.valide ? cc.NumColonne : 0;
    req.indice = &indice_;
    req.estrazione = col;
    auto lento = rallentamento_;
    req.rallentamento = [lento] { return lento->load(); };
    QPointer<CruciverbaSpoglioWindow> self(this);
    req.avanzamento = [self](const EsitoSpoglioCruciverba& e) {
        const analisi::Totali t = e.totali;
        QMetaObject::invokeMethod(
            self.data(),
            [self, t] {
                if (!self || !self->inCorso()) return;
                EsitoSpoglioCruciverba x;
                x.totali = t;
                self->mostraTotali(x);
            },
            Qt::QueuedConnection);
    };
    auto esito = std::make_shared<EsitoSpoglioCruciverba>();
    esito_ = esito;
    job_->disconnect(this);
    connect(job_, &JobRunner::finito, this, &CruciverbaSpoglioWindow::fine);
    job_->avvia([req, esito](const ProgressSink&, std::stop_token st) { *esito = EseguiSpoglio(req, st); });
}

void CruciverbaSpoglioWindow::mostraTotali(const EsitoSpoglioCruciverba& e) {
    for (int k = 0; k < analisi::kClassi; ++k) {
        const std::int64_t v = e.totali[static_cast<std::size_t>(k)];
        punti_->setText(k, 1, v ? QString::number(v) : QString());
        if (v) {
            image1_[static_cast<std::size_t>(k)]->setVisible(true);
            if (k == analisi::kPunti5Jolly) image1_[analisi::kPunti5]->setVisible(true);
        }
    }
}

void CruciverbaSpoglioWindow::mostraRighe(const EsitoSpoglioCruciverba& e) {
    if (e.colonne == 0 && !e.indiceErrato) return;  // nothing scored: the rows stay
    punT_->setFilling(true);
    const int n = static_cast<int>(e.righe.size());
    punT_->setDimensions(n + 1, 7);
    for (int i = 0; i < n; ++i) {
        const RigaLineaSpoglio& x = e.righe[static_cast<std::size_t>(i)];
        for (int k = 0; k < 5; ++k) punT_->setText(i + 1, k, QString::number(x.punti[static_cast<std::size_t>(k)]));
        punT_->setText(i + 1, 5, QString::number(x.linea));
        punT_->setText(i + 1, 6, QString::number(x.sezione));
    }
    punT_->setFilling(false);
}

void CruciverbaSpoglioWindow::fine(bool) {
    QApplication::restoreOverrideCursor();
    const EsitoSpoglioCruciverba& e = *esito_;
    mostraTotali(e);
    mostraRighe(e);
    if (!s_.colonneCruciverba.valide) {
        label2_[0]->setText("Il cruciverba non e sviluppato:");
        label2_[1]->setText("svilupparlo prima dello spoglio.");
    } else if (e.indiceErrato) {
        // The totals do not need the index: say what is wrong with it.
        label2_[0]->setText(QString::fromStdString(e.motivoIndice));
        label2_[1]->setText("I totali sono completi, le righe per linea non sono mostrate.");
        label2_[2]->setText("Sviluppare di nuovo il cruciverba.");
    }
    for (int k : {Inizia, Cancella, Prova}) bottone(k)->setEnabled(true);
    board_->setEnabled(true);
    const bool esci = stato_ == "Esci";
    stato_.clear();
    if (esci) close();
    else board_->setFocus();
}

void CruciverbaSpoglioWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    mostraCruciverba();
    // Marks left by an earlier check start one at once.
    if (s_.analisi.spoglio.numeriEstratti() > 0)
        QMetaObject::invokeMethod(this, [this] { avvia(); }, Qt::QueuedConnection);
}

void CruciverbaSpoglioWindow::closeEvent(QCloseEvent* e) {
    if (inCorso()) {  // the run ends at its next check, then closes the window
        stato_ = "Esci";
        job_->interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void CruciverbaSpoglioWindow::reject() {
    if (inCorso()) {
        stato_ = "Esci";
        job_->interrompi();
        return;
    }
    stato_.clear();
    s_.analisi.PuntiSpoglio = 0;
    QDialog::reject();
}

}  // namespace klb::gui
