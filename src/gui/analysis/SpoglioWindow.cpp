#include "gui/analysis/SpoglioWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/portable_random.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 87;  // ParametriQuadri pair of the window
constexpr int kAltezzaDebug = 2790 / 15;  // the list's share of the window, 8390 - 5600 twips
const char* const kIntestazione[] = {"Nome Sist.", "Punti 2", "Punti 3", "Punti 4",
                                     "Punti 5",    "Punti5+", "Punti 6", "N° Sch."};

PortableRandom& generatore() {
    static PortableRandom r;
    return r;
}

}  // namespace

SpoglioWindow::SpoglioWindow(Sessione& s, QWidget* parent, bool daRicevitoria)
    : QDialog(parent), s_(s), col_(s.analisi.spoglio) {
    setObjectName("spoglio");
    setWindowTitle("Spoglio:");
    setAttribute(Qt::WA_DeleteOnClose, false);
    job_ = new JobRunner(s_, this);
    costruisci(daRicevitoria);
    // Load: fixed numbers, position, board, kept column, chart, archive.
    if (s_.sistema.numeriFissi() > 0) {
        fisse_->setVisible(true);
        fisse_->setChecked(true);
    }
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    analisi::leggiColonnaVincente(s_.dati, col_);
    coloraTabellone();
    s_.analisi.PuntiSpoglio = 6;
    punti_->setValue(6);
    labPunti_->setText(" 6");
    records_ = analisi::ultimeColonneArchivio(s_.dati);
    corrente_ = static_cast<int>(records_.size());
    if (corrente_ > 0) labArch_->setText(QString::fromStdString(analisi::dataRecord(records_.back())));
    impostaGriglia();
    mostraGrafico(true);
}

SpoglioWindow::~SpoglioWindow() = default;

void SpoglioWindow::costruisci(bool daRicevitoria) {
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    main->addLayout(top);

    board_ = creaTabelloneSpoglio(this, [this](int r, int c, int t) { clicca(r, c, t); });
    top->addWidget(board_);

    auto* destra = new QVBoxLayout;
    top->addLayout(destra);
    archivio_ = new QGroupBox("Archivio, Ultime 5000 Colonne:", this);
    auto* arch = new QHBoxLayout(archivio_);
    const char* frecce[] = {"<---", "-->", "<<", ">>"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(archivio_);
        b->setText(frecce[i]);
        b->setObjectName(QString("CommArc%1").arg(i));
        connect(b, &QToolButton::clicked, this, [this, i] { archivio(i); });
        arch->addWidget(b);
    }
    labArch_ = new QLabel("Del", archivio_);
    labArch_->setObjectName("LabArch");
    arch->addWidget(labArch_);
    destra->addWidget(archivio_);

    auto* riga = new QHBoxLayout;
    punti_ = new QScrollBar(Qt::Horizontal, this);
    punti_->setObjectName("HScroll2");
    punti_->setRange(1, 6);
    punti_->setMinimumWidth(90);
    labPunti_ = new QLabel(" 6", this);
    labPunti_->setObjectName("Label3");
    connect(punti_, &QScrollBar::valueChanged, this, [this](int v) {
        s_.analisi.PuntiSpoglio = static_cast<std::uint8_t>(v);
        labPunti_->setText(testoNumero(v));
    });
    fisse_ = new QCheckBox("<--  Con fisse", this);
    fisse_->setObjectName("Check1");
    fisse_->setVisible(false);
    riga->addWidget(new QLabel("Numeri:", this));
    riga->addWidget(punti_);
    riga->addWidget(labPunti_);
    riga->addWidget(fisse_);
    riga->addStretch();
    destra->addLayout(riga);

    auto* bottoni = new QGridLayout;
    struct Def {
        const char* testo;
        const char* suggerimento;
        QStyle::StandardPixmap icona;
    } defs[] = {
        {"Cancella", " Cancella colonna ", QStyle::SP_DialogResetButton},
        {"Inizia", " Inizia spoglio ", QStyle::SP_MediaPlay},
        {"Stop", " Interrompi lo spoglio ", QStyle::SP_MediaStop},
        {"Esci", "", QStyle::SP_DialogCloseButton},
        {"Tutti", " Spoglia tutti i sistemi ", QStyle::SP_DirOpenIcon},
        {"Grafico", " Grafico ", QStyle::SP_FileDialogDetailedView},
        {"Vincite", " Vincite ", QStyle::SP_FileDialogListView},
        {"Debug", " Debug ", QStyle::SP_MessageBoxInformation},
        {"<P>", " Inserisci Sei Numeri A Pronostico ", QStyle::SP_CustomBase},
        {"<>", "", QStyle::SP_CustomBase},
    };
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString("SpoglioVai%1").arg(i));
        b->setText(defs[i].testo);
        b->setToolTip(defs[i].suggerimento);
        if (defs[i].icona != QStyle::SP_CustomBase) {
            b->setIcon(style()->standardIcon(defs[i].icona));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        b->setMinimumWidth(64);
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, i] { premi(i); });
        bottoni_[static_cast<std::size_t>(i)] = b;
        bottoni->addWidget(b, i / 5, i % 5);
    }
    destra->addLayout(bottoni);
    destra->addStretch();
    bottone(Interrompi)->setEnabled(false);
    bottone(Debug)->setEnabled(false);
    bottone(SoloFallite)->setEnabled(false);
    if (daRicevitoria)
        for (int i : {Tutti, Debug, SoloFallite}) bottone(i)->setVisible(false);

    area_ = new QStackedWidget(this);
    grafico_ = new GraficoBarre(8, area_);
    grafico_->setObjectName("Grafico");
    grafico_->setEtichetteSotto({"0", "1", "2", "3", "4", "5 ", "5+", "6"});
    vincite_ = new GridWidget(1, 8, area_);
    vincite_->setObjectName("MSFVincite");
    grigliaSemplice(vincite_);
    connect(vincite_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordina(c);
    });
    area_->addWidget(grafico_);
    area_->addWidget(vincite_);
    area_->setMinimumHeight(260);
    main->addWidget(area_, 1);

    resize(660, 600);
}

void SpoglioWindow::impostaDebug(MainFrame& w) {
    if (debug_) return;
    debug_ = new DebugGriglia(w, this);
    debug_->senzaBottoneErrori();  // "<>" of this window switches the view
    debug_->setVisible(false);
    debug_->setMinimumHeight(kAltezzaDebug);
    layout()->addWidget(debug_);
    regolaDebug();
}

bool SpoglioWindow::inCorso() const { return stato_ == "Avvio"; }

std::optional<Colonna> SpoglioWindow::colonnaPerDebug() const { return col_.colonnaSei(); }

void SpoglioWindow::regolaDebug() {
    bottone(Debug)->setEnabled(debug_ && colonnaPerDebug().has_value() && !inCorso());
    bottone(SoloFallite)->setEnabled(debug_ && !debug_->isHidden() && !inCorso());
}

void SpoglioWindow::aggiornaDebug() {
    if (debug_ && !debug_->isHidden()) debug_->impostaEstratti(col_.ConteggiPunti);
}

void SpoglioWindow::coloraTabellone() {
    const auto& prev = s_.sistema.StatoNumeriPronostico;
    for (int n = 1; n <= 90; ++n) {
        const int r = (n - 1) / 10, c = (n - 1) % 10;
        QColor fondo, testo = Qt::black;
        switch (col_.ConteggiPunti[n]) {
            case 1: fondo = QColor(255, 0, 0); break;
            case 2: fondo = QColor(255, 255, 0); break;
            default:
                if (prev[n] != 0) {
                    fondo = QColor(159, 159, 159);
                } else {
                    fondo = Qt::black;
                    testo = Qt::white;
                }
        }
        board_->setCellBackground(r, c, fondo);
        board_->setCellForeground(r, c, testo);
    }
    regolaDebug();
}

void SpoglioWindow::segna(int n, analisi::ModoTasto modo, int tasto) {
    if (analisi::segnaNumero(col_, n, modo, tasto)) ultimoTasto_ = 0;
    coloraTabellone();
}

void SpoglioWindow::clicca(int riga, int col, int tasto) {
    if (riga < 0 || col < 0 || inCorso()) return;
    ultimoTasto_ = tasto;
    board_->setCurrentCell(riga, col);
    segna(10 * riga + col + 1, analisi::ModoTasto::Mouse, tasto);
}

void SpoglioWindow::tasto(QChar ch) {
    if (inCorso()) return;
    tastoSulTabellone(
        board_, ch,
        [this](int n, analisi::ModoTasto m, int t) {
            if (m == analisi::ModoTasto::Mouse) ultimoTasto_ = t;
            segna(n, m, t);
        },
        [this](int) { premi(Prova); });
}

bool SpoglioWindow::eventFilter(QObject* o, QEvent* e) {
    const TastiTabelloneSpoglio t{board_, [this] { return inCorso(); }, [this] { premi(Inizia); },
                                  [this] { premi(Prova); }, [this](QChar c) { tasto(c); }};
    if (tastoTabelloneSpoglio(o, e, t)) return true;
    return QDialog::eventFilter(o, e);
}

void SpoglioWindow::premi(int i) {
    generatore().reset(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    switch (i) {
        case Cancella:
            col_.cancella();
            coloraTabellone();
            break;
        case Inizia:
            avviaSpoglio();
            break;
        case Interrompi:
            if (inCorso()) {
                stato_ = "Stop";
                job_->interrompi();
            }
            break;
        case Esci:
            close();
            break;
        case Tutti:
            avviaTutti();
            break;
        case Grafico:
            mostraGrafico(true);
            break;
        case Vincite:
            mostraGrafico(false);
            break;
        case Debug:
            mostraDebug();
            break;
        case Prova:
            if (inCorso()) break;
            analisi::estrazioneDiProva(col_, s_.sistema.StatoNumeriPronostico,
                                       s_.analisi.PuntiSpoglio, fisse_->isChecked(),
                                       generatore());
            coloraTabellone();
            break;
        case SoloFallite:
            if (debug_ && !debug_->isHidden()) debug_->invertiSoloErrori();
            break;
        default:
            break;
    }
}

void SpoglioWindow::mostraGrafico(bool on) { area_->setCurrentWidget(on ? static_cast<QWidget*>(grafico_) : vincite_); }

void SpoglioWindow::mostraDebug() {
    if (!debug_) return;
    const bool normale = windowState() == Qt::WindowNoState;
    if (!debug_->isHidden()) {
        debug_->setVisible(false);
        if (normale) resize(width(), std::max(minimumSizeHint().height(), height() - kAltezzaDebug));
    } else if (colonnaPerDebug()) {
        debug_->setVisible(true);
        if (normale) resize(width(), height() + kAltezzaDebug);
        debug_->impostaEstratti(col_.ConteggiPunti);
        debug_->griglia()->setCurrentCell(0, 0);
    }
    regolaDebug();
}

void SpoglioWindow::impostaGriglia() {
    vincite_->clearContents();
    vincite_->setDimensions(1, 8);
    vincite_->setFixedRows(1);
    vincite_->setFixedCols(1);
    for (int c = 0; c < 8; ++c) {
        vincite_->setText(0, c, kIntestazione[c]);
        vincite_->setColumnAlignment(c, c == 7 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        vincite_->setColumnWidthTwips(c, c == 0 ? 1100 : (c == 7 ? 900 : 640));
    }
    vincite_->widenColumnsToText();  // the headers fit whatever the font
}

void SpoglioWindow::bloccaComandi(bool on) {
    for (int i : {Tutti, Inizia, Cancella, Prova, Grafico, Vincite}) bottone(i)->setEnabled(!on);
    for (auto* b : archivio_->findChildren<QToolButton*>()) b->setEnabled(!on);
    bottone(Interrompi)->setEnabled(on);
    fisse_->setEnabled(!on);
    board_->setEnabled(!on);
    if (debug_) debug_->setEnabled(!on);
    if (on) bottone(Interrompi)->setFocus();
    regolaDebug();
}

void SpoglioWindow::mostraTotali(const analisi::Totali& t, std::int64_t colonne, bool finale) {
    // 3490 twips stand for every column; 5, 5+ and 6 show only that such a
    // win exists, at their fixed heights.
    static constexpr double kFisse[] = {2085.0 / 3490, 2790.0 / 3490, 1.0};
    for (int c = 0; c < analisi::kClassi; ++c) {
        if (c >= analisi::kPunti5)
            grafico_->setBarra(c, t[c] > 0 ? kFisse[c - 5] : 0.0, true);
        else if (!finale || t[c] != 0)
            grafico_->setBarra(c, colonne > 0 ? static_cast<double>(t[c]) / colonne : 0.0, true);
        grafico_->setTestoSopra(c, QString::number(t[c]));
    }
}

void SpoglioWindow::avviaSpoglio() {
    if (inCorso() || job_->inCorso()) return;
    stato_ = "Avvio";
    s_.analisi.NumeroJollySpoglio = col_.jolly();
    impostaGriglia();
    grafico_->azzera();
    for (int c = 0; c < analisi::kClassi; ++c) grafico_->setTestoSopra(c, "0");
    bloccaComandi(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto esito = std::make_shared<analisi::EsitoSpoglio>();
    esito_ = esito;
    const SistemaCorrente sys = s_.sistema;
    colonneRun_ = sys.ColonneCaricate;
    const analisi::ColonnaSpoglio col = col_;
    const int perSchedina = analisi::colonneSchedina(s_.impostazioni.SchedinaEstera,
                                                     s_.layoutStampa.SchedinaFattore1,
                                                     s_.layoutStampa.SchedinaFattore2);
    const MatriceColonne* store = &s_.MatriceColonne_;
    const DataRoot root = s_.dati;
    QPointer<SpoglioWindow> self(this);
    const std::int64_t totale = colonneRun_;
    job_->disconnect(this);
    connect(job_, &JobRunner::finito, this, &SpoglioWindow::fineSpoglio);
    job_->avvia([=](const ProgressSink&, std::stop_token st) {
        *esito = analisi::spogliaSistema(
            sys, *store, root, col, perSchedina,
            [self, totale](const analisi::Totali& t, std::int64_t) {
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, t, totale] {
                        if (self && self->inCorso()) self->mostraTotali(t, totale, false);
                    },
                    Qt::QueuedConnection);
            },
            st);
    });
}

void SpoglioWindow::fineSpoglio(bool) {
    QApplication::restoreOverrideCursor();
    const analisi::EsitoSpoglio& e = *esito_;
    const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
    vincite_->setFilling(true);
    const int righe = static_cast<int>(e.schedine.size());
    vincite_->setDimensions(righe + 2 + (e.troppeVincite ? 1 : 0), 8);
    int r = 0;
    for (const analisi::RigaSchedina& s : e.schedine) {
        ++r;
        vincite_->setText(r, 0, nome);
        for (int k = 0; k < 6; ++k)
            if (s.conti[k] > 0) vincite_->setText(r, k + 1, testoNumero(s.conti[k]));
        vincite_->setText(r, 7, testoNumero(s.schedina));
    }
    if (e.troppeVincite) {
        ++r;
        const char* t[] = {"Troppe", "vincite", "fine...!", "avanzamento", ""};
        for (int k = 0; k < 5; ++k) vincite_->setText(r, k + 1, t[k]);
    }
    ++r;
    vincite_->setText(r, 0, "Vincite");
    for (int k = 2; k < analisi::kClassi; ++k) vincite_->setText(r, k - 1, testoNumero(e.totali[k]));
    vincite_->setText(r, 7, "Punti T.");
    vincite_->setDimensions(r + 1, 8);
    vincite_->setFilling(false);
    if (r > 14) vincite_->scrollToItem(vincite_->item(r, 0), QAbstractItemView::PositionAtBottom);
    mostraTotali(e.totali, colonneRun_, true);
    const bool esci = stato_ == "Esci";
    stato_.clear();
    bloccaComandi(false);
    if (e.fileMancante) {
        ultimoTasto_ = 1;  // no new automatic run when the message closes
        Avviso(this, StileAvviso::Ok, "Sistema inesistente  = " + nome + ".cna", "Il sistema = " + nome + ".cna",
               "non e sviluppato,", "sviluppare il sistema prima!");
    }
    aggiornaDebug();
    if (esci)
        close();
    else
        board_->setFocus();
}

void SpoglioWindow::avviaTutti() {
    if (inCorso() || job_->inCorso()) return;
    stato_ = "Avvio";
    tuttiInCorso_ = true;
    s_.analisi.NumeroJollySpoglio = col_.jolly();
    grafico_->azzera();
    mostraGrafico(false);
    impostaGriglia();
    bloccaComandi(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto esito = std::make_shared<analisi::EsitoTuttiSistemi>();
    esitoTutti_ = esito;
    const SistemaCorrente sys = s_.sistema;
    const analisi::ColonnaSpoglio col = col_;
    const MatriceColonne* store = &s_.MatriceColonne_;
    const DataRoot root = s_.dati;
    job_->disconnect(this);
    connect(job_, &JobRunner::finito, this, &SpoglioWindow::fineTutti);
    job_->avvia([=](const ProgressSink& p, std::stop_token st) {
        *esito = analisi::spogliaTuttiISistemi(sys, *store, root, col, p, st);
    });
}

void SpoglioWindow::fineTutti(bool) {
    QApplication::restoreOverrideCursor();
    tuttiInCorso_ = false;
    const analisi::EsitoTuttiSistemi& e = *esitoTutti_;
    vincite_->setFilling(true);
    // One row a system, one after the other.
    int r = 0;
    for (const analisi::RigaSistema& x : e.righe) {
        if (r >= 30000) {
            vincite_->setDimensions(r + 2, 8);
            vincite_->setText(r + 1, 1, "Troppi");
            vincite_->setText(r + 1, 2, "sistemi...");
            break;
        }
        ++r;
        vincite_->setDimensions(r + 1, 8);
        QString nome = QString::fromStdString(x.nome);
        if (!x.corrente) {
            nome = nome.toLower();
            vincite_->setText(0, 7, "Colonne");
        }
        if (x.senzaColonne) {
            // Saved without its column file: nothing to count.
            vincite_->setText(r, 0, nome + ".qdf");
            vincite_->setText(r, 7, "colonne non salvate");
            continue;
        }
        vincite_->setText(r, 0, nome + ".cna");
        for (int k = 2; k < analisi::kClassi; ++k) vincite_->setText(r, k - 1, testoNumero(x.totali[k]));
        vincite_->setText(r, 7, testoNumero(x.colonne));  // the current system's true count too
    }
    vincite_->widenColumnsToText();
    vincite_->setFilling(false);
    stato_.clear();
    bloccaComandi(false);
    if (e.correnteMancante) {
        const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
        ultimoTasto_ = 1;
        Avviso(this, StileAvviso::Ok, "Sistema inesistente  = " + nome + ".cna", {}, "Mancante o manomesso!");
    }
    aggiornaDebug();
}

void SpoglioWindow::ordina(int col) {
    const int righe = vincite_->rowCount();
    if (righe > 30000 || righe < 3 || col < 0 || col >= 16) return;
    // The totals row stays at the bottom.
    int totali = -1;
    for (int r = 1; r < righe; ++r)
        if (vincite_->text(r, 0) == "Vincite") totali = r;
    QStringList salvate;
    if (totali > 0) {
        for (int c = 0; c < 8; ++c) salvate << vincite_->text(totali, c).trimmed();
        vincite_->removeRow(totali);
    }
    vincite_->sortNumeric(col, !crescente_[static_cast<std::size_t>(col)]);
    crescente_[static_cast<std::size_t>(col)] = !crescente_[static_cast<std::size_t>(col)];
    if (totali > 0) {
        const int r = vincite_->rowCount();
        vincite_->setDimensions(r + 1, 8);
        for (int c = 0; c < 8; ++c) vincite_->setText(r, c, salvate[c]);
        vincite_->setCurrentCell(r, 0);
    }
}

void SpoglioWindow::archivio(int i) {
    if (inCorso() || records_.empty()) return;
    const int n = static_cast<int>(records_.size());
    switch (i) {
        case 0: if (corrente_ >= 2) --corrente_; break;
        case 1: if (corrente_ < n) ++corrente_; break;
        case 2: corrente_ = 1; break;
        case 3: corrente_ = n; break;
        default: return;
    }
    const std::string& rec = records_[static_cast<std::size_t>(corrente_ - 1)];
    archivio_->setTitle("Archivio" + testoNumero(corrente_));
    labArch_->setText(QString::fromStdString(analisi::dataRecord(rec)));
    col_ = analisi::colonnaDaRecord(rec);
    coloraTabellone();
    avviaSpoglio();
}

void SpoglioWindow::attendi() { attendiLavoro(*job_); }

void SpoglioWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (puntaAvvio) {
        puntaAvvio = false;
        QCursor::setPos(bottone(Inizia)->mapToGlobal(bottone(Inizia)->rect().center()));
    }
    if (ultimoTasto_ == 0) QMetaObject::invokeMethod(this, [this] { if (ultimoTasto_ == 0) avviaSpoglio(); }, Qt::QueuedConnection);
}

void SpoglioWindow::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Every activation repeats the scrutiny, except after a left click on the board.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && ultimoTasto_ == 0 &&
        !inCorso() && isVisible())
        avviaSpoglio();
}

void SpoglioWindow::closeEvent(QCloseEvent* e) {
    if (inCorso()) {  // the run ends at its next check, then closes the window
        stato_ = "Esci";
        job_->interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);  // through reject()
}

void SpoglioWindow::reject() {
    if (inCorso()) {
        stato_ = "Esci";
        job_->interrompi();
        return;
    }
    salvaPosizione(this, s_.impostazioni, kPosizione);
    stato_.clear();
    s_.analisi.PuntiSpoglio = 0;
    analisi::salvaColonnaVincente(s_.dati, col_);
    QDialog::reject();
}

}  // namespace klb::gui
