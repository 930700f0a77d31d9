#pragma once
// The program's help: short HTML pages shipped in data/defaults/help (copied
// into the data folder's "help" folder) shown in one browser window, with the
// list of every page on the side. F1 and the "Help" items open it.
#include <QString>
#include <QWidget>

class QTextBrowser;
class QListWidget;

namespace klb {
class DataRoot;
}

namespace klb::gui {

class MainWindow;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& cartella, QWidget* parent = nullptr);
    // Shows a page of the help folder ("index.html", "barra.html").
    bool mostraPagina(const QString& pagina);
    QTextBrowser* browser() const { return browser_; }
    QListWidget* indice() const { return pages_; }
    const QString& cartella() const { return dir_; }

    // Where the pages are: the copy next to the executable, else the data
    // folder's "help", else the source tree's (a build not installed).
    static QString cartellaHelp(const DataRoot& root);

private:
    QString dir_;
    QTextBrowser* browser_ = nullptr;
    QListWidget* pages_ = nullptr;
};

// Opens (or raises) the main window's help window at a page.
HelpWindow* apriHelp(MainWindow& w, const QString& pagina = QStringLiteral("index.html"));

}  // namespace klb::gui
