// The program's settings live in the data folder; an earlier version's file
// in the desktop's configuration folder moves there once, and only into the
// default data folder does it move rather than copy. A move that fails
// leaves the earlier file whole and in use, and the next start tries again.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "gui/common/ProgramSettings.h"
#include "gui/guitestutil.h"

using namespace klb::gui;
using klb::DataRoot;
using klb::FileMove;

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

// A home folder of the test's own, so that the earlier file is named the way
// a user reads it ("~/.config/...").
struct Casa {
    QByteArray vecchia = qgetenv("HOME");
    explicit Casa(const QString& dir) { qputenv("HOME", dir.toLocal8Bit()); }
    ~Casa() { qputenv("HOME", vecchia); }
};

// An environment variable put back as it was, set or not.
struct Variabile {
    const char* nome;
    QByteArray prima = qgetenv(nome);
    bool impostata = qEnvironmentVariableIsSet(nome);
    explicit Variabile(const char* n) : nome(n) {}
    ~Variabile() {
        if (impostata)
            qputenv(nome, prima);
        else
            qunsetenv(nome);
    }
};

// A data folder where no file may grow past `byte` bytes: a write beyond
// fails with EFBIG, as on a full disk, without needing root.
struct LimiteFile {
    rlimit prima{};
    void (*segnale)(int) = nullptr;
    explicit LimiteFile(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &prima);
        segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = prima;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteFile() {
        setrlimit(RLIMIT_FSIZE, &prima);
        std::signal(SIGXFSZ, segnale);
    }
};

QStringList temporanei(const QString& dir) {
    return QDir(dir).entryList({"*.klbtmp"}, QDir::Files | QDir::Hidden);
}
}  // namespace

class ProgramSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void migration_data() {
        QTest::addColumn<bool>("vecchio");
        QTest::addColumn<QByteArray>("nuovo");  // the data folder's file before, if any
        QTest::addColumn<bool>("sposta");
        QTest::addColumn<QByteArray>("atteso");  // the data folder's file afterwards
        QTest::addColumn<bool>("vecchioResta");
        const QByteArray v = "[audio]\nvolume=33\n", n = "[audio]\nvolume=70\n";
        QTest::newRow("moved into the default folder")
            << true << QByteArray() << true << v << false;
        QTest::newRow("copied into another folder") << true << QByteArray() << false << v << true;
        QTest::newRow("the data folder's own file wins") << true << n << true << n << true;
        QTest::newRow("an empty copy is made again")
            << true << QByteArray("") << false << v << true;
        QTest::newRow("nothing to move") << false << QByteArray() << true << QByteArray() << false;
    }
    void migration() {
        QFETCH(bool, vecchio);
        QFETCH(QByteArray, nuovo);
        QFETCH(bool, sposta);
        QFETCH(QByteArray, atteso);
        QFETCH(bool, vecchioResta);
        QTemporaryDir tmp;
        const QString dati = tmp.filePath("dati"), config = tmp.filePath("config/KLB-Estralia");
        const QString old = config + "/klb-estralia.conf", file = dati + "/klb-estralia.conf";
        QDir().mkpath(dati);
        if (vecchio) scrivi(old, "[audio]\nvolume=33\n");
        if (!nuovo.isNull()) scrivi(file, nuovo);

        QString errore;
        QCOMPARE(useSettingsIn(DataRoot(dati.toStdString()), old, sposta, &errore), FileMove::Done);
        QVERIFY(errore.isEmpty());
        QCOMPARE(leggi(file), atteso);
        QCOMPARE(QFileInfo::exists(old), vecchioResta);
        // An emptied folder goes with the file.
        if (vecchio && !vecchioResta) QVERIFY(!QFileInfo::exists(config));
        QVERIFY(temporanei(dati).isEmpty());

        // From now on every setting is read and written there.
        ProgramSettings().setValue("prova/chiave", 5);
        ProgramSettings().sync();
        QCOMPARE(ProgramSettings().fileName(), file);
        QVERIFY(leggi(file).contains("chiave=5"));
        if (!atteso.isEmpty())
            QCOMPARE(ProgramSettings().value("audio/volume").toInt(),
                     atteso.contains("70") ? 70 : 33);
    }

    // The earlier file cannot be read (a folder in its place): it is named,
    // the data folder gets no settings file, not even from the shutdown's
    // save, and the next start, with the file readable, moves its values.
    void unreadableOldFileIsTriedAgain() {
        QTemporaryDir tmp;
        Casa casa(tmp.path());
        const QString dati = tmp.filePath("dati"), file = dati + "/klb-estralia.conf";
        const QString old = tmp.filePath(".config/KLB-Estralia/klb-estralia.conf");
        QDir().mkpath(dati);
        QDir().mkpath(old);
        QString errore;
        QCOMPARE(useSettingsIn(DataRoot(dati.toStdString()), old, true, &errore),
                 FileMove::OldUnreadable);
        QCOMPARE(errore, QString("Impossibile leggere il file ~/.config/KLB-Estralia/"
                                 "klb-estralia.conf: al suo posto c'\u00e8 una cartella."));
        QVERIFY(QFileInfo(old).isDir());                 // left as it was
        ProgramSettings().setValue("audio/volume", 50);  // what the shutdown saves
        ProgramSettings().sync();
        QVERIFY(!QFileInfo::exists(file));

        QVERIFY(QDir(old).removeRecursively());
        scrivi(old, "[audio]\nvolume=33\n");
        QCOMPARE(useSettingsIn(DataRoot(dati.toStdString()), old, true, &errore), FileMove::Done);
        QCOMPARE(ProgramSettings().fileName(), file);
        QCOMPARE(ProgramSettings().value("audio/volume").toInt(), 33);
        QVERIFY(!QFileInfo::exists(old));
    }

    // The earlier file is named in the desktop's configuration folder, moved
    // or not, but never opened: a FIFO there (and one as the
    // organisation's file beside it) holds neither the naming nor the move,
    // which names it, nor the settings used after it, which read nothing.
    void aFifoAsTheEarlierFileHoldsNoStart_data() {
        QTest::addColumn<QString>("xdg");  // XDG_CONFIG_HOME below the home folder, or none
        QTest::newRow("~/.config") << QString();
        QTest::newRow("XDG_CONFIG_HOME") << QString("altrove");
    }
    void aFifoAsTheEarlierFileHoldsNoStart() {
        QFETCH(QString, xdg);
        QTemporaryDir tmp;
        Casa casa(tmp.path());
        const Variabile xdgPrima("XDG_CONFIG_HOME");
        if (xdg.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", tmp.filePath(xdg).toLocal8Bit());
        const QString config = tmp.filePath(xdg.isEmpty() ? ".config" : xdg);
        const QString old = config + "/KLB-Estralia/klb-estralia.conf";
        QDir().mkpath(config + "/KLB-Estralia");
        const std::filesystem::path fifo = old.toStdString();
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        const std::filesystem::path fifoOrg = (config + "/KLB-Estralia.conf").toStdString();
        QCOMPARE(::mkfifo(fifoOrg.c_str(), 0600), 0);
        const QString dati = tmp.filePath("dati");
        QDir().mkpath(dati);
        QString nome, errore;
        FileMove esito = FileMove::Done;
        int volume = 0;
        // Both FIFOs are freed: a read of the one beside it would hold the
        // test to its time limit instead of failing it.
        QVERIFY(klb::test::endsWithoutAWriter({fifo, fifoOrg}, [&] {
            nome = oldSettingsFile();
            esito = useSettingsIn(DataRoot(dati.toStdString()), nome, true, &errore);
            volume = ProgramSettings().value("audio/volume", 80).toInt();
            ProgramSettings().setValue("audio/volume", 50);  // what the shutdown saves
        }));
        QCOMPARE(nome, old);
        QCOMPARE(esito, FileMove::OldUnreadable);
        const QString mostrato = xdg.isEmpty() ? "~/.config/KLB-Estralia/klb-estralia.conf"
                                               : "~/" + xdg + "/KLB-Estralia/klb-estralia.conf";
        QCOMPARE(errore,
                 "Impossibile leggere il file " + mostrato + ": al suo posto c'\u00e8 una FIFO.");
        QCOMPARE(volume, 80);
        QVERIFY(!QFileInfo::exists(dati + "/klb-estralia.conf"));
        QVERIFY(!QFileInfo(old).isFile() && QFileInfo::exists(old));  // left as it was
    }

    // A settings file that is there but cannot be read, the earlier one (a
    // loop of links) or the data folder's (no permission), is named in one
    // line; the defaults are used and nothing is saved over it.
    void anUnreadableSettingsFileIsNamed_data() {
        QTest::addColumn<bool>("anello");  // the earlier file a loop, else the new one at 000
        QTest::addColumn<QString>("detto");
        QTest::newRow("a loop as the earlier file")
            << true
            << QString::fromUtf8(
                   "Impossibile leggere il file ~/config/klb-estralia.conf: al suo "
                   "posto c'è un collegamento circolare.");
        QTest::newRow("the data folder's file at mode 000")
            << false << QString("Impossibile leggere il file klb-estralia.conf: accesso negato.");
    }
    void anUnreadableSettingsFileIsNamed() {
        QFETCH(bool, anello);
        QFETCH(QString, detto);
        if (!anello && ::geteuid() == 0) QSKIP("root reads a file at mode 000");
        QTemporaryDir tmp;
        Casa casa(tmp.path());
        const QString dati = tmp.filePath("dati"), file = dati + "/klb-estralia.conf";
        const QString old = tmp.filePath("config/klb-estralia.conf");
        QDir().mkpath(dati);
        QDir().mkpath(tmp.filePath("config"));
        if (anello) {
            QVERIFY(QFile::link(tmp.filePath("config/altro.conf"), old));
            QVERIFY(QFile::link(old, tmp.filePath("config/altro.conf")));
        } else {
            scrivi(file, "[audio]\nvolume=70\n");
            QVERIFY(QFile::setPermissions(file, {}));
        }
        QString errore;
        QCOMPARE(useSettingsIn(DataRoot(dati.toStdString()), old, true, &errore),
                 FileMove::OldUnreadable);
        QCOMPARE(errore, detto);
        QCOMPARE(ProgramSettings().value("audio/volume", 80).toInt(), 80);
        ProgramSettings().setValue("audio/volume", 50);  // what the shutdown saves
        ProgramSettings().sync();
        QVERIFY(QFileInfo(old).isSymLink() || !anello);
        if (!anello) {
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(leggi(file), QByteArray("[audio]\nvolume=70\n"));
        } else {
            QVERIFY(!QFileInfo::exists(file));
        }
    }

    // A folder where the data folder's settings file goes: named, and the
    // earlier file (if any) stays whole and in use, read and written.
    void folderInTheNewPlaceKeepsTheOldSettings_data() {
        QTest::addColumn<bool>("vecchio");
        QTest::newRow("earlier file") << true;
        QTest::newRow("no earlier file") << false;
    }
    void folderInTheNewPlaceKeepsTheOldSettings() {
        QFETCH(bool, vecchio);
        QTemporaryDir tmp;
        const QString dati = tmp.filePath("dati"), file = dati + "/klb-estralia.conf";
        const QString old = tmp.filePath("config/klb-estralia.conf");
        QDir().mkpath(file);
        if (vecchio) scrivi(old, "[audio]\nvolume=33\n");
        QString errore;
        QCOMPARE(useSettingsIn(DataRoot(dati.toStdString()), old, true, &errore),
                 FileMove::NotCopied);
        QCOMPARE(errore, QString("Impossibile salvare il file klb-estralia.conf: al suo posto "
                                 "c'\u00e8 una cartella"));
        QCOMPARE(ProgramSettings().fileName(), old);
        if (vecchio) QCOMPARE(ProgramSettings().value("audio/volume").toInt(), 33);
        ProgramSettings().setValue("audio/volume", 40);
        ProgramSettings().sync();
        QCOMPARE(ProgramSettings().value("audio/volume").toInt(), 40);
        QVERIFY(QFileInfo(file).isDir());
    }

    // A data folder with no room for the whole file: nothing is removed, no
    // part of a copy is left, the earlier file stays whole and in use; with
    // room again the next start moves all of it.
    void fullDiskKeepsTheOldSettings_data() {
        QTest::addColumn<bool>("sposta");
        QTest::newRow("move") << true;
        QTest::newRow("copy only") << false;
    }
    void fullDiskKeepsTheOldSettings() {
        QFETCH(bool, sposta);
        QTemporaryDir tmp;
        const QString dati = tmp.filePath("dati"), file = dati + "/klb-estralia.conf";
        const QString old = tmp.filePath("config/klb-estralia.conf");
        QByteArray testo = "[audio]\nvolume=33\n[grande]\n";
        for (int i = 0; testo.size() < 340 * 1024; ++i)
            testo += "chiave" + QByteArray::number(i) + "=" + QByteArray(60, 'a' + i % 26) + "\n";
        scrivi(old, testo);
        QDir().mkpath(dati);

        QString errore;
        FileMove esito;
        {
            LimiteFile limite(64 * 1024);
            esito = useSettingsIn(DataRoot(dati.toStdString()), old, sposta, &errore);
        }
        QCOMPARE(esito, FileMove::NotCopied);
        QCOMPARE(
            errore,
            QString("Impossibile salvare il file klb-estralia.conf: il file \u00e8 troppo grande"));
        QCOMPARE(leggi(old), testo);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(temporanei(dati).isEmpty());
        QCOMPARE(ProgramSettings().fileName(), old);
        QCOMPARE(ProgramSettings().value("audio/volume").toInt(), 33);

        QCOMPARE(useSettingsIn(DataRoot(dati.toStdString()), old, sposta, &errore), FileMove::Done);
        QCOMPARE(leggi(file), testo);
        QCOMPARE(QFileInfo::exists(old), !sposta);
    }
};

KLB_GUI_TEST_MAIN(ProgramSettingsTest)
#include "program_settings.moc"
