// Download of new draws and the version check against a small HTTP server
// on 127.0.0.1 that the test itself runs.
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include "core/archive/backup.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/base/version_check.h"
#include "gui/archive/ControllaAggiornamentoDialog.h"
#include "gui/archive/DownloadDialog.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/HttpFetch.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Serves fixed bodies by path; a path marked silent never answers.
class MiniServer : public QTcpServer {
public:
    QMap<QByteArray, QByteArray> bodies;
    QSet<QByteArray> silent;
    QSet<QByteArray> cut;  // announce more bytes than are sent, then close
    MiniServer() {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray req = s->readAll();
                    const QByteArray path = req.split(' ').value(1);
                    if (silent.contains(path)) return;
                    QByteArray resp;
                    if (bodies.contains(path)) {
                        const QByteArray& b = bodies[path];
                        const qsizetype annunciati = b.size() + (cut.contains(path) ? 100 : 0);
                        resp =
                            "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(annunciati) +
                            "\r\nConnection: close\r\n\r\n" + b;
                    } else {
                        resp =
                            "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                    }
                    s->write(resp);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return "http://127.0.0.1:" + QString::number(serverPort()); }
};

// Closes every message box as it appears and remembers its title.
struct BoxCloser {
    QStringList titles;
    QString lines;  // the lines of every box closed, each followed by "|"
    QTimer timer;
    BoxCloser() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<AvvisoDialog*>(w); b && b->isVisible()) {
                    titles << b->windowTitle();
                    for (auto* l : b->findChildren<QLabel*>())
                        if (!l->text().isEmpty()) lines += l->text() + "|";
                    QTest::keyClick(b, Qt::Key_Escape);
                }
        });
        timer.start();
    }
};

std::string riga(int d, int base) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d-%02d%02d%02d-01-2026%02d", base,
                  base + 10, base + 20, base + 30, base + 40, base + 50, 88, d, 7);
    return buf;
}
QByteArray coda(std::initializer_list<std::string> lines) {
    QByteArray b;
    for (const auto& l : lines) b += QByteArray::fromStdString(l) + "\r\n";
    return b;
}
}  // namespace

class NetworkTest : public QObject {
    Q_OBJECT
    std::string archivePath(test::GuiSession& g) {
        return g.s->dati.resolve("vrel\\archivio.cna").string();
    }
    void prepare(test::GuiSession& g, MiniServer& srv) {
        writeTextLines(g.s->dati.resolve("vrel\\archivio.cna"), {riga(1, 1), riga(2, 2)});
        salvaIndirizziSito(g.s->dati, {srv.base().toStdString(), ""});
        srv.bodies["/archivi/prelvrel2/versione.txt"] = "312\r\n0\r\nNovita!\r\n";
    }
    // Runs one download; returns the dialog's status line.
    QString runDownload(test::GuiSession& g, MainWindow& w, int timeoutMs = 5000,
                        qint64 max = 1 << 20) {
        DownloadDialog d(w);
        if (!d.pronto()) return "not ready";
        d.http()->timeoutMs = timeoutMs;
        d.http()->massimoByte = max;
        QSignalSpy done(&d, &DownloadDialog::finito);
        d.scarica();
        if (!done.wait(10000)) return "no end";
        const QString st = d.stato();
        d.close();
        Q_UNUSED(g);
        return st;
    }

private slots:
    void cleanTailMerges() {
        test::GuiSession g;
        MainWindow w(*g.s);
        MiniServer srv;
        prepare(g, srv);
        srv.bodies["/archivi/prelvrel2/archivio.txt"] = coda({riga(2, 2), riga(3, 3), riga(4, 4)});
        const std::string prima = *readFileBytes(archivePath(g));
        QTimer ricerca;  // the search settings open after each download
        connect(&ricerca, &QTimer::timeout, [] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* r = qobject_cast<RicercaWindow*>(t); r && r->isVisible()) r->ok();
        });
        ricerca.start(20);
        test::Conferme boxes;
        const QString st = runDownload(g, w);
        QVERIFY2(st.contains("regolarmente"), qPrintable(st));
        auto lines = readTextLines(archivePath(g));
        QCOMPARE(int(lines->size()), 4);
        QCOMPARE(QString::fromStdString(lines->back()), QString::fromStdString(riga(4, 4)));
        QVERIFY(!std::filesystem::exists(g.s->dati.resolve("vrel\\cambiasn.kbb")));
        // The box at the close names the copy of the archive before, though
        // no local draw was taken away.
        const std::vector<std::filesystem::path> copie = copieArchivio(g.s->dati);
        QCOMPARE(copie.size(), std::size_t(1));
        QCOMPARE(*readFileBytes(copie[0]), prima);
        QVERIFY2(boxes.titoli.contains("Archivio aggiornato:"), qPrintable(boxes.titoli.join('|')));
        QVERIFY2(boxes.testi.contains("L'archivio di prima resta nella copia|" +
                                      QString::fromStdString(messageFileName(copie[0]))),
                 qPrintable(boxes.testi));
        // A pseudo-system that cannot be rebuilt is said in that box.
        std::filesystem::remove(g.s->dati.resolve("klb\\archivio.qdf"));
        std::filesystem::create_directories(g.s->dati.resolve("klb\\archivio.qdf"));
        boxes.testi.clear();
        srv.bodies["/archivi/prelvrel2/archivio.txt"] = coda({riga(4, 4), riga(5, 5)});
        QVERIFY(runDownload(g, w).contains("regolarmente"));
        QCOMPARE(readTextLines(archivePath(g))->size(), std::size_t(5));
        QVERIFY2(boxes.testi.contains("klb\\archivio"), qPrintable(boxes.testi));
        // And the copy of the archive before is named all the same.
        QVERIFY2(boxes.testi.contains(
                     QString::fromStdString(messageFileName(copieArchivio(g.s->dati).back()))),
                 qPrintable(boxes.testi));
        // A disk error once the new archive is in place: the box says it was
        // replaced and names the copy of the one before once.
        std::filesystem::remove(g.s->dati.resolve("klb\\archivio.qdf"));
        boxes.testi.clear();
        const std::string quattro = *readFileBytes(archivePath(g));
        srv.bodies["/archivi/prelvrel2/archivio.txt"] = coda({riga(5, 5), riga(6, 6)});
        setTestFault({TestFault::Tipo::CartellaNonSalvata, "archivio.cna"});
        const QString st2 = runDownload(g, w);
        setTestFault({});
        QVERIFY2(st2.contains("regolarmente"), qPrintable(st2));
        QCOMPARE(readTextLines(archivePath(g))->size(), std::size_t(6));
        const std::filesystem::path ultima = copieArchivio(g.s->dati).back();
        QCOMPARE(*readFileBytes(ultima), quattro);
        const QString nome = QString::fromStdString(messageFileName(ultima));
        QVERIFY2(boxes.testi.contains(QString::fromUtf8("è stato sostituito")),
                 qPrintable(boxes.testi));
        QCOMPARE(boxes.testi.count(nome), 1);
    }

    // A draw the publisher has corrected since it was stored here (its last
    // number 75 for 76), in a published file that begins with a UTF-8 mark,
    // and a draw missing here inside the published part: the archive becomes
    // the publisher's, and the draw filled in and the two after the local
    // last one are the new ones.
    void aCorrectedDrawIsThePublishers() {
        test::GuiSession g;
        MainWindow w(*g.s);
        MiniServer srv;
        prepare(g, srv);
        std::vector<std::string> pubblicato;
        for (int d = 1; d <= 22; ++d) pubblicato.push_back(riga(d, d == 18 ? 25 : d));
        pubblicato[17][16] = '6';
        std::vector<std::string> locale(pubblicato.begin(), pubblicato.begin() + 20);
        locale[17][16] = '5';
        locale.erase(locale.begin() + 14);
        writeTextLines(g.s->dati.resolve("vrel\\archivio.cna"), locale);
        QByteArray tail = "\xEF\xBB\xBF";
        for (std::size_t i = 10; i < pubblicato.size(); ++i)
            tail += QByteArray::fromStdString(pubblicato[i]) + "\r\n";
        srv.bodies["/archivi/prelvrel2/archivio.txt"] = tail;
        BoxCloser boxes;
        const QString st = runDownload(g, w);
        QVERIFY2(st.contains("Nuove estrazioni: 3"), qPrintable(st));
        QCOMPARE(*readTextLines(archivePath(g)), pubblicato);
    }

    // The site lacks a local draw dated within its file's dates: the window
    // names it beside the count of new draws, and once closed the archive is
    // the merge's and the one before it is kept byte for byte. A second
    // download keeps the first one's archive as well, and "Ripristina
    // Archivio" opens where both copies are, lists them and restores either.
    void everyArchiveADownloadReplacesIsKeptForTheRestore() {
        test::GuiSession g;
        MainWindow w(*g.s);
        MiniServer srv;
        prepare(g, srv);
        QTimer ricerca;  // the search settings open after each download
        ricerca.setInterval(20);
        connect(&ricerca, &QTimer::timeout, [] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* r = qobject_cast<RicercaWindow*>(t); r && r->isVisible()) r->ok();
        });
        ricerca.start();
        const std::string a =
            riga(1, 1) + "\r\n" + riga(2, 2) + "\r\n" + riga(3, 3) + "\r\r\n" + riga(5, 5) + "\r\n";
        QVERIFY(saveFileAtomically(g.s->dati.resolve("vrel\\archivio.cna"), a));
        srv.bodies["/archivi/prelvrel2/archivio.txt"] =
            coda({riga(2, 2), riga(4, 4), riga(5, 5), riga(6, 6)});
        BoxCloser boxes;
        {
            DownloadDialog d(w);
            QVERIFY(d.pronto());
            QSignalSpy done(&d, &DownloadDialog::finito);
            d.scarica();
            QVERIFY(done.wait(10000));
            QVERIFY2(
                d.stato().contains("Nuove estrazioni: 2  (estrazioni locali tolte o cambiate: 1)"),
                qPrintable(d.stato()));
            QVERIFY2(d.tolte().startsWith(testoCopie() + "\nEstrazioni locali tolte o cambiate"),
                     qPrintable(d.tolte()));
            QVERIFY2(
                d.tolte().endsWith("\nriga 3: 03-01-2026  03-13-23-33-43-53  Jolly 88 (tolta)"),
                qPrintable(d.tolte()));
            d.close();
        }
        QVERIFY2(boxes.titles.contains("Archivio aggiornato:"), qPrintable(boxes.titles.join('|')));
        QCOMPARE(
            *readTextLines(archivePath(g)),
            (std::vector<std::string>{riga(1, 1), riga(2, 2), riga(4, 4), riga(5, 5), riga(6, 6)}));
        const std::string b = *readFileBytes(archivePath(g));
        srv.bodies["/archivi/prelvrel2/archivio.txt"] =
            coda({riga(5, 5), riga(6, 6), riga(7, 7), riga(8, 8)});
        QVERIFY2(runDownload(g, w).contains("Nuove estrazioni: 2"), "second download");
        const std::vector<std::filesystem::path> copie = copieArchivio(g.s->dati);
        QCOMPARE(copie.size(), std::size_t(2));
        QCOMPARE(*readFileBytes(copie[0]), a);
        QCOMPARE(*readFileBytes(copie[1]), b);

        // The restore window: its folder, and the names its list shows.
        QString cartella;
        QStringList elencati;
        QTimer dialogo;
        int attese = 0;
        connect(&dialogo, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* lista = d ? d->findChild<QListView*>("listView") : nullptr;
            if (!lista) return;
            cartella = d->directory().absolutePath();
            QStringList nomi;
            const QModelIndex radice = lista->rootIndex();
            for (int r = 0; r < lista->model()->rowCount(radice); ++r)
                nomi << lista->model()->index(r, 0, radice).data().toString();
            nomi.sort();
            elencati = nomi;
            if (nomi.size() < 2 && ++attese < 500) return;  // its folder is still being read
            if (nomi.size() < 2) {
                d->reject();  // what it lists is not what it should
                return;
            }
            test::accettaFile(d, QString::fromStdString(copie[0].string()));
        });
        dialogo.start(20);
        w.azione(cmd::ArchivioRipristina)->trigger();
        QCOMPARE(cartella, QString::fromStdString(cartellaCopie(g.s->dati).string()));
        QCOMPARE(elencati, (QStringList{QString::fromStdString(copie[0].filename().string()),
                                        QString::fromStdString(copie[1].filename().string())}));
        QCOMPARE(*readFileBytes(archivePath(g)), a);
    }

    // A published archive that ends with an empty line and holds an empty
    // draw the local archive holds as well, downloaded again and again: the
    // archive is the publisher's each time, the search settings open only
    // when a draw came, and their "OK" counts the publisher's draws.
    void downloadsInARowGiveThePublishersArchive() {
        test::GuiSession g;
        MainWindow w(*g.s);
        MiniServer srv;
        prepare(g, srv);
        int ricerche = 0;
        QTimer ricerca;
        ricerca.setInterval(20);
        connect(&ricerca, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* r = qobject_cast<RicercaWindow*>(t); r && r->isVisible()) {
                    ++ricerche;
                    r->ok();
                }
        });
        ricerca.start();
        BoxCloser boxes;
        std::vector<std::string> pubblicato = {riga(1, 1), riga(2, 2)};
        for (int d = 3; d <= 6; ++d) {
            const bool nuova = d <= 5;  // the last round downloads the same tail again
            if (nuova) {
                // After the first round the empty line before the new draw is
                // one the local archive holds as well.
                pubblicato.push_back(riga(d, d));
                pubblicato.push_back("");
            }
            QByteArray tail;
            for (const auto& l : pubblicato) tail += QByteArray::fromStdString(l) + "\r\n";
            srv.bodies["/archivi/prelvrel2/archivio.txt"] = tail;
            const int prima = ricerche;
            const QString st = runDownload(g, w);
            QVERIFY2(st.contains(nuova ? "Nuove estrazioni: 1" : "non scaricato"), qPrintable(st));
            if (nuova) {
                QTRY_COMPARE(ricerche, prima + 1);
            } else {
                QTest::qWait(200);
                QCOMPARE(ricerche, prima);
            }
            const auto lines = readTextLines(archivePath(g));
            QVERIFY(lines.has_value());
            QCOMPARE(*lines, pubblicato);
            QCOMPARE(std::size_t(g.s->archivio.NumColVincenti), pubblicato.size());
        }
        QCOMPARE(pubblicato.size(), std::size_t(8));
    }

    void failuresLeaveTheArchiveUnchanged_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<QString>("expect");
        // The last draw written as it reads, the sentence ended.
        QTest::newRow("does not join")
            << coda({riga(5, 5), riga(6, 6)}) << false << false << qint64(1 << 20)
            << "Archivio non scaricato: l'ultima estrazione dell'archivio (02-01-2026  "
               "02-12-22-32-42-52  Jolly 88) non si trova nel file scaricato.";
        QTest::newRow("corrupt line") << coda({riga(2, 2), "01-02-03-04-05-958803-01-202607"})
                                      << false << false << qint64(1 << 20) << "non valida";
        QTest::newRow("empty reply")
            << QByteArray() << false << false << qint64(1 << 20) << "vuoto";
        QTest::newRow("oversized")
            << QByteArray(5000, 'x') << false << false << qint64(1000) << "troppo grande";
        QTest::newRow("time-out") << QByteArray() << true << false << qint64(1 << 20)
                                  << "Tempo scaduto";
        QTest::newRow("cut short")
            << coda({riga(2, 2), riga(3, 3)}) << false << true << qint64(1 << 20) << "incompleta";
        QTest::newRow("nothing new") << coda({riga(1, 1), riga(2, 2)}) << false << false
                                     << qint64(1 << 20) << "non scaricato";
    }
    void failuresLeaveTheArchiveUnchanged() {
        QFETCH(QByteArray, tail);
        QFETCH(bool, silent);
        QFETCH(bool, cut);
        QFETCH(qint64, max);
        QFETCH(QString, expect);
        test::GuiSession g;
        MainWindow w(*g.s);
        MiniServer srv;
        prepare(g, srv);
        srv.bodies["/archivi/prelvrel2/archivio.txt"] = tail;
        if (silent) srv.silent.insert("/archivi/prelvrel2/archivio.txt");
        if (cut) srv.cut.insert("/archivi/prelvrel2/archivio.txt");
        const std::string before = *readFileBytes(archivePath(g));
        BoxCloser boxes;
        const QString st = runDownload(g, w, silent ? 300 : 5000, max);
        QVERIFY2(st.contains(expect), qPrintable(st));
        QCOMPARE(*readFileBytes(archivePath(g)), before);
        QVERIFY(!boxes.titles.isEmpty());  // the user was told
        // A merge refused says why in the box as in the window.
        if (expect.startsWith("Archivio non scaricato: l'"))
            QVERIFY2(boxes.lines.contains("|" + expect.mid(24) + "|L'archivio resta com'era.|"),
                     qPrintable(boxes.lines));
    }

    // The replacement waits for the close, where a link in place of
    // vrel\copie refuses it: the window never says the update was made
    // before that, and the close says the archive was not replaced.
    void theWindowWaitsForTheReplacementBeforeCallingItDone() {
        test::GuiSession g;
        MainWindow w(*g.s);
        MiniServer srv;
        prepare(g, srv);
        QTemporaryDir altrove;
        std::filesystem::create_directory_symlink(altrove.path().toStdString(),
                                                  g.s->dati.resolve("vrel\\copie"));
        srv.bodies["/archivi/prelvrel2/archivio.txt"] = coda({riga(2, 2), riga(3, 3)});
        const std::string before = *readFileBytes(archivePath(g));
        BoxCloser boxes;
        const QString st = runDownload(g, w);
        QVERIFY2(!st.contains("effettuato"), qPrintable(st));
        QVERIFY2(st.contains(QString::fromUtf8("sarà sostituito alla chiusura")), qPrintable(st));
        QCOMPARE(*readFileBytes(archivePath(g)), before);
        QVERIFY2(boxes.lines.contains(QString::fromUtf8("L'archivio non è stato sostituito:")),
                 qPrintable(boxes.lines));
    }

    // The download's E-Mail and Home Page: the plain address of
    // vrel\sito.txt in the mail program with the subject, the site in the
    // browser; an address carrying more (a header, an attachment, a blank,
    // either of them encoded) is named and nothing opened, none at all is
    // told, a site that is no web address is asked
    // for (the box refused here) and not opened.
    void mailAndSiteHandOverOnlyWhatIsMeant() {
        struct Caso {
            const char* sito;
            const char* posta;
            const char* tasto;
            QString aperto;  // what the desktop was given, else what a box said
        };
        const QString nonValido = "Indirizzo di posta non valido:|";
        const Caso casi[] = {
            {"https://esempio.it", "info@esempio.it", "E-Mail",
             "mailto:info@esempio.it?SUBJECT=Informazioni, Consigli, Richieste:"},
            {"https://esempio.it", "info.klb+ar@posta.esempio.it", "E-Mail",
             "mailto:info.klb+ar@posta.esempio.it?SUBJECT=Informazioni, Consigli, Richieste:"},
            {"https://esempio.it", "info@esempio.it?attach=/etc/passwd", "E-Mail",
             nonValido + "info@esempio.it?attach=/etc/passwd"},
            {"https://esempio.it", "info@esempio.it&body=x", "E-Mail",
             nonValido + "info@esempio.it&body=x"},
            {"https://esempio.it", "info @esempio.it", "E-Mail", nonValido + "info @esempio.it"},
            {"https://esempio.it", "info@localhost", "E-Mail", nonValido + "info@localhost"},
            {"https://esempio.it", "info%3Fattach%3Dx@esempio.it", "E-Mail",
             nonValido + "info%3Fattach%3Dx@esempio.it"},
            {"https://esempio.it", "", "E-Mail",
             "Nessun indirizzo di posta.|Scriverlo nella seconda riga del file vrel\\sito.txt."},
            {"https://esempio.it/estralia", "", "Home  Page", "https://esempio.it/estralia"},
            {"file:///etc/passwd", "", "Home  Page", "asked"},
        };
        for (const Caso& c : casi) {
            test::GuiSession g;
            QVERIFY(salvaIndirizziSito(g.s->dati, {c.sito, c.posta}));
            writeTextLines(g.s->dati.resolve("vrel\\archivio.cna"), {riga(1, 1), riga(2, 2)});
            MainWindow w(*g.s);
            test::DesktopDiProva desktop;
            desktop.browser = true;
            DownloadDialog d(w);
            QString detto;
            const bool box = !c.aperto.startsWith("mailto:") && !c.aperto.startsWith("https:");
            if (box)
                test::suModale<QDialog>([&](QDialog* m) {
                    if (qobject_cast<QInputDialog*>(m)) {
                        detto = "asked";
                    } else {
                        QStringList t;
                        for (QLabel* l : m->findChildren<QLabel*>())
                            if (!l->text().trimmed().isEmpty()) t << l->text();
                        detto = t.join('|');
                    }
                    m->reject();
                });
            QPushButton* tasto = nullptr;
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == c.tasto) tasto = b;
            QVERIFY(tasto);
            tasto->click();
            QTest::qWait(20);
            const QString visto = desktop.aperti.isEmpty() ? detto : desktop.aperti.join(' ');
            QVERIFY2(visto == c.aperto, qPrintable(QString(c.posta) + c.sito + ": " + visto));
        }
    }

    // "Controlla aggiornamento" links the site only when it is a web
    // address, escaped whole, and the browser gets only such an address: a
    // site that is none (its prompt cancelled) shows no link, and a link to
    // one that reached the window all the same is named and not opened.
    void theUpdateCheckHandsOverOnlyWebAddresses() {
        MiniServer srv;
        const QString insidioso = srv.base() + "/\"><a/href=\"file:///etc/passwd\">x";
        struct Caso {
            QString sito;
            QStringList link;  // the window's links, in order
        };
        const Caso casi[] = {
            {"file:///etc/passwd", {}},
            {"javascript:alert(1)", {}},
            {insidioso, {insidioso, insidioso + "/aggiornamento.html"}},
        };
        for (const Caso& c : casi) {
            test::GuiSession g;
            QVERIFY(salvaIndirizziSito(g.s->dati, {c.sito.toStdString(), ""}));
            MainWindow w(*g.s);
            test::DesktopDiProva desktop;
            desktop.browser = true;
            ControllaAggiornamentoDialog d(w);
            QSignalSpy done(&d, &ControllaAggiornamentoDialog::finito);
            bool chiesto = false;
            if (c.link.isEmpty())
                test::suModale<QDialog>([&chiesto](QDialog* m) {
                    chiesto = qobject_cast<QInputDialog*>(m) != nullptr;
                    m->reject();
                });
            BoxCloser boxes;  // the version file the test's server lacks
            d.controlla();
            QVERIFY(!done.isEmpty() || done.wait(10000));
            QCOMPARE(chiesto, c.link.isEmpty());
            QStringList link;
            QList<QPair<QLabel*, QString>> daAprire;
            for (QLabel* l : d.findChildren<QLabel*>()) {
                QTextDocument doc;
                doc.setHtml(l->text());
                for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
                    for (auto f = b.begin(); !f.atEnd(); ++f)
                        if (const QString h = f.fragment().charFormat().anchorHref();
                            !h.isEmpty()) {
                            link << h;
                            daAprire.append({l, h});
                        }
            }
            QCOMPARE(link, c.link);
            QStringList attesi;
            for (const auto& [l, h] : daAprire) {
                emit l->linkActivated(h);
                attesi << QUrl(h).toString();
            }
            QCOMPARE(desktop.aperti, attesi);
            boxes.titles.clear();
            emit d.findChildren<QLabel*>().at(1)->linkActivated("file:///etc/passwd");
            QTRY_COMPARE(boxes.titles, QStringList{"Pagina web:"});
            QCOMPARE(desktop.aperti, attesi);
        }
    }

    void cutShortReplyIsAFailureNotStatus200() {
        MiniServer srv;
        srv.bodies["/x"] = QByteArray(500, 'a');
        srv.cut.insert("/x");
        HttpFetch http;
        http.tentativi = 1;
        EsitoFetch got;
        bool done = false;
        http.scarica(QUrl(srv.base() + "/x"), [&](const EsitoFetch& e) {
            got = e;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QVERIFY(!got.ok);
        QVERIFY(got.codice != 200);
        QVERIFY2(got.errore.contains("incompleta"), qPrintable(got.errore));
    }

    void emptyArchiveIsNotDownloaded() {
        test::GuiSession g;
        MainWindow w(*g.s);
        BoxCloser boxes;
        DownloadDialog d(w);
        QVERIFY(!d.pronto());
        QVERIFY(boxes.titles.contains("Archivio:"));
    }

    void versionCheck_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("update");
        const QByteArray own = QByteArray::fromStdString(
            versioneUnita(KLB_VERSION_MAJOR, KLB_VERSION_MINOR, KLB_VERSION_PATCH));
        QTest::newRow("same") << own + "\r\n" << false;
        QTest::newRow("newer tuple") << QByteArray("99.0.0\r\n") << true;
        QTest::newRow("older tuple") << QByteArray("0.0.1\r\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void versionCheck() {
        QFETCH(QByteArray, body);
        QFETCH(bool, update);
        test::GuiSession g;
        MainWindow w(*g.s);
        MiniServer srv;
        salvaIndirizziSito(g.s->dati, {srv.base().toStdString(), ""});
        srv.bodies["/archivi/prelvrel2/versione.txt"] = body;
        BoxCloser boxes;
        ControllaAggiornamentoDialog d(w);
        QSignalSpy done(&d, &ControllaAggiornamentoDialog::finito);
        d.controlla();
        QVERIFY(done.wait(10000));
        QCOMPARE(d.aggiornamento(), update);
        QVERIFY(d.testo().contains(update ? "Disponibile..!" : "Non Disponibile"));
    }
};

KLB_GUI_TEST_MAIN(NetworkTest)
#include "network.moc"
