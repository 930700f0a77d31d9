#include "gui/backtest/ProfiloWindow.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgressPanel.h"
#include "gui/common/Sounds.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 81;  // `ParametriQuadri` 81 and 82
const QString kFiller = "-\\-\\-\\-\\-\\-";
}  // namespace

// --- the sheet manager -----------------------------------------------------

GestioneCondizDialog::GestioneCondizDialog(Sessione& s, QWidget* parent)
    : ElencoDialog(s, "Gestione Schede:", "Apertura Schede:", 95, 96, parent) {
    setObjectName("GestioneCondiz");
    elimina_->setToolTip(" Elimina sistema evidenziato ");
    chiudi_->setObjectName("CommApriEsci");
    colonneElenco(1500);
    std::vector<VoceElenco> voci;
    for (const std::string& n : elencaSchede(s.dati))
        voci.push_back({kFiller.toStdString(), n, kFiller.toStdString()});
    riempi(voci, 450);
    apri_->setFocus();
}

void GestioneCondizDialog::apri() {
    scelto = nomeSelezionato();
    accept();
}

void GestioneCondizDialog::elimina() {
    const QString nome = nomeSelezionato();
    if (!nome.isEmpty() &&
        Avviso(this, StileAvviso::SiAnnullaPericolo, "Elimina sistema  = " + nome, {}, "Eliminare questo sistema = " + nome) != Bottone::Si)
        return;
    Sounds::suonoCestino(s_.dati);
    if (nome.isEmpty()) return;
    std::string errore;
    // The row goes only when its file is gone: the list never hides a sheet
    // that is still there.
    if (!eliminaScheda(s_.dati, nome.toStdString(), &errore)) {
        Avviso(this, StileAvviso::Ok, "Elimina sistema  = " + nome, {}, q(errore));
        return;
    }
    rimuoviRigaSelezionata();
}

// --- the profile window ----------------------------------------------------

ProfiloWindow::ProfiloWindow(MainFrame& w, QWidget* parent) : QDialog(parent), w_(w) {
    setObjectName("RendimentoCondizioni");
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    auto* barra = new QMenuBar(this);
    file_ = barra->addMenu("File");
    file_->setObjectName("Filess");
    file_->addAction("Nuovo", this, &ProfiloWindow::nuovo);
    file_->addAction("Apri", this, &ProfiloWindow::apriScheda);
    file_->addAction("Salva", this, [this] { salva(); });
    file_->addAction("Salva col nome", this, &ProfiloWindow::salvaColNome);
    file_->addSeparator();
    file_->addAction("Esci", this, [this] { close(); });
    lay->setMenuBar(barra);

    auto* centro = new QHBoxLayout;
    frequenza_ = new GridWidget(2, 2, this);
    frequenza_->setObjectName("MSFrequenza");
    frequenza_->setFixedRows(1);
    frequenza_->setFixedCols(1);
    frequenza_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frequenza_->setSelectionMode(QAbstractItemView::NoSelection);
    frequenza_->setCurrentFollowsMouse(true);
    frequenza_->setColumnWidthTwips(0, 1600);
    frequenza_->installEventFilter(this);
    centro->addWidget(frequenza_, 1);

    auto* destra = new QVBoxLayout;
    auto* label1 = new QLabel("Attiva Disattiva Condizioni:", this);
    label1->setObjectName("Label1");
    destra->addWidget(label1);
    seleziona_ = new GridWidget(kProprietaProfilo + 1, 2, this);
    seleziona_->setObjectName("MSFSeleziona");
    seleziona_->setFixedRows(1);
    seleziona_->setFixedCols(1);
    seleziona_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    seleziona_->setSelectionMode(QAbstractItemView::NoSelection);
    seleziona_->setColumnWidthTwips(0, 1550);
    seleziona_->setColumnWidthTwips(1, 950);
    seleziona_->setText(0, 0, "Condizioni");
    seleziona_->setText(0, 1, "Att. Dis.");
    seleziona_->installEventFilter(this);
    destra->addWidget(seleziona_, 1);
    centro->addLayout(destra);
    lay->addLayout(centro, 1);

    list3_ = new QListWidget(this);
    list3_->setObjectName("List3");
    list3_->addItems({"Attiva", "Disattiva"});
    list3_->hide();
    list3_->installEventFilter(this);

    nota_ = new QLabel(
        "Se su Inpostazione di ricerca sono state selezionate  più di 7000 colonne vengono "
        "calcolate le ultime 7000 colonne",
        this);
    nota_->setObjectName("Label2");
    nota_->setWordWrap(true);
    nota_->hide();
    lay->addWidget(nota_);
    stato_ = new QLabel(this);
    stato_->setObjectName("Stato");
    stato_->setWordWrap(true);
    lay->addWidget(stato_);

    runner_ = new JobRunner(w.sessione(), this);
    progresso_ = new ProgressPanel(*runner_, this);
    progresso_->interrompi()->setText("Annulla Calcolo");
    progresso_->interrompi()->setObjectName("ComAnnulla");
    lay->addWidget(progresso_);

    auto* bottoni = new QHBoxLayout;
    com_ = new QPushButton("Ricerca...", this);
    com_->setObjectName("Com");
    com_->setToolTip("  Impostazione di ricerca dell'archivio  ");
    calc_ = new QPushButton(" Avvia Sviluppo ", this);
    calc_->setObjectName("CalcSviluppo");
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("Cancella");
    for (QPushButton* b : {com_, calc_, ok_}) b->setAutoDefault(false);
    bottoni->addWidget(com_);
    bottoni->addStretch(1);
    bottoni->addWidget(calc_);
    bottoni->addWidget(ok_);
    lay->addLayout(bottoni);

    connect(com_, &QPushButton::clicked, this, &ProfiloWindow::ricerca);
    connect(calc_, &QPushButton::clicked, this, [this] { esegui(); });
    connect(ok_, &QPushButton::clicked, this, [this] { close(); });
    connect(runner_, &JobRunner::finito, this, &ProfiloWindow::mostra);

    connect(frequenza_, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) {
                if (colorando_) return;
                // Light green marks an inserted column: the cursor leaves it alone.
                if (pr >= 1 && pc >= 1 && frequenza_->cellBackground(pr, pc) != kVerdino)
                    frequenza_->setCellBackground(pr, pc, QColor());
                if (r >= 1 && c >= 1 && frequenza_->cellBackground(r, c) != kVerdino)
                    frequenza_->setCellBackground(r, c, kCiano);
            });
    connect(frequenza_, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { inserisciCondizioni(); });
    connect(frequenza_, &GridWidget::cellReleased, this, [this](int r, int, Qt::MouseButton b) {
        if (r >= 0 && b == Qt::RightButton) inserisciCondizioni();
    });

    connect(seleziona_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        if (pr >= 1 && pc >= 1) seleziona_->setCellBackground(pr, pc, QColor());
        if (r >= 1 && c >= 1) seleziona_->setCellBackground(r, c, kGialloPallido);
    });
    connect(seleziona_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { apriScelta(); });
    connect(seleziona_->verticalScrollBar(), &QScrollBar::valueChanged, list3_, &QWidget::hide);
    connect(list3_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        applicaScelta(seleziona_->currentRow(), it ? it->text() : QString());
        list3_->hide();
        seleziona_->setFocus();
    });

    caricaScheda();
    aggiornaTitolo();
    modificata_ = 100;  // not modified
    resize(855, 578);
    setMinimumSize(640, 420);
    ripristinaPosizione(this, w.sessione().impostazioni, kPosizione);
}

ProfiloWindow::~ProfiloWindow() = default;

bool ProfiloWindow::inCorso() const { return runner_->inCorso(); }

void ProfiloWindow::aggiornaTitolo() {
    setWindowTitle("Facciò tutto io...  Nome Scheda =  " + q(nomeScheda_) +
                   "     Seleziona gruppi di condizioni da inserire (dall'archivio delle colonne "
                   "vincenti.)");
}

void ProfiloWindow::caricaScheda() {
    flag_ = leggiScheda(w_.sessione().dati, nomeScheda_);
    for (int k = 1; k <= kProprietaProfilo; ++k) {
        // The names are read whole: the columns of names take the longest.
        larghezzaNomi_ = std::max(larghezzaNomi_,
                                  seleziona_->fontMetrics().horizontalAdvance(q(nomeProprieta(k))) + 12);
        seleziona_->setText(k, 0, q(nomeProprieta(k)));
        seleziona_->setText(k, 1, flag_[static_cast<std::size_t>(k)] == 0 ? "Attiva" : "Disattiva");
    }
    seleziona_->setColumnWidth(0, std::max(seleziona_->columnWidth(0), larghezzaNomi_));
    seleziona_->setMinimumWidth(seleziona_->columnWidth(0) + seleziona_->columnWidth(1) + 24);
}

void ProfiloWindow::attivo(bool on) {
    file_->menuAction()->setEnabled(on);
    frequenza_->setEnabled(on);
    seleziona_->setEnabled(on);
    calc_->setEnabled(on);
    // The search settings end by computing: not while a computation runs.
    com_->setEnabled(on);
    ok_->setVisible(on);
    if (!on) list3_->hide();
}

bool ProfiloWindow::esegui() {
    if (runner_->inCorso()) return false;
    Sessione& s = w_.sessione();
    const auto file = s.dati.resolve(kFileSelezione);
    const std::int32_t N = s.archivio.NumColVincenti;
    const auto spente = proprietaSpente(flag_);
    auto esito = std::make_shared<ProfiloArchivio>();
    esito_ = esito;
    attivo(false);
    stato_->clear();
    const bool avviato =
        runner_->avvia([file, N, spente, esito](const ProgressSink& sink, std::stop_token st) {
            // The property codes read nothing but the column.
            *esito = profiloSuSelezione(file, N, spente, ContestoValori{}, sink, st);
        });
    if (avviato) progresso_->interrompi()->setEnabled(true);
    else attivo(true);
    return avviato;
}

void ProfiloWindow::attendi() {
    runner_->attendi();
    QApplication::processEvents();
}

void ProfiloWindow::mostra(bool interrotto) {
    attivo(true);
    const ProfiloArchivio r = esito_ ? *esito_ : ProfiloArchivio{};
    esito_.reset();
    if (!r.riuscito) {
        // The previous profile stays on screen; the note says why.
        stato_->setText(interrotto || r.interrotto
                            ? QString("Calcolo interrotto.")
                            : q(r.errore.empty() ? std::string("Errore durante il calcolo.")
                                                 : r.errore));
        emit calcolato();
        return;
    }
    ultimo_ = r;
    if (r.tagliato) nota_->show();
    const int righe = static_cast<int>(r.proprieta.size());
    const int colonne = static_cast<int>(r.profili.size());
    colorando_ = true;
    frequenza_->setFilling(true);
    frequenza_->setRowCount(0);
    frequenza_->setColumnCount(0);
    frequenza_->setDimensions(righe + 1, colonne + 1);
    frequenza_->setColumnWidthTwips(0, 1600);
    frequenza_->setColumnWidth(0, std::max(frequenza_->columnWidth(0), larghezzaNomi_));
    frequenza_->setRowHeightTwips(0, 500);
    frequenza_->setText(0, 0, "Colonne dell'archivio con valore uguale ->");
    for (int i = 0; i < righe; ++i)
        frequenza_->setText(i + 1, 0, q(nomeProprieta(r.proprieta[static_cast<std::size_t>(i)])));
    for (int p = 0; p < colonne; ++p) {
        const Profilo& x = r.profili[static_cast<std::size_t>(p)];
        frequenza_->setColumnWidthTwips(p + 1, 500);
        frequenza_->setColumnAlignment(p + 1, Qt::AlignCenter);
        frequenza_->setText(0, p + 1, QString::number(x.estrazioni));
        for (int i = 0; i < righe && i < static_cast<int>(x.valori.size()); ++i)
            frequenza_->setText(i + 1, p + 1, QString::number(x.valori[static_cast<std::size_t>(i)]));
    }
    colorando_ = false;
    if (righe >= 1 && colonne >= 1) frequenza_->setCurrentCell(1, 1);
    frequenza_->setFilling(false);
    emit calcolato();
}

void ProfiloWindow::ricerca() {
    if (runner_->inCorso()) return;
    RicercaWindow r(w_.sessione(), false, this);
    r.exec();
    esegui();
}

void ProfiloWindow::coloraColonna(int c, const QColor& colore) {
    colorando_ = true;
    for (int r = 1; r < frequenza_->rowCount(); ++r) frequenza_->setCellBackground(r, c, colore);
    colorando_ = false;
}

void ProfiloWindow::inserisciCondizioni() {
    const int c = frequenza_->currentColumn();
    if (runner_->inCorso() || frequenza_->rowCount() < 2 || frequenza_->text(1, 1).isEmpty() ||
        c < 1 || c > static_cast<int>(ultimo_.profili.size()))
        return;
    coloraColonna(c, kVerdino);
    if (Avviso(this, StileAvviso::SiNoPericolo, "Inserimento Condizioni:", {}, "Inserire le condizioni della",
               "colonna evidenziata.") != Bottone::Si) {
        coloraColonna(c, QColor());
        return;
    }
    Sessione& s = w_.sessione();
    inserisciProfilo(s.condizioni, ultimo_, static_cast<std::size_t>(c - 1));
    // The panel marks the system as changed and redraws; the developed
    // columns are kept.
    if (auto* p = ConditionsPanel::istanza(w_))
        p->segnalaCondizioniModificate();
    else
        s.sistema.SistemaModificato = 1;
}

// --- the switches ------------------------------------------------------------

void ProfiloWindow::apriScelta() {
    list3_->hide();
    const int r = seleziona_->currentRow();
    if (seleziona_->currentColumn() != 1 || r < 1) return;
    const QRect cella = seleziona_->visualRect(seleziona_->model()->index(r, 1));
    const QPoint in = seleziona_->viewport()->mapTo(this, cella.topLeft());
    const int alto = 2 * list3_->sizeHintForRow(0) + 2 * list3_->frameWidth();
    list3_->setGeometry(in.x(), in.y(), cella.width(), alto);
    const auto trovati = list3_->findItems(seleziona_->text(r, 1), Qt::MatchExactly);
    list3_->setCurrentItem(trovati.isEmpty() ? nullptr : trovati.first());
    list3_->show();
    list3_->raise();
    list3_->setFocus();
}

void ProfiloWindow::applicaScelta(int k, const QString& scelta) {
    if (k < 1 || k > kProprietaProfilo) return;
    // A choice marks the sheet as changed even when it repeats the state.
    modificata_ = 1;
    const bool spenta = scelta == "Disattiva";
    seleziona_->setText(k, 1, spenta ? "Disattiva" : "Attiva");
    flag_[static_cast<std::size_t>(k)] = spenta ? 1 : 0;
}

bool ProfiloWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == frequenza_ && e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
            inserisciCondizioni();
            return true;
        }
    } else if (o == seleziona_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
            apriScelta();
            return true;
        }
        if (k == Qt::Key_Delete) {  // empties the cell; the switch stays
            seleziona_->setText(seleziona_->currentRow(), seleziona_->currentColumn(), {});
            return true;
        }
    } else if (o == list3_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
            const QListWidgetItem* it = list3_->currentItem();
            applicaScelta(seleziona_->currentRow(), it ? it->text() : QString());
            list3_->hide();
            seleziona_->setFocus();
            return true;
        }
        if (k == Qt::Key_Escape) {
            list3_->hide();
            seleziona_->setFocus();
            return true;
        }
    } else if (o == list3_ && e->type() == QEvent::FocusOut) {
        list3_->hide();
    }
    return QDialog::eventFilter(o, e);
}

// --- the "File" menu ---------------------------------------------------------

bool ProfiloWindow::salva() {
    std::string errore;
    if (!salvaScheda(w_.sessione().dati, nomeScheda_, flag_, &errore)) {
        // The sheet stays marked as changed: nothing is taken as saved.
        Avviso(this, StileAvviso::Ok, "Salva:", "Impossibile salvare la scheda " + q(nomeScheda_), q(errore));
        return false;
    }
    modificata_ = 0;
    return true;
}

bool ProfiloWindow::chiediSalvaScheda() {
    const QString nome = q(nomeScheda_);
    const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Nome sistema = " + nome, {}, {}, "Salvare il sistema?  " + nome);
    if (r == Bottone::Annulla) return false;
    if (r == Bottone::Si) {
        const int prima = modificata_;
        if (!salva()) return false;  // a failed save keeps the sheet on screen
        modificata_ = prima;
    }
    return true;
}

void ProfiloWindow::nuovo() {
    if (modificata_ == 1 && !chiediSalvaScheda()) return;
    nomeScheda_ = nuovoNomeScheda(w_.sessione().dati);
    aggiornaTitolo();
    caricaScheda();
}

void ProfiloWindow::apriScheda() {
    GestioneCondizDialog d(w_.sessione(), this);
    d.exec();
    if (d.scelto.isEmpty()) return;
    // A changed sheet is not dropped without a word.
    if (modificata_ == 1 && !chiediSalvaScheda()) return;
    nomeScheda_ = d.scelto.toStdString();
    caricaScheda();
    aggiornaTitolo();
    modificata_ = 0;
}

void ProfiloWindow::salvaColNome() {
    Sessione& s = w_.sessione();
    const auto scelto = NameDialog::chiedi(s.impostazioni, q(nomeScheda_), this);
    if (!scelto) return;
    const std::string nome = scelto->toStdString();
    if (nome == nomeScheda_ && modificata_ != 1) return;
    if (esisteScheda(s.dati, nome)) {
        QMessageBox box(QMessageBox::Warning, q("Nome sistema = " + nome),
                        q("File gia esistente  = " + nome) + "\nSostituire il file?",
                        QMessageBox::Yes | QMessageBox::No, this);
        if (box.exec() != QMessageBox::Yes) return;
    }
    std::string errore;
    if (!salvaScheda(s.dati, nome, flag_, &errore)) {
        Avviso(this, StileAvviso::Ok, "Salva col nome:", "Impossibile salvare la scheda " + q(nome), q(errore));
        return;
    }
    nomeScheda_ = nome;
    modificata_ = 0;
    aggiornaTitolo();
}

// --- closing -----------------------------------------------------------------

bool ProfiloWindow::puoChiudere() {
    if (runner_->inCorso()) return false;
    if (modificata_ == 1 && !chiediSalvaScheda()) return false;
    if (width() > 160) salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    return true;
}

void ProfiloWindow::closeEvent(QCloseEvent* e) {
    if (!puoChiudere()) {
        e->ignore();
        return;
    }
    // Asked once: the reject that follows does not ask again.
    modificata_ = 0;
    QDialog::closeEvent(e);
}

void ProfiloWindow::reject() {
    if (!puoChiudere()) return;
    modificata_ = 0;
    QDialog::reject();
}

void ProfiloWindow::apri(MainFrame& w) {
    ProfiloWindow d(w, &w);
    d.esegui();
    d.exec();
}

void installaProfilo(MainFrame& w) {
    for (const char* key : {cmd::CondizioniFaccioTuttoIo, cmd::ElaboraCondizioniFaccioTuttoIo})
        w.collega(key, [&w] { ProfiloWindow::apri(w); });
}

}  // namespace klb::gui
