// A refused start, and a damaged file met at start, are told with the
// warning sign, not the question mark (they ask nothing), and name what is
// wrong.
#include <QLabel>
#include <QTest>
#include <memory>

#include "core/archive/working_selection.h"
#include "core/base/data_lock.h"
#include "core/base/textfile.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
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

    // A data folder of an earlier version: its archive holds a line with a
    // number twice, and its working selection was written with that line.
    // Three starts as the program makes them show one box, at the first,
    // naming the archive's line with the warning sign; the archive stays
    // byte for byte.
    void anEarlierSelectionIsToldOnceOverThreeStarts() {
        QTemporaryDir d;
        const klb::DataRoot root(d.path().toStdString());
        root.ensureLayout({});
        auto righe = *klb::readTextLines(std::filesystem::path(KLB_FIXTURES_DIR) / "archive" /
                                         "ritardi10.cna");
        righe[4] = "05-05-23-33-43-53" + righe[4].substr(17);
        QVERIFY(klb::writeTextLines(root.resolve(klb::kFileArchivio), righe));
        QVERIFY(klb::writeTextLines(root.resolve(klb::kFileSelezione), righe));
        const std::string archivio = klb::test::readFile(root.resolve(klb::kFileArchivio));
        struct Box {
            QString titolo, testo;
            QImage icona;
        };
        QList<Box> boxes;
        QTimer guarda;
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            auto* a = qobject_cast<AvvisoDialog*>(QApplication::activeModalWidget());
            if (!a) return;
            Box b{a->windowTitle(), {}, a->icona()->pixmap().toImage()};
            for (QLabel* l : a->findChildren<QLabel*>()) b.testo += l->text() + "|";
            boxes << b;
            a->bottone(2)->click();
        });
        guarda.start(20);
        for (int avvio = 0; avvio < 3; ++avvio) {
            klb::Sessione s(root);
            klb::avvioSessione(s, 60000000.0, {});
            auto w = std::make_unique<MainWindow>(s);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            QTest::qWait(300);
            QVERIFY(w->close());
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].titolo, QString("Errore:"));
        QVERIFY2(boxes[0].testo.contains("Il file vrel\\archivio.cna è danneggiato alla riga 5: "
                                         "numeri non crescenti o ripetuti."),
                 qPrintable(boxes[0].testo));
        QVERIFY2(!boxes[0].testo.contains("archivio2"), qPrintable(boxes[0].testo));
        QCOMPARE(boxes[0].icona.pixelColor(8, 28), QColor(220, 0, 0));
        QCOMPARE(klb::test::readFile(root.resolve(klb::kFileArchivio)), archivio);
    }
};

KLB_GUI_TEST_MAIN(StartupNoticesTest)
#include "startup_notices.moc"
