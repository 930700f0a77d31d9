/*
 * Shows the HTML pages of one help folder in a browser, beside a list of their titles. The file
 * name stored in each list item ties the two together: choosing a row loads that file, and a page
 * reached through a link selects its row in turn. The window is found again as a direct child of
 * the main window, so the folder is chosen only when it is first created.
 */
#include "gui/shell/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>

#include "core/base/datapaths.h"
#include "core/session/session.h"
#include "gui/shell/MainWindow.h"

namespace klb::gui {

namespace {

QString titoloPagina(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QFileInfo(path).completeBaseName();
    // The dot does not match a line break, so a title split over two lines, or lying beyond the
    // first 4096 bytes, counts as missing and the file's base name is used.
    static const QRegularExpression re("<title>(.*)</title>",
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromUtf8(f.read(4096)));
    return m.hasMatch() ? m.captured(1).trimmed() : QFileInfo(path).completeBaseName();
}

}  // namespace

HelpWindow::HelpWindow(const QString& cartella, QWidget* parent)
    : QWidget(parent, Qt::Window), dir_(cartella) {
    setObjectName("HelpWindow");
    setWindowTitle("KLB-Estralia - Help");
    pages_ = new QListWidget(this);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({dir_});
    QDir d(dir_);
    // The contents page first, then every other page by its title.
    QStringList files = d.entryList({"*.html"}, QDir::Files, QDir::Name);
    // Rows follow the order of the file names; the titles are only the text shown. Without an
    // index.html nothing is moved to the front.
    if (files.removeAll("index.html") > 0) files.prepend("index.html");
    for (const QString& f : files) {
        auto* item = new QListWidgetItem(titoloPagina(d.filePath(f)), pages_);
        item->setData(Qt::UserRole, f);
    }
    connect(pages_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* it) {
        if (it)
            browser_->setSource(
                QUrl::fromLocalFile(QDir(dir_).filePath(it->data(Qt::UserRole).toString())));
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        const QString f = QFileInfo(url.toLocalFile()).fileName();
        for (int i = 0; i < pages_->count(); ++i)
            if (pages_->item(i)->data(Qt::UserRole).toString() == f) {
                // Without the block, selecting the row would call setSource again with the bare
                // file, and a link to "barra.html#x" would lose its "#x".
                const QSignalBlocker block(pages_);
                pages_->setCurrentRow(i);
            }
    });
    auto* split = new QSplitter(this);
    split->addWidget(pages_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 3);
    split->setSizes({200, 620});
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(split);
    resize(820, 560);
}

bool HelpWindow::mostraPagina(const QString& pagina) {
    const QString path = QDir(dir_).filePath(pagina);
    if (!QFileInfo::exists(path)) {
        // Both names are escaped because they go into HTML. apriHelp ignores the false result, so
        // the user still sees this message.
        browser_->setHtml("<h3>Pagina non trovata</h3><p>" + pagina.toHtmlEscaped() +
                          "</p><p>Cartella dell'help: " + dir_.toHtmlEscaped() + "</p>");
        return false;
    }
    browser_->setSource(QUrl::fromLocalFile(path));
    return true;
}

QString HelpWindow::cartellaHelp(const DataRoot& root) {
    // The shipped pages first: the data folder's copies are never refreshed
    // when the program is updated.
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + "/data/help",
        QString::fromStdString(root.resolve("help").string()),
        QStringLiteral(KLB_SOURCE_DATA_DIR) + "/defaults/help",
    };
    // A folder counts only if it holds index.html. When none does, the data folder's path is
    // returned, and the "not found" page then names it.
    for (const QString& c : candidates)
        if (QFileInfo::exists(c + "/index.html")) return c;
    return candidates.at(1);
}

HelpWindow* apriHelp(MainWindow& w, const QString& pagina) {
    // Closing the window only hides it, so a later call finds it here and reuses it.
    auto* h = w.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!h) h = new HelpWindow(HelpWindow::cartellaHelp(w.sessione().dati), &w);
    h->mostraPagina(pagina);
    h->show();
    h->raise();
    h->activateWindow();
    return h;
}

}  // namespace klb::gui
