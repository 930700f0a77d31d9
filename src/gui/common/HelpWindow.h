#pragma once
// The program's help: short HTML pages shipped in data/defaults/help (read
// where they are installed, never copied) shown in one browser window, with the
// list of every page on the side. F1 opens the page of the window in focus;
// "Chiudi" and Escape close it.
#include <QString>
#include <QWidget>

class QTextBrowser;
class QListWidget;
class QPushButton;
class QToolButton;

namespace klb {
class DataRoot;
}

namespace klb::gui {

class MainFrame;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& cartella, QWidget* parent = nullptr);
    // Shows a page of the help folder ("index.html", "barra.html").
    bool mostraPagina(const QString& pagina);
    QTextBrowser* browser() const { return browser_; }
    QListWidget* indice() const { return pages_; }
    QPushButton* chiudi() const { return chiudi_; }
    const QString& cartella() const { return dir_; }

    // Where the pages are: the shipped ones (next to the executable or
    // installed), else the data folder's "help".
    static QString cartellaHelp(const DataRoot& root);

protected:
    void keyPressEvent(QKeyEvent* e) override;  // Escape closes

private:
    QString dir_;
    QTextBrowser* browser_ = nullptr;
    QListWidget* pages_ = nullptr;
    QPushButton* chiudi_ = nullptr;
};

// The page of a window: the first of `w` and its parents whose class (or a
// base class) has a page of its own; "index.html" when none has.
QString paginaHelp(const QWidget* w);

// Opens (or raises) the main window's help window at a page. While a modal
// window is up the help opens over it, so that it can be read and closed.
HelpWindow* apriHelp(MainFrame& w, const QString& pagina = QStringLiteral("index.html"));
// F1: the page of the window in focus (a modal dialog, else the active
// child window of the main window).
HelpWindow* apriHelpFinestra(MainFrame& w);
// Lets F1 reach the help from modal dialogs too, whose keys the main
// window's shortcuts never see.
void installaTastoHelp(MainFrame& w);

// What a window's help button does: F1 sent to `destinatario`, so that the
// help opens on that window's page.
void chiediHelp(QWidget* destinatario);
// The help button of a window ("ImageHelp", " Help "), in `genitore`,
// asking the help of `finestra`.
QToolButton* bottoneHelp(QWidget* finestra, QWidget* genitore = nullptr);

}  // namespace klb::gui
