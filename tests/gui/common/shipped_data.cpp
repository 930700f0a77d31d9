// The start-up copy of the shipped defaults: a default that could not be
// copied into the data folder is named at start-up, not passed over.
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "core/base/datapaths.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/ShippedData.h"
#include "gui/guitestutil.h"

using namespace klb;
using namespace klb::gui;

class ShippedDataTest : public QObject {
    Q_OBJECT
private slots:
    // A folder where the slip layout should be: the layout step goes on, and
    // the notice names the file as the program names it, with the reason.
    void defaultNotCopiedIsNamed() {
        QTemporaryDir dir;
        const std::filesystem::path root = dir.path().toStdString();
        std::filesystem::create_directories(root / "vrel" / "generic.txt");
        DataRoot dati(root);
        std::vector<PredefinitoNonCopiato> nonCopiati;
        QVERIFY(dati.ensureLayout(std::filesystem::path(KLB_SOURCE_DATA_DIR) / "defaults", nullptr,
                                  &nonCopiati));
        QCOMPARE(nonCopiati.size(), std::size_t{1});
        QVERIFY(std::filesystem::is_regular_file(root / "vrel" / "variestampa.txt"));

        QString testo, titolo;
        test::rispondiAvviso(1, &testo, &titolo);
        avvisaPredefinitiNonCopiati(nullptr, nonCopiati);
        QCOMPARE(titolo, QString("File predefiniti:"));
        QVERIFY2(testo.contains("|vrel\\generic.txt|"), qPrintable(testo));
        QVERIFY2(testo.contains("Impossibile copiare il file vrel\\generic.txt: al suo posto "
                                "c'\xC3\xA8 una cartella"),
                 qPrintable(testo));
        QVERIFY(!testo.contains(dir.path()));
    }

    // Defaults copied in spite of the disk's error after their rename: one
    // line, alone or after the list of those not copied, never a file listed.
    void aDiskErrorAfterTheCopyIsOneLine() {
        const std::string disco =
            "I file predefiniti sono stati copiati nella cartella dei dati, ma il disco ha "
            "segnalato un errore: errore del disco in lettura o scrittura";
        QString testo, titolo;
        test::rispondiAvviso(1, &testo, &titolo);
        avvisaPredefinitiNonCopiati(nullptr, {}, disco);
        QCOMPARE(titolo, QString("File predefiniti:"));
        QVERIFY2(testo.contains(QString::fromStdString(disco) + ".|"), qPrintable(testo));
        QVERIFY(!testo.contains("non \xC3\xA8 nella cartella"));

        testo.clear();
        test::rispondiAvviso(1, &testo);
        avvisaPredefinitiNonCopiati(nullptr, {{"vrel\\generic.txt", "errore"}}, disco);
        QVERIFY2(testo.contains("|vrel\\generic.txt|errore|"), qPrintable(testo));
        QVERIFY2(testo.contains(QString::fromStdString(disco)), qPrintable(testo));
    }

    // Many at once: the first four by name, the others counted.
    void manyAreCounted() {
        std::vector<PredefinitoNonCopiato> elenco;
        for (int i = 1; i <= 6; ++i)
            elenco.push_back(
                {"help\\p" + std::to_string(i) + ".html", "errore " + std::to_string(i)});
        QString testo;
        test::rispondiAvviso(1, &testo);
        avvisaPredefinitiNonCopiati(nullptr, elenco);
        QVERIFY2(testo.contains(
                     "|help\\p1.html, help\\p2.html, help\\p3.html, help\\p4.html e altri 2|"),
                 qPrintable(testo));
        QVERIFY2(testo.contains("|errore 1|"), qPrintable(testo));
    }
};

KLB_GUI_TEST_MAIN(ShippedDataTest)
#include "shipped_data.moc"
