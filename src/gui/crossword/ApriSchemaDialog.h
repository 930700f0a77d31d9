#pragma once
// "Apri Schema Cruciverba:": the saved crossword schemes of andor, with a
// preview of the highlighted one (grid, sizes, diagonal switches); opens one
// into the crossword window or deletes its file.
#include <string>

#include "gui/system/ChooserDialog.h"

class QCheckBox;
class QLabel;

namespace klb::gui {

class ApriSchemaDialog : public ChooserDialog {
    Q_OBJECT
public:
    explicit ApriSchemaDialog(Sessione& s, QWidget* parent = nullptr);
    void apri() override;
    void elimina() override;
    // The chosen scheme's name; empty when nothing was chosen.
    std::string scelto;
    GridWidget* anteprima() const { return anteprima_; }

private:
    void mostraAnteprima();
    // Why the scheme `nome` cannot be opened; empty when it can.
    std::string errore(const std::string& nome) const;
    GridWidget* anteprima_ = nullptr;
    QLabel* righe_ = nullptr;
    QLabel* colonne_ = nullptr;
    QCheckBox* diag_[2] = {};
};

}  // namespace klb::gui
