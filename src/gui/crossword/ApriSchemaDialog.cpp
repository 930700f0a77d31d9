/*
 * Lists the saved crossword schemes, previews the highlighted one and lets the user open or delete
 * it. Each move in the list reads the scheme again from the data folder and redraws the preview,
 * the sizes and the diagonal boxes. Opening only checks the file and leaves its name in `scelto`
 * for the caller; the scheme itself is not loaded into the session here. Damaged files stay in the
 * list with their error, so that they can be removed.
 */
#include "gui/crossword/ApriSchemaDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/crossword/scheme.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Sounds.h"

namespace klb::gui {

ApriSchemaDialog::ApriSchemaDialog(Sessione& s, QWidget* parent)
    : ChooserDialog(s, "Apri Schema Cruciverba:", "Schemi Cruciverba", 103, 104, parent) {
    setObjectName("CruciverbaApri");
    elimina_->setToolTip(" Elimina Sistema Evidenziato ");
    colonneElenco(1500);
    anteprima_ = new GridWidget(6, 6, this);
    anteprima_->setObjectName("MsCruc");
    anteprima_->setMinimumSize(300, 230);
    righe_ = new QLabel(this);
    colonne_ = new QLabel(this);
    diag_[0] = new QCheckBox("Diagonali  Principali", this);
    diag_[1] = new QCheckBox("Diagonali  Secondarie", this);
    // The boxes only report what the scheme contains; the user cannot change them.
    for (QCheckBox* c : diag_) c->setEnabled(false);
    auto* info = new QHBoxLayout;
    info->addWidget(righe_);
    info->addWidget(colonne_);
    info->addWidget(diag_[0]);
    info->addWidget(diag_[1]);
    extra_->addLayout(info);
    extra_->addWidget(anteprima_);
    std::vector<VoceElenco> voci;
    // A damaged file is listed too: it cannot be opened, but it can be deleted.
    for (const VoceSchema& v : elencoSchemi(s.dati))
        voci.push_back({"Schema Cruciverba", v.nome,
                        v.errore.empty()
                            ? std::to_string(v.righe) + "   x  " + std::to_string(v.colonne)
                            : "non valido"});
    // The list is filled before the signal is connected, so filling it causes no previews. The
    // explicit call below then draws the first one.
    riempi(voci, 450);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { mostraAnteprima(); });
    mostraAnteprima();
}

// Reads the whole scheme into a temporary state that is thrown away, keeping only the message. An
// empty result means that the file can be read.
std::string ApriSchemaDialog::errore(const std::string& nome) const {
    StatoCruciverba prova;
    return leggiSchema(s_.dati, nome, prova);
}

void ApriSchemaDialog::mostraAnteprima() {
    const std::string nome = nomeSelezionato().toStdString();
    if (nome.empty()) return;  // the previous preview stays
    const auto a = anteprimaSchema(s_.dati, nome);
    // An empty result means that no preview could be made, and the reason is then asked of errore.
    if (!a) {
        // Nothing of a damaged file is shown as if it were a scheme.
        anteprima_->setFilling(true);
        anteprima_->clear();
        anteprima_->setFilling(false);
        righe_->setText(QString::fromStdString(errore(nome)));
        colonne_->clear();
        for (QCheckBox* c : diag_) c->setChecked(false);
        setWindowTitle("Apri Sistema   = " + QString::fromStdString(nome) + ".sck");
        return;
    }
    anteprima_->setFilling(true);
    anteprima_->clear();
    // The grid takes the size of this scheme before any cell is written, as the previous one may
    // have been smaller.
    anteprima_->setDimensions(a->righe, a->colonne);
    for (int r = 0; r < a->righe; ++r)
        for (int c = 0; c < a->colonne; ++c) {
            // Values 1 to 90 are shown as they are. From 200 up the cell is dark and has no text.
            // Between them, a number is stored with 100 added and shown on yellow: 105 appears as
            // 5. Zero leaves the cell without text or colour.
            const int v = a->celle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            QString t;
            QColor sfondo;
            if (v > 0 && v < 91)
                t = QString::number(v);
            else if (v >= 91 && v < 200)
                t = QString::number(v - 100), sfondo = QColor(255, 255, 0);
            else if (v >= 200)
                sfondo = QColor(2, 2, 2);
            anteprima_->setText(r, c, t);
            anteprima_->setCellBackground(r, c, sfondo);
        }
    anteprima_->setFilling(false);
    righe_->setText("  Verticale     =" + QString::number(a->righe));
    colonne_->setText("  Orizzontale =" + QString::number(a->colonne));
    diag_[0]->setChecked(a->diagPrincipali == 1);
    diag_[1]->setChecked(a->diagSecondarie == 1);
    setWindowTitle("Apri Sistema   = " + QString::fromStdString(nome) + ".sck");
}

void ApriSchemaDialog::apri() {
    const std::string nome = nomeSelezionato().toStdString();
    // With nothing selected the check is skipped and the dialog closes as accepted with an empty
    // `scelto`, which the caller must expect.
    if (!nome.empty()) {
        const std::string e = errore(nome);
        if (!e.empty()) {
            // The chooser stays open: the file can still be deleted.
            Avviso(this, StileAvviso::Ok, "Schema Cruciverba:", {}, QString::fromStdString(e),
                   "Lo schema non può essere aperto.");
            return;
        }
    }
    // Set before accept, because the caller reads it once the dialog has closed.
    scelto = nome;
    accept();
}

void ApriSchemaDialog::elimina() {
    const QString nome = nomeSelezionato();
    if (nome.isEmpty()) return;
    // Any answer other than yes, including closing the message, leaves the file alone.
    if (Avviso(this, StileAvviso::SiNoPericolo, "Eliminare il sistema  = " + nome, {},
               "Eliminare questo sistema = " + nome) != Bottone::Si)
        return;
    Sounds::suonoCestino(s_.dati);
    const std::string e = eliminaSchema(s_.dati, nome.toStdString());
    // If the deletion fails the row stays, so the list still matches the files.
    if (!e.empty()) {
        Avviso(this, StileAvviso::Ok, "Eliminazione non riuscita:", {}, QString::fromStdString(e));
        return;
    }
    rimuoviRigaSelezionata();
    // The selection may now be on another scheme, whose preview replaces that of the deleted one.
    mostraAnteprima();
}

}  // namespace klb::gui
