#pragma once
// The list template shared by the system manager and the two chooser
// dialogs: a three-column grid without titles, column 0 tinted pink and
// peach on alternate rows, the current cell light cyan with its row's name
// copied into a text box; a double click or any key but Delete opens the
// entry, Delete deletes it. Also the two choosers built on it: personal
// reduced systems ("Ridotti personali:") and column systems, picchetti or
// pyramid reduced systems ("Apri sistemi colonnari:").
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/system/system_manager.h"

class QLineEdit;
class QPushButton;
class QGroupBox;
class QVBoxLayout;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;

class ChooserDialog : public QDialog {
    Q_OBJECT
public:
    ChooserDialog(Sessione& s, const QString& titolo, const QString& cornice, int posLeft,
                  int posTop, QWidget* parent);

    GridWidget* griglia() const { return grid_; }
    QLineEdit* testoNome() const { return text1_; }
    QPushButton* bottoneApri() const { return apri_; }
    QPushButton* bottoneElimina() const { return elimina_; }
    QPushButton* bottoneChiudi() const { return chiudi_; }

    // The list's usual columns: 1200 twips centred, the name (`larghezzaNome`)
    // centred, 1000 twips left-aligned.
    void colonneElenco(int larghezzaNome);
    // Fills the grid: one empty row when the list is empty.
    void riempi(const std::vector<VoceElenco>& voci, int altezzaTwips);
    // Name of the selected row (column 1), empty for an empty row.
    QString nomeSelezionato() const;
    QString tipoSelezionato() const;
    int righe() const;
    // Template rule 8: removes the selected row (or empties the only one).
    void rimuoviRigaSelezionata();

    virtual void apri() = 0;
    virtual void elimina() = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;
    void selezione(int row, int col, int prevRow, int prevCol);
    void ripristinaPosizione();
    Sessione& s_;
    GridWidget* grid_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* apri_ = nullptr;
    QPushButton* elimina_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QVBoxLayout* extra_ = nullptr;  // room for a dialog's own controls
    bool elencando_ = false;
    int posLeft_, posTop_;
};

// "Ridotti personali:": hands back "<name>.rid" or "<name>.cna".
class ScegliRidottoDialog : public ChooserDialog {
    Q_OBJECT
public:
    ScegliRidottoDialog(Sessione& s, QWidget* parent = nullptr);
    void apri() override;
    void elimina() override;
    // `NomeOrigine` after the dialog: empty when nothing was chosen.
    std::string nomeOrigine;
};

// "Apri sistemi colonnari:": by the opener's mode ("PicchettoPiu",
// "gestRidotti2", anything else for saved systems with columns).
class ScegliColonnareDialog : public ChooserDialog {
    Q_OBJECT
public:
    ScegliColonnareDialog(Sessione& s, const std::string& nomeOrigine, QWidget* parent = nullptr);
    void apri() override;
    void elimina() override;
    // Left as the opener set it when nothing was chosen.
    std::string nomeOrigine;

private:
    ModoScelta modo_;
};

// The opener of "Apri sistemi colonnari:": `modo` is what the caller writes
// into `NomeOrigine` ("PicchettoPiu", "gestRidotti2", or empty for the saved
// systems with columns). Returns the choice ("<name>.cna" for a system, the
// trimmed name otherwise), or nullopt when the user chose nothing.
std::optional<std::string> scegliColonnare(Sessione& s, const std::string& modo, QWidget* parent);

}  // namespace klb::gui
