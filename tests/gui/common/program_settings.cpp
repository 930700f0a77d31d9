// The program's settings live in the data folder; an earlier version's file
// in the desktop's configuration folder moves there once, and only into the
// default data folder does it move rather than copy.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "gui/common/ProgramSettings.h"
#include "gui/guitestutil.h"

using namespace klb::gui;

namespace {
void scrivi(const QString& file, const QByteArray& testo) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

QByteArray leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class ProgramSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void migration_data() {
        QTest::addColumn<bool>("vecchio");
        QTest::addColumn<bool>("nuovo");
        QTest::addColumn<bool>("sposta");
        QTest::addColumn<QByteArray>("atteso");  // the data folder's file afterwards
        QTest::addColumn<bool>("vecchioResta");
        const QByteArray v = "[audio]\nvolume=33\n", n = "[audio]\nvolume=70\n";
        QTest::newRow("moved into the default folder") << true << false << true << v << false;
        QTest::newRow("copied into another folder") << true << false << false << v << true;
        QTest::newRow("the data folder's own file wins") << true << true << true << n << true;
        QTest::newRow("nothing to move") << false << false << true << QByteArray() << false;
    }
    void migration() {
        QFETCH(bool, vecchio);
        QFETCH(bool, nuovo);
        QFETCH(bool, sposta);
        QFETCH(QByteArray, atteso);
        QFETCH(bool, vecchioResta);
        QTemporaryDir tmp;
        const QString dati = tmp.filePath("dati"), config = tmp.filePath("config/KLB-Estralia");
        const QString old = config + "/klb-estralia.conf", file = dati + "/klb-estralia.conf";
        QDir().mkpath(dati);
        if (vecchio) scrivi(old, "[audio]\nvolume=33\n");
        if (nuovo) scrivi(file, "[audio]\nvolume=70\n");

        QString errore;
        QVERIFY(useSettingsIn(dati.toStdString(), old, sposta, &errore));
        QVERIFY(errore.isEmpty());
        QCOMPARE(leggi(file), atteso);
        QCOMPARE(QFileInfo::exists(old), vecchioResta);
        // An emptied folder goes with the file.
        if (vecchio && !vecchioResta) QVERIFY(!QFileInfo::exists(config));

        // From now on every setting is read and written there.
        ProgramSettings().setValue("prova/chiave", 5);
        ProgramSettings().sync();
        QCOMPARE(ProgramSettings().fileName(), file);
        QVERIFY(leggi(file).contains("chiave=5"));
        if (!atteso.isEmpty())
            QCOMPARE(ProgramSettings().value("audio/volume").toInt(), nuovo ? 70 : 33);
    }

    void unreadableOldFileIsNamed() {
        QTemporaryDir tmp;
        const QString old = tmp.filePath("klb-estralia.conf");
        QDir().mkpath(old);  // a folder where the file should be: it cannot be read
        QString errore;
        QVERIFY(!useSettingsIn(tmp.filePath("dati").toStdString(), old, true, &errore));
        QVERIFY2(errore.contains(old), qPrintable(errore));
        QVERIFY(QFileInfo(old).isDir());  // left as it was
    }
};

KLB_GUI_TEST_MAIN(ProgramSettingsTest)
#include "program_settings.moc"
