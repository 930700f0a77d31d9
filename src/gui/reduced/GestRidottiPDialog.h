#pragma once
// "Ridotti personali": lists every ridotti\*.rid with the four figures of its
// header and hands back the chosen file's name (as it is on disk) for the
// forecast window to insert.
#include <QDialog>
#include <string>
#include <vector>

#include "core/system/system_manager.h"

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
    GridWidget* griglia() const { return grid_; }
    QLineEdit* testo() const { return text1_; }
    QPushButton* bottoneApri() const { return apri_; }
    QPushButton* bottoneAnnulla() const { return annulla_; }
    // `NomeOrigine`: the chosen file, empty when none was chosen.
    std::string nomeOrigine;
    void apri();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    Sessione& s_;
    std::vector<VoceRidotto> voci_;
    GridWidget* grid_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* apri_ = nullptr;
    QPushButton* annulla_ = nullptr;
};

}  // namespace klb::gui
