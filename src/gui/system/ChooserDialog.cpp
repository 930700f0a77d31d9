/*
 * Lists saved files by kind, name and columns, and lets the user open or delete the one in the
 * current row. The base dialog owns the grid, its colouring and its keys, while the two derived
 * dialogs fill the list through riempi and supply apri and elimina. apri leaves the choice in
 * `nomeOrigine` and accepts; elimina asks first, then removes the file and its row. The grid keeps
 * at least one row, blank when the list is empty, so an empty name is the sign that nothing can be
 * chosen.
 */
#include "gui/system/ChooserDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/common/Sounds.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {

// The widest the kind column grows, whatever its texts.
constexpr int kTipoMassimoTwips = 3000;

QIcon iconaApri() {
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(240, 200, 80));
    p.setPen(QColor(120, 90, 20));
    p.drawRect(2, 6, 18, 13);
    p.drawRect(2, 3, 8, 4);
    return QIcon(pm);
}

QIcon iconaElimina() {
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawLine(5, 5, 17, 17);
    p.drawLine(17, 5, 5, 17);
    return QIcon(pm);
}
}  // namespace

ChooserDialog::ChooserDialog(Sessione& s, const QString& titolo, const QString& cornice,
                             int posLeft, int posTop, QWidget* parent)
    : QDialog(parent), s_(s), posLeft_(posLeft), posTop_(posTop) {
    setWindowTitle(titolo);
    frame2_ = new QGroupBox(cornice, this);
    frame2_->setObjectName("Frame2");
    grid_ = new GridWidget(1, 3, frame2_);
    grid_->setObjectName("MSFGestioneS");
    // Qt's own selection is off because the highlight is painted by hand, as the background of the
    // current cell.
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setMinimumHeight(240);
    // The filter sees the keys before the grid does, which lets eventFilter turn most of them into
    // a command.
    grid_->installEventFilter(this);
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    apri_ = new QPushButton(iconaApri(), "Apri", this);
    apri_->setObjectName("CommApri");
    // Enter outside the buttons opens, as every key in the list does; left
    // to itself the dialog would make the next button, "Elimina", the default.
    apri_->setDefault(true);
    elimina_ = new QPushButton(iconaElimina(), "Elimina", this);
    elimina_->setObjectName("CommGestione");
    chiudi_ = new QPushButton("Chiudi", this);
    chiudi_->setObjectName("ComChiudi");
    (new QVBoxLayout(frame2_))->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apri_);
    buttons->addWidget(elimina_);
    buttons->addStretch(1);
    buttons->addWidget(chiudi_);
    extra_ = new QVBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(frame2_, 1);
    left->addWidget(text1_);
    left->addLayout(buttons);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left, 1);
    lay->addLayout(extra_);
    connect(grid_, &QTableWidget::currentCellChanged, this, &ChooserDialog::selezione);
    // The lambdas look up apri and elimina when the click comes, by which time the derived dialog
    // is fully built.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { apri(); });
    connect(apri_, &QPushButton::clicked, this, [this] { apri(); });
    connect(elimina_, &QPushButton::clicked, this, [this] { elimina(); });
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::reject);
    // Opened over another dialog ("Unisci sistemi"), it is centred over it
    // as Qt places a dialog, not at the place the choosers share.
    if (!parent || !qobject_cast<QDialog*>(parent->window())) ripristinaPosizione();
    restaAlCentro(this);
}

void ChooserDialog::ripristinaPosizione() {
    // The qualified name is needed: the member of the same name hides the free function, and an
    // unqualified call would not reach it.
    klb::gui::ripristinaPosizione(this, s_.impostazioni, posLeft_);
}

// QDialog's accept and reject both end here, so the position is saved whichever way the dialog
// closes, and before it is hidden.
void ChooserDialog::done(int r) {
    salvaPosizione(this, s_.impostazioni, posLeft_);
    QDialog::done(r);
}

// Must come before riempi, which widens these widths to fit the texts; called afterwards it would
// undo that.
void ChooserDialog::colonneElenco(int larghezzaNome) {
    grid_->setColumnWidthTwips(0, 1200);
    grid_->setColumnWidthTwips(1, larghezzaNome);
    grid_->setColumnWidthTwips(2, 1000);
    grid_->setColumnAlignment(0, Qt::AlignCenter);
    grid_->setColumnAlignment(1, Qt::AlignCenter);
    grid_->setColumnAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
}

// While `elencando_` is set, selezione ignores the current-cell changes that resizing the grid can
// cause, and so does not paint or read cells in the middle of the filling.
void ChooserDialog::riempi(const std::vector<VoceElenco>& voci, int altezzaTwips) {
    elencando_ = true;
    // No entries still give one row, which stays blank because the copy below is skipped.
    const int n = std::max<int>(1, static_cast<int>(voci.size()));
    grid_->setDimensions(n, 3);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 3; ++c) grid_->setText(r, c, QString());
        if (r < static_cast<int>(voci.size())) {
            const VoceElenco& v = voci[static_cast<std::size_t>(r)];
            grid_->setText(r, 0, QString::fromStdString(v.tipo));
            grid_->setText(r, 1, QString::fromStdString(v.nome));
            grid_->setText(r, 2, QString::fromStdString(v.colonne));
        }
        grid_->setRowHeightTwips(r, altezzaTwips);
        grid_->setCellBackground(r, 0, r % 2 == 0 ? kRosa : kPesca);
        // An invalid colour means no background of its own, and wipes a highlight left by an
        // earlier filling.
        grid_->setCellBackground(r, 1, QColor());
        grid_->setCellBackground(r, 2, QColor());
    }
    grid_->widenColumnsToText();
    // The kind is a line of the file: one edited by hand may be of any length.
    // It is cut short, in full in its tooltip, rather than widen the window
    // past the screen.
    const int tipoMassimo = twipsToPixels(kTipoMassimoTwips, grid_->logicalDpiX());
    if (grid_->columnWidth(0) > tipoMassimo) {
        grid_->setColumnWidth(0, tipoMassimo);
        // At 96 dpi the limit is 200 pixels: a text 250 pixels wide gets a tooltip with its full
        // content, one 100 wide has its tooltip cleared, since the item may carry one from an
        // earlier list.
        for (int r = 0; r < grid_->rowCount(); ++r)
            if (QTableWidgetItem* it = grid_->item(r, 0))
                it->setToolTip(grid_->fontMetrics().horizontalAdvance(it->text()) + 12 > tipoMassimo
                                   ? it->text()
                                   : QString());
    }
    // Every column in sight, with room for the scroll bar of a long list.
    grid_->setMinimumWidth(grid_->horizontalHeader()->length() + 2 * grid_->frameWidth() +
                           grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    elencando_ = false;
    // The highlight and the text are also set by hand, because Qt sends no change signal when cell
    // (0, 1) was already the current one.
    grid_->setCurrentCell(0, 1);
    grid_->setCellBackground(0, 1, kCiano);
    text1_->setText(grid_->text(0, 1));
}

// Moves the highlight from the cell left to the cell entered. Column 0 gets back its alternating
// row colour and the others none, the same rule riempi uses, so the two must change together.
void ChooserDialog::selezione(int row, int col, int prevRow, int prevCol) {
    if (elencando_) return;
    if (prevRow >= 0 && prevCol >= 0)  // the cell left gets its own colour back
        grid_->setCellBackground(prevRow, prevCol,
                                 prevCol == 0 ? (prevRow % 2 == 0 ? kRosa : kPesca) : QColor());
    // A negative row or column means there is no current cell any more, so there is nothing to
    // highlight.
    if (row < 0 || col < 0) return;
    grid_->setCellBackground(row, col, kCiano);
    // The name comes from column 1 whichever column the user is in.
    text1_->setText(grid_->text(row, 1));
}

// Gives an empty string both without a current row and on the blank row of an empty list, so
// callers need a single test. The name is trimmed, unlike the kind in tipoSelezionato.
QString ChooserDialog::nomeSelezionato() const {
    const int r = grid_->currentRow();
    return r < 0 ? QString() : grid_->text(r, 1).trimmed();
}

QString ChooserDialog::tipoSelezionato() const {
    const int r = grid_->currentRow();
    return r < 0 ? QString() : grid_->text(r, 0);
}

int ChooserDialog::righe() const { return grid_->rowCount(); }

void ChooserDialog::rimuoviRigaSelezionata() {
    const int r = grid_->currentRow();
    if (r < 0) return;
    if (grid_->rowCount() > 1) {
        // Removing a row makes Qt move the current cell while the row numbers shift; selezione
        // would then restore colours on the wrong rows.
        elencando_ = true;
        grid_->removeRow(r);
        // The stripes depend on the row's parity, so the rows that moved up need the other colour:
        // with row 1 gone, old row 2 becomes row 1.
        for (int i = 0; i < grid_->rowCount(); ++i)
            grid_->setCellBackground(i, 0, i % 2 == 0 ? kRosa : kPesca);
        elencando_ = false;
        // The row that moved up takes over, or the new last one: removing row 3 of four leaves
        // three rows, and min(3, 2) gives row 2.
        const int nr = std::min(r, grid_->rowCount() - 1);
        grid_->setCurrentCell(nr, 1);
        grid_->setCellBackground(nr, 1, kCiano);
        text1_->setText(grid_->text(nr, 1));
    } else {
        // The last row is blanked instead of removed, which keeps the one-row minimum that riempi
        // sets up.
        for (int c = 0; c < 3; ++c) grid_->setText(0, c, QString());
        text1_->clear();
    }
}

// Returning true ends the handling of a key here; returning false lets the grid have it as usual.
bool ChooserDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!tastoCheAgisce(k)) return false;  // leaving the list
        switch (k->key()) {
            case Qt::Key_Delete:
                elimina();
                return true;
            // F1 is swallowed, so it neither opens the current entry through the default case nor
            // goes on to the grid.
            case Qt::Key_F1:
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Escape:
                return false;  // moving through the list, leaving it
            // Any other key that gets this far, letters and Enter included, opens the current
            // entry. A key meant for moving about has to be listed above.
            default:
                apri();
                return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// --- personal reduced systems ---

ScegliRidottoDialog::ScegliRidottoDialog(Sessione& s, QWidget* parent)
    : ChooserDialog(s, "Ridotti personali:", "Apertura, eliminazione, ridotti", 89, 90, parent) {
    setObjectName("GestioneRidotto");
    elimina_->setToolTip(" Elimina sistema evidenziato ");
    colonneElenco(1500);
    riempi(elencaRidottiPersonali(s.dati), 350);
}

void ScegliRidottoDialog::apri() {
    const std::string nome = nomeSelezionato().toStdString();
    const QString tipo = tipoSelezionato();
    // The kind decides the extension: "abc" becomes "abc.rid" as a "Ridotto" and "abc.cna" as a
    // "Sistema". Any other kind, such as that of the blank row, leaves the bare name.
    if (tipo == "Ridotto")
        nomeOrigine = nome + ".rid";
    else if (tipo == "Sistema")
        nomeOrigine = nome + ".cna";
    else
        nomeOrigine = nome;
    accept();
}

void ScegliRidottoDialog::elimina() {
    const QString nome = nomeSelezionato();
    if (nome.isEmpty()) return;
    // The list mixes two kinds, and deletion is refused for anything whose kind is not exactly
    // "Ridotto", before the user is asked to confirm.
    if (tipoSelezionato() != "Ridotto") {
        Avviso(this, StileAvviso::Ok, "Questo è un Sistema!", {},
               "Non è possibile eliminare un sistema da questa finestra!");
        return;
    }
    const RispostaAvviso r =
        Avviso(this, StileAvviso::SiNoPericolo, "Ridotto personale  = " + nome + ".rid", {},
               "Eliminare il mio ridotto personale = " + nome + ".rid");
    if (r != Bottone::Si) return;
    Sounds::suonoCestino(s_.dati);
    // The extension is passed apart from the name, which is shown in the list without one.
    eliminaFile(s_.dati, "ridotti", nome.toStdString(), "rid");
    rimuoviRigaSelezionata();
}

// --- column systems, picchetti, pyramid reduced systems ---

ScegliColonnareDialog::ScegliColonnareDialog(Sessione& s, const std::string& origine,
                                             QWidget* parent)
    : ChooserDialog(s, "Apri sistemi colonnari:", "Apri, sistemi colonnari", 95, 96, parent),
      nomeOrigine(origine),
      modo_(modoDaOrigine(origine)) {
    setObjectName("GestioneUnione");
    elimina_->setToolTip(" Elimina Sistema Evidenziato ");
    chiudi_->setText("Annulla");
    // The mode comes from the same text that starts out in `nomeOrigine`; it selects the titles
    // here, the entries and row height below, and later what apri and elimina do.
    if (modo_ == ModoScelta::Picchetti) {
        setWindowTitle("Apri Colonne Picchetto Salvate");
        frame2_->setTitle("Apri Colonne Picchetto Salvate");
    }
    colonneElenco(1500);
    riempi(elencaPerScelta(s.dati, modo_, sistemaInMemoria(s.sistema)),
           modo_ == ModoScelta::Sistemi ? 450 : 350);
}

void ScegliColonnareDialog::apri() {
    const std::string nome = nomeSelezionato().toStdString();
    // On the blank row this gives ".cna" for systems and an empty string for the other modes, two
    // values scegliColonnare treats as no choice.
    nomeOrigine = modo_ == ModoScelta::Sistemi ? nome + ".cna" : nome;
    accept();
}

void ScegliColonnareDialog::elimina() {
    const QString nome = nomeSelezionato();
    if (nome.isEmpty()) return;
    // "No" is the default button, so Enter alone deletes nothing.
    const auto r = QMessageBox::warning(this, "Eliminare il sistema  = " + nome,
                                        "Eliminare questo sistema = " + nome,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (r != QMessageBox::Yes) return;
    Sounds::suonoCestino(s_.dati);
    const std::string n = nome.toStdString();
    // The mode fixes both folder and extension. A column system is stored under one name as two
    // files, "cna" and "qdf", and they have to go together.
    switch (modo_) {
        case ModoScelta::RidottiPiramide:
            eliminaFile(s_.dati, "piramide", n, "rid");
            break;
        case ModoScelta::Picchetti:
            eliminaFile(s_.dati, "picchetto", n, "txt");
            break;
        case ModoScelta::Sistemi:
            eliminaFile(s_.dati, "klb", n, "cna");
            eliminaFile(s_.dati, "klb", n, "qdf");
            break;
    }
    rimuoviRigaSelezionata();
}

std::optional<std::string> scegliColonnare(Sessione& s, const std::string& modo, QWidget* parent) {
    ScegliColonnareDialog d(s, modo, parent);
    // The result of exec is not needed: if the dialog is closed without a choice, `nomeOrigine`
    // still equals `modo`.
    d.exec();
    // The openers tell a choice by `NomeOrigine` no longer being what they set.
    if (d.nomeOrigine == modo || d.nomeOrigine.empty() || d.nomeOrigine == ".cna")
        return std::nullopt;
    return d.nomeOrigine;
}

}  // namespace klb::gui
