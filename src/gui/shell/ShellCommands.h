#pragma once
// The commands of the menus and toolbar that the shell itself carries out:
// exit, about box, help, calculator, background picture, printer setup.
#include <QObject>
#include <QStringList>
#include <functional>

namespace klb::gui {

class MainFrame;

// The desktop calculators tried in order.
inline const QStringList& calcolatrici() {
    static const QStringList names = {"gnome-calculator", "kcalc", "galculator", "xcalc"};
    return names;
}

// Held by the main window (object name "ShellCommands"). Its two hooks start
// external programs; tests replace them so nothing is launched.
class ShellCommands : public QObject {
    Q_OBJECT
public:
    explicit ShellCommands(MainFrame& w);
    // The path of a program on PATH, or "" (default: QStandardPaths).
    std::function<QString(const QString&)> trovaProgramma;
    // Starts a program detached, not awaited (default: QProcess).
    std::function<bool(const QString&)> avviaProgramma;

    void calcolatrice();
    void inserisciSfondo();
    void togliSfondo();

private:
    MainFrame& w_;
};

void installaComandiShell(MainFrame& w);

}  // namespace klb::gui
