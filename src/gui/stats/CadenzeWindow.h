#pragma once
// "Cadenze:": 23 lists, one per family of the catalogue of number groups;
// choosing a group puts its numbers in play (choices add up, nothing is
// taken out).
#include <QDialog>
#include <array>

class QComboBox;

namespace klb::gui {

class MainFrame;

class CadenzeWindow : public QDialog {
    Q_OBJECT
public:
    explicit CadenzeWindow(MainFrame& w);
    // The one window of the main window, opened or brought to the front.
    static CadenzeWindow* apri(MainFrame& w);
    QComboBox* lista(int i) const { return combo_[static_cast<std::size_t>(i)]; }
    // Puts the group named by the list's current item in play.
    void scegli(int i);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    MainFrame& w_;
    std::array<QComboBox*, 23> combo_{};
    bool caricamento_ = true;
};

}  // namespace klb::gui
