// A refused start is told with the warning sign, not the question mark (it
// asks nothing), and names the folder and how to go on.
#include <QLabel>
#include <QTest>

#include "core/base/data_lock.h"
#include "gui/guitestutil.h"
#include "gui/shell/StartupNotices.h"

using namespace klb::gui;

class StartupNoticesTest : public QObject {
    Q_OBJECT
private slots:
    void aRefusedStartIsAWarning() {
        QTemporaryDir d;
        const klb::DataRoot root(d.path().toStdString());
        const klb::DataFolderLock primo(root, {});
        QVERIFY(primo.preso());
        const klb::DataFolderLock secondo(root, {});
        QVERIFY(secondo.altraCopia());
        QStringList righe;
        QImage icona;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<AvvisoDialog*>(w);
                if (!box || !box->isVisible()) continue;
                for (QLabel* l : box->findChildren<QLabel*>())
                    if (!l->text().isEmpty()) righe << l->text();
                icona = box->icona()->pixmap().toImage();
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        avvisaBloccoNonPreso(false, secondo);
        QVERIFY(!icona.isNull());
        QCOMPARE(icona.pixelColor(8, 28), QColor(220, 0, 0));
        QVERIFY(righe.contains(QString::fromStdString(secondo.errore())));
        QVERIFY(righe.contains("chiudere l'altra prima di avviarne una nuova."));
    }
};

KLB_GUI_TEST_MAIN(StartupNoticesTest)
#include "startup_notices.moc"
