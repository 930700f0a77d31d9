/*
 * Lets the user load an archive, mark some of its rows and save the marked ones under a name, or
 * delete a personal archive. Marks come from clicks on single rows or from a grid of 3 by 7
 * conditions, whose result replaces the manual marks. The loaded rows and their marks are parallel
 * vectors, so each load resizes both, and grid row r belongs to index r - 1. Changes to the marks
 * are followed by recolouring and by aggiornaSalva. After the list of archives is rebuilt, an
 * archive must be loaded again, because nome_ then holds just the first name listed.
 */
#include "gui/archive/ArchivioPersonaleWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
// The same number as in the full view of the archive, so both windows use one placement entry.
constexpr int kPosizionePersonale = 55;
// An exact, case-sensitive match: these two names can be neither saved over nor deleted from this
// window.
bool riservato(const std::string& n) { return n == "archivio" || n == "archivio2"; }
}  // namespace

ArchivioPersonaleWindow::ArchivioPersonaleWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    setWindowTitle("Seleziona Archivio personale sulle Colonne Vincenti:");
    setModal(true);
    // This and chiediNome are the only ways salva and elimina talk to the user; replacing the
    // callables changes the prompts without touching either method.
    avviso = [this](StileAvviso stile, const QString& t, const QString& a, const QString& b) {
        return Avviso(this, stile, t, {}, a, b);
    };
    chiediNome = [this](const QString& proposto) {
        QInputDialog d(this);
        d.setWindowTitle("Salva col nome:");
        d.setLabelText("Nome dell'archivio personale:");
        d.setTextValue(proposto);
        // Limits typing to lower-case letters, digits and spaces. The edit field belongs to the
        // input dialog itself, so it has to be looked up, and it owns the validator.
        if (auto* edit = d.findChild<QLineEdit*>())
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression("[a-z0-9 ]*"), edit));
        // Cancelling gives an empty name, which salva treats the same as no name entered.
        return d.exec() == QDialog::Accepted ? d.textValue().trimmed() : QString();
    };

    ui_.setupUi(this);
    // Lets eventFilter see the keys before the condition grid handles them.
    ui_.condizioni->installEventFilter(this);

    connect(ui_.azzera, &QPushButton::clicked, this, [this] { azzeraSelezione(); });
    connect(ui_.salva, &QPushButton::clicked, this, [this] { salva(); });
    connect(ui_.elimina, &QPushButton::clicked, this, [this] { this->elimina(); });
    connect(ui_.chiudi, &QPushButton::clicked, this, [this] { reject(); });
    // This signal comes from a choice by the user only, so the setCurrentIndex call in
    // caricaArchivio does not start a second load.
    connect(ui_.archivi, &QComboBox::textActivated, this, [this](const QString& t) {
        caricaArchivio(t.isEmpty() ? "archivio" : t.toStdString());
        // Loading resets the marks but neither the chosen conditions nor the cell colours, so
        // those are cleared here.
        azzeraSelezione();
    });
    connect(ui_.griglia, &GridWidget::cellReleased, this, [this](int r, int, Qt::MouseButton) {
        if (r >= 1) cambiaRiga(r);
    });
    // Dragging with the left button chooses cells, with the right one clears them.
    connect(ui_.condizioni, &GridWidget::cellHovered, this,
            [this](int r, int c, Qt::MouseButtons b) {
                if (r < 0 || c < 0) return;
                // The left button wins when both are held.
                const bool on = b & Qt::LeftButton;
                if (!on && !(b & Qt::RightButton)) return;
                // A cell already in the wanted state does not count as dragged over, so a plain
                // click still reaches the toggle on release.
                if (scelte_[r][c] == on) return;
                scelte_[r][c] = on;
                ui_.condizioni->setCellBackground(r, c, on ? kCiano : QColor());
                trascinato_ = true;
            });
    connect(ui_.condizioni, &GridWidget::cellReleased, this,
            [this](int r, int c, Qt::MouseButton b) {
                // A left click without a drag toggles its cell. After a drag the cells are already
                // set, so the conditions are applied once here instead of at each cell crossed.
                if (!trascinato_ && b == Qt::LeftButton && r >= 0 && c >= 0) {
                    cambiaCondizione(r, c);
                    return;
                }
                trascinato_ = false;
                applicaCondizioniScelte();
            });

    ripristinaPosizione(this, s_.impostazioni, kPosizionePersonale);
    elencaArchivi();
    if (nome_.empty()) nome_ = "archivio";
    caricaArchivio(nome_);
}

// Leaves nome_ at the first archive found, or empty when there is none; the callers then fall back
// to "archivio".
void ArchivioPersonaleWindow::elencaArchivi() {
    ui_.archivi->clear();
    nome_.clear();
    for (const auto& n : elencaArchiviPersonali(s_.dati)) {
        ui_.archivi->addItem(q(n));
        if (nome_.empty()) nome_ = n;
    }
}

void ArchivioPersonaleWindow::caricaArchivio(const std::string& nome) {
    // Some callers pass nome_ itself, which makes this a harmless self-assignment.
    nome_ = nome;
    std::string problema;
    auto rows = caricaArchivioPersonale(s_.dati, nome, &problema);
    ui_.problema->setText(q(problema));
    ui_.problema->setVisible(!problema.empty());
    // A failed load leaves an empty list, with the reason shown in the label, and the marks below
    // get the same length.
    righe_ = rows ? std::move(*rows) : std::vector<RigaPersonale>{};
    selezionate_.assign(righe_.size(), false);
    ui_.griglia->setFilling(true);
    ui_.griglia->setDimensions(static_cast<int>(righe_.size()) + 1, 7);
    const char* const headers[7] = {"", "Anno", "Colonna", "5+", "Pari", "Disp", "Inte."};
    for (int c = 0; c < 7; ++c) ui_.griglia->setText(0, c, headers[c]);
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const RigaPersonale& p = righe_[i];
        ui_.griglia->setText(r, 0, QString::number(r));
        ui_.griglia->setText(r, 1, q(p.data));
        ui_.griglia->setText(r, 2, q(p.numeri));
        ui_.griglia->setText(r, 3, q(p.jolly));
        ui_.griglia->setText(r, 4, QString::number(p.pari));
        ui_.griglia->setText(r, 5, QString::number(p.dispari));
        ui_.griglia->setText(r, 6, QString::number(p.interruzioni));
    }
    ui_.griglia->setFilling(false);
    const int idx = ui_.archivi->findText(q(nome));
    if (idx >= 0) ui_.archivi->setCurrentIndex(idx);
    aggiornaSalva();
}

// The caller must pass a row from 1 to the number of loaded rows, since the index is not checked
// here. Only the cell with the numbers is coloured.
void ArchivioPersonaleWindow::coloraRiga(int riga) {
    ui_.griglia->setCellBackground(riga, 2, selezionate_[riga - 1] ? kCiano : QColor());
}

// Saving is possible only while at least one row is marked.
void ArchivioPersonaleWindow::aggiornaSalva() {
    bool any = false;
    for (bool b : selezionate_) any |= b;
    ui_.salva->setEnabled(any);
}

void ArchivioPersonaleWindow::cambiaRiga(int riga) {
    // Rejects the heading row and anything past the loaded rows, which would index outside the
    // marks.
    if (riga < 1 || riga > static_cast<int>(righe_.size())) return;
    selezionate_[riga - 1] = !selezionate_[riga - 1];
    coloraRiga(riga);
    aggiornaSalva();
}

void ArchivioPersonaleWindow::cambiaCondizione(int riga, int valore) {
    if (riga < 0 || riga > 2 || valore < 0 || valore > 6) return;
    scelte_[riga][valore] = !scelte_[riga][valore];
    ui_.condizioni->setCellBackground(riga, valore, scelte_[riga][valore] ? kCiano : QColor());
    applicaCondizioniScelte();
}

void ArchivioPersonaleWindow::applicaCondizioniScelte() {
    // Chosen cells replace every selection made by hand.
    selezionate_ = applicaCondizioni(righe_, scelte_);
    ui_.griglia->setFilling(true);
    for (std::size_t i = 0; i < righe_.size(); ++i) coloraRiga(static_cast<int>(i) + 1);
    ui_.griglia->setFilling(false);
    aggiornaSalva();
}

// Clears both the marks and the conditions behind them; clearing only one would leave the two
// grids disagreeing.
void ArchivioPersonaleWindow::azzeraSelezione() {
    selezionate_.assign(righe_.size(), false);
    for (auto& row : scelte_) row.fill(false);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c) ui_.condizioni->setCellBackground(r, c, QColor());
    ui_.griglia->setFilling(true);
    for (std::size_t i = 0; i < righe_.size(); ++i) coloraRiga(static_cast<int>(i) + 1);
    ui_.griglia->setFilling(false);
    aggiornaSalva();
}

void ArchivioPersonaleWindow::salva() {
    // A reserved name would be refused further down, so the field starts empty in that case.
    const QString proposto = riservato(nome_) ? QString() : q(nome_);
    const std::string nome = chiediNome(proposto).trimmed().toStdString();
    if (nome.empty()) return;
    if (riservato(nome)) {
        // The archive of draws and the working selection are never overwritten here.
        avviso(StileAvviso::Ok,
               "Avviso:", "Non è possibile salvare un sistema col nome ''" + q(nome) + "''",
               "Cambiare nome a questo sistema.. grazie!!");
        return;
    }
    // The function returns the reason for refusing the name; an empty string means the name is
    // accepted.
    if (const std::string why = nomeArchivioNonValido(nome); !why.empty()) {
        avviso(StileAvviso::Ok, "Avviso:", q(why), {});
        return;
    }
    if (archivioPersonaleEsiste(s_.dati, nome)) {
        const QString file = q(nome) + ".cna";
        // Any answer other than yes, including closing the question, stops before the file is
        // written.
        if (avviso(StileAvviso::SiAnnullaNonVisualizzare, "Nome sistema = " + file,
                   "File già esistente = " + file, "Sostituire il file?") != Bottone::Si)
            return;
    }
    std::string err;
    if (!salvaArchivioPersonale(s_.dati, nome, righe_, selezionate_, &err)) {
        avviso(StileAvviso::Ok, "Errore:", q(err), {});
        // On failure the marks stay as they were, so the user can try another name.
        return;
    }
    // Clear first, while the old rows are still loaded, then rebuild the list, then load by name:
    // the rebuild has moved nome_ to the first entry, and the new archive should be the one shown.
    azzeraSelezione();
    elencaArchivi();
    caricaArchivio(nome);
}

void ArchivioPersonaleWindow::elimina() {
    if (riservato(nome_)) {
        avviso(StileAvviso::Ok,
               "Avviso:", "Non è possibile eliminare l'archivio delle colonne vincenti.", {});
        return;
    }
    const QString file = q(nome_) + ".cna";
    if (avviso(StileAvviso::SiAnnullaNonVisualizzare,
               "Conferma eliminazione. Nome Archivio = " + file,
               "Eliminare L'archivio col nome.. = " + file, {}) != Bottone::Si)
        return;
    std::string err;
    if (!eliminaArchivioPersonale(s_.dati, nome_, &err))
        avviso(StileAvviso::Ok, "Errore:", q(err), {});
    // Done after a failure too, so the list reflects what is on disk either way.
    elencaArchivi();
    if (nome_.empty()) nome_ = "archivio";
    caricaArchivio(nome_);
    // The grid has been refilled with other rows, whose cells may still show the colours of the
    // old marks.
    azzeraSelezione();
}

// Keyboard entry for the condition grid. Returning true consumes the key; false hands it on to the
// grid.
bool ArchivioPersonaleWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.condizioni && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = testoBattuto(k);
        const int r = ui_.condizioni->currentRow(), c = ui_.condizioni->currentColumn();
        if (r < 0 || c < 0) return false;
        // Backspace, minus and C clear the cell, while space, plus and S toggle it. Any other
        // printable key, such as 5, leaves the cell unchanged but still moves on to the next one.
        if (k->key() == Qt::Key_Backspace || t == "-" || t == "C" || t == "c") {
            scelte_[r][c] = false;
        } else if (t == " " || t == "+" || t == "S" || t == "s") {
            scelte_[r][c] = !scelte_[r][c];
        } else if (t.isEmpty()) {
            return false;  // navigation keys
        }
        ui_.condizioni->setCellBackground(r, c, scelte_[r][c] ? kCiano : QColor());
        // Moves right after each key and stays put in the last column, 6.
        if (c < 6) ui_.condizioni->setCurrentCell(r, c + 1);
        applicaCondizioniScelte();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void ArchivioPersonaleWindow::done(int r) {
    // Stored before the base class hides the window, whether it was accepted or rejected.
    salvaPosizione(this, s_.impostazioni, kPosizionePersonale);
    QDialog::done(r);
}

}  // namespace klb::gui
