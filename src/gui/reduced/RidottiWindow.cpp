/*
 * Edits a list of six-number columns held in colonne_ and redraws it into the list grid after each
 * change. A column is entered on the 1-90 board in three steps: iniziaColonna unlocks the board
 * and locks the commands, segna sets flags in scelto_, conferma turns the flags into a column.
 * modificato_ and salvatoCome_ steer the saving: the first says whether there is anything to
 * write, the second which file may be overwritten without a question. Commands that would drop the
 * current system go through chiediSalva first.
 */
#include "gui/reduced/RidottiWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/reduced/personal.h"
#include "core/session/session.h"
#include "core/system/system_manager.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {
const QColor kScelto = kRosso;
}  // namespace

RidottiWindow::RidottiWindow(Sessione& s, QWidget* parent) : QWidget(parent), s_(s) {
    setObjectName("Ridotti");
    ui_.setupUi(this);
    ui_.msfcv->installEventFilter(this);
    // clicked fires for the user's own choice and not for setChecked, so loading a system can move
    // the button without marking the work as changed.
    for (int g = 5; g >= 2; --g)
        connect(ui_.optGar[static_cast<std::size_t>(g - 2)], &QRadioButton::clicked, this,
                [this, g] { impostaGaranzia(g); });

    connect(ui_.tastiColViveo[Apri], &QPushButton::clicked, this, &RidottiWindow::apri);
    connect(ui_.tastiColViveo[Nuovo], &QPushButton::clicked, this, &RidottiWindow::nuovo);
    connect(ui_.tastiColViveo[Salva], &QPushButton::clicked, this, [this] {
        if (!colonne_.empty()) salva();  // nothing to write without a column
    });
    connect(ui_.tastiColViveo[SalvaConNome], &QPushButton::clicked, this,
            &RidottiWindow::salvaConNome);
    connect(ui_.tastiColViveo[Elimina], &QPushButton::clicked, this, &RidottiWindow::elimina);
    connect(ui_.tastiColViveo[Modifica], &QPushButton::clicked, this,
            [this] { iniziaColonna(true); });
    connect(ui_.tastiColViveo[Inserisci], &QPushButton::clicked, this,
            [this] { iniziaColonna(false); });
    connect(ui_.tastiColViveo[Chiudi], &QPushButton::clicked, this, &QWidget::close);
    connect(ui_.tastiColViveo[Conferma], &QPushButton::clicked, this, &RidottiWindow::conferma);
    connect(ui_.tastiColViveo[Annulla], &QPushButton::clicked, this,
            &RidottiWindow::chiudiInserimento);
    connect(ui_.msfcv, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        // The board takes marks only between iniziaColonna and chiudiInserimento, which enable and
        // disable its frame.
        if (b == Qt::LeftButton && ui_.framCV0->isEnabled()) segna(r, c, 0);
    });

    nome_ = nuovoNomeRidotto(s_.dati);
    mostra();
}

// Slot 0 of scelto_ stands for no number, so the count starts at slot 1.
int RidottiWindow::scelti() const {
    return static_cast<int>(std::count(scelto_.begin() + 1, scelto_.end(), true));
}

void RidottiWindow::impostaGaranzia(int g) {
    garanzia_ = g;
    modificato_ = true;
}

// Rebuilds the list, the two counts and the title from colonne_ and nome_. Other methods change
// the data first and then call this, so the grid never has to be patched row by row.
void RidottiWindow::mostra() {
    const int n = static_cast<int>(colonne_.size());
    // Read before the grid is resized, then held within the rows that will exist: with row 5
    // selected and 4 columns left it becomes 4, with no columns it becomes 1.
    const int corrente = std::clamp(ui_.msFlexGrid1->currentRow(), 1, std::max(1, n));
    ui_.msFlexGrid1->setDimensions(std::max(1, n) + 1, 2);
    ui_.msFlexGrid1->setText(0, 0, q(testoNumeroRidotto(n)));
    ui_.msFlexGrid1->setText(0, 1, q(testataColonneRidotto(static_cast<std::size_t>(n))));
    ui_.msFlexGrid1->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    // An empty list still has one body row, which is filled with blank texts.
    for (int r = 1; r <= std::max(1, n); ++r) {
        ui_.msFlexGrid1->setText(r, 0, r <= n ? q(testoNumeroRidotto(r)) : QString());
        ui_.msFlexGrid1->setText(
            r, 1,
            r <= n ? q(testoColonnaRidotto(colonne_[static_cast<std::size_t>(r - 1)])) : QString());
    }
    ui_.msFlexGrid1->setCurrentCell(corrente, 1);
    const auto [inGioco, capigioco] = contaNumeriRidotto(colonne_);
    ui_.numeriInGioco->setText(QString::number(inGioco));
    ui_.numeriCapogiochi->setText(QString::number(capigioco));
    setWindowTitle(q(titoloRidotto(nome_)));
}

// Number n sits at row (n - 1) / 10 and column (n - 1) % 10, so 47 is at row 4, column 6. When
// modalita_ is 0 the marks are not coloured, even if their flags are still set.
void RidottiWindow::mostraScelti() {
    for (int n = 1; n <= 90; ++n)
        ui_.msfcv->setCellBackground(
            (n - 1) / 10, (n - 1) % 10,
            scelto_[static_cast<std::size_t>(n)] && modalita_ ? kScelto : QColor());
}

// modo 0 toggles the cell (mouse), 1 marks it and 2 clears it (keys). The two key modes also step
// to the next number, so a column can be typed in one pass over the board.
void RidottiWindow::segna(int row, int col, int modo) {
    // The inverse of the layout in mostraScelti: row 4, column 6 gives 10 * 4 + 6 + 1 = 47.
    const auto n = static_cast<std::size_t>(10 * row + col + 1);
    if (n < 1 || n > 90) return;
    if (modo == 0) {
        // Clearing works at any count, while marking needs fewer than six marks. A click on a
        // seventh number therefore does nothing.
        if (scelto_[n])
            scelto_[n] = false;
        else if (scelti() < 6)
            scelto_[n] = true;
    } else if (modo == 1) {
        if (scelti() >= 6) return;  // a seventh number is refused, the cursor stays
        scelto_[n] = true;
    } else {
        scelto_[n] = false;
    }
    mostraScelti();
    if (modo != 0) {
        // The number n, counted from 1, equals the zero-based position of the cell after it: 47
        // leads to row 4, column 7, which shows 48, and 90 wraps to row 0, column 0.
        const int next = static_cast<int>(n) % 90;  // after 90 comes 1
        ui_.msfcv->setCurrentCell(next / 10, next % 10);
    }
}

// Starts the entry of a column and locks everything that could change the list or its selection
// meanwhile, since conferma reads the selected row again to know which column to replace.
void RidottiWindow::iniziaColonna(bool modifica) {
    const int riga = ui_.msFlexGrid1->currentRow();
    // A request to modify becomes an insertion when the list is empty, because there is no column
    // to load.
    modalita_ = modifica && !colonne_.empty() ? 1 : 2;
    // The flags of the previous entry are still there, as chiudiInserimento leaves them, so they
    // must go before the chosen column is loaded.
    scelto_.fill(false);
    if (modalita_ == 1 && riga >= 1 && riga <= static_cast<int>(colonne_.size()))
        for (std::uint8_t n : colonne_[static_cast<std::size_t>(riga - 1)]) scelto_[n] = true;
    ui_.framCV5->setEnabled(false);
    // Apri to Inserisci are 0 to 6 in the enum; Chiudi, 7, is left out and keeps working.
    for (int i = Apri; i <= Inserisci; ++i)
        ui_.tastiColViveo[static_cast<std::size_t>(i)]->setEnabled(false);
    ui_.msFlexGrid1->setEnabled(false);
    ui_.tastiColViveo[Conferma]->setText(modalita_ == 1 ? "Modifica colonna" : "Inserisci colonna");
    ui_.tastiColViveo[Conferma]->setEnabled(true);
    ui_.tastiColViveo[Annulla]->setEnabled(true);
    ui_.framCV0->setEnabled(true);
    mostraScelti();
    ui_.msfcv->setFocus();
}

// Accepts the marks only when there are exactly six; otherwise the entry stays open with its marks
// and the focus returns to the board.
void RidottiWindow::conferma() {
    const int k = scelti();
    if (k != 6) {
        Avviso(this, StileAvviso::Ok, "Avviso:", {}, {},
               "Ai evidenziato = " + q(testoNumeroRidotto(k)), "caselle, ne devi evidenziare = 6");
        ui_.msfcv->setFocus();
        return;
    }
    Colonna c{};
    std::size_t i = 0;
    // The scan runs upwards, so the column is stored in ascending order whatever the order of
    // marking. The check for six above keeps i within the column.
    for (int n = 1; n <= 90; ++n)
        if (scelto_[static_cast<std::size_t>(n)]) c[i++] = static_cast<std::uint8_t>(n);
    const int riga = ui_.msFlexGrid1->currentRow();
    int nuova = riga;
    // List row r shows colonne_[r - 1]; the range test guards that index.
    if (modalita_ == 1 && riga >= 1 && riga <= static_cast<int>(colonne_.size())) {
        colonne_[static_cast<std::size_t>(riga - 1)] = c;
    } else {
        colonne_.push_back(c);  // a new column goes at the end of the list
        nuova = static_cast<int>(colonne_.size());
    }
    modificato_ = true;
    // Clears modalita_, so it has to come after the choice between replacing and appending.
    chiudiInserimento();
    ui_.msFlexGrid1->setCurrentCell(nuova, 1);
    mostra();
}

// Ends an entry, confirmed or abandoned, by reversing each lock set in iniziaColonna. The columns
// are not touched here.
void RidottiWindow::chiudiInserimento() {
    modalita_ = 0;
    mostraScelti();  // the colours go; the flags are cleared by the next start
    ui_.msFlexGrid1->setEnabled(true);
    for (int i = Apri; i <= Inserisci; ++i)
        ui_.tastiColViveo[static_cast<std::size_t>(i)]->setEnabled(true);
    ui_.tastiColViveo[Conferma]->setText(QString());
    ui_.tastiColViveo[Conferma]->setEnabled(false);
    ui_.tastiColViveo[Annulla]->setEnabled(false);
    ui_.framCV0->setEnabled(false);
    ui_.framCV5->setEnabled(true);
}

// Removes the selected column. The later ones move up by one, and mostra keeps the same row
// selected, or the last one when the tail was removed.
void RidottiWindow::elimina() {
    const int riga = ui_.msFlexGrid1->currentRow();
    if (riga >= 1 && riga <= static_cast<int>(colonne_.size()))
        colonne_.erase(colonne_.begin() + (riga - 1));
    modificato_ = true;
    mostra();
}

// Puts a loaded system in place of the current one. modificato_ and salvatoCome_ are left to the
// caller, which knows where the columns came from.
void RidottiWindow::sostituisci(std::vector<Colonna> colonne, int garanzia,
                                const std::string& nome) {
    colonne_ = std::move(colonne);
    nome_ = nome;
    // The clamp keeps the index into optGar within 0 to 3 even if a file declares a guarantee
    // outside 2 to 5.
    garanzia_ = std::clamp(garanzia, 2, 5);
    ui_.optGar[static_cast<std::size_t>(garanzia_ - 2)]->setChecked(
        true);  // not a change of the user
    ui_.msFlexGrid1->setCurrentCell(1, 1);
    mostra();
}

// Returns true when the caller may drop the current system: nothing was changed, the save
// succeeded, or the user declined it. Any other answer returns false and the caller must stop.
bool RidottiWindow::chiediSalva() {
    if (!modificato_) return true;
    const QString nome = q(nome_);
    const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Nome sistema = " + nome, {},
                                    {}, "Salvare le modifiche", "al sistema = " + nome);
    if (r == Bottone::Si) return salva();  // a failed save keeps the work on screen
    return r == Bottone::No;
}

// No question is needed for the file this system is already bound to, nor for a name not yet on
// disk.
bool RidottiWindow::puoScrivere(const std::string& nome) {
    if (nome == salvatoCome_ || !esisteRidotto(s_.dati, nome)) return true;
    QMessageBox box(QMessageBox::Warning, q("Nome sistema = " + nome),
                    q("File gia esistente  = " + nome) + "\nSostituire il file?",
                    QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

// Unchanged work counts as saved and returns true without touching the disk. The flags are updated
// at the end only, so a refusal or an error leaves the work marked as unsaved.
bool RidottiWindow::salva() {
    if (!modificato_) return true;
    if (!puoScrivere(nome_)) return false;
    FileRidotto f;
    f.colonne = colonne_;
    std::tie(f.numeriInGioco, f.numeriCapogiochi) = contaNumeriRidotto(colonne_);
    f.garanzia = garanzia_;
    std::string errore;
    if (static_cast<long long>(colonne_.size()) > kMaxColonneRidotto) {
        Avviso(this, StileAvviso::Ok,
               "Colonne N°= " + q(testoNumeroRidotto(static_cast<long long>(colonne_.size()))), {},
               "Il sistema non è stato salvato.", {}, "Troppe colonne max 10.000 colonne");
        return false;
    }
    // salvaRidotto can report a failure and still set sostituito. The user is then told, but the
    // system counts as saved, since the file has been replaced.
    bool sostituito = false;
    if (!salvaRidotto(s_.dati, nome_, f, &errore, &sostituito)) {
        // In place: the system is that file, the disk's word said.
        avvisoSalvataggio(this, sostituito ? "Sistema salvato:" : " Errore Scrittura:", {}, errore,
                          sostituito, "Il sistema non è stato salvato.");
        if (!sostituito) return false;
    }
    modificato_ = false;
    salvatoCome_ = nome_;
    setWindowTitle(q(titoloRidotto(nome_)));
    return true;
}

// Moves the system to another name by way of salva, which writes under nome_. The name and the
// binding are therefore switched first and put back if the write fails.
void RidottiWindow::salvaConNome() {
    if (colonne_.empty()) return;
    const auto scelto = NameDialog::chiedi(s_.impostazioni, q(nome_), this);
    if (!scelto) return;
    const std::string nuovo = scelto->toStdString();
    if (!puoScrivere(nuovo)) return;
    const std::string vecchio = nome_, legato = salvatoCome_;
    nome_ = nuovo;
    // Binding to the new name beforehand makes puoScrivere answer true at once inside salva.
    salvatoCome_ = nuovo;  // the question was asked already
    // Without this, salva would return early for an unchanged system and no copy would be written.
    modificato_ = true;
    if (!salva()) {
        nome_ = vecchio;
        salvatoCome_ = legato;
        setWindowTitle(q(titoloRidotto(nome_)));
    }
}

void RidottiWindow::apri() {
    if (!chiediSalva()) return;
    ScegliRidottoDialog d(s_, this);
    d.exec();
    // A cancelled choice leaves the name empty, and the current system stays as it is.
    if (!d.nomeOrigine.empty()) carica(d.nomeOrigine);
}

bool RidottiWindow::carica(const std::string& nomeOrigine) {
    // The extension with its dot takes four characters, so a usable entry has at least five:
    // "abc.rid" splits into the name "abc" and the kind "rid".
    if (nomeOrigine.size() < 5) return false;
    const std::string nome = nomeOrigine.substr(0, nomeOrigine.size() - 4);
    const bool sistema = nomeOrigine.substr(nomeOrigine.size() - 3) == "cna";
    const LetturaRidotto l =
        sistema ? importaSistemaInRidotto(s_.dati, nome) : caricaRidotto(s_.dati, nome);
    // The column limit has its own message with the count from the header; that header may be
    // absent, in which case 0 is shown. Both refusals return before sostituisci, so the system on
    // screen survives.
    if (l.difetto == DifettoRidotto::TroppeColonne) {
        Avviso(this, StileAvviso::Ok,
               "Colonne N°= " + q(testoNumeroRidotto(l.testa ? l.testa->colonne : 0)), {},
               q(l.motivo), {}, "Troppe colonne max 10.000 colonne");
        return false;
    }
    if (l.difetto != DifettoRidotto::Nessuno) {
        Avviso(this, StileAvviso::Ok, "File danneggiato:", {},
               "Il file non si può aprire:", q(l.motivo));
        return false;
    }
    sostituisci(l.ridotto.colonne, l.ridotto.garanzia, nome);
    // Columns taken from a saved system are new work; its name may belong
    // to a file already there, so the first save asks.
    modificato_ = sistema && !colonne_.empty();
    salvatoCome_ = sistema ? std::string() : nome;
    return true;
}

// Starts an empty system under a newly proposed name. Clearing salvatoCome_ means that the first
// save asks if a file of that name has appeared meanwhile.
void RidottiWindow::nuovo() {
    if (!chiediSalva()) return;
    modificato_ = false;
    colonne_.clear();
    nome_ = nuovoNomeRidotto(s_.dati);
    salvatoCome_.clear();
    mostra();
}

// Refusing the close keeps the window and the work. The position is stored under 71, the same
// number the open command restores from, and only when the close goes ahead.
void RidottiWindow::closeEvent(QCloseEvent* e) {
    if (!chiediSalva()) {
        e->ignore();
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        salvaPosizione(sub, s_.impostazioni, 71);
    e->accept();
}

// Handles the board's keys while an entry is open. Returning true keeps a handled key from the
// grid, which would otherwise act on it too; other keys go through as usual.
bool RidottiWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.msfcv && e->type() == QEvent::KeyPress && ui_.framCV0->isEnabled()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = testoBattuto(k);
        int modo = 0;
        // Both the key code and the typed text are tested: Space and Backspace by code, the signs
        // and letters by the character they produce.
        if (k->key() == Qt::Key_Space || t == "+" || t == "s" || t == "S") modo = 1;
        if (k->key() == Qt::Key_Backspace || t == "-" || t == "c" || t == "C") modo = 2;
        if (modo) {
            segna(ui_.msfcv->currentRow(), ui_.msfcv->currentColumn(), modo);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            conferma();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace klb::gui
