#pragma once
// The commands of the menus and toolbar that the shell itself carries out:
// exit, about box, help, calculator, background picture, printer setup.
#include <QObject>

namespace klb::gui {

class MainFrame;

// Held by the main window (object name "ShellCommands"). The calculator is
// the desktop's (`avviaCalcolatrice`).
class ShellCommands : public QObject {
    Q_OBJECT
public:
    explicit ShellCommands(MainFrame& w);

    void calcolatrice();
    void inserisciSfondo();
    void togliSfondo();

private:
    MainFrame& w_;
};

void installaComandiShell(MainFrame& w);

}  // namespace klb::gui
