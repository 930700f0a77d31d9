#pragma once
// The main window: the frame with its menus and toolbar, and every area's
// commands installed.
#include "gui/common/MainFrame.h"

namespace klb::gui {

class MainWindow : public MainFrame {
    Q_OBJECT

public:
    explicit MainWindow(Sessione& sessione, QWidget* parent = nullptr);

private:
    void costruisciMenu();   // the menu bar (MainMenus.cpp)
    void costruisciBarra();  // the toolbar (MainToolbar.cpp)
};

}  // namespace klb::gui
