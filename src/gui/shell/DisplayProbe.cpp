#include "gui/shell/DisplayProbe.h"

#include <X11/Xauth.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace klb::gui {

namespace {

// Address families of X's authorisation file (X.h's, whose other names
// would clash with the program's).
constexpr std::uint16_t kFamilyInternet = 0;
constexpr std::uint16_t kFamilyInternet6 = 6;

using ProbeClock = std::chrono::steady_clock;

// What skipSilentDisplay found when it left X out.
DisplayReply gDisplayLeftOut;

int msLeft(ProbeClock::time_point end) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - ProbeClock::now()).count();
    return ms > 0 ? static_cast<int>(ms) : 0;
}

// Waits for `events` on `fd` until `end`: whether they came.
bool waitFor(int fd, short events, ProbeClock::time_point end) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, msLeft(end));
        if (r > 0) return true;
        if (r == 0 || errno != EINTR) return false;
    }
}

// Reads exactly `n` bytes into `out` before `end`: false at the end of the
// connection, an error, or the time up.
bool recvAll(int fd, unsigned char* out, std::size_t n, ProbeClock::time_point end) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::recv(fd, out + got, n - got, 0);
        if (r > 0) {
            got += static_cast<std::size_t>(r);
            continue;
        }
        if (r == 0) return false;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
        if (!waitFor(fd, POLLIN, end)) return false;
    }
    return true;
}

bool sendAll(int fd, const std::string& bytes, ProbeClock::time_point end) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t r = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (r >= 0) {
            sent += static_cast<std::size_t>(r);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
        if (!waitFor(fd, POLLOUT, end)) return false;
    }
    return true;
}

// A server's words as one printable line: nothing it sends reaches the
// terminal but plain characters, and not without end.
std::string printableReason(const unsigned char* text, std::size_t n) {
    constexpr std::size_t kMostChars = 200;
    std::string out;
    for (std::size_t i = 0; i < n && out.size() < kMostChars; ++i) {
        const unsigned char c = text[i];
        const bool plain = c >= 0x20 && c < 0x7F;
        if (plain && c != ' ')
            out += static_cast<char>(c);
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Whether the Xauthority file, as libXau names it for libxcb's lookup
// (XAUTHORITY, else ~/.Xauthority), is there and no plain file: a FIFO
// nobody writes holds its opening without end, a device such as /dev/zero
// its reading. Such a file is read by neither the probe nor Qt's connection.
bool cookieFileNotPlain() {
    const char* name = ::XauFileName();
    struct stat st {};
    return name && ::stat(name, &st) == 0 && !S_ISREG(st.st_mode);
}

// The credentials Qt's X library presents to this display: the user's
// cookie of the Xauthority file, looked up the way libxcb does it (a local
// or loopback connection under this machine's name, any other by its
// address). Only a magic cookie can be sent from here.
struct XCookie {
    std::string name, data;
    bool unusable = false;  // the best entry is of a kind the probe cannot present
};

XCookie cookieFor(const sockaddr* peer, int displayNumber) {
    if (cookieFileNotPlain()) return {};
    std::uint16_t family = FamilyLocal;
    std::string address;
    if (peer->sa_family == AF_INET6) {
        const auto* a6 = &reinterpret_cast<const sockaddr_in6*>(peer)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(a6)) {
            address.assign(reinterpret_cast<const char*>(a6->s6_addr) + 12, 4);
            if (address != std::string("\x7F\0\0\x01", 4)) family = kFamilyInternet;
        } else if (!IN6_IS_ADDR_LOOPBACK(a6)) {
            family = kFamilyInternet6;
            address.assign(reinterpret_cast<const char*>(a6->s6_addr), 16);
        }
    } else if (peer->sa_family == AF_INET) {
        const auto* a4 = &reinterpret_cast<const sockaddr_in*>(peer)->sin_addr;
        if (a4->s_addr != htonl(INADDR_LOOPBACK)) {
            family = kFamilyInternet;
            address.assign(reinterpret_cast<const char*>(&a4->s_addr), 4);
        }
    }
    if (family == FamilyLocal) {
        std::array<char, 256> host{};
        if (::gethostname(host.data(), host.size() - 1) != 0) return {};
        address = host.data();
    }
    const std::string number = std::to_string(displayNumber);
    static char xdm[] = "XDM-AUTHORIZATION-1";
    static char magic[] = "MIT-MAGIC-COOKIE-1";
    char* names[] = {xdm, magic};
    const int lengths[] = {static_cast<int>(sizeof xdm - 1), static_cast<int>(sizeof magic - 1)};
    Xauth* best = ::XauGetBestAuthByAddr(family, static_cast<unsigned short>(address.size()),
                                         address.data(), static_cast<unsigned short>(number.size()),
                                         number.data(), 2, names, lengths);
    if (!best) return {};
    XCookie c;
    c.name.assign(best->name, best->name_length);
    if (c.name == magic)
        c.data.assign(best->data, best->data_length);
    else
        c.name.clear(), c.unusable = true;
    ::XauDisposeAuth(best);
    return c;
}

void padTo4(std::string& s) { s.append((4 - s.size() % 4) % 4, '\0'); }

std::uint16_t littleEndian16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Whether `rest`, a success reply after its first 8 bytes, is laid out as
// X's format has it and Qt's X library (Xlib) takes it: the fixed part with
// a mask of resource ids, the vendor's name (256 bytes at most) padded to 4
// bytes, the pixmap formats, then one screen at least, each with its depths
// and their visuals, ending exactly where the announced length does.
// Anything else (zeros, a length that promises more or less than its
// counts) would fail Qt's connection with X's own words on the terminal.
bool wellFormedSetup(const std::vector<unsigned char>& rest) {
    constexpr std::size_t kFixed = 32, kFormat = 8, kScreen = 40, kDepth = 8, kVisual = 24;
    if (rest.size() < kFixed) return false;
    const bool noIds = rest[8] == 0 && rest[9] == 0 && rest[10] == 0 && rest[11] == 0;
    const std::size_t vendor = littleEndian16(&rest[16]);
    const std::size_t screens = rest[20];
    const std::size_t formats = rest[21];
    if (noIds || vendor > 256 || screens == 0) return false;
    std::size_t at = kFixed + (vendor + 3) / 4 * 4 + formats * kFormat;
    for (std::size_t s = 0; s < screens; ++s) {
        if (at + kScreen > rest.size()) return false;
        const std::size_t depths = rest[at + kScreen - 1];
        at += kScreen;
        for (std::size_t d = 0; d < depths; ++d) {
            if (at + kDepth > rest.size()) return false;
            at += kDepth + littleEndian16(&rest[at + 2]) * kVisual;
        }
    }
    return at == rest.size();
}

// The first request of the X protocol (little-endian, version 11.0, with
// the user's cookie when there is one) and the whole reply it announces.
DisplayReply askDisplay(const sockaddr* address, socklen_t length, int displayNumber,
                        ProbeClock::time_point end) {
    const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return {DisplayAnswer::Unreachable, {}};
    const DisplayReply reply = [&]() -> DisplayReply {
        for (;;) {
            if (::connect(fd, address, length) == 0) break;
            const int e = errno;
            if (e == EISCONN) break;
            if (e == EAGAIN) {
                // A local server whose queue of connections is full: silent,
                // unless it takes this one in time.
                if (msLeft(end) == 0) return {DisplayAnswer::Silent, {}};
                ::poll(nullptr, 0, std::min(50, msLeft(end)));
                continue;
            }
            if (e != EINPROGRESS && e != EINTR && e != EALREADY)
                return {DisplayAnswer::Unreachable, {}};
            if (!waitFor(fd, POLLOUT, end)) return {DisplayAnswer::Silent, {}};  // pending
            int error = 0;
            socklen_t l = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &l);
            if (error != 0) return {DisplayAnswer::Unreachable, {}};
            break;
        }
        const XCookie cookie = cookieFor(address, displayNumber);
        std::string request{'l', '\0', 11, 0, 0, 0};
        for (const std::size_t n : {cookie.name.size(), cookie.data.size()}) {
            request += static_cast<char>(n & 0xFF);
            request += static_cast<char>(n >> 8);
        }
        request.append(2, '\0');
        request += cookie.name;
        padTo4(request);
        request += cookie.data;
        padTo4(request);
        if (!sendAll(fd, request, end)) return {DisplayAnswer::Silent, {}};

        // The reply's first 8 bytes: its kind (0 failed, 1 success, 2 more
        // authentication), the protocol's major version where it has one,
        // and the length of the rest in units of 4 bytes.
        unsigned char head[8];
        if (!recvAll(fd, head, 1, end)) return {DisplayAnswer::Silent, {}};
        if (head[0] > 2) return {DisplayAnswer::Silent, {}};  // not X (a greeting, a banner)
        if (!recvAll(fd, head + 1, 7, end)) return {DisplayAnswer::Silent, {}};
        if (head[0] != 2 && littleEndian16(head + 2) != 11) return {DisplayAnswer::Silent, {}};
        // At most 256 KiB, as the length's 16 bits allow, read within the bound.
        std::vector<unsigned char> rest(std::size_t{littleEndian16(head + 6)} * 4);
        if (!recvAll(fd, rest.data(), rest.size(), end)) return {DisplayAnswer::Silent, {}};
        if (head[0] == 1)
            return {wellFormedSetup(rest) ? DisplayAnswer::Answers : DisplayAnswer::Silent, {}};
        // A refusal without the user's cookie, where the cookie is of a kind
        // only Qt's library can present, is no refusal of Qt's connection.
        if (cookie.unusable) return {DisplayAnswer::Answers, {}};
        const std::size_t words =
            head[0] == 0 ? std::min<std::size_t>(head[1], rest.size()) : rest.size();
        return {DisplayAnswer::Refuses, printableReason(rest.data(), words)};
    }();
    ::close(fd);
    return reply;
}

}  // namespace

HostLookup lookUpHost(const std::string& host, const std::string& service, int timeoutMs,
                      AddressLookup lookup) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        HostLookup result;
    };
    const auto shared = std::make_shared<Shared>();
    auto look = [shared, host, service, lookup] {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* found = nullptr;
        std::vector<SocketAddress> addresses;
        if (lookup(host.c_str(), service.c_str(), &hints, &found) == 0) {
            for (const addrinfo* a = found; a; a = a->ai_next) {
                if (!a->ai_addr || a->ai_addrlen > sizeof(sockaddr_storage)) continue;
                SocketAddress s;
                std::memcpy(&s.address, a->ai_addr, a->ai_addrlen);
                s.length = a->ai_addrlen;
                addresses.push_back(s);
            }
            ::freeaddrinfo(found);
        }
        const std::lock_guard lock(shared->mutex);
        shared->result.finished = true;
        shared->result.found = std::move(addresses);
        shared->done.notify_all();
    };
    try {
        std::thread(look).detach();
    } catch (const std::system_error&) {
        look();  // no thread to be had: the lookup as it always was
    }
    std::unique_lock lock(shared->mutex);
    shared->done.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                          [&] { return shared->result.finished; });
    return shared->result;
}

DisplayReply probeX11Display(const std::string& display, int timeoutMs) {
    const auto end = ProbeClock::now() + std::chrono::milliseconds(timeoutMs);
    std::string_view d = display;
    std::string_view protocol;
    if (const auto slash = d.find('/'); slash != std::string_view::npos && slash > 0) {
        protocol = d.substr(0, slash);
        d.remove_prefix(slash + 1);
    }
    const auto colon = d.rfind(':');
    // A socket named by its path, or a DECnet display: not tried here.
    if (d.empty() || d[0] == '/' || colon == std::string_view::npos ||
        (colon > 0 && d[colon - 1] == ':'))
        return {};
    const std::string host(d.substr(0, colon));
    const std::string_view rest = d.substr(colon + 1);
    int number = 0;
    const auto [numberEnd, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (ec != std::errc() || numberEnd == rest.data() || number < 0 || number > 59535) return {};
    if (host.empty() || host == "unix" || protocol == "unix") {
        // As libxcb tries them: the abstract socket, then the file.
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        for (const bool abstract : {true, false}) {
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            const std::size_t start = abstract ? 1 : 0;
            std::memcpy(a.sun_path + start, path.data(), path.size());
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                                       path.size() + (abstract ? 0 : 1));
            DisplayReply r = askDisplay(reinterpret_cast<const sockaddr*>(&a), length, number, end);
            if (r.answer != DisplayAnswer::Unreachable) return r;
        }
        return {DisplayAnswer::Unreachable, {}};
    }
    const HostLookup found =
        lookUpHost(host, std::to_string(6000 + number), msLeft(end), &::getaddrinfo);
    // Still looking when the time is up: Qt's own lookup would wait as long.
    if (!found.finished) return {DisplayAnswer::Silent, {}};
    DisplayReply reply{DisplayAnswer::Unreachable, {}};
    for (const SocketAddress& a : found.found) {
        reply = askDisplay(reinterpret_cast<const sockaddr*>(&a.address), a.length, number, end);
        if (reply.answer != DisplayAnswer::Unreachable) break;
    }
    return reply;
}

namespace {

std::string displayNames() {
    std::string names;
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const QByteArray v = qgetenv(var);
        if (!v.isEmpty())
            names += (names.empty() ? "" : ", ") + std::string(var) + "=" + v.toStdString();
    }
    return names;
}

}  // namespace

std::string displayFailureLine() {
    const std::string names = displayNames();
    const std::string tail = ": il programma non pu\xC3\xB2 aprire le sue finestre.\n";
    if (names.empty()) return "klb-estralia: Nessun display" + tail;
    if (gDisplayLeftOut.answer == DisplayAnswer::Refuses)
        return "klb-estralia: Il display rifiuta la connessione (" + names +
               (gDisplayLeftOut.reason.empty() ? "" : ", \"" + gDisplayLeftOut.reason + "\"") +
               ")" + tail;
    return "klb-estralia: Il display non risponde (" + names + ")" + tail;
}

const DisplayReply& displayLeftOut() { return gDisplayLeftOut; }

bool skipSilentDisplay(int argc, char** argv, int timeoutMs) {
    gDisplayLeftOut = {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return true;
    // The platforms Qt will try, in its order: the command line's, else
    // QT_QPA_PLATFORM's, else its default (Wayland first in its sessions).
    QByteArray choices;
    bool fromCommandLine = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if ((a == "-platform" || a == "--platform") && i + 1 < argc) {
            choices = argv[i + 1];
            fromCommandLine = true;
        } else if (a.starts_with("-platform=") || a.starts_with("--platform=")) {
            choices = QByteArray(a.substr(a.find('=') + 1).data());
            fromCommandLine = true;
        }
    }
    if (!fromCommandLine) choices = qgetenv("QT_QPA_PLATFORM");
    QList<QByteArray> platforms;
    for (const QByteArray& p : choices.split(';'))
        if (!p.trimmed().isEmpty()) platforms << p.trimmed();
    if (platforms.isEmpty()) {
        if (qgetenv("XDG_SESSION_TYPE") == "wayland" &&
            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            platforms << "wayland";
        platforms << "xcb";
    }
    // A platform may carry its options ("xcb:nomitshm").
    const auto x = [](const QByteArray& p) { return p == "xcb" || p.startsWith("xcb:"); };
    if (std::none_of(platforms.begin(), platforms.end(), x)) return true;
    // Qt's X library reads the cookie file as it connects, without a bound:
    // where the probe reads none, it is given none either (nothing to read,
    // at once), so both present the display the same request.
    if (cookieFileNotPlain()) qputenv("XAUTHORITY", "/dev/null");
    DisplayReply reply = probeX11Display(display.toStdString(), timeoutMs);
    if (reply.answer != DisplayAnswer::Silent && reply.answer != DisplayAnswer::Refuses)
        return true;
    gDisplayLeftOut = std::move(reply);
    platforms.removeIf(x);
    if (fromCommandLine || platforms.isEmpty()) {
        std::fputs(displayFailureLine().c_str(), stderr);
        std::fflush(stderr);
        return false;
    }
    qputenv("QT_QPA_PLATFORM", platforms.join(';'));
    return true;
}

}  // namespace klb::gui
