// A refused start, and a damaged file met at start, are told with the
// warning sign, not the question mark (they ask nothing), and name what is
// wrong.
#include <QLabel>
#include <QTest>
#include <memory>

#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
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

    // Data folders of an earlier version whose working selection holds a
    // line no reader takes: the user's 50-draw personal archive "mio" with
    // its line 22 out of order, and "mio" cut from the archive with a number
    // twice at its line 5, the archive's line 302, named as mio's line, the
    // file the selection is taken from. A self-check, then three starts as the program makes
    // them, show one box, at the first start with windows, naming the
    // selection's line and the user's file and line it came from, with the
    // warning sign; the selection keeps every
    // other line, and the archive and "mio" stay byte for byte.
    void aSelectionLineNoReaderTakesIsToldOnceAfterASelfCheck() {
        auto archivio = klb::test::archivioSintetico(402, 3, 200);
        const struct {
            const char* nome;
            std::size_t da, a, danneggiata;  // the selection: archive lines da..a
            bool archivioDanneggiato;
            const char* origine;  // the user's file and line it came from
        } casi[] = {{"mio", 100, 149, 22, false, "riga 22 di vrel\\mio.cna"},
                    {"archivio di 1.0.0", 298, 402, 5, true, "riga 5 di vrel\\mio.cna"}};
        for (const auto& c : casi) {
            QTemporaryDir d;
            const klb::DataRoot root(d.path().toStdString());
            root.ensureLayout({});
            std::vector<std::string> selezione(
                archivio.begin() + static_cast<std::ptrdiff_t>(c.da - 1),
                archivio.begin() + static_cast<std::ptrdiff_t>(c.a));
            std::string& riga = selezione[c.danneggiata - 1];
            riga = c.archivioDanneggiato ? riga.substr(0, 3) + riga.substr(0, 3) + riga.substr(6)
                                         : riga.substr(3, 3) + riga.substr(0, 3) + riga.substr(6);
            auto suoArchivio = archivio;
            if (c.archivioDanneggiato) suoArchivio[c.da - 1 + c.danneggiata - 1] = riga;
            QVERIFY(klb::writeTextLines(root.resolve(klb::kFileArchivio), suoArchivio));
            QVERIFY(klb::writeTextLines(root.resolve("vrel\\mio.cna"), selezione));
            QVERIFY(klb::writeTextLines(root.resolve(klb::kFileSelezione), selezione));
            const std::string primaArchivio = klb::test::readFile(root.resolve(klb::kFileArchivio));
            const std::string primaMio = klb::test::readFile(root.resolve("vrel\\mio.cna"));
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
            for (int avvio = 0; avvio < 4; ++avvio) {
                const bool soloControllo = avvio == 0;
                klb::Sessione s(root);
                klb::avvioSessione(s, 60000000.0, {});
                auto w = std::make_unique<MainWindow>(s);
                w->show();
                QVERIFY(QTest::qWaitForWindowExposed(w.get()));
                avvisaScansioneAvvio(soloControllo, w.get(), s);
                QTest::qWait(100);
                QCOMPARE(s.archivio.NumColVincenti,
                         static_cast<std::int32_t>(selezione.size() - 1));
                if (soloControllo) {
                    QVERIFY(boxes.isEmpty());
                    QVERIFY(klb::test::readFile(root.resolve(klb::kFileSelezione)) ==
                            klb::test::readFile(root.resolve("vrel\\mio.cna")));
                }
                QVERIFY(w->close());
            }
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].titolo, QString("Errore:"));
            const QString detto =
                QString(
                    "Il file vrel\\archivio2.cna è danneggiato alla riga %1: numeri non "
                    "crescenti o ripetuti. Viene dalla %2. La riga è lasciata fuori dalla "
                    "selezione, che tiene le altre %3 righe.")
                    .arg(c.danneggiata)
                    .arg(QString(c.origine))
                    .arg(selezione.size() - 1);
            QVERIFY2(boxes[0].testo.contains(detto), qPrintable(boxes[0].testo));
            QCOMPARE(boxes[0].icona.pixelColor(8, 28), QColor(220, 0, 0));
            auto attese = selezione;
            attese.erase(attese.begin() + static_cast<std::ptrdiff_t>(c.danneggiata - 1));
            QVERIFY(*klb::readTextLines(root.resolve(klb::kFileSelezione)) == attese);
            QCOMPARE(klb::test::readFile(root.resolve(klb::kFileArchivio)), primaArchivio);
            QCOMPARE(klb::test::readFile(root.resolve("vrel\\mio.cna")), primaMio);
        }
    }
};

KLB_GUI_TEST_MAIN(StartupNoticesTest)
#include "startup_notices.moc"
