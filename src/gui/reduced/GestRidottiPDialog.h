#pragma once
// "Ridotti personali": lists every ridotti\*.rid with the four figures of its
// header and hands back the chosen file's name (as it is on disk) for the
// forecast window to insert.
#include <QDialog>
#include <string>
#include <vector>

#include "core/system/system_manager.h"
#include "gui/reduced/GestRidottiPDialogForm.h"

class QLineEdit;
class QPushButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;

class GestRidottiPDialog : public QDialog {
    Q_OBJECT
public:
    explicit GestRidottiPDialog(Sessione& s, QWidget* parent = nullptr);
    GridWidget* griglia() const { return ui_.msfGestioneS; }
    QLineEdit* testo() const { return ui_.text1; }
    QPushButton* bottoneApri() const { return ui_.commApri; }
    QPushButton* bottoneAnnulla() const { return ui_.comChiudi; }
    // `NomeOrigine`: the chosen file, empty when none was chosen.
    std::string nomeOrigine;
    void apri();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    Sessione& s_;
    std::vector<VoceRidotto> voci_;
    GestRidottiPDialogForm ui_;
};

}  // namespace klb::gui
