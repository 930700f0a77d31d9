#include "gui/backtest/RendimentoWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/develop/engine.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/backtest/ProfiloWindow.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgressPanel.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 81;  // `ParametriQuadri` 81 and 82

QLabel* etichetta(const QString& testo, double punti, QWidget* parent) {
    auto* l = new QLabel(testo, parent);
    QFont f = l->font();
    f.setPointSizeF(punti);
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}
}  // namespace

RendimentoWindow::RendimentoWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent), w_(w) {
    setObjectName("RendimentoCondizione");
    setWindowTitle(
        "Rendimento delle condizioni e del Pronostico inserito Sull'Archivio delle colonne "
        "vincenti:");
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(etichetta("Analisi Condizioni indovinate e sbagliate tramite l'archivio", 15, this));
    auto* testa = new QHBoxLayout;
    riepilogo_ = etichetta("", 9.75, this);
    riepilogo_->setObjectName("Label9");
    testa->addWidget(riepilogo_, 1);
    testa->addWidget(
        etichetta("Vincite che avremmo realizzate con il Pronostico inserito:", 9.75, this), 1);
    lay->addLayout(testa);

    auto* griglie = new QHBoxLayout;
    cond_ = new GridWidget(1, 4, this);
    cond_->setObjectName("MSFLStatistiche1");
    cond_->setFixedRows(1);
    cond_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int largC[4] = {1800, 950, 900, 1800};
    const char* testaC[4] = {"Condizione", "Sbagliata", "Indovinata", ""};
    for (int c = 0; c < 4; ++c) {
        cond_->setColumnWidthTwips(c, largC[c]);
        cond_->setText(0, c, testaC[c]);
        if (c > 0) cond_->setColumnAlignment(c, Qt::AlignCenter);
    }
    cond_->setRowHeightTwips(0, 350);
    cond_->widenColumnsToText();  // the headings whole at the font in use
    griglie->addWidget(cond_, 1);

    uscite_ = new GridWidget(8, 6, this);
    uscite_->setObjectName("MSFLStatistiche");
    uscite_->setFixedRows(1);
    uscite_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int largU[6] = {550, 750, 850, 700, 700, 620};
    const char* testaU[6] = {"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    for (int c = 0; c < 6; ++c) {
        uscite_->setColumnWidthTwips(c, largU[c]);
        uscite_->setColumnAlignment(c, Qt::AlignCenter);
        uscite_->setText(0, c, testaU[c]);
    }
    for (int r = 0; r < 8; ++r) uscite_->setRowHeightTwips(r, 390);
    for (int k = 0; k <= 6; ++k) uscite_->setText(k + 1, 0, QString("%1 =").arg(k));
    uscite_->widenColumnsToText();
    griglie->addWidget(uscite_, 1);
    lay->addLayout(griglie, 1);

    runner_ = new JobRunner(w.sessione(), this);
    progresso_ = new ProgressPanel(*runner_, this);
    lay->addWidget(progresso_);

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch(1);
    com_ = new QPushButton("Ricerca...", this);
    com_->setObjectName("Com");
    com_->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ok_ = new QPushButton(" OK ", this);
    ok_->setObjectName("Cancella");
    bottoni->addWidget(com_);
    bottoni->addWidget(ok_);
    lay->addLayout(bottoni);
    connect(com_, &QPushButton::clicked, this, &RendimentoWindow::ricerca);
    connect(ok_, &QPushButton::clicked, this, [this] { close(); });
    connect(runner_, &JobRunner::finito, this, &RendimentoWindow::mostra);

    connect(cond_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (r < 0) return;
        if (r == 0 && b == Qt::LeftButton) {
            ordina(c);
        } else if (r >= 1 && b == Qt::RightButton) {
            cond_->setCurrentCell(r, std::min(c, 2));
            apriRiga(r);
        } else if (r >= 1) {
            // The code column is not for the user to select.
            cond_->setCurrentCell(r, std::min(c, 2));
        }
    });
    resize(780, 500);
    ripristinaPosizione(this, w.sessione().impostazioni, kPosizione);
}

RendimentoWindow::~RendimentoWindow() = default;

bool RendimentoWindow::inCorso() const { return runner_->inCorso(); }

bool RendimentoWindow::esegui() {
    if (runner_->inCorso()) return false;
    Sessione& s = w_.sessione();
    // The run works on a snapshot: the tables may change while it goes.
    auto dati = std::make_shared<DatiSviluppo>(datiSviluppo(s));
    const auto file = s.dati.resolve(kFileSelezione);
    const std::int32_t N = s.archivio.NumColVincenti;
    auto esito = std::make_shared<RendimentoArchivio>();
    esito_ = esito;
    com_->setEnabled(false);
    ok_->setEnabled(false);
    return runner_->avvia([dati, file, N, esito](const ProgressSink& sink, std::stop_token st) {
        *esito = rendimentoSuSelezione(*dati, file, N, sink, st);
    });
}

void RendimentoWindow::attendi() {
    runner_->attendi();
    QApplication::processEvents();
}

void RendimentoWindow::pulisci(const QString& perche) {
    cond_->setRowCount(1);
    for (int k = 1; k <= 7; ++k)
        for (int c = 1; c < 6; ++c) {
            uscite_->setText(k, c, "");
            uscite_->setCellForeground(k, c, QColor());
            uscite_->setCellBold(k, c, false);
        }
    riepilogo_->setText(perche);
}

void RendimentoWindow::mostra(bool interrotto) {
    com_->setEnabled(true);
    ok_->setEnabled(true);
    const RendimentoArchivio r = esito_ ? *esito_ : RendimentoArchivio{};
    esito_.reset();
    ultimo_ = r;
    if (!r.riuscito) {
        // A failed run shows no stale figures, and says why.
        pulisci(interrotto || r.interrotto
                    ? QString("Calcolo interrotto.")
                    : q(r.errore.empty() ? std::string("Errore durante il calcolo.") : r.errore));
        emit eseguito();
        return;
    }
    cond_->setFilling(true);
    // A run with no row leaves the grid's rows as they were.
    if (!r.righe.empty()) cond_->setRowCount(static_cast<int>(r.righe.size()) + 1);
    for (int i = 0; i < static_cast<int>(r.righe.size()); ++i) {
        const RigaRendimento& x = r.righe[static_cast<std::size_t>(i)];
        cond_->setText(i + 1, 0, q(x.nome));
        cond_->setText(i + 1, 1, QString::number(x.sbagliata));
        cond_->setText(i + 1, 2, QString::number(x.indovinata));
        cond_->setText(i + 1, 3, QString::number(x.codice));
    }
    cond_->setFilling(false);
    riepilogo_->setText(q(testoRiepilogo(r)));
    const auto righe = righeUscite(r);
    for (int k = 0; k <= 6; ++k) {
        const RigaUscite& x = righe[static_cast<std::size_t>(k)];
        const QString celle[6] = {q(x.valore),   q(x.usciti),     q(x.frequenza),
                                  q(x.ritardo),  q(x.ritardoMax), q(x.ciclo)};
        for (int c = 0; c < 6; ++c) uscite_->setText(k + 1, c, celle[c]);
        const bool evidente = x.colore != RigaUscite::Colore::Normale;
        uscite_->setCellForeground(k + 1, 5,
                                   x.colore == RigaUscite::Colore::Rosso     ? kRosso
                                   : x.colore == RigaUscite::Colore::Arancio ? kArancio
                                                                             : QColor());
        uscite_->setCellBold(k + 1, 5, evidente);
    }
    if (rigaDaRipristinare_ >= 1 && rigaDaRipristinare_ < cond_->rowCount()) {
        cond_->setCurrentCell(rigaDaRipristinare_, 0);
        if (primaRiga_ >= 0) cond_->verticalScrollBar()->setValue(primaRiga_);
    }
    rigaDaRipristinare_ = primaRiga_ = -1;
    emit eseguito();
}

void RendimentoWindow::ordina(int colonna) {
    if (cond_->rowCount() <= 2 || colonna < 0 || colonna > 2) return;
    if (colonna == 0) {
        cond_->sortNumeric(3, false);  // back to the order of the codes
    } else {
        cond_->sortNumeric(colonna, discendente_);
        discendente_ = !discendente_;
    }
    cond_->setCurrentCell(1, colonna);
    cond_->setCellBackground(1, colonna, kCiano);
}

void RendimentoWindow::apriRiga(int riga) {
    if (runner_->inCorso() || riga < 1 || riga >= cond_->rowCount()) return;
    const int codice = cond_->text(riga, 3).trimmed().toInt();
    rigaDaRipristinare_ = riga;
    primaRiga_ = cond_->verticalScrollBar()->value();
    if (const int r = codiceRigaDellaRiga(codice)) apriRigaDebug(w_, r);
    // The run is repeated whether or not a window opened.
    esegui();
}

void RendimentoWindow::ricerca() {
    if (runner_->inCorso()) return;
    RicercaWindow r(w_.sessione(), false, this);
    r.exec();
    esegui();
}

void RendimentoWindow::closeEvent(QCloseEvent* e) {
    if (runner_->inCorso()) {
        e->ignore();
        return;
    }
    if (width() > 160) salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    QDialog::closeEvent(e);
}

void RendimentoWindow::reject() {
    // Escape and the frame's close button are refused while a run is going.
    if (runner_->inCorso()) return;
    if (width() > 160) salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    QDialog::reject();
}

void RendimentoWindow::apri(MainFrame& w) {
    RendimentoWindow d(w, &w);
    d.esegui();
    d.exec();
}

void installaRendimento(MainFrame& w) {
    for (const char* key : {cmd::CondizioniRendimentoCondizione,
                            cmd::ElaboraCondizioniRendimentoCondizioni})
        w.collega(key, [&w] { RendimentoWindow::apri(w); });
    // The archive profile ("Faccio Tutto Io") belongs to the same area.
    installaProfilo(w);
}

}  // namespace klb::gui
