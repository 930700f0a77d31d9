#pragma once
// `ImSuperStar` ("SuperStar:"): the numbers the slips may carry as SuperStar
// numbers and how many each slip plays. It edits a copy: "OK" keeps it and
// writes vrel\superstar.txt, " Annulla " and the close box drop it.
#include <QDialog>

#include "core/print/superstar.h"

class QComboBox;
class QLineEdit;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;

class SuperStarDialog : public QDialog {
    Q_OBJECT
public:
    SuperStarDialog(Sessione& s, QWidget* parent = nullptr);

    GridWidget* griglia() const { return grid_; }
    QLineEdit* numeriScelti() const { return texNumComp_; }
    QComboBox* perSchedina() const { return combRec_; }
    const print::EditorSuperStar& editor() const { return ed_; }
    // "OK": the copy into the session and the file.
    void accept() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostra();
    void segnaCorrente(print::ModoSegno modo);

    Sessione& s_;
    print::EditorSuperStar ed_;
    GridWidget* grid_ = nullptr;
    QLineEdit* texNumComp_ = nullptr;
    QComboBox* combRec_ = nullptr;
};

// Opens the window, modal.
void apriSuperStar(Sessione& s, QWidget* parent);

}  // namespace klb::gui
