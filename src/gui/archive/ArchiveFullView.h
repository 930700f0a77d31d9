#pragma once
// "Visualizza tutto l'archivio": every draw of the archive, oldest first, as
// date, numbers and Jolly with SuperStar. Reads only; changes nothing.
#include <QDialog>

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;

class ArchiveFullView : public QDialog {
    Q_OBJECT
public:
    explicit ArchiveFullView(Sessione& s, QWidget* parent = nullptr);
    GridWidget* griglia() const { return grid_; }
    int estrazioni() const { return estrazioni_; }

protected:
    void done(int r) override;

private:
    Sessione& s_;
    GridWidget* grid_ = nullptr;
    int estrazioni_ = 0;
    int rigaEvidenziata_ = -1, colEvidenziata_ = -1;
};

}  // namespace klb::gui
