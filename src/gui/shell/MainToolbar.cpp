#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QSettings>
#include <QStyle>
#include <QToolBar>
#include <memory>

#include "gui/common/CommandKeys.h"
#include "gui/common/MainCommands.h"
#include "gui/common/ToolbarSupport.h"
#include "gui/shell/MainWindow.h"

namespace klb::gui {

namespace {

struct Figura {
    const char* key;
    const char* tema;  // freedesktop icon name
    QStyle::StandardPixmap riserva;
};

// Pictures from the desktop's icon theme, with Qt's own as a fallback.
constexpr Figura kFigure[] = {
    {cmd::BarNuovo, "document-new", QStyle::SP_FileIcon},
    {cmd::BarApri, "document-open", QStyle::SP_DialogOpenButton},
    {cmd::BarSalva, "document-save", QStyle::SP_DialogSaveButton},
    {cmd::BarColonneVideo, "view-list-details", QStyle::SP_FileDialogDetailedView},
    {cmd::BarTorta, "office-chart-pie", QStyle::SP_FileDialogInfoView},
    {cmd::BarConfrontoStema, "view-list-compact", QStyle::SP_FileDialogContentsView},
    {cmd::BarProbabilita, "office-chart-line", QStyle::SP_ArrowUp},
    {cmd::BarDistVincite, "office-chart-bar", QStyle::SP_FileDialogListView},
    {cmd::BarSpoglio, "edit-find", QStyle::SP_FileDialogContentsView},
    {cmd::BarSequele1, "preferences-system", QStyle::SP_ComputerIcon},
    {cmd::BarCruciverba, "accessories-text-editor", QStyle::SP_FileDialogNewFolder},
    {cmd::BarCedolinaConDis, "go-top", QStyle::SP_TitleBarShadeButton},
    {cmd::BarRidotti, "accessories-dictionary", QStyle::SP_DirIcon},
    {cmd::BarStampaSchedine, "document-print", QStyle::SP_DialogApplyButton},
    {cmd::BarStampaTabulato, "document-print-preview", QStyle::SP_FileDialogDetailedView},
    {cmd::BarArchivio, "folder", QStyle::SP_DirOpenIcon},
    {cmd::BarSoloCalcolo, "accessories-calculator", QStyle::SP_MediaSeekForward},
    {cmd::BarSviluppaLeColonne, "system-run", QStyle::SP_MediaPlay},
    {cmd::BarStatistiches, "dialog-information", QStyle::SP_MessageBoxInformation},
    {cmd::BarQuote, "edit-cut", QStyle::SP_DialogResetButton},
    {cmd::BarCollegamen, "network-workgroup", QStyle::SP_DriveNetIcon},
    {cmd::BarChiudi, "application-exit", QStyle::SP_DialogCloseButton},
};

QIcon figura(const QString& key, QStyle* style) {
    for (const Figura& f : kFigure)
        if (key == QLatin1String(f.key))
            return QIcon::fromTheme(QString::fromLatin1(f.tema), style->standardIcon(f.riserva));
    return {};
}

// Pointing at the bar brings back the normal pointer, whatever a long
// operation left behind.
class PuntatoreNormale : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Enter)
            while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

// The toolbar "Bar": the 25 positions of the command table.
void MainWindow::costruisciBarra() {
    QToolBar* bar = addToolBar("Bar");
    bar->setObjectName("Bar");
    bar->setMovable(true);
    for (const BottoneBarra& b : kBarra) {
        if (!b.key) {
            bar->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        const QString tip = QString::fromUtf8(b.tooltip);
        auto* a = new ComandoAction(tip.trimmed(), b.avvio, this);
        a->setToolTip(tip);
        a->setIcon(figura(key, style()));
        a->setProperty("posizione", b.posizione);
        bar->addAction(a);
        registra(key, a);
        a->arma();
    }
    bar->installEventFilter(new PuntatoreNormale(bar));
    // The layout is written at each change, in place of the registry value.
    // The one the window first shows the bar in is no change: a start that
    // moves nothing, a self-check's too, leaves the settings as they were.
    auto salva = [this, ultimo = std::make_shared<QByteArray>()] {
        const QByteArray ora = saveState();
        const bool primo = ultimo->isNull();
        if (ora == *ultimo) return;
        *ultimo = ora;
        if (!primo) salvaLayoutBarra(*this);
    };
    connect(bar, &QToolBar::topLevelChanged, this, salva);
    connect(bar, &QToolBar::orientationChanged, this, salva);
    connect(bar, &QToolBar::visibilityChanged, this, salva);
}

}  // namespace klb::gui
