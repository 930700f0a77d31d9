// A self-check started without a display runs on the offscreen platform by
// itself; with a display, a chosen platform, or for a plain start, nothing
// is chosen for Qt. An X display that takes the connection and never
// answers is found out in bounded time and left out of the platforms Qt
// tries. Qt's lines held back while the platform starts reach the handler
// once each, a line another thread logs meanwhile too. A refused start is
// told with the warning sign.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLabel>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "core/base/data_lock.h"
#include "gui/guitestutil.h"
#include "gui/shell/SelfCheck.h"

using namespace klb::gui;

namespace {

// A listener on a display's socket: 127.0.0.1:6000+n, or the abstract
// socket "/tmp/.X11-unix/X<n>" (no file is made), for the first n from 40
// that is free. It takes connections into its queue and never accepts
// them, unless `risponde`: then a thread accepts, reads the request and
// answers 8 bytes (as a refusal would).
class Ascoltatore {
public:
    Ascoltatore(bool locale, bool risponde) {
        for (numero_ = 40; numero_ < 100; ++numero_) {
            fd_ = ::socket(locale ? AF_UNIX : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            bool legato;
            if (locale) {
                const std::string nome = "/tmp/.X11-unix/X" + std::to_string(numero_);
                sockaddr_un a{};
                a.sun_family = AF_UNIX;
                std::memcpy(a.sun_path + 1, nome.data(), nome.size());
                legato = ::access(nome.c_str(), F_OK) != 0 &&
                         ::bind(fd_, reinterpret_cast<sockaddr*>(&a),
                                socklen_t(offsetof(sockaddr_un, sun_path) + 1 + nome.size())) == 0;
            } else {
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_port = htons(std::uint16_t(6000 + numero_));
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                legato = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            }
            if (legato && ::listen(fd_, 8) == 0) break;
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ >= 0 && risponde)
            thread_ = std::thread([fd = fd_] {
                const int c = ::accept(fd, nullptr, nullptr);
                if (c < 0) return;
                char richiesta[12];
                if (::recv(c, richiesta, sizeof richiesta, MSG_WAITALL) == 12)
                    (void)!::send(c, "\0\0\0\0\0\0\0\0", 8, MSG_NOSIGNAL);
                ::close(c);
            });
    }
    ~Ascoltatore() {
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    bool pronto() const { return fd_ >= 0; }
    std::string display(bool locale) const {
        return (locale ? ":" : "127.0.0.1:") + std::to_string(numero_);
    }

private:
    int fd_ = -1;
    int numero_ = 0;
    std::thread thread_;
};

// The lines that reach the handler installed before the platform starts.
std::mutex gRicevutiMutex;
std::vector<int> gRicevuti;
void contaRighe(QtMsgType, const QMessageLogContext&, const QString& testo) {
    if (!testo.startsWith("riga ")) return;
    const std::lock_guard lock(gRicevutiMutex);
    gRicevuti.push_back(testo.mid(5).toInt());
}

}  // namespace

class SelfCheckTest : public QObject {
    Q_OBJECT
    QByteArray qpa_, display_, wayland_;
private slots:
    void initTestCase() {
        qpa_ = qgetenv("QT_QPA_PLATFORM");
        display_ = qgetenv("DISPLAY");
        wayland_ = qgetenv("WAYLAND_DISPLAY");
    }
    void cleanup() {
        for (auto [nome, valore] : {std::pair{"QT_QPA_PLATFORM", &qpa_},
                                    {"DISPLAY", &display_},
                                    {"WAYLAND_DISPLAY", &wayland_}}) {
            if (valore->isEmpty())
                qunsetenv(nome);
            else
                qputenv(nome, *valore);
        }
    }

    void offscreenOnlyWithoutDisplay_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QByteArray>("ambiente");  // NAME=value, the others unset
        QTest::addColumn<bool>("offscreen");
        const QStringList controllo{"--self-check"};
        QTest::newRow("no display") << controllo << QByteArray() << true;
        QTest::newRow("X display") << controllo << QByteArray("DISPLAY=:0") << false;
        QTest::newRow("Wayland") << controllo << QByteArray("WAYLAND_DISPLAY=wayland-0") << false;
        QTest::newRow("platform chosen") << controllo << QByteArray("QT_QPA_PLATFORM=xcb") << false;
        QTest::newRow("-platform")
            << QStringList{"--self-check", "-platform", "vnc"} << QByteArray() << false;
        QTest::newRow("a plain start") << QStringList() << QByteArray() << false;
    }
    void offscreenOnlyWithoutDisplay() {
        QFETCH(QStringList, argomenti);
        QFETCH(QByteArray, ambiente);
        QFETCH(bool, offscreen);
        for (const char* nome : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) qunsetenv(nome);
        if (!ambiente.isEmpty()) {
            const auto parti = ambiente.split('=');
            qputenv(parti[0].constData(), parti[1]);
        }
        std::vector<QByteArray> testi{"klb-estralia"};
        for (const QString& a : argomenti) testi.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& t : testi) argv.push_back(t.data());
        argv.push_back(nullptr);

        QCOMPARE(chooseOffscreenWithoutDisplay(int(testi.size()), argv.data()), offscreen);
        if (offscreen) QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        if (ambiente.startsWith("QT_QPA_PLATFORM="))
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));  // left as chosen
    }

    // What the probe makes of a display, in at most its time and a little.
    void probeTellsASilentDisplay_data() {
        QTest::addColumn<bool>("locale");  // the abstract socket of ":n", else TCP
        QTest::addColumn<int>("ascolta");  // 0 nobody, 1 silent, 2 answers
        QTest::addColumn<int>("atteso");
        using A = DisplayAnswer;
        QTest::newRow("silent, TCP") << false << 1 << int(A::Silent);
        QTest::newRow("silent, local") << true << 1 << int(A::Silent);
        QTest::newRow("answers, TCP") << false << 2 << int(A::Answers);
        QTest::newRow("answers, local") << true << 2 << int(A::Answers);
        QTest::newRow("nobody, TCP") << false << 0 << int(A::Unreachable);
        QTest::newRow("nobody, local") << true << 0 << int(A::Unreachable);
    }
    void probeTellsASilentDisplay() {
        QFETCH(bool, locale);
        QFETCH(int, ascolta);
        QFETCH(int, atteso);
        std::string display;
        {
            Ascoltatore a(locale, ascolta == 2);
            QVERIFY(a.pronto());
            display = a.display(locale);
            if (ascolta) {
                const auto inizio = std::chrono::steady_clock::now();
                QCOMPARE(int(probeX11Display(display, 300)), atteso);
                QVERIFY(std::chrono::steady_clock::now() - inizio < std::chrono::seconds(3));
                return;
            }
        }
        QCOMPARE(int(probeX11Display(display, 300)), atteso);  // the listener has gone
    }

    // Forms the probe does not try (a socket's path, DECnet, no number)
    // are left to Qt, at once.
    void probeLeavesOtherFormsToQt() {
        for (const char* d : {"/tmp/launch-x/org.xquartz:0", "host::0", "nessuno", ":x"})
            QCOMPARE(probeX11Display(d, 300), DisplayAnswer::Answers);
    }

    // A silent display: X is left out of the platforms of QT_QPA_PLATFORM
    // (the self-check's offscreen stays); when X was the only one, or the
    // command line chose it, the start ends. A display that answers, or a
    // list without X, is left as it is.
    void silentDisplayIsLeftOut_data() {
        QTest::addColumn<QByteArray>("piattaforme");  // QT_QPA_PLATFORM
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<bool>("risponde");
        QTest::addColumn<bool>("prosegue");
        QTest::addColumn<QByteArray>("dopo");
        const QStringList no;
        QTest::newRow("self-check")
            << QByteArray("xcb;offscreen") << no << false << true << QByteArray("offscreen");
        QTest::newRow("wayland first") << QByteArray("wayland;xcb;offscreen") << no << false << true
                                       << QByteArray("wayland;offscreen");
        QTest::newRow("X alone") << QByteArray("xcb") << no << false << false << QByteArray("xcb");
        QTest::newRow("Qt's default") << QByteArray() << no << false << false << QByteArray();
        QTest::newRow("the command line")
            << QByteArray("offscreen") << QStringList{"-platform", "xcb;offscreen"} << false
            << false << QByteArray("offscreen");
        QTest::newRow("no X") << QByteArray("offscreen") << no << false << true
                              << QByteArray("offscreen");
        QTest::newRow("answers") << QByteArray("xcb;offscreen") << no << true << true
                                 << QByteArray("xcb;offscreen");
    }
    void silentDisplayIsLeftOut() {
        QFETCH(QByteArray, piattaforme);
        QFETCH(QStringList, argomenti);
        QFETCH(bool, risponde);
        QFETCH(bool, prosegue);
        QFETCH(QByteArray, dopo);
        Ascoltatore a(false, risponde);
        QVERIFY(a.pronto());
        qputenv("DISPLAY", QByteArray::fromStdString(a.display(false)));
        qunsetenv("WAYLAND_DISPLAY");
        if (piattaforme.isEmpty())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", piattaforme);
        std::vector<QByteArray> testi{"klb-estralia"};
        for (const QString& s : argomenti) testi.push_back(s.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& t : testi) argv.push_back(t.data());
        argv.push_back(nullptr);
        QCOMPARE(skipSilentDisplay(int(testi.size()), argv.data(), 300), prosegue);
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), dopo);
    }

    // Lines logged while the platform starts, by this thread and another,
    // reach the handler that was there before once each, those logged while
    // the holder ends included (a line must never meet the held list gone).
    void heldLinesArePassedOnOnce() {
        const QtMessageHandler prima = qInstallMessageHandler(contaRighe);
        for (int giro = 0; giro < 300; ++giro) {
            {
                const std::lock_guard lock(gRicevutiMutex);
                gRicevuti.clear();
            }
            std::atomic<int> inviate{0};
            std::atomic<bool> basta{false};
            std::thread altro;
            {
                const AvvioPiattaforma avvio;
                qWarning("riga %d", inviate++);
                altro = std::thread([&] {
                    while (!basta) qDebug("riga %d", inviate++);
                });
                while (inviate < 20) std::this_thread::yield();
            }
            const int dopo = inviate + 20;
            while (inviate < dopo) std::this_thread::yield();
            basta = true;
            altro.join();
            const std::lock_guard lock(gRicevutiMutex);
            std::vector<int> visti = gRicevuti;
            std::sort(visti.begin(), visti.end());
            QCOMPARE(int(visti.size()), inviate.load());
            for (int i = 0; i < int(visti.size()); ++i) QCOMPARE(visti[std::size_t(i)], i);
        }
        qInstallMessageHandler(prima);
    }

    // A second start refused: the box names the folder and how to go on,
    // with the warning sign, not the question mark (it asks nothing).
    void aRefusedStartIsAWarning() {
        QTemporaryDir d;
        const klb::DataRoot root(d.path().toStdString());
        const klb::DataFolderLock primo(root);
        QVERIFY(primo.preso());
        const klb::DataFolderLock secondo(root);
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

KLB_GUI_TEST_MAIN(SelfCheckTest)
#include "self_check.moc"
