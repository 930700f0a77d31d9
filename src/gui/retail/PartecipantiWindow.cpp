/*
 * Keeps two lists side by side: the customer database on one grid and, on the other, the
 * participant sheet chosen in a combo box. The ElencoPartecipanti objects hold the data and the
 * grids only display it: an edit changes the list first and then the cell, or refills the grid
 * through mostraElenco(). Grid row 0 is the heading, so list row i is grid row i + 1, and column 0
 * holds the number, which is not edited here. Customer cells are edited in one floating line edit
 * laid over the current cell. Each list has a modified flag, checked before closing, and a flag
 * that blocks saving when its file could not be read.
 */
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

#include "core/base/file_messages.h"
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

// A reference and not a copy: nothing reads the colour during static initialisation, so the order
// in which the two objects are set up does not matter.
const QColor& kCorrente = PartecipantiWindowForm::kCorrente;
constexpr int kAltezzaRiga = PartecipantiWindowForm::kAltezzaRiga;

}  // namespace

PartecipantiWindow::PartecipantiWindow(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("DatiClienti");
    setWindowTitle("Partecipanti:");
    setModal(true);
    // Must come first: the code below fills widgets that exist only after setupUi().
    costruisci();

    // `ImpostaGriglie`, `caricaClienti``, `elencaSchede``, `caricaScheda``.
    LetturaElenco letti = caricaClienti(s_.dati);
    clientiDati_ = std::move(letti.elenco);
    // A database that could not be read must not be overwritten by the list held here, so its save
    // button goes grey. salvaClienti() tests the flag again, because closing the window can call
    // it without the button.
    clientiSalvabili_ = letti.leggibile;
    ui_.salvaDb->setEnabled(clientiSalvabili_);
    mostraElenco(ui_.gridClienti, clientiDati_);
    ui_.gridClienti->setCurrentCell(1, 1);
    // Painted directly, since currentCellChanged is sent only when the current cell really
    // changes.
    coloraCorrente(ui_.gridClienti, 1, 1, -1, -1);

    elencoSchede_ = elencaSchede(s_.dati, s_.sistema.NomeSistema);
    {
        // The combo is filled silently; the first sheet is loaded by the explicit call below.
        // Entries go in the order of voci, so a combo index is also an index into voci.
        const QSignalBlocker blocco(ui_.dataSchede);
        for (const VoceScheda& v : elencoSchede_.voci) ui_.dataSchede->addItem(q(v.voce));
        ui_.dataSchede->setCurrentIndex(elencoSchede_.selezionata);
    }
    const std::string avvisoScheda = caricaScheda(elencoSchede_.selezionata);
    ui_.legenda->setText("  .qdf = Sistemi\n   .sck = Cruciverba\n");
    // What went wrong while reading is told once the window is up.
    QTimer::singleShot(0, this, [this, db = letti.avviso, avvisoScheda] {
        // Both texts were captured by copy, because the constructor's locals are gone when the
        // timer fires. The database message comes before the sheet's.
        if (!db.empty()) Avviso(this, StileAvviso::Ok, "Database:", {}, q(db));
        if (!avvisoScheda.empty()) Avviso(this, StileAvviso::Ok, "Scheda:", {}, q(avvisoScheda));
    });
}

void PartecipantiWindow::costruisci() {
    ui_.setupUi(this);
    ui_.editor->installEventFilter(this);
    ui_.gridClienti->installEventFilter(this);
    ui_.gridScheda->installEventFilter(this);
    // The editor is placed over a cell once and does not follow it, so any scrolling of the
    // customer grid hides it.
    for (QScrollBar* b :
         {ui_.gridClienti->horizontalScrollBar(), ui_.gridClienti->verticalScrollBar()})
        connect(b, &QScrollBar::valueChanged, this, [this] { ui_.editor->hide(); });

    connect(ui_.inserisci, &QPushButton::clicked, this, &PartecipantiWindow::inserisciRiga);
    connect(ui_.eliminaClienti, &QPushButton::clicked, this,
            &PartecipantiWindow::eliminaRigaClienti);
    connect(ui_.salvaDb, &QPushButton::clicked, this, &PartecipantiWindow::salvaClienti);
    connect(ui_.stampaClienti, &QPushButton::clicked, this, &PartecipantiWindow::stampaClienti);
    connect(ui_.help, &QPushButton::clicked, this, [this] { chiediHelp(this); });
    connect(ui_.inserisciScheda, &QPushButton::clicked, this,
            &PartecipantiWindow::inserisciInScheda);
    connect(ui_.chiudi, &QPushButton::clicked, this, &PartecipantiWindow::reject);
    connect(ui_.eliminaScheda, &QPushButton::clicked, this, &PartecipantiWindow::eliminaRigaScheda);
    connect(ui_.salvaScheda, &QPushButton::clicked, this, &PartecipantiWindow::salvaSchedaCorrente);
    connect(ui_.stampaScheda, &QPushButton::clicked, this, &PartecipantiWindow::stampaScheda);
    connect(ui_.dataSchede, &QComboBox::activated, this, &PartecipantiWindow::cambiaScheda);

    for (GridWidget* g : {ui_.gridClienti, ui_.gridScheda}) {
        connect(g, &QTableWidget::currentCellChanged, this,
                [this, g](int r, int c, int r0, int c0) { coloraCorrente(g, r, c, r0, c0); });
        connect(g, &GridWidget::cellPressed, this, [this, g](int r, int c, Qt::MouseButton) {
            // A press on the heading row sorts by that column. The conditional yields a reference
            // to the member list, so the sort changes the list itself and not a copy.
            if (r == 0 && c >= 0) ordina(g, g == ui_.gridClienti ? clientiDati_ : schedaDati_, c);
        });
    }
    connect(ui_.gridClienti, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        // The first click of the pair has already made this row current, and inserisciInScheda()
        // reads the current row. Row 0 is left out because it is the heading.
        if (r >= 1) inserisciInScheda();
    });
    connect(ui_.gridScheda, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r >= 1) eliminaRigaScheda();
    });
    resize(1100, 520);
}

// The rows of a list into its grid, under the heading row.
void PartecipantiWindow::mostraElenco(GridWidget* g, const ElencoPartecipanti& e) {
    // The position is taken before the grid is resized, so that the highlight can be put back at
    // the end.
    const int r0 = g->currentRow(), c0 = g->currentColumn();
    g->setFilling(true);
    // One row more than the list for the heading: 3 participants make 4 grid rows.
    g->setDimensions(e.conteggio() + 1, 5);
    for (int i = 0; i < e.conteggio(); ++i) {
        for (int c = 0; c < 5; ++c) {
            g->setText(i + 1, c, q(e.riga(i)[static_cast<std::size_t>(c)]));
            // Old highlights are cleared everywhere, since after a sort or a deletion a coloured
            // cell may belong to another row.
            g->setCellBackground(i + 1, c, QColor());
        }
        g->setRowHeightTwips(i + 1, kAltezzaRiga);
    }
    g->setFilling(false);
    // The highlight returns only if its row still exists. With the current cell on row 5 and 4
    // participants left, nothing is painted and the caller picks a new cell.
    if (r0 >= 1 && r0 <= e.conteggio() && c0 >= 1) coloraCorrente(g, r0, c0, -1, -1);
}

void PartecipantiWindow::coloraCorrente(GridWidget* g, int riga, int colonna, int primaRiga,
                                        int primaColonna) {
    // The old cell is cleared before the new one is painted, so a cell passed as both ends up
    // highlighted. Callers with no previous cell pass -1, and the heading row and number column
    // are skipped.
    if (primaRiga >= 1 && primaColonna >= 1)
        g->setCellBackground(primaRiga, primaColonna, QColor());
    if (riga >= 1 && colonna >= 1) g->setCellBackground(riga, colonna, kCorrente);
}

bool PartecipantiWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.editor) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                confermaModificaCella();
                // Return true keeps the key from going further: Enter could otherwise press a
                // default button, and Escape below would close the whole window.
                return true;
            }
            if (k == Qt::Key_Escape) {
                chiudiEditor();
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // Losing the focus hides the editor without storing its text; only Enter writes to the
            // list.
            ui_.editor->hide();
        }
        return QDialog::eventFilter(o, e);
    }
    if (o == ui_.gridClienti && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int r = ui_.gridClienti->currentRow(), c = ui_.gridClienti->currentColumn();
        if (k->key() == Qt::Key_Delete) {
            // The number in column 0 and the heading cannot be cleared, yet Delete is consumed
            // there too. List and grid are emptied together so that they stay in step.
            if (r >= 1 && c >= 1) {
                clientiDati_.svuotaCella(r - 1, c);
                ui_.gridClienti->setText(r, c, QString());
            }
            return true;
        }
        // A character opens the editor on the cell and is typed in after its
        // text: "Rossi" typed on an empty cell reads "Rossi".
        const QString t = testoBattuto(k);
        // Control characters and Ctrl or Alt combinations are left to the grid, so its own keys
        // and shortcuts still work.
        if (!t.isEmpty() && t[0].isPrint() &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            apriModificaCella();
            // apriModificaCella() may decline, for example on the number column; the character is
            // then dropped.
            if (ui_.editor->isVisible()) ui_.editor->insert(t);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void PartecipantiWindow::apriModificaCella() {
    ui_.editor->hide();
    const int r = ui_.gridClienti->currentRow(), c = ui_.gridClienti->currentColumn();
    if (r < 1 || c < 1) return;
    QTableWidgetItem* it = ui_.gridClienti->item(r, c);
    if (!it) return;
    // Scrolling must come before the geometry is read and the editor shown: it moves the cell, and
    // it also hides the editor through the scroll bar connection.
    ui_.gridClienti->scrollTo(ui_.gridClienti->model()->index(r, c));
    ui_.editor->setGeometry(ui_.gridClienti->visualItemRect(it));
    ui_.editor->setText(ui_.gridClienti->text(r, c));
    ui_.editor->show();
    ui_.editor->setFocus();
}

void PartecipantiWindow::confermaModificaCella() {
    const int r = ui_.gridClienti->currentRow(), c = ui_.gridClienti->currentColumn();
    if (r >= 1 && c >= 1) {
        // The target is the grid's current cell, not one remembered when the editor opened. The
        // text is then read back from the list, so the grid shows what was stored even if it
        // differs from what was typed.
        clientiDati_.confermaCella(r - 1, c, u(ui_.editor->text()));
        ui_.gridClienti->setText(r, c, q(clientiDati_.riga(r - 1)[static_cast<std::size_t>(c)]));
    }
    chiudiEditor();
}

void PartecipantiWindow::chiudiEditor() {
    ui_.editor->hide();
    ui_.gridClienti->setFocus();
    // Editing a far column scrolled the customer numbers away: bring them back.
    ui_.gridClienti->horizontalScrollBar()->setValue(0);
}

// The grid is refilled before the cell is selected, because the new row does not exist there until
// then. A returned index of 5 is grid row 6, where the editor opens on column 1.
void PartecipantiWindow::inserisciRiga() {
    const int i = clientiDati_.aggiungiRiga();
    mostraElenco(ui_.gridClienti, clientiDati_);
    ui_.gridClienti->setCurrentCell(i + 1, 1);
    apriModificaCella();
}

void PartecipantiWindow::eliminaRiga(GridWidget* g, ElencoPartecipanti& e) {
    const int r = g->currentRow();
    // Leaves out the heading, a grid with no current cell and rows past the end of the list.
    if (r < 1 || r > e.conteggio()) return;
    const QString numero = q(e.riga(r - 1)[0]).trimmed();
    bool ok = false;
    const long long n = numero.toLongLong(&ok);
    // The number as a number: a leading blank for its sign.
    const QString testo = ok ? QString::fromStdString(" " + std::to_string(n)) : numero;
    if (Avviso(this, StileAvviso::SiNoPericolo, "Eliminazione:", {}, {},
               QString::fromUtf8("Eliminare la Riga N\xC2\xB0 = ") + testo) != Bottone::Si)
        return;
    ui_.editor->hide();
    e.eliminaRiga(r - 1);
    mostraElenco(g, e);
    // The selection stays on the same row, now holding the next participant, or moves up if the
    // last one went: deleting row 5 of 5 selects row 4. When the only row goes, the result is 0,
    // the heading, which the highlight and the editor both ignore.
    const int nuova = std::min(r, e.conteggio());
    const int c = std::max(1, g->currentColumn());
    g->setCurrentCell(nuova, c);
    coloraCorrente(g, nuova, c, -1, -1);
    if (g == ui_.gridClienti) apriModificaCella();
}

void PartecipantiWindow::eliminaRigaClienti() { eliminaRiga(ui_.gridClienti, clientiDati_); }
void PartecipantiWindow::eliminaRigaScheda() { eliminaRiga(ui_.gridScheda, schedaDati_); }

// g and e must be a matching pair. The current cell keeps its place on the grid, so after the sort
// it may show another person; the editor is hidden first so that its text cannot land on the wrong
// row.
void PartecipantiWindow::ordina(GridWidget* g, ElencoPartecipanti& e, int colonna) {
    if (g == ui_.gridClienti) ui_.editor->hide();
    e.ordina(colonna);
    mostraElenco(g, e);
}

void PartecipantiWindow::segnalaErroreSalvataggio(const QString& titolo, const std::string& errore,
                                                  bool sostituito) {
    avvisoSalvataggio(this, titolo, "Salvataggio non riuscito:", errore, sostituito,
                      "Il file precedente resta com'era.");
}

// True means that the caller may go on, for instance close the window; false means that the
// changes exist only in memory.
bool PartecipantiWindow::salvaClienti() {
    if (!clientiSalvabili_) {
        Avviso(this, StileAvviso::Ok, "Database:", {}, "Il database non è stato letto:",
               q("il salvataggio sovrascriverebbe " + messageFileName(fileClienti(s_.dati))));
        return false;
    }
    std::string errore;
    bool sostituito = false;
    // The klb:: prefix is needed, as the member of the same name hides the free function. A
    // failure with sostituito true is reported but counts as saved, because the file was replaced;
    // otherwise the modified flag stays set and the user is asked again on closing.
    if (!klb::salvaClienti(s_.dati, clientiDati_, &errore, &sostituito)) {
        segnalaErroreSalvataggio("Salva Database", errore, sostituito);
        if (!sostituito) return false;
    }
    clientiDati_.impostaModificato(false);
    return true;
}

bool PartecipantiWindow::salvaSchedaCorrente() {
    if (percorsoScheda_.empty()) return true;  // no sheet shown: nothing to save
    // As for the database, a sheet that could not be read is not written over, even when the save
    // is requested by a change of sheet or on closing.
    if (!schedaSalvabile_) {
        Avviso(this, StileAvviso::Ok, "Scheda:", {}, "La scheda non è stata letta:",
               q("il salvataggio sovrascriverebbe " + messageFileName(percorsoScheda_)));
        return false;
    }
    std::string errore;
    bool sostituito = false;
    if (!salvaScheda(percorsoScheda_, schedaDati_, &errore, &sostituito)) {
        segnalaErroreSalvataggio("Salva Scheda", errore, sostituito);
        if (!sostituito) return false;
    }
    schedaDati_.impostaModificato(false);
    return true;
}

void PartecipantiWindow::inserisciInScheda() {
    const int r = ui_.gridClienti->currentRow();
    if (r < 1 || r > clientiDati_.conteggio()) return;
    // The callback puts the question about a participant already on the sheet, and any answer but
    // No counts as consent. A negative index means that nothing was added, so the grid is not
    // refilled.
    const int i = schedaDati_.inserisciCliente(clientiDati_.riga(r - 1), [this] {
        return Avviso(this, StileAvviso::SiNoPredefinitoNo,
                      QString::fromUtf8("Partecipante fi\xC3\xA0 inserito:"), {},
                      "È stato gia inserito questo partecipante,",
                      "Si desidera inserirlo un'altra volta.") != Bottone::No;
    });
    if (i >= 0) {
        mostraElenco(ui_.gridScheda, schedaDati_);
        ui_.gridScheda->setCurrentCell(i + 1, 1);
    }
    mostraFineScheda();
}

void PartecipantiWindow::mostraFineScheda() {
    // currentRow() can be -1 with no selection or 0 on the heading; both become row 1. The
    // scrolling comes after the selection, which can itself scroll the grid.
    const int r = std::max(1, ui_.gridScheda->currentRow());
    ui_.gridScheda->setCurrentCell(r, 1);
    ui_.gridScheda->scrollToBottom();
    ui_.gridScheda->horizontalScrollBar()->setValue(0);
}

std::string PartecipantiWindow::caricaScheda(int indice) {
    // Everything is reset first, so an index outside the list, such as -1 when there are no
    // sheets, leaves an empty sheet with no path, which salvaSchedaCorrente() treats as nothing to
    // save.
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
    // Remembered so that cambiaScheda() can set the combo back when a sheet has to stay.
    schedaMostrata_ = indice;
    percorsoTesto_ = QString::fromStdString(percorsoScheda_.string());
    ui_.salvaScheda->setEnabled(schedaSalvabile_);
    mostraElenco(ui_.gridScheda, schedaDati_);
    ui_.gridScheda->setCurrentCell(1, 1);
    ui_.titolo->setText("Scheda Partecipanti del Sistema: = " + q(nomeScheda_));
    // Returned and not shown here: the constructor must wait until the window is up, while
    // cambiaScheda() can show it at once.
    return avviso;
}

void PartecipantiWindow::cambiaScheda(int indice) {
    // The combo already stands on the new entry, while schedaDati_ still holds the old sheet. Qt
    // sends activated even when the same entry is picked again, so the sheet is then read anew
    // from its file, and answering No drops its changes.
    if (schedaDati_.modificato()) {
        const RispostaAvviso r = Avviso(this, StileAvviso::SiNoPericolo, "Scheda Modificata:", {},
                                        "La scheda col nome = " + q(nomeScheda_),
                                        "È stata modificata.", "Salvare le modifiche apportate.");
        // A sheet that could not be saved stays shown, changes and all.
        if (r == Bottone::Si && !salvaSchedaCorrente()) {
            const QSignalBlocker blocco(ui_.dataSchede);
            ui_.dataSchede->setCurrentIndex(schedaMostrata_);
            return;
        }
        schedaDati_.impostaModificato(false);
    }
    const std::string avviso = caricaScheda(indice);
    mostraFineScheda();
    if (!avviso.empty()) Avviso(this, StileAvviso::Ok, "Scheda:", {}, q(avviso));
}

// Asks about the database first, then about the sheet. Cancel or a failed save keeps the window
// open, while No goes on without saving and leaves the modified flag set. A database already saved
// stays saved even if the second question is cancelled.
bool PartecipantiWindow::chiediChiusura() {
    if (clientiDati_.modificato()) {
        const RispostaAvviso r =
            Avviso(this, StileAvviso::SiNoAnnulla, "Database Modificatato:", {},
                   "Il database è stata modificata.", "Salvare le modifiche apportate.");
        if (r == Bottone::Annulla) return false;
        if (r == Bottone::Si && !salvaClienti()) return false;
    }
    if (schedaDati_.modificato()) {
        const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Scheda Modificata:", {},
                                        "La scheda col nome = " + q(nomeScheda_),
                                        "È stata modificata.", "Salvare le modifiche apportate.");
        if (r == Bottone::Annulla) return false;
        if (r == Bottone::Si && !salvaSchedaCorrente()) return false;
    }
    return true;
}

// The close button, Escape and the window frame all end here, so the questions cannot be bypassed.
// Text still in the editor is not stored first and does not count as a change.
void PartecipantiWindow::reject() {
    if (ui_.editor->isVisible()) ui_.editor->hide();
    if (chiediChiusura()) QDialog::reject();
}

void PartecipantiWindow::stampaClienti() { stampa(false); }
void PartecipantiWindow::stampaScheda() { stampa(true); }

void PartecipantiWindow::stampa(bool scheda) {
    const QString nome = q(s_.impostazioni.StampanteTabulato).trimmed();
    if (!stampanteInstallata(this, nome)) return;
    // With no printer set, the PDF printer's name appears in the question; the calls below still
    // receive the empty name.
    const QString dispositivo = nome.isEmpty() ? QString::fromLatin1(kStampantePdf) : nome;
    if (Avviso(this, StileAvviso::SiAnnullaAttenzione, "Stampante in corso... " + dispositivo, {},
               "Accettarsi che la carta sia inserita",
               QString::fromUtf8("\xC3\xA8 che la stampante sia accesa."),
               QString::fromUtf8("Premere 'S\xC3\xAC' Per Procedere con la Stampa.")) !=
        Bottone::Si)
        return;
    const std::string titolo =
        scheda ? titoloStampaScheda(u(ui_.dataSchede->currentText())) : titoloStampaClienti();
    const std::string data = u(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // A reference to the list in memory, so the printout includes changes that are not yet saved.
    const ElencoPartecipanti& e = scheda ? schedaDati_ : clientiDati_;
    preview::EasyPrint ep(infoStampantePerNome(nome));
    // Set up before any line is sent, so that errors raised while printing can be reported.
    segnalaErroriStampa(this, ep);
    stampaLineeElenco(ep, lineeStampaElenco(titolo, data, e.righe()));
    stampaDiretta(this, ep, nome, filePdf_);
}

// The window lives on the stack and exec() returns only when it is closed, so s must outlive this
// call and nothing else.
void apriPartecipanti(Sessione& s, QWidget* parent) {
    PartecipantiWindow w(s, parent);
    w.exec();
}

}  // namespace klb::gui
