#include "gui/retail/PartecipantiWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/preview/easy_print.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {

const QColor kCorrente = kCiano;  // light cyan
constexpr int kLarghezze[5] = {350, 2000, 1200, 1670, 4900};
constexpr int kAltezzaTitoli = 380, kAltezzaRiga = 300;

QPushButton* bottone(const QString& testo, const char* nome, QWidget* parent) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

QPushButton* bottoneStampa(const char* nome, QWidget* parent) {
    auto* b = bottone(QString(), nome, parent);
    b->setIcon(QIcon::fromTheme("document-print", parent->style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    b->setToolTip(" Stampa ");
    return b;
}

}  // namespace

PartecipantiWindow::PartecipantiWindow(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("DatiClienti");
    setWindowTitle("Partecipanti:");
    setModal(true);
    costruisci();

    // `ImpostaGriglie`, `CaricaClienti`, `ElencaSchede`, `CaricaScheda`.
    LetturaElenco letti = caricaClienti(s_.dati);
    clientiDati_ = std::move(letti.elenco);
    clientiSalvabili_ = letti.leggibile;
    salvaDb_->setEnabled(clientiSalvabili_);
    mostraElenco(gridClienti_, clientiDati_);
    gridClienti_->setCurrentCell(1, 1);
    coloraCorrente(gridClienti_, 1, 1, -1, -1);

    elencoSchede_ = elencaSchede(s_.dati, s_.sistema.NomeSistema);
    {
        const QSignalBlocker blocco(dataSchede_);
        for (const VoceScheda& v : elencoSchede_.voci) dataSchede_->addItem(q(v.voce));
        dataSchede_->setCurrentIndex(elencoSchede_.selezionata);
    }
    const std::string avvisoScheda = caricaScheda(elencoSchede_.selezionata);
    legenda_->setText("  .qdf = Sistemi\n   .sck = Cruciverba\n");
    // What went wrong while reading is told once the window is up.
    QTimer::singleShot(0, this, [this, db = letti.avviso, avvisoScheda] {
        if (!db.empty()) Avviso(this, StileAvviso::Ok, "Database:", {}, q(db));
        if (!avvisoScheda.empty()) Avviso(this, StileAvviso::Ok, "Scheda:", {}, q(avvisoScheda));
    });
}

void PartecipantiWindow::costruisci() {
    // The customer table and its frame.
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(new QLabel("Database:", this));
    gridClienti_ = new GridWidget(2, 5, this);
    gridClienti_->setObjectName("MSFlNomiClienti");
    impostaGriglia(gridClienti_);
    sinistra->addWidget(gridClienti_, 1);
    auto* frameClienti = new QGroupBox(this);
    auto* rigaClienti = new QHBoxLayout(frameClienti);
    auto* inserisci = bottone("Inserisci Riga", "ComPulsanti_0", frameClienti);
    auto* eliminaC = bottone("Elimina Riga", "ComPulsanti_1", frameClienti);
    salvaDb_ = bottone("Salva Database", "ComPulsanti_2", frameClienti);
    auto* stampaC = bottoneStampa("ComStampa_0", frameClienti);
    auto* help = bottone(QString(), "ImageHelp", frameClienti);
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip(" Help ");
    help->setFlat(true);
    for (QWidget* b : {static_cast<QWidget*>(inserisci), static_cast<QWidget*>(eliminaC),
                       static_cast<QWidget*>(salvaDb_), static_cast<QWidget*>(stampaC)})
        rigaClienti->addWidget(b);
    rigaClienti->addStretch(1);
    rigaClienti->addWidget(help);
    sinistra->addWidget(frameClienti);

    // Between the frames: put into the sheet, and close.
    auto* centro = new QVBoxLayout;
    centro->addStretch(1);
    auto* inserisciScheda = bottone(">  Inserisci  ^", "ComInserisci", this);
    centro->addWidget(inserisciScheda);
    auto* chiudi = bottone(QString(), "ComPulsanti_4", this);
    chiudi->setIcon(QIcon::fromTheme("application-exit", style()->standardIcon(QStyle::SP_DialogCloseButton)));
    chiudi->setToolTip(" Esci ");
    chiudi->setIconSize({32, 32});
    centro->addWidget(chiudi);

    // The sheet and its frame.
    auto* destra = new QVBoxLayout;
    titolo_ = new QLabel(this);
    titolo_->setObjectName("LabScheda");
    destra->addWidget(titolo_);
    gridScheda_ = new GridWidget(2, 5, this);
    gridScheda_->setObjectName("MSFlPartec");
    impostaGriglia(gridScheda_);
    destra->addWidget(gridScheda_, 1);
    auto* frameScheda = new QGroupBox(this);
    auto* rigaScheda = new QHBoxLayout(frameScheda);
    auto* eliminaS = bottone("Elimina Riga", "ComPulsanti_3", frameScheda);
    salvaScheda_ = bottone("Salva Scheda", "ComSalva", frameScheda);
    auto* stampaS = bottoneStampa("ComStampa_1", frameScheda);
    dataSchede_ = new QComboBox(frameScheda);
    dataSchede_->setObjectName("DataSchede");
    dataSchede_->setEditable(false);
    dataSchede_->setMinimumContentsLength(18);
    legenda_ = new QLabel(frameScheda);
    legenda_->setObjectName("LabLegenda");
    auto* lista = new QVBoxLayout;
    lista->addWidget(dataSchede_);
    lista->addWidget(legenda_);
    rigaScheda->addWidget(eliminaS);
    rigaScheda->addWidget(salvaScheda_);
    rigaScheda->addWidget(stampaS);
    rigaScheda->addStretch(1);
    rigaScheda->addLayout(lista);
    destra->addWidget(frameScheda);

    auto* principale = new QHBoxLayout(this);
    principale->addLayout(sinistra, 1);
    principale->addLayout(centro);
    principale->addLayout(destra, 1);

    editor_ = new QLineEdit(gridClienti_->viewport());
    editor_->setObjectName("TextModifica");
    editor_->setFrame(false);
    QPalette p = editor_->palette();
    p.setColor(QPalette::Base, kCorrente);
    editor_->setPalette(p);
    editor_->hide();
    editor_->installEventFilter(this);
    gridClienti_->installEventFilter(this);
    gridScheda_->installEventFilter(this);
    for (QScrollBar* b : {gridClienti_->horizontalScrollBar(), gridClienti_->verticalScrollBar()})
        connect(b, &QScrollBar::valueChanged, this, [this] { editor_->hide(); });

    connect(inserisci, &QPushButton::clicked, this, &PartecipantiWindow::inserisciRiga);
    connect(eliminaC, &QPushButton::clicked, this, &PartecipantiWindow::eliminaRigaClienti);
    connect(salvaDb_, &QPushButton::clicked, this, &PartecipantiWindow::salvaClienti);
    connect(stampaC, &QPushButton::clicked, this, &PartecipantiWindow::stampaClienti);
    connect(help, &QPushButton::clicked, this, [this] { chiediHelp(this); });
    connect(inserisciScheda, &QPushButton::clicked, this, &PartecipantiWindow::inserisciInScheda);
    connect(chiudi, &QPushButton::clicked, this, &PartecipantiWindow::reject);
    connect(eliminaS, &QPushButton::clicked, this, &PartecipantiWindow::eliminaRigaScheda);
    connect(salvaScheda_, &QPushButton::clicked, this, &PartecipantiWindow::salvaSchedaCorrente);
    connect(stampaS, &QPushButton::clicked, this, &PartecipantiWindow::stampaScheda);
    connect(dataSchede_, &QComboBox::activated, this, &PartecipantiWindow::cambiaScheda);

    for (GridWidget* g : {gridClienti_, gridScheda_}) {
        connect(g, &QTableWidget::currentCellChanged, this,
                [this, g](int r, int c, int r0, int c0) { coloraCorrente(g, r, c, r0, c0); });
        connect(g, &GridWidget::cellPressed, this, [this, g](int r, int c, Qt::MouseButton) {
            if (r == 0 && c >= 0) ordina(g, g == gridClienti_ ? clientiDati_ : schedaDati_, c);
        });
    }
    connect(gridClienti_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r >= 1) inserisciInScheda();
    });
    connect(gridScheda_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r >= 1) eliminaRigaScheda();
    });
    resize(1100, 520);
}

void PartecipantiWindow::impostaGriglia(GridWidget* g) {
    g->setFixedRows(1);
    g->setFixedCols(1);
    // The current cell shows light cyan, the selection included.
    QPalette p = g->palette();
    p.setColor(QPalette::Highlight, kCorrente);
    p.setColor(QPalette::HighlightedText, Qt::black);
    g->setPalette(p);
    QFont titoli = g->font();
    titoli.setBold(true);
    titoli.setPointSize(10);
    const QFontMetrics fm(titoli);
    for (int c = 0; c < 5; ++c) {
        g->setColumnWidthTwips(c, kLarghezze[c]);
        // A heading is never cut, whatever the screen's font.
        const std::string& t = kIntestazioniPartecipanti[static_cast<std::size_t>(c)];
        g->setColumnWidth(c, std::max(g->columnWidth(c), fm.horizontalAdvance(q(t)) + 12));
        if (c >= 1) g->setColumnAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        g->setText(0, c, q(kIntestazioniPartecipanti[static_cast<std::size_t>(c)]));
        g->setCellBold(0, c, c >= 1);
        if (c >= 1) {
            QTableWidgetItem* it = g->item(0, c);
            QFont f = it->font();
            f.setPointSize(10);
            it->setFont(f);
        }
    }
    g->setRowHeightTwips(0, kAltezzaTitoli);
}

// The rows of a list into its grid, under the heading row.
void PartecipantiWindow::mostraElenco(GridWidget* g, const ElencoPartecipanti& e) {
    const int r0 = g->currentRow(), c0 = g->currentColumn();
    g->setFilling(true);
    g->setDimensions(e.conteggio() + 1, 5);
    for (int i = 0; i < e.conteggio(); ++i) {
        for (int c = 0; c < 5; ++c) {
            g->setText(i + 1, c, q(e.riga(i)[static_cast<std::size_t>(c)]));
            g->setCellBackground(i + 1, c, QColor());
        }
        g->setRowHeightTwips(i + 1, kAltezzaRiga);
    }
    g->setFilling(false);
    if (r0 >= 1 && r0 <= e.conteggio() && c0 >= 1) coloraCorrente(g, r0, c0, -1, -1);
}

void PartecipantiWindow::coloraCorrente(GridWidget* g, int riga, int colonna, int primaRiga,
                                        int primaColonna) {
    if (primaRiga >= 1 && primaColonna >= 1) g->setCellBackground(primaRiga, primaColonna, QColor());
    if (riga >= 1 && colonna >= 1) g->setCellBackground(riga, colonna, kCorrente);
}

bool PartecipantiWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == editor_) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                confermaModificaCella();
                return true;
            }
            if (k == Qt::Key_Escape) {
                chiudiEditor();
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            editor_->hide();
        }
        return QDialog::eventFilter(o, e);
    }
    if (o == gridClienti_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int r = gridClienti_->currentRow(), c = gridClienti_->currentColumn();
        if (k->key() == Qt::Key_Delete) {
            if (r >= 1 && c >= 1) {
                clientiDati_.svuotaCella(r - 1, c);
                gridClienti_->setText(r, c, QString());
            }
            return true;
        }
        // A character opens the editor on the cell and is typed in after its
        // text: "Rossi" typed on an empty cell reads "Rossi".
        const QString t = k->text();
        if (!t.isEmpty() && t[0].isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            apriModificaCella();
            if (editor_->isVisible()) editor_->insert(t);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void PartecipantiWindow::apriModificaCella() {
    editor_->hide();
    const int r = gridClienti_->currentRow(), c = gridClienti_->currentColumn();
    if (r < 1 || c < 1) return;
    QTableWidgetItem* it = gridClienti_->item(r, c);
    if (!it) return;
    gridClienti_->scrollToItem(it);
    editor_->setGeometry(gridClienti_->visualItemRect(it));
    editor_->setText(gridClienti_->text(r, c));
    editor_->show();
    editor_->setFocus();
}

void PartecipantiWindow::confermaModificaCella() {
    const int r = gridClienti_->currentRow(), c = gridClienti_->currentColumn();
    if (r >= 1 && c >= 1) {
        clientiDati_.confermaCella(r - 1, c, u(editor_->text()));
        gridClienti_->setText(r, c, q(clientiDati_.riga(r - 1)[static_cast<std::size_t>(c)]));
    }
    chiudiEditor();
}

void PartecipantiWindow::chiudiEditor() {
    editor_->hide();
    gridClienti_->setFocus();
    // Editing a far column scrolled the customer numbers away: bring them back.
    gridClienti_->horizontalScrollBar()->setValue(0);
}

void PartecipantiWindow::inserisciRiga() {
    const int i = clientiDati_.aggiungiRiga();
    mostraElenco(gridClienti_, clientiDati_);
    gridClienti_->setCurrentCell(i + 1, 1);
    apriModificaCella();
}

void PartecipantiWindow::eliminaRiga(GridWidget* g, ElencoPartecipanti& e) {
    const int r = g->currentRow();
    if (r < 1 || r > e.conteggio()) return;
    const QString numero = q(e.riga(r - 1)[0]).trimmed();
    bool ok = false;
    const long long n = numero.toLongLong(&ok);
    // The number as a number: a leading blank for its sign.
    const QString testo = ok ? QString::fromStdString(" " + std::to_string(n)) : numero;
    if (Avviso(this, StileAvviso::SiNoPericolo, "Eliminazione:", {}, {}, QString::fromUtf8("Eliminare la Riga N\xC2\xB0 = ") + testo) != Bottone::Si)
        return;
    editor_->hide();
    e.eliminaRiga(r - 1);
    mostraElenco(g, e);
    const int nuova = std::min(r, e.conteggio());
    const int c = std::max(1, g->currentColumn());
    g->setCurrentCell(nuova, c);
    coloraCorrente(g, nuova, c, -1, -1);
    if (g == gridClienti_) apriModificaCella();
}

void PartecipantiWindow::eliminaRigaClienti() { eliminaRiga(gridClienti_, clientiDati_); }
void PartecipantiWindow::eliminaRigaScheda() { eliminaRiga(gridScheda_, schedaDati_); }

void PartecipantiWindow::ordina(GridWidget* g, ElencoPartecipanti& e, int colonna) {
    if (g == gridClienti_) editor_->hide();
    e.ordina(colonna);
    mostraElenco(g, e);
}

void PartecipantiWindow::segnalaErroreSalvataggio(const QString& titolo, const std::string& errore) {
    Avviso(this, StileAvviso::Ok, titolo, {}, "Salvataggio non riuscito:", q(errore),
           "Il file precedente resta com'era.");
}

bool PartecipantiWindow::salvaClienti() {
    if (!clientiSalvabili_) {
        Avviso(this, StileAvviso::Ok, "Database:", {}, "Il database non e stato letto:",
               q("il salvataggio sovrascriverebbe " + fileClienti(s_.dati).string()));
        return false;
    }
    std::string errore;
    if (!klb::salvaClienti(s_.dati, clientiDati_, &errore)) {
        segnalaErroreSalvataggio("Salva Database", errore);
        return false;
    }
    clientiDati_.impostaModificato(false);
    return true;
}

bool PartecipantiWindow::salvaSchedaCorrente() {
    if (percorsoScheda_.empty()) return true;  // no sheet shown: nothing to save
    if (!schedaSalvabile_) {
        Avviso(this, StileAvviso::Ok, "Scheda:", {}, "La scheda non e stata letta:",
               q("il salvataggio sovrascriverebbe " + percorsoScheda_.string()));
        return false;
    }
    std::string errore;
    if (!salvaScheda(percorsoScheda_, schedaDati_, &errore)) {
        segnalaErroreSalvataggio("Salva Scheda", errore);
        return false;
    }
    schedaDati_.impostaModificato(false);
    return true;
}

void PartecipantiWindow::inserisciInScheda() {
    const int r = gridClienti_->currentRow();
    if (r < 1 || r > clientiDati_.conteggio()) return;
    const int i = schedaDati_.inserisciCliente(clientiDati_.riga(r - 1), [this] {
        return Avviso(this, StileAvviso::SiNoPredefinitoNo, QString::fromUtf8("Partecipante fi\xC3\xA0 inserito:"), {},
                      "E stato gia inserito questo partecipante,",
                      "Si desidera inserirlo un'altra volta.") != Bottone::No;
    });
    if (i >= 0) {
        mostraElenco(gridScheda_, schedaDati_);
        gridScheda_->setCurrentCell(i + 1, 1);
    }
    mostraFineScheda();
}

void PartecipantiWindow::mostraFineScheda() {
    const int r = std::max(1, gridScheda_->currentRow());
    gridScheda_->setCurrentCell(r, 1);
    gridScheda_->scrollToBottom();
    gridScheda_->horizontalScrollBar()->setValue(0);
}

std::string PartecipantiWindow::caricaScheda(int indice) {
    nomeScheda_.clear();
    percorsoScheda_.clear();
    schedaDati_ = ElencoPartecipanti();
    schedaSalvabile_ = true;
    std::string avviso;
    if (indice >= 0 && indice < static_cast<int>(elencoSchede_.voci.size())) {
        const VoceScheda& v = elencoSchede_.voci[static_cast<std::size_t>(indice)];
        nomeScheda_ = v.nome;
        percorsoScheda_ = v.scheda;
        LetturaElenco letta = klb::caricaScheda(v.scheda);
        schedaDati_ = std::move(letta.elenco);
        schedaSalvabile_ = letta.leggibile;
        avviso = letta.avviso;
    }
    schedaMostrata_ = indice;
    percorsoTesto_ = QString::fromStdString(percorsoScheda_.string());
    salvaScheda_->setEnabled(schedaSalvabile_);
    mostraElenco(gridScheda_, schedaDati_);
    gridScheda_->setCurrentCell(1, 1);
    titolo_->setText("Scheda Partecipanti del Sistema: = " + q(nomeScheda_));
    return avviso;
}

void PartecipantiWindow::cambiaScheda(int indice) {
    if (schedaDati_.modificato()) {
        const RispostaAvviso r = Avviso(this, StileAvviso::SiNoPericolo, "Scheda Modificata:", {}, "La scheda col nome = " + q(nomeScheda_),
                             "E stata modificata.", "Salvare le modifiche apportate.");
        // A sheet that could not be saved stays shown, changes and all.
        if (r == Bottone::Si && !salvaSchedaCorrente()) {
            const QSignalBlocker blocco(dataSchede_);
            dataSchede_->setCurrentIndex(schedaMostrata_);
            return;
        }
        schedaDati_.impostaModificato(false);
    }
    const std::string avviso = caricaScheda(indice);
    mostraFineScheda();
    if (!avviso.empty()) Avviso(this, StileAvviso::Ok, "Scheda:", {}, q(avviso));
}

bool PartecipantiWindow::chiediChiusura() {
    if (clientiDati_.modificato()) {
        const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Database Modificatato:", {}, "Il database e stata modificata.",
                             "Salvare le modifiche apportate.");
        if (r == Bottone::Annulla) return false;
        if (r == Bottone::Si && !salvaClienti()) return false;
    }
    if (schedaDati_.modificato()) {
        const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Scheda Modificata:", {}, "La scheda col nome = " + q(nomeScheda_),
                             "E stata modificata.", "Salvare le modifiche apportate.");
        if (r == Bottone::Annulla) return false;
        if (r == Bottone::Si && !salvaSchedaCorrente()) return false;
    }
    return true;
}

void PartecipantiWindow::reject() {
    if (editor_->isVisible()) editor_->hide();
    if (chiediChiusura()) QDialog::reject();
}

void PartecipantiWindow::stampaClienti() { stampa(false); }
void PartecipantiWindow::stampaScheda() { stampa(true); }

void PartecipantiWindow::stampa(bool scheda) {
    const QString nome = q(s_.impostazioni.StampanteTabulato);
    const QString dispositivo =
        nome.isEmpty() || !stampantiDisponibili().contains(nome) ? QString::fromLatin1(kStampantePdf) : nome;
    if (Avviso(this, StileAvviso::SiAnnullaAttenzione, "Stampante in corso... " + dispositivo, {}, "Accettarsi che la carta sia inserita",
               QString::fromUtf8("\xC3\xA8 che la stampante sia accesa."),
               QString::fromUtf8("Premere 'S\xC3\xAC' Per Procedere con la Stampa.")) != Bottone::Si)
        return;
    const std::string titolo = scheda ? titoloStampaScheda(u(dataSchede_->currentText())) : titoloStampaClienti();
    const std::string data = u(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    const ElencoPartecipanti& e = scheda ? schedaDati_ : clientiDati_;
    preview::EasyPrint ep(infoStampantePerNome(nome));
    segnalaErroriStampa(this, ep);
    stampaLineeElenco(ep, lineeStampaElenco(titolo, data, e.righe()));
    stampaDiretta(this, ep, nome, filePdf_);
}

void apriPartecipanti(Sessione& s, QWidget* parent) {
    PartecipantiWindow w(s, parent);
    w.exec();
}

}  // namespace klb::gui
