// The X display's probe takes only X's whole answer for one, in bounded
// time: silence, one byte, a line of text, a header promising more than
// comes, a welcome whose lengths and counts do not agree, are a display
// that does not answer; a server closing the connection before a byte is
// asked again; a refusal is told with X's reason; the user's cookie goes
// with the request, read once from a plain file in bounded time (a FIFO,
// a device, a file too large or too slow is none, and a refusal names it,
// as is a file turned into one before its opening), and Qt's connection is
// given what was read, XAUTHORITY the user's again once it is made; a name
// lookup that never ends does not hold the probe. The display asked is the
// one Qt opens (its "-display" option's, else DISPLAY's). A display that
// does not answer or refuses is left out of the platforms Qt tries.
#include <X11/Xauth.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/base/textfile.h"
#include "core/base/xauthority.h"
#include "core/testutil.h"
#include "gui/guitestutil.h"
#include "gui/shell/DisplayProbe.h"

using namespace klb::gui;

namespace {

std::string padded(std::string s) {
    s.append((4 - s.size() % 4) % 4, '\0');
    return s;
}
std::string le16(std::size_t n) { return {char(n & 0xFF), char(n >> 8)}; }

// X's setup replies (little-endian, as asked). A welcome: the vendor's
// name, `formats` pixmap formats, one screen with a depth for each count of
// visuals in `visuals`; `extra` bytes more (or, when negative, fewer) than
// its counts ask for, its length counting them.
std::string xWelcome(const std::string& vendor = {}, int formats = 0,
                     const std::vector<int>& visuals = {}, int extra = 0) {
    std::string rest(32, '\0');
    rest[10] = char(0x1F);  // resource ids 0x001F0000
    rest.replace(16, 2, le16(vendor.size()));
    rest[20] = 1;
    rest[21] = char(formats);
    rest += padded(vendor) + std::string(std::size_t(formats) * 8, '\0');
    std::string screen(40, '\0');
    screen[39] = char(visuals.size());
    rest += screen;
    for (const int n : visuals)
        rest += std::string{24, 0} + le16(std::size_t(n)) + std::string(4 + 24 * n, '\0');
    rest.resize(rest.size() + extra, '\0');
    return std::string{1, 0, 11, 0, 0, 0} + le16(rest.size() / 4) + rest;
}
// The smallest welcome with byte `at` after its first 8 set to `value`.
std::string welcomeWith(std::size_t at, char value) {
    std::string w = xWelcome();
    w[8 + at] = value;
    return w;
}
std::string xFailed(const std::string& why) {
    return std::string{0, char(why.size()), 11, 0, 0, 0} + le16(padded(why).size() / 4) +
           padded(why);
}
std::string xAuthenticate(const std::string& why) {
    return std::string{2, 0, 0, 0, 0, 0} + le16(padded(why).size() / 4) + padded(why);
}

// A listener on a display's socket: 127.0.0.1:6000+n, or the abstract
// socket "/tmp/.X11-unix/X<n>" (no file is made), for the first n from 40
// that is free. With `risposta` empty it never takes a connection out of
// its queue; else a thread accepts one, reads the whole setup request,
// sends `risposta` (or, where `risposta` is "cookie", X's welcome when the
// request carries `cookie`, a refusal otherwise) and keeps quiet until the
// other end closes.
class FintoDisplay {
public:
    FintoDisplay(bool locale, std::string risposta, std::string cookie = {}, int chiudePrima = 0)
        : risposta_(std::move(risposta)), cookie_(std::move(cookie)), chiudePrima_(chiudePrima) {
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
        if (fd_ >= 0 && !risposta_.empty()) thread_ = std::thread([this] { servi(); });
    }
    ~FintoDisplay() {
        fine_ = true;
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    bool pronto() const { return fd_ >= 0; }
    int numero() const { return numero_; }
    std::string display(bool locale) const {
        return (locale ? ":" : "127.0.0.1:") + std::to_string(numero_);
    }
    // The name and data of the cookie the request carried.
    std::pair<std::string, std::string> cookieRicevuto() {
        const std::lock_guard lock(mutex_);
        return ricevuto_;
    }
    // Whether the connection it answered has been closed by the other end,
    // waiting for it at most `ms`.
    bool chiusa(int ms) {
        std::unique_lock lock(mutex_);
        return chiusaCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return chiusa_; });
    }

private:
    static bool leggi(int c, std::string& out, std::size_t n) {
        out.resize(n);
        return n == 0 || ::recv(c, out.data(), n, MSG_WAITALL) == ssize_t(n);
    }
    void servi() {
        int c = ::accept(fd_, nullptr, nullptr);
        // The first connections closed before a byte, as a server resetting.
        for (int i = 0; i < chiudePrima_ && c >= 0; ++i) {
            ::close(c);
            c = ::accept(fd_, nullptr, nullptr);
        }
        if (c < 0) return;
        std::string testa, nome, dati;
        if (leggi(c, testa, 12)) {
            const auto lungo = [&](int i) {
                return std::size_t(std::uint8_t(testa[i]) | (std::uint8_t(testa[i + 1]) << 8));
            };
            const std::size_t n = lungo(6), d = lungo(8);
            if (leggi(c, nome, padded(std::string(n, ' ')).size()) &&
                leggi(c, dati, padded(std::string(d, ' ')).size())) {
                nome.resize(n);
                dati.resize(d);
                {
                    const std::lock_guard lock(mutex_);
                    ricevuto_ = {nome, dati};
                }
                std::string r = risposta_;
                if (r == "cookie")
                    r = nome == "MIT-MAGIC-COOKIE-1" && dati == cookie_ ? xWelcome()
                                                                        : xFailed("No cookie");
                (void)!::send(c, r.data(), r.size(), MSG_NOSIGNAL);
                // Held until the other end closes, or this display ends.
                char b;
                for (;;) {
                    pollfd p{c, POLLIN, 0};
                    if (::poll(&p, 1, 50) == 0) {
                        if (fine_) break;
                        continue;
                    }
                    if (::recv(c, &b, 1, 0) <= 0) break;
                }
                const std::lock_guard lock(mutex_);
                chiusa_ = true;
                chiusaCv_.notify_all();
            }
        }
        ::close(c);
    }

    int fd_ = -1;
    int numero_ = 0;
    std::string risposta_, cookie_;
    int chiudePrima_ = 0;
    std::atomic<bool> fine_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable chiusaCv_;
    bool chiusa_ = false;
    std::pair<std::string, std::string> ricevuto_;
};

std::string nomeHost() {
    std::array<char, 256> host{};
    ::gethostname(host.data(), host.size() - 1);
    return host.data();
}

// An Xauthority file holding another display's entry first (7), then the
// entry of display `numero` for this machine (a local connection), with
// `cookie`.
void scriviCookie(const std::string& file, int numero, const std::string& cookie) {
    const std::string magic = "MIT-MAGIC-COOKIE-1";
    std::ofstream(file, std::ios::binary) << klb::writeXauthority(
        {{klb::kXauthFamilyLocal, nomeHost(), "7", magic, "sbagliato"},
         {klb::kXauthFamilyLocal, nomeHost(), std::to_string(numero), magic, cookie}});
}

// Reads as a file of a user space file system might: one byte each 200 ms.
// Far past every bound a probe is given here (at most 2 s), so a loaded
// machine does not fail a probe that kept it: one that did not, on a
// display that never answers, is still waiting then (a slow lookup or read
// that ends is told by the answer: not finished, not read in time).
constexpr auto kAncoraInAttesa = std::chrono::seconds(30);

ssize_t letturaLenta(int fd, void* buffer, std::size_t n) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return ::read(fd, buffer, std::min<std::size_t>(n, 1));
}
// Reads bytes without end, whatever the file's size says.
ssize_t letturaSenzaFine(int, void* buffer, std::size_t n) {
    std::memset(buffer, 'x', n);
    return ssize_t(n);
}

// Opens a file as open(2) does, once gSwapIn has been renamed over it: a
// cookie file that turns into another between its check and its opening.
std::string gSwapIn;
int openAfterSwap(const char* path, int flags) {
    if (::rename(gSwapIn.c_str(), path) != 0) return -1;
    return ::open(path, flags);
}

// XAUTHORITY as a program the test starts finds it ("<unset>": not set).
QByteArray xauthorityOfAChild() {
    QProcess p;
    p.start("/bin/sh", {"-c", "printf %s \"${XAUTHORITY-<unset>}\""});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return "<no child>";
    return p.readAllStandardOutput();
}

// A lookup whose name server never answers in time.
int lookupLento(const char* host, const char* service, const addrinfo* hints, addrinfo** out) {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return ::getaddrinfo(host, service, hints, out);
}

}  // namespace

class DisplayProbeTest : public QObject {
    Q_OBJECT
    const klb::test::VariabiliAmbiente prima_{{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                               "XAUTHORITY", "XDG_SESSION_TYPE", "HOME"}};
private slots:
    void cleanup() {
        displayConnectionMade();  // the probe's connection and the cookies' copy go
        prima_.ripristina();
    }

    // What the probe makes of what a display sends, in at most its time and
    // a little, on TCP and on the local socket alike.
    void probeTakesOnlyXsWholeAnswer_data() {
        QTest::addColumn<bool>("locale");          // the abstract socket of ":n", else TCP
        QTest::addColumn<QByteArray>("risposta");  // empty: never takes the connection
        QTest::addColumn<int>("atteso");
        QTest::addColumn<QString>("motivo");
        using A = DisplayAnswer;
        const auto b = [](const std::string& s) {
            return QByteArray(s.data(), qsizetype(s.size()));
        };
        const std::string fine =
            "Authorization required, but no authorization protocol specified\n";
        const std::vector<std::tuple<const char*, QByteArray, A, QString>> casi{
            {"silent", {}, A::Silent, {}},
            {"one byte", QByteArray("\x01", 1), A::Silent, {}},
            {"a line of text", "SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n", A::Silent, {}},
            {"a header promising 800 bytes",
             b(std::string{1, 0, 11, 0, 0, 0} + le16(200)),
             A::Silent,
             {}},
            {"not protocol 11", b(std::string{1, 0, 10, 0, 0, 0} + le16(0)), A::Silent, {}},
            {"a welcome", b(xWelcome()), A::Answers, {}},
            {"a welcome with formats and visuals",
             b(xWelcome("The X.Org Foundation!", 7, {0, 2, 1})),
             A::Answers,
             {}},
            // Welcomes Xlib would refuse in lines of its own on the terminal
            // (lengths and counts that do not agree, no resource ids).
            {"a welcome of zeros, the largest length",
             b(std::string{1, 0, 11, 0, 0, 0} + le16(0xFFFF) + std::string(0xFFFF * 4, '\0')),
             A::Silent,
             {}},
            {"a welcome longer than its counts", b(xWelcome({}, 0, {}, 4)), A::Silent, {}},
            {"a welcome shorter than its counts", b(xWelcome({}, 0, {}, -4)), A::Silent, {}},
            {"a welcome without resource ids", b(welcomeWith(10, 0)), A::Silent, {}},
            {"a welcome without screens", b(welcomeWith(20, 0)), A::Silent, {}},
            {"a vendor's name too long", b(xWelcome(std::string(257, 'v'))), A::Silent, {}},
            {"visuals past the end", b(xWelcome({}, 0, {1}, -24)), A::Silent, {}},
            {"a welcome with a depth past its end", b(welcomeWith(32 + 39, 1)), A::Silent, {}},
            {"failed", b(xFailed(fine)), A::Refuses,
             "Authorization required, but no authorization protocol specified"},
            {"authenticate", b(xAuthenticate("Kerberos\x01\x1b[31m please")), A::Refuses,
             "Kerberos [31m please"},
            {"failed, no reason", b(xFailed("")), A::Refuses, {}},
        };
        for (const bool locale : {false, true})
            for (const auto& [nome, risposta, atteso, motivo] : casi)
                QTest::addRow("%s, %s", nome, locale ? "local" : "TCP")
                    << locale << risposta << int(atteso) << motivo;
    }
    void probeTakesOnlyXsWholeAnswer() {
        QFETCH(bool, locale);
        QFETCH(QByteArray, risposta);
        QFETCH(int, atteso);
        QFETCH(QString, motivo);
        qputenv("XAUTHORITY", "/nessuno/Xauthority");
        FintoDisplay d(locale, risposta.toStdString());
        QVERIFY(d.pronto());
        const auto inizio = std::chrono::steady_clock::now();
        const DisplayReply r = probeX11Display(d.display(locale), 300);
        QVERIFY(std::chrono::steady_clock::now() - inizio < kAncoraInAttesa);
        QCOMPARE(int(r.answer), atteso);
        QCOMPARE(QString::fromStdString(r.reason), motivo);
    }

    void probeOfNobodyIsUnreachable() {
        for (const bool locale : {false, true}) {
            std::string display;
            {
                FintoDisplay d(locale, {});
                QVERIFY(d.pronto());
                display = d.display(locale);
            }
            QCOMPARE(probeX11Display(display, 300).answer, DisplayAnswer::Unreachable);
        }
    }

    // The user's cookie for the display (the Xauthority file's entry for
    // this machine and the display's number) goes with the request, as Qt's
    // X library sends it: a server that wants it lets the probe in.
    void probePresentsTheUsersCookie() {
        QTemporaryDir cartella;
        const std::string cookie = "0123456789abcdef";
        for (const bool locale : {false, true}) {
            FintoDisplay d(locale, "cookie", cookie);
            QVERIFY(d.pronto());
            const std::string file = cartella.filePath("Xauthority").toStdString();
            scriviCookie(file, d.numero(), cookie);
            qputenv("XAUTHORITY", QByteArray::fromStdString(file));
            QCOMPARE(probeX11Display(d.display(locale), 1000).answer, DisplayAnswer::Answers);
            QCOMPARE(d.cookieRicevuto().second, cookie);
        }
    }

    // The cookie file is read once, at the probe: Qt's connection is given
    // what was read (this display's entries, in a file of the program's
    // own that XAUTHORITY names), so the user's file turning into a FIFO
    // meanwhile holds nothing, and Qt's library finds there the cookie the
    // probe presented. The probe's connection stays the server's client
    // until Qt's is made; then XAUTHORITY is as the user set it, or unset.
    void cookieFileIsReadOnce() {
        QTemporaryDir cartella;
        const std::string cookie = "0123456789abcdef";
        const std::string file = cartella.filePath(".Xauthority").toStdString();
        const std::string fifo = cartella.filePath("fifo").toStdString();
        for (const bool nominato : {true, false}) {
            FintoDisplay d(true, "cookie", cookie);
            QVERIFY(d.pronto());
            scriviCookie(file, d.numero(), cookie);
            if (nominato)
                qputenv("XAUTHORITY", QByteArray::fromStdString(file));
            else {
                qunsetenv("XAUTHORITY");  // ~/.Xauthority, in a home of this test's
                qputenv("HOME", cartella.path().toUtf8());
            }
            qputenv("DISPLAY", QByteArray::fromStdString(d.display(true)));
            qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
            char nome[] = "klb-estralia";
            char* argv[] = {nome, nullptr};
            QVERIFY(skipSilentDisplay(1, argv, 2000));
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;offscreen"));
            QCOMPARE(d.cookieRicevuto().second, cookie);

            QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
            QCOMPARE(::rename(fifo.c_str(), file.c_str()), 0);
            const QByteArray copia = qgetenv("XAUTHORITY");
            QVERIFY(copia != QByteArray::fromStdString(file));
            struct stat st {};
            QCOMPARE(::stat(copia.constData(), &st), 0);
            QVERIFY(S_ISREG(st.st_mode));
            const auto letto = klb::readFileBytes(copia.toStdString());
            QVERIFY(letto);
            QCOMPARE(klb::parseXauthority(*letto).size(), std::size_t{1});
            // Qt's X library, looking the cookie up by XAUTHORITY's name.
            std::string host = nomeHost(), numero = std::to_string(d.numero());
            char magic[] = "MIT-MAGIC-COOKIE-1";
            char* tipi[] = {magic};
            const int lunghezze[] = {int(sizeof magic - 1)};
            Xauth* a = ::XauGetBestAuthByAddr(FamilyLocal, (unsigned short)host.size(), host.data(),
                                              (unsigned short)numero.size(), numero.data(), 1, tipi,
                                              lunghezze);
            QVERIFY(a);
            QCOMPARE(std::string(a->data, a->data_length), cookie);
            ::XauDisposeAuth(a);

            QVERIFY(!d.chiusa(200));
            displayConnectionMade();
            QVERIFY(d.chiusa(2000));
            QCOMPARE(qEnvironmentVariableIsSet("XAUTHORITY"), nominato);
            if (nominato) QCOMPARE(qgetenv("XAUTHORITY"), QByteArray::fromStdString(file));
            QCOMPARE(::unlink(file.c_str()), 0);
        }
    }

    // A cookie file that cannot be read (a FIFO nobody writes, a folder, a
    // device, one past the size of any cookie file) holds neither the probe
    // nor Qt's connection: the probe presents no cookie, in its bound, Qt
    // is given none (XAUTHORITY /dev/null), and a refusal says why the
    // file was not used. A plain file, or none at all, is given as read.
    // Once Qt has connected, a program the start runs finds XAUTHORITY as
    // the user left it, named or unset (~/.Xauthority a link to the file).
    void cookieFileThatCannotBeRead_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("motivo");  // empty: read
        QTest::newRow("FIFO") << "fifo" << QString::fromUtf8("al suo posto c'è una FIFO");
        QTest::newRow("folder") << "cartella" << QString::fromUtf8("al suo posto c'è una cartella");
        QTest::newRow("device") << "dispositivo"
                                << QString::fromUtf8("al suo posto c'è un dispositivo");
        QTest::newRow("1 GiB, sparse") << "enorme" << QString::fromUtf8("è più grande di 1 MiB");
        QTest::newRow("plain, no entries") << "piano" << QString();
        QTest::newRow("absent") << "assente" << QString();
    }
    void cookieFileThatCannotBeRead() {
        QFETCH(QString, tipo);
        QFETCH(QString, motivo);
        QTemporaryDir cartella;
        QByteArray file = cartella.filePath(tipo).toUtf8();
        if (tipo == "fifo") QCOMPARE(::mkfifo(file.constData(), 0600), 0);
        if (tipo == "cartella") QVERIFY(QDir().mkdir(cartella.filePath(tipo)));
        if (tipo == "dispositivo") file = "/dev/zero";
        if (tipo == "piano") std::ofstream(file.toStdString()).put('\0');
        if (tipo == "enorme") {
            std::ofstream(file.toStdString()).put('\0');
            QCOMPARE(::truncate(file.constData(), off_t{1} << 30), 0);
        }
        qputenv("XAUTHORITY", file);
        char nome[] = "klb-estralia";
        char* argv[] = {nome, nullptr};
        {
            FintoDisplay d(false, "cookie", "0123456789abcdef");
            QVERIFY(d.pronto());
            const auto inizio = std::chrono::steady_clock::now();
            QCOMPARE(probeX11Display(d.display(false), 1000).answer, DisplayAnswer::Refuses);
            QVERIFY(std::chrono::steady_clock::now() - inizio < kAncoraInAttesa);
            QCOMPARE(d.cookieRicevuto().first, std::string());
        }
        {
            FintoDisplay d(false, "cookie", "0123456789abcdef");
            QVERIFY(d.pronto());
            qputenv("DISPLAY", QByteArray::fromStdString(d.display(false)));
            qputenv("QT_QPA_PLATFORM", "xcb");
            QVERIFY(!skipSilentDisplay(1, argv, 1000));
            const std::string perche =
                motivo.isEmpty() ? std::string()
                                 : " Il file dei cookie di X " + file.toStdString() +
                                       " non \xC3\xA8 stato usato: " + motivo.toStdString() + ".";
            QCOMPARE(
                displayFailureLine(),
                "klb-estralia: Il display rifiuta la connessione (DISPLAY=" + d.display(false) +
                    ", \"No cookie\"): il programma non pu\xC3\xB2 aprire le sue finestre." +
                    perche + "\n");
            displayConnectionMade();
            qputenv("XAUTHORITY", file);
        }
        const QByteArray home = cartella.filePath("home").toUtf8();
        QVERIFY(QDir().mkdir(home));
        QCOMPARE(::symlink(file.constData(), (home + "/.Xauthority").constData()), 0);
        qputenv("HOME", home);
        for (const bool nominato : {true, false}) {
            FintoDisplay d(false, xWelcome());
            QVERIFY(d.pronto());
            qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
            qputenv("DISPLAY", QByteArray::fromStdString(d.display(false)));
            if (nominato)
                qputenv("XAUTHORITY", file);
            else
                qunsetenv("XAUTHORITY");
            QVERIFY(skipSilentDisplay(1, argv, 1000));
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;offscreen"));
            if (motivo.isEmpty())
                QVERIFY(qgetenv("XAUTHORITY").startsWith("/proc/self/fd/"));
            else
                QCOMPARE(qgetenv("XAUTHORITY"), QByteArray("/dev/null"));
            displayConnectionMade();
            QCOMPARE(xauthorityOfAChild(), nominato ? file : QByteArray("<unset>"));
        }
    }

    // The cookie file is what was checked: a file turned into a FIFO or a
    // device between its check and its opening is given up, as either is
    // before.
    void cookieFileSwappedBeforeOpening_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("FIFO") << "fifo" << QString::fromUtf8("al suo posto c'è una FIFO");
        QTest::newRow("device") << "dispositivo"
                                << QString::fromUtf8("al suo posto c'è un dispositivo");
    }
    void cookieFileSwappedBeforeOpening() {
        QFETCH(QString, tipo);
        QFETCH(QString, motivo);
        QTemporaryDir cartella;
        const std::string file = cartella.filePath("Xauthority").toStdString();
        std::ofstream(file, std::ios::binary) << klb::writeXauthority(
            {{klb::kXauthFamilyLocal, "hst", "0", "MIT-MAGIC-COOKIE-1", "0123456789abcdef"}});
        gSwapIn = cartella.filePath("altro").toStdString();
        if (tipo == "fifo")
            QCOMPARE(::mkfifo(gSwapIn.c_str(), 0600), 0);
        else
            QCOMPARE(::symlink("/dev/zero", gSwapIn.c_str()), 0);
        const CookieFileRead r = readCookieFile(file, 1000, &::read, &openAfterSwap);
        QCOMPARE(r.problem, motivo.toStdString());
        QVERIFY(r.bytes.empty());
        struct stat st {};
        QCOMPARE(::stat(file.c_str(), &st), 0);
        QVERIFY(!S_ISREG(st.st_mode));  // the swap took place
    }

    // A cookie file slow to give its bytes (48 bytes at 200 ms a byte), or
    // one giving more than its size says, is given up within the bound.
    void cookieFileIsReadInBound() {
        QTemporaryDir cartella;
        const std::string file = cartella.filePath("Xauthority").toStdString();
        const std::string bytes = klb::writeXauthority(
            {{klb::kXauthFamilyLocal, "hst", "0", "MIT-MAGIC-COOKIE-1", "0123456789abcdef"}});
        QCOMPARE(bytes.size(), std::size_t{48});
        std::ofstream(file, std::ios::binary) << bytes;
        const auto inizio = std::chrono::steady_clock::now();
        const CookieFileRead lento = readCookieFile(file, 1000, &letturaLenta);
        QVERIFY(std::chrono::steady_clock::now() - inizio < kAncoraInAttesa);
        QCOMPARE(lento.problem, std::string("la sua lettura non finisce in tempo"));
        QVERIFY(lento.bytes.empty());
        const CookieFileRead senzaFine = readCookieFile(file, 1000, &letturaSenzaFine);
        QCOMPARE(senzaFine.problem, std::string("\xC3\xA8 pi\xC3\xB9 grande di 1 MiB"));
        QVERIFY(senzaFine.bytes.empty());
        const CookieFileRead letto = readCookieFile(file, 1000, &::read);
        QCOMPARE(letto.problem, std::string());
        QCOMPARE(letto.bytes, bytes);
    }

    // The display Qt's X platform is told to open by the command line, as
    // Qt reads it: the last "-display NAME", in either form ("-display=NAME"
    // given to Qt split in two), no value of the options read before it;
    // those read after it ("-session", …) leave "-display" X's option.
    void displayOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QByteArray>("piattaforme");  // QT_QPA_PLATFORM
        QTest::addColumn<QString>("display");         // null: none
        QTest::addColumn<QStringList>("aQt");         // given to Qt; empty: as given
        const QString none;
        const QStringList same;
        QTest::newRow("none") << QStringList{"--self-check"} << QByteArray() << none << same;
        QTest::newRow("-display") << QStringList{"--self-check", "-display", ":7"} << QByteArray()
                                  << ":7" << same;
        QTest::newRow("--display")
            << QStringList{"--display", "h:7.0"} << QByteArray() << "h:7.0" << same;
        QTest::newRow("the last one")
            << QStringList{"-display", ":7", "-display", ":8"} << QByteArray() << ":8" << same;
        QTest::newRow("-display=") << QStringList{"-display=:7", "x"} << QByteArray() << ":7"
                                   << QStringList{"-display", ":7", "x"};
        QTest::newRow("--display=") << QStringList{"-display", ":6", "--display=:7"} << QByteArray()
                                    << ":7" << QStringList{"-display", ":6", "--display", ":7"};
        QTest::newRow("-display= empty")
            << QStringList{"-display="} << QByteArray() << "" << QStringList{"-display", ""};
        QTest::newRow("no value") << QStringList{"-display"} << QByteArray() << none << same;
        QTest::newRow("-display's value")
            << QStringList{"-display", "-display=:7"} << QByteArray() << "-display=:7" << same;
        QTest::newRow("a title's value")
            << QStringList{"-qwindowtitle", "-display", ":7"} << QByteArray() << none << same;
        QTest::newRow("a title's value, = form")
            << QStringList{"-qwindowtitle=-display", ":7"} << QByteArray() << none
            << QStringList{"-qwindowtitle", "-display", ":7"};
        QTest::newRow("-display= as a title")
            << QStringList{"--qwindowtitle", "-display=:7"} << QByteArray() << none << same;
        QTest::newRow("-name's value")
            << QStringList{"-name", "-display", ":7"} << QByteArray() << none << same;
        QTest::newRow("-display= as -visual's value")
            << QStringList{"-visual", "-display=:7"} << QByteArray() << none << same;
        QTest::newRow("-name=") << QStringList{"-name=-display", ":7"} << QByteArray() << none
                                << QStringList{"-name", "-display", ":7"};
        QTest::newRow("-title under X")
            << QStringList{"-title", "-display", ":7"} << QByteArray("xcb") << none << same;
        QTest::newRow("-title elsewhere")
            << QStringList{"-title", "-display", ":7"} << QByteArray("offscreen") << ":7" << same;
        QTest::newRow("-title= elsewhere")
            << QStringList{"-title=-display", ":7"} << QByteArray("offscreen") << none << same;
        QTest::newRow("-platform's value")
            << QStringList{"-platform", "-display", ":7"} << QByteArray() << none << same;
        QTest::newRow("after -platform")
            << QStringList{"-platform", "xcb", "-display", ":7"} << QByteArray() << ":7" << same;
        QTest::newRow("-title after -platform=")
            << QStringList{"-platform=offscreen", "-title", "-display", ":7"} << QByteArray()
            << ":7" << QStringList{"-platform", "offscreen", "-title", "-display", ":7"};
        for (const char* later : {"-session", "-smkey", "-plugin", "-style", "-stylesheet"})
            QTest::newRow(later) << QStringList{later, "-display", ":7"} << QByteArray() << ":7"
                                 << same;
    }
    void displayOnTheCommandLine() {
        QFETCH(QStringList, argomenti);
        QFETCH(QByteArray, piattaforme);
        QFETCH(QString, display);
        QFETCH(QStringList, aQt);
        qunsetenv("XDG_SESSION_TYPE");
        if (piattaforme.isEmpty())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", piattaforme);
        qputenv("DISPLAY", ":3");
        std::vector<QByteArray> testi{"klb-estralia"};
        for (const QString& a : argomenti) testi.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& t : testi) argv.push_back(t.data());
        argv.push_back(nullptr);
        const QtCommandLine letta = readQtCommandLine(int(testi.size()), argv.data());
        QCOMPARE(letta.display.has_value(), !display.isNull());
        if (letta.display) QCOMPARE(QString::fromStdString(*letta.display), display);
        QStringList dati;
        for (const std::string& a : letta.arguments) dati << QString::fromStdString(a);
        QCOMPARE(dati, QStringList{"klb-estralia"} + (aQt.isEmpty() ? argomenti : aQt));
        QCOMPARE(QString::fromStdString(xDisplayToOpen(int(testi.size()), argv.data())),
                 display.isEmpty() ? QString(":3") : display);
        // What Qt is given reads the same.
        QtArguments perQt(int(testi.size()), argv.data());
        QCOMPARE(perQt.argc(), int(dati.size()));
        QCOMPARE(readQtCommandLine(perQt.argc(), perQt.argv()).display, letta.display);
        QCOMPARE(readQtCommandLine(perQt.argc(), perQt.argv()).arguments, letta.arguments);
    }

    // With "-display" naming another display than DISPLAY, each wanting
    // its own cookie, the start asks the one of "-display" and gives Qt
    // that display's cookie: DISPLAY may be silent, gone or unset; when
    // the one of "-display" is silent, the start ends naming it.
    void displayOfTheCommandLineIsAsked_data() {
        QTest::addColumn<QString>("ambiente");  // DISPLAY's: silent, gone, unset, answers
        QTest::addColumn<bool>("risponde");     // whether the one of "-display" answers
        QTest::newRow("DISPLAY silent") << "silent" << true;
        QTest::newRow("DISPLAY gone") << "gone" << true;
        QTest::newRow("DISPLAY unset") << "unset" << true;
        QTest::newRow("-display silent") << "answers" << false;
    }
    void displayOfTheCommandLineIsAsked() {
        QFETCH(QString, ambiente);
        QFETCH(bool, risponde);
        QTemporaryDir cartella;
        const std::string cookieA = "aaaaaaaaaaaaaaaa", cookieB = "bbbbbbbbbbbbbbbb";
        FintoDisplay a(true, ambiente == "answers" ? "cookie" : "", cookieA);
        FintoDisplay b(true, risponde ? "cookie" : "", cookieB);
        QVERIFY(a.pronto() && b.pronto());
        int gone = 0;  // a display that was there
        {
            const FintoDisplay g(true, {});
            QVERIFY(g.pronto());
            gone = g.numero();
        }
        const std::string file = cartella.filePath("Xauthority").toStdString();
        const std::string magic = "MIT-MAGIC-COOKIE-1";
        std::ofstream(file, std::ios::binary) << klb::writeXauthority(
            {{klb::kXauthFamilyLocal, nomeHost(), std::to_string(a.numero()), magic, cookieA},
             {klb::kXauthFamilyLocal, nomeHost(), std::to_string(b.numero()), magic, cookieB}});
        qputenv("XAUTHORITY", QByteArray::fromStdString(file));
        if (ambiente == "unset")
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", ambiente == "gone" ? ":" + QByteArray::number(gone)
                                                  : QByteArray::fromStdString(a.display(true)));
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
        QByteArray nome = "klb-estralia", opzione = "-display",
                   valore = QByteArray::fromStdString(b.display(true));
        char* argv[] = {nome.data(), opzione.data(), valore.data(), nullptr};
        QCOMPARE(skipSilentDisplay(3, argv, 1000), risponde);
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
        if (!risponde) {
            QCOMPARE(displayFailureLine(),
                     "klb-estralia: Il display non risponde (-display " + b.display(true) +
                         "): il programma non pu\xC3\xB2 aprire le sue finestre.\n");
            return;
        }
        QCOMPARE(b.cookieRicevuto().second, cookieB);
        // Qt's connection finds the cookie of "-display" and no other.
        const auto letto = klb::readFileBytes(qgetenv("XAUTHORITY").toStdString());
        QVERIFY(letto);
        const auto voci = klb::parseXauthority(*letto);
        QCOMPARE(voci.size(), std::size_t{1});
        QCOMPARE(voci[0].data, cookieB);
    }

    // A server that closes the connection before a byte of its answer (an
    // X server resetting as its last client went) is asked again within
    // the bound; one that always does so is silent at the bound.
    void displayClosingAtOnceIsAskedAgain() {
        qputenv("XAUTHORITY", "/nessuno/Xauthority");
        for (const bool locale : {false, true}) {
            {
                FintoDisplay d(locale, xWelcome(), {}, 3);
                QVERIFY(d.pronto());
                QCOMPARE(probeX11Display(d.display(locale), 2000).answer, DisplayAnswer::Answers);
            }
            FintoDisplay d(locale, xWelcome(), {}, 1 << 30);
            QVERIFY(d.pronto());
            const auto inizio = std::chrono::steady_clock::now();
            QCOMPARE(probeX11Display(d.display(locale), 300).answer, DisplayAnswer::Silent);
            QVERIFY(std::chrono::steady_clock::now() - inizio < kAncoraInAttesa);
        }
    }

    // A host name whose lookup never ends in time: the probe gives up at
    // its bound, and the lookup's thread outlives it.
    void lookupIsBounded() {
        const auto inizio = std::chrono::steady_clock::now();
        const HostLookup lenta = lookUpHost("127.0.0.1", "6000", 200, lookupLento);
        QVERIFY(std::chrono::steady_clock::now() - inizio < kAncoraInAttesa);
        QVERIFY(!lenta.finished);
        QVERIFY(lenta.found.empty());
        const HostLookup pronta = lookUpHost("127.0.0.1", "6000", 2000, &::getaddrinfo);
        QVERIFY(pronta.finished);
        QVERIFY(!pronta.found.empty());
        QCOMPARE(int(pronta.found.front().address.ss_family), AF_INET);
    }

    // Forms the probe does not try (a socket's path, DECnet, no number)
    // are left to Qt, at once.
    void probeLeavesOtherFormsToQt() {
        for (const char* d : {"/tmp/launch-x/org.xquartz:0", "host::0", "nessuno", ":x"})
            QCOMPARE(probeX11Display(d, 300).answer, DisplayAnswer::Answers);
    }

    // A display that does not answer or refuses: X is left out of the
    // platforms of QT_QPA_PLATFORM (the self-check's offscreen stays); when
    // X was the only one, or the command line chose it, the start ends. A
    // display that answers, or a list without X, is left as it is.
    void silentDisplayIsLeftOut_data() {
        QTest::addColumn<QByteArray>("piattaforme");  // QT_QPA_PLATFORM
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QByteArray>("risposta");
        QTest::addColumn<bool>("prosegue");
        QTest::addColumn<QByteArray>("dopo");
        const QStringList no;
        const QByteArray zitto;
        QTest::newRow("self-check")
            << QByteArray("xcb;offscreen") << no << zitto << true << QByteArray("offscreen");
        QTest::newRow("wayland first") << QByteArray("wayland;xcb;offscreen") << no << zitto << true
                                       << QByteArray("wayland;offscreen");
        QTest::newRow("X alone") << QByteArray("xcb") << no << zitto << false << QByteArray("xcb");
        QTest::newRow("Qt's default") << QByteArray() << no << zitto << false << QByteArray();
        QTest::newRow("the command line")
            << QByteArray("offscreen") << QStringList{"-platform", "xcb;offscreen"} << zitto
            << false << QByteArray("offscreen");
        QTest::newRow("a title's value")
            << QByteArray("xcb;offscreen") << QStringList{"-qwindowtitle", "-platform", "offscreen"}
            << zitto << true << QByteArray("offscreen");
        QTest::newRow("no X") << QByteArray("offscreen") << no << zitto << true
                              << QByteArray("offscreen");
        const std::string welcome = xWelcome(), rifiuto = xFailed("Go away");
        QTest::newRow("answers") << QByteArray("xcb;offscreen") << no
                                 << QByteArray(welcome.data(), qsizetype(welcome.size())) << true
                                 << QByteArray("xcb;offscreen");
        QTest::newRow("refuses") << QByteArray("xcb;offscreen") << no
                                 << QByteArray(rifiuto.data(), qsizetype(rifiuto.size())) << true
                                 << QByteArray("offscreen");
        QTest::newRow("refuses, X alone")
            << QByteArray("xcb") << no << QByteArray(rifiuto.data(), qsizetype(rifiuto.size()))
            << false << QByteArray("xcb");
    }
    void silentDisplayIsLeftOut() {
        QFETCH(QByteArray, piattaforme);
        QFETCH(QStringList, argomenti);
        QFETCH(QByteArray, risposta);
        QFETCH(bool, prosegue);
        QFETCH(QByteArray, dopo);
        qputenv("XAUTHORITY", "/nessuno/Xauthority");
        FintoDisplay a(false, risposta.toStdString());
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
        if (prosegue && dopo == piattaforme) return;  // X kept
        if (risposta.isEmpty()) {
            QCOMPARE(displayLeftOut().answer, DisplayAnswer::Silent);
            QCOMPARE(displayFailureLine(),
                     "klb-estralia: Il display non risponde (DISPLAY=" + a.display(false) +
                         "): il programma non pu\xC3\xB2 aprire le sue "
                         "finestre.\n");
        } else {
            QCOMPARE(displayLeftOut().answer, DisplayAnswer::Refuses);
            QCOMPARE(
                displayFailureLine(),
                "klb-estralia: Il display rifiuta la connessione (DISPLAY=" + a.display(false) +
                    ", \"Go away\"): il programma non pu\xC3\xB2 aprire le sue finestre.\n");
        }
    }
};

KLB_GUI_TEST_MAIN(DisplayProbeTest)
#include "display_probe.moc"
