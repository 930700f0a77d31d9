#include "gui/conditions/NatiStanchiWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/conditions/tables.h"
#include "core/develop/develop_roads.h"
#include "core/develop/distribution.h"
#include "core/session/develop_services.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgressPanel.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/develop/DevelopmentWindow.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 77;  // `ParametriQuadri` 77 and 78

struct Colonna_ {
    const char* titolo;
    int larghezza;
    Qt::Alignment allineamento;
};
const Colonna_ kColonne[10] = {
    {"", 300, Qt::AlignCenter},
    {"Condizione", 1750, Qt::AlignLeft | Qt::AlignVCenter},
    {"Valore Condizione", 950, Qt::AlignCenter},
    {"Num. Colonne Sistema", 1150, Qt::AlignCenter},
    {"Usciti Archivio", 800, Qt::AlignCenter},
    {"Frequenza Archivio", 900, Qt::AlignCenter},
    {"Ritardo Archivio", 800, Qt::AlignCenter},
    {"Rit.Max Archivio", 800, Qt::AlignCenter},
    {"Ciclo Archivio", 800, Qt::AlignCenter},
    {"", 1000, Qt::AlignHCenter | Qt::AlignTop},
};
}  // namespace

// What one step computes off the UI thread.
struct NatiStanchiWindow::Calcolo {
    EsitoSviluppo esito;
    std::unique_ptr<TabelleSviluppo> tabelle;
    std::vector<StatisticaUscite> figure;
};

NatiStanchiWindow::NatiStanchiWindow(MainFrame& w, QWidget* parent) : QDialog(parent), w_(w) {
    setObjectName("InsCondizione");
    setWindowTitle("Nati stanchi:     (Seleziona le condizioni da togliere)");
    setModal(true);
    resize(630, 444);
    setMinimumHeight(444);
    auto* lay = new QVBoxLayout(this);

    auto* testa = new QHBoxLayout;
    testa->setSpacing(0);
    for (int i = 0; i < 9; ++i) {
        ordine_[static_cast<std::size_t>(i)] = new QPushButton(i == 0 ? "R" : "<>", this);
        ordine_[static_cast<std::size_t>(i)]->setFixedWidth(kColonne[i].larghezza / 15);
        connect(ordine_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { ordina(i); });
        testa->addWidget(ordine_[static_cast<std::size_t>(i)]);
    }
    testa->addStretch(1);
    lay->addLayout(testa);

    grid_ = new GridWidget(35, 10, this);
    grid_->setObjectName("MSFLStatistiche");
    grid_->setFixedRows(1);
    grid_->setFixedCols(0);
    grid_->setRowHeightTwips(0, 450);
    for (int c = 0; c < 10; ++c) {
        grid_->setColumnWidthTwips(c, kColonne[c].larghezza);
        grid_->setColumnAlignment(c, kColonne[c].allineamento);
        grid_->setText(0, c, kColonne[c].titolo);
    }
    grid_->setWordWrap(true);
    grid_->setCurrentFollowsMouse(true);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { togli(r); });
    connect(grid_, &GridWidget::cellReleased, this, [this](int r, int, Qt::MouseButton b) {
        if (b == Qt::RightButton) togli(r);
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        if (pr >= 1) grid_->setCellBackground(pr, pc, QColor());
        if (r >= 1) grid_->setCellBackground(r, c, kCiano);
    });
    lay->addWidget(grid_, 1);

    avviso_ = new QLabel(this);
    avviso_->setObjectName("AvvisoArchivio");
    avviso_->setWordWrap(true);
    avviso_->hide();
    lay->addWidget(avviso_);

    runner_ = new JobRunner(w.sessione(), this);
    progresso_ = new ProgressPanel(*runner_, this);
    progresso_->setObjectName("FramSviluppo");
    segno_ = new QLabel(this);
    segno_->setObjectName("LabSegno");
    auto* sviluppo = new QHBoxLayout;
    sviluppo->addWidget(segno_);
    sviluppo->addWidget(progresso_, 1);
    lay->addLayout(sviluppo);
    auto* piede = new QHBoxLayout;
    ricerca_ = new QPushButton("  Impostazione di ricerca dell'archivio  ", this);
    vai_ = new QPushButton("Avvia Calcolo", this);
    chiudi_ = new QPushButton("Chiudi", this);
    annulla_ = new QPushButton("Annulla Sviluppo", this);
    annulla_->hide();
    attesa_ = new QLabel("Attendi:", this);
    attesa_->hide();
    piede->addWidget(attesa_);
    piede->addWidget(annulla_);
    piede->addStretch(1);
    for (QWidget* x : {static_cast<QWidget*>(ricerca_), static_cast<QWidget*>(vai_),
                       static_cast<QWidget*>(chiudi_)})
        piede->addWidget(x);
    lay->addLayout(piede);
    // The progress panel's own stop button is the window's "Annulla Sviluppo".
    progresso_->interrompi()->hide();
    connect(annulla_, &QPushButton::clicked, runner_, &JobRunner::interrompi);
    connect(vai_, &QPushButton::clicked, this, &NatiStanchiWindow::avviaCalcolo);
    connect(ricerca_, &QPushButton::clicked, this, [this] {
        RicercaWindow r(w_.sessione(), false, this);
        r.exec();
        avviaCalcolo();
    });
    connect(chiudi_, &QPushButton::clicked, this, &NatiStanchiWindow::reject);
    connect(runner_, &JobRunner::finito, this, [this](bool interrotto) {
        if (sviluppando_)
            fineSviluppo(interrotto);
        else
            fineCalcolo(interrotto);
    });
    connect(runner_, &JobRunner::progresso, this,
            [this](double, qint64, qint64 accettati, const QString&) {
                if (sviluppando_) segno_->setText("Sistema " + QString::number(accettati));
            });
    segno_->setText("Sistema " + QString::number(w.sessione().sistema.NumColonne));
    adattaLarghezze();
    ripristinaPosizione(this, w.sessione().impostazioni, kPosizione);
}

NatiStanchiWindow::~NatiStanchiWindow() = default;

bool NatiStanchiWindow::rifiutata(MainFrame& w) {
    const Sessione& s = w.sessione();
    return natiStanchiRifiutati(s.sistema, s.opzioniSviluppo.DifferenzaColonne);
}

void NatiStanchiWindow::apri(MainFrame& w) {
    if (rifiutata(w)) {
        Avviso(&w, StileAvviso::Ok, "Sistema non Sviluppato", "Sistema non sviluppato.",
               "Per avere queste statistiche, il sistema",
               "deve essere un sistema condizionato, e non un sistema",
               "Ortogonale, o differenza tra colonne");
        return;
    }
    NatiStanchiWindow d(w, &w);
    d.exec();
}

bool NatiStanchiWindow::inCorso() const { return runner_->inCorso() || calcolo_ != nullptr; }

void NatiStanchiWindow::attendi() {
    while (inCorso()) {
        runner_->attendi();
        QApplication::processEvents();
    }
}

void NatiStanchiWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (attivata_) return;
    attivata_ = true;
    // The columns in memory are listed as they are; a strike develops again.
    const SistemaCorrente& s = w_.sessione().sistema;
    aggiornato_ = s.NumColonne > 0 || s.righeFileLavoro() > 0;
    avviaCalcolo();
}

void NatiStanchiWindow::comandi(bool liberi) {
    grid_->setEnabled(liberi);
    for (QPushButton* b : ordine_) b->setEnabled(liberi);
    vai_->setVisible(liberi);
    ricerca_->setVisible(liberi);
    chiudi_->setVisible(liberi);
    attesa_->setVisible(!liberi);
    annulla_->setVisible(!liberi);
    setCursor(liberi ? Qt::ArrowCursor : Qt::WaitCursor);
}

void NatiStanchiWindow::avviaCalcolo() {
    if (inCorso()) return;
    comandi(false);
    if (!aggiornato_)
        sviluppa();
    else
        calcola();
}

void NatiStanchiWindow::sviluppa() {
    Sessione& s = w_.sessione();
    aggiornato_ = true;
    if (s.sistema.numeriInGioco() < 6) {
        calcola();
        return;
    }
    auto prep = std::make_shared<const SviluppoPreparato>(preparaSviluppaOra(s));
    calcolo_ = std::make_shared<Calcolo>();
    sviluppando_ = true;
    segno_->setText("Sistema 0");
    auto c = calcolo_;
    runner_->avvia([prep, c](const ProgressSink& sink, std::stop_token st) {
        c->esito = eseguiSviluppo(*prep, sink, st);
    });
}

void NatiStanchiWindow::fineSviluppo(bool) {
    sviluppando_ = false;
    auto c = std::move(calcolo_);
    concludiSviluppo(w_, this, std::move(c->esito), progresso_->trascorso()->text(), false);
    segno_->setText("Sistema " + QString::number(w_.sessione().sistema.NumColonne));
    calcola();
}

void NatiStanchiWindow::calcola() {
    Sessione& s = w_.sessione();
    const SistemaCorrente& sys = s.sistema;
    righe_.clear();
    const std::int32_t numColonne = sys.NumColonne;
    const auto righeFile = static_cast<std::int32_t>(sys.righeFileLavoro());
    if (numColonne <= 0 && righeFile <= 0) {
        // No column (an interrupted development too): an empty list.
        riempi();
        comandi(true);
        return;
    }
    // The figures are taken over the draws actually read; a missing, damaged
    // or short selection is named under the grid.
    const std::string avviso = avvisoSelezioneNatiStanchi(s.archivio);
    avviso_->setText(q(avviso));
    avviso_->setVisible(!avviso.empty());

    auto dati = std::make_shared<const DatiSviluppo>(datiSviluppo(s));
    auto estrazioni = std::make_shared<const std::vector<Estrazione>>(s.archivio.selezione);
    auto segni = std::make_shared<const std::array<std::int32_t, 92>>(s.condizioni.UguVertNumeri);
    const MatriceColonne* store = &s.MatriceColonne_;
    calcolo_ = std::make_shared<Calcolo>();
    auto c = calcolo_;
    runner_->avvia([=](const ProgressSink&, std::stop_token st) {
        c->tabelle = contaSviluppo(*dati, *store, numColonne, righeFile, st);
        if (!c->tabelle || st.stop_requested()) return;
        ContestoValori ctx;
        impostaPronostico(ctx, dati->StatoNumeriPronostico);
        ctx.UguVertNumeri = *segni;
        c->figure = figureNatiStanchi(*estrazioni, ctx);
    });
}

void NatiStanchiWindow::fineCalcolo(bool interrotto) {
    auto c = std::move(calcolo_);
    if (!interrotto && c && c->tabelle && !c->figure.empty())
        righe_ = righeNatiStanchi(c->tabelle->DistrSistemaVarie, c->figure);
    else
        righe_.clear();
    riempi();
    comandi(true);
    grid_->setFocus();
}

void NatiStanchiWindow::riempi() {
    grid_->setFilling(true);
    grid_->setDimensions(std::max<int>(2, static_cast<int>(righe_.size()) + 1), 10);
    for (int r = 1; r < grid_->rowCount(); ++r)
        for (int c = 0; c < 10; ++c) {
            grid_->setText(r, c, {});
            grid_->setCellForeground(r, c, QColor());
            grid_->setCellBold(r, c, false);
        }
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        const RigaNatiStanchi& x = righe_[i];
        const int r = static_cast<int>(i) + 1;
        grid_->setText(r, 0, QString::number(x.tipo));
        grid_->setText(r, 1, QString::fromUtf8(tipoNatiStanchi(x.tipo)->etichetta));
        grid_->setText(r, 2, QString::number(x.valore));
        grid_->setText(r, 3, QString::number(x.D));
        grid_->setText(r, 4, QString::number(x.figure.Usciti));
        grid_->setText(r, 5, q(testoDueDecimali(x.figure.Frequenza)));
        grid_->setText(r, 6, " " + QString::number(x.figure.Ritardo));
        grid_->setText(r, 7, " " + QString::number(x.figure.RitMax));
        grid_->setText(r, 8, q(testoDueDecimali(x.figure.Ciclo)).left(4));
        const int livello = livelloCiclo(x.figure.Ciclo);
        if (livello > 0) {
            grid_->setCellForeground(r, 8, livello == 1 ? kArancio : kRosso);
            grid_->setCellBold(r, 8, true);
        }
        grid_->setText(r, 9, " " + QString::number(x.rango));
    }
    grid_->setFilling(false);
    adattaLarghezze();
    grid_->setCurrentCell(1, 1);
    grid_->setCellBackground(1, 1, kCiano);
}

void NatiStanchiWindow::adattaLarghezze() {
    // The layout's widths, widened where this font needs more: a heading
    // wraps on its words, a cell's text stays whole.
    const QFontMetrics fm(grid_->font());
    int totale = 0;
    for (int c = 0; c < 10; ++c) {
        int w = twipsToPixels(kColonne[c].larghezza, logicalDpiX());
        for (const QString& parola : QString(kColonne[c].titolo).split(' '))
            w = std::max(w, fm.horizontalAdvance(parola) + 12);
        for (int r = 1; r < grid_->rowCount(); ++r)
            w = std::max(w, fm.horizontalAdvance(grid_->text(r, c)) + 12);
        grid_->setColumnWidth(c, w);
        if (c < 9) ordine_[static_cast<std::size_t>(c)]->setFixedWidth(w);
        totale += w;
    }
    grid_->setRowHeight(0, std::max(grid_->rowHeight(0), fm.lineSpacing() * 3 + 6));
    const int voluta = totale + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth() +
                       layout()->contentsMargins().left() + layout()->contentsMargins().right();
    if (width() < voluta) resize(voluta, height());
    setMinimumWidth(std::min(voluta, 1200));
}

void NatiStanchiWindow::togli(int riga) {
    if (inCorso() || riga < 1 || riga >= grid_->rowCount()) return;
    Sessione& s = w_.sessione();
    const int tipo = static_cast<int>(grid_->value(riga, 0));
    const int valore = static_cast<int>(grid_->value(riga, 2));
    aggiornato_ = false;
    if (tipo != 0 && togliValoreNatiStanchi(s.condizioni, tipo, valore)) {
        s.sistema.SistemaModificato = 1;
        if (s.sistema.SistemaCaricato) s.condizioni.FlagStatoSistema = 1;
        w_.notificaCondizioni();
    }
    avviaCalcolo();
}

void NatiStanchiWindow::ordina(int indice) {
    if (inCorso() || indice < 0 || indice > 8) return;
    const int col = indice == 0 ? 9 : indice == 1 ? 0 : indice;
    grid_->setCellBackground(grid_->currentRow(), grid_->currentColumn(), QColor());
    bool discendente = false;
    if (indice >= 2) {
        auto& c = crescente_[static_cast<std::size_t>(indice)];
        discendente = !c;
        c = !c;
    }
    grid_->sortNumeric(col, discendente);
    grid_->setCurrentCell(1, indice == 0 ? 9 : indice);
    grid_->setCellBackground(1, indice == 0 ? 9 : indice, kCiano);
}

bool NatiStanchiWindow::eventFilter(QObject* o, QEvent* e) {
    // Enter and space strike the current row, as a double click does.
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            togli(grid_->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void NatiStanchiWindow::reject() {
    if (inCorso()) return;  // a development started here is running
    salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    QDialog::reject();
}

void NatiStanchiWindow::closeEvent(QCloseEvent* e) {
    if (inCorso()) {
        e->ignore();
        return;
    }
    salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    QDialog::closeEvent(e);
}

void installaNatiStanchi(MainFrame& w) {
    for (const char* key : {cmd::CondizioniNatiStanchi, cmd::ElaboraCondizioniNatiStanchi})
        w.collega(key, [&w] { NatiStanchiWindow::apri(w); });
}

}  // namespace klb::gui
