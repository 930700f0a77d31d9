#include "gui/shell/DisplayProbe.h"

#include <X11/Xauth.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mman.h>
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
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "core/base/file_messages.h"
#include "core/base/xauthority.h"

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

// Runs `work` (giving a T) on a thread of its own and waits for its result
// until `end` at most: none when the time was up. The thread outlives the
// wait; where no thread can be had, `work` runs here.
template <class T, class Work>
std::optional<T> resultBy(ProbeClock::time_point end, Work work) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<T> result;
    };
    const auto shared = std::make_shared<Shared>();
    auto run = [shared, work = std::move(work)] {
        T r = work();
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(r);
        shared->done.notify_all();
    };
    try {
        std::thread(run).detach();
    } catch (const std::system_error&) {
        run();
    }
    std::unique_lock lock(shared->mutex);
    shared->done.wait_until(lock, end, [&] { return shared->result.has_value(); });
    return shared->result;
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

// How a read of a connection ended.
enum class Received {
    All,     // every byte asked for
    Closed,  // the other end closed the connection (or reset it)
    Failed,  // another error, or the time up
};

// Reads exactly `n` bytes into `out` before `end`.
Received recvAll(int fd, unsigned char* out, std::size_t n, ProbeClock::time_point end) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::recv(fd, out + got, n - got, 0);
        if (r > 0) {
            got += static_cast<std::size_t>(r);
            continue;
        }
        if (r == 0 || errno == ECONNRESET) return Received::Closed;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return Received::Failed;
        if (!waitFor(fd, POLLIN, end)) return Received::Failed;
    }
    return Received::All;
}

Received sendAll(int fd, const std::string& bytes, ProbeClock::time_point end) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t r = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (r >= 0) {
            sent += static_cast<std::size_t>(r);
            continue;
        }
        if (errno == EPIPE || errno == ECONNRESET) return Received::Closed;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return Received::Failed;
        if (!waitFor(fd, POLLOUT, end)) return Received::Failed;
    }
    return Received::All;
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

constexpr const char* kCookieFileSlow = "la sua lettura non finisce in tempo";

std::string tooBigForCookies() {
    return "\xC3\xA8 pi\xC3\xB9 grande di " + std::to_string(kCookieFileMost >> 20) + " MiB";
}

// The name of the Xauthority file as libxcb's lookup finds it (XAUTHORITY,
// else ~/.Xauthority); empty when there is none to find.
std::string cookieFileName() {
    const char* name = ::XauFileName();
    return name ? name : "";
}

// Why the file `st` describes is not read as a cookie file: none of its
// kinds but a plain file is safe to read (a FIFO nobody writes holds its
// opening or its reading without end, a device such as /dev/zero its
// reading), and none larger than any cookie file is.
std::string notACookieFile(const struct stat& st) {
    if (S_ISREG(st.st_mode))
        return st.st_size > static_cast<off_t>(kCookieFileMost) ? tooBigForCookies() : "";
    return klb::notAPlainFile(st.st_mode);
}

// The credentials Qt's X library presents to this display: the user's
// cookie, looked up in what the start read of the Xauthority file the way
// libxcb does it (a local or loopback connection under this machine's
// name, any other by its address). Only a magic cookie can be sent from
// here.
struct XCookie {
    std::string name, data;
    bool unusable = false;  // the best entry is of a kind the probe cannot present
};

XCookie cookieFor(const std::vector<klb::XauthEntry>& cookies, const sockaddr* peer,
                  int displayNumber) {
    std::uint16_t family = klb::kXauthFamilyLocal;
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
    if (family == klb::kXauthFamilyLocal) {
        std::array<char, 256> host{};
        if (::gethostname(host.data(), host.size() - 1) != 0) return {};
        address = host.data();
    }
    constexpr std::string_view xdm = "XDM-AUTHORIZATION-1", magic = "MIT-MAGIC-COOKIE-1";
    const klb::XauthEntry* best =
        klb::bestXauthEntry(cookies, family, address, std::to_string(displayNumber), {xdm, magic});
    if (!best) return {};
    XCookie c;
    if (best->name == magic)
        c.name = best->name, c.data = best->data;
    else
        c.unusable = true;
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

// What one connection to a display gave.
struct Asked {
    DisplayReply reply;
    bool closedAtOnce = false;  // closed by the server before a byte of its answer
};

// The first request of the X protocol (little-endian, version 11.0, with
// the user's cookie when there is one) and the whole reply it announces.
// Where the display welcomes it and `keep` is given, the connection is left
// open there.
Asked askDisplay(const sockaddr* address, socklen_t length, int displayNumber,
                 const std::vector<klb::XauthEntry>& cookies, ProbeClock::time_point end,
                 int* keep) {
    const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return {{DisplayAnswer::Unreachable, {}}};
    bool welcomed = false;
    const Asked asked = [&]() -> Asked {
        const Asked silent{{DisplayAnswer::Silent, {}}};
        const Asked closed{{DisplayAnswer::Silent, {}}, true};
        for (;;) {
            if (::connect(fd, address, length) == 0) break;
            const int e = errno;
            if (e == EISCONN) break;
            if (e == EAGAIN) {
                // A local server whose queue of connections is full: silent,
                // unless it takes this one in time.
                if (msLeft(end) == 0) return silent;
                ::poll(nullptr, 0, std::min(50, msLeft(end)));
                continue;
            }
            if (e != EINPROGRESS && e != EINTR && e != EALREADY)
                return {{DisplayAnswer::Unreachable, {}}};
            if (!waitFor(fd, POLLOUT, end)) return silent;  // pending
            int error = 0;
            socklen_t l = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &l);
            if (error != 0) return {{DisplayAnswer::Unreachable, {}}};
            break;
        }
        const XCookie cookie = cookieFor(cookies, address, displayNumber);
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
        if (const Received r = sendAll(fd, request, end); r != Received::All)
            return r == Received::Closed ? closed : silent;

        // The reply's first 8 bytes: its kind (0 failed, 1 success, 2 more
        // authentication), the protocol's major version where it has one,
        // and the length of the rest in units of 4 bytes.
        unsigned char head[8];
        if (const Received r = recvAll(fd, head, 1, end); r != Received::All)
            return r == Received::Closed ? closed : silent;
        if (head[0] > 2) return silent;  // not X (a greeting, a banner)
        if (recvAll(fd, head + 1, 7, end) != Received::All) return silent;
        if (head[0] != 2 && littleEndian16(head + 2) != 11) return silent;
        // At most 256 KiB, as the length's 16 bits allow, read within the bound.
        std::vector<unsigned char> rest(std::size_t{littleEndian16(head + 6)} * 4);
        if (recvAll(fd, rest.data(), rest.size(), end) != Received::All) return silent;
        if (head[0] == 1) {
            welcomed = wellFormedSetup(rest);
            return {{welcomed ? DisplayAnswer::Answers : DisplayAnswer::Silent, {}}};
        }
        // A refusal without the user's cookie, where the cookie is of a kind
        // only Qt's library can present, is no refusal of Qt's connection.
        if (cookie.unusable) return {{DisplayAnswer::Answers, {}}};
        const std::size_t words =
            head[0] == 0 ? std::min<std::size_t>(head[1], rest.size()) : rest.size();
        return {{DisplayAnswer::Refuses, printableReason(rest.data(), words)}};
    }();
    if (welcomed && keep)
        *keep = fd;
    else
        ::close(fd);
    return asked;
}

// askDisplay, again while the server closes the connection before a byte
// of its answer and the time lasts: a virtual X server resetting as its
// last client went does so with the connections it takes meanwhile.
DisplayReply askUntilAnswered(const sockaddr* address, socklen_t length, int displayNumber,
                              const std::vector<klb::XauthEntry>& cookies,
                              ProbeClock::time_point end, int* keep) {
    for (;;) {
        Asked a = askDisplay(address, length, displayNumber, cookies, end, keep);
        if (!a.closedAtOnce || msLeft(end) == 0) return std::move(a.reply);
        ::poll(nullptr, 0, std::min(50, msLeft(end)));
    }
}

// The display's number as libxcb writes it for its lookup of the cookie
// ("0" of ":0.1", "host:00", "unix/:0"); empty when DISPLAY has none.
std::string displayNumberText(std::string_view display) {
    const auto colon = display.rfind(':');
    if (colon == std::string_view::npos) return {};
    const std::string_view rest = display.substr(colon + 1);
    int number = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (ec != std::errc() || end == rest.data() || number < 0) return {};
    return std::to_string(number);
}

// The probe of probeX11Display, with the entries read of the cookie file.
DisplayReply probeWith(const std::string& display, ProbeClock::time_point end,
                       const std::vector<klb::XauthEntry>& cookies, int* keep) {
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
            DisplayReply r = askUntilAnswered(reinterpret_cast<const sockaddr*>(&a), length, number,
                                              cookies, end, keep);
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
        reply = askUntilAnswered(reinterpret_cast<const sockaddr*>(&a.address), a.length, number,
                                 cookies, end, keep);
        if (reply.answer != DisplayAnswer::Unreachable) break;
    }
    return reply;
}

}  // namespace

HostLookup lookUpHost(const std::string& host, const std::string& service, int timeoutMs,
                      AddressLookup lookup) {
    const auto end = ProbeClock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    std::optional<HostLookup> r = resultBy<HostLookup>(end, [host, service, lookup] {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* found = nullptr;
        HostLookup result{true, {}};
        if (lookup(host.c_str(), service.c_str(), &hints, &found) == 0) {
            for (const addrinfo* a = found; a; a = a->ai_next) {
                if (!a->ai_addr || a->ai_addrlen > sizeof(sockaddr_storage)) continue;
                SocketAddress s;
                std::memcpy(&s.address, a->ai_addr, a->ai_addrlen);
                s.length = a->ai_addrlen;
                result.found.push_back(s);
            }
            ::freeaddrinfo(found);
        }
        return result;
    });
    return r ? std::move(*r) : HostLookup{};
}

CookieFileRead readCookieFile(const std::string& path, int timeoutMs, FileRead read,
                              FileOpen open) {
    if (path.empty()) return {};
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? CookieFileRead{} : CookieFileRead{{}, klb::errorReason(errno)};
    // Checked before it is opened, as no opening of a FIFO or a device is
    // wanted, and again once opened: what is read is what was checked.
    if (std::string why = notACookieFile(st); !why.empty()) return {{}, std::move(why)};
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = open ? open(path.c_str(), flags) : ::open(path.c_str(), flags);
    if (fd < 0) return {{}, klb::errorReason(errno)};
    if (::fstat(fd, &st) != 0 || !notACookieFile(st).empty()) {
        std::string why = notACookieFile(st);
        ::close(fd);
        return {{}, why.empty() ? klb::errorReason(EIO) : std::move(why)};
    }
    // Read on a thread of its own, waited for at most `timeoutMs`: a plain
    // file can be slow to give its bytes (a network's, a user space file
    // system's), and no wait on one can be cut short. The thread outlives a
    // reading that takes longer, and gives up at the same time.
    const auto end = ProbeClock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    std::optional<CookieFileRead> r = resultBy<CookieFileRead>(end, [fd, read, end] {
        CookieFileRead result;
        std::array<char, 16384> buffer;
        for (;;) {
            const ssize_t n = read(fd, buffer.data(), buffer.size());
            if (n == 0) break;
            if (n > 0) {
                result.bytes.append(buffer.data(), static_cast<std::size_t>(n));
                if (result.bytes.size() > kCookieFileMost) {
                    result = {{}, tooBigForCookies()};
                    break;
                }
            } else if (errno == EAGAIN) {
                ::poll(nullptr, 0, 10);
            } else if (errno != EINTR) {
                result = {{}, klb::errorReason(errno)};
                break;
            }
            if (ProbeClock::now() >= end) {  // the waiter has given up
                result = {{}, kCookieFileSlow};
                break;
            }
        }
        ::close(fd);
        return result;
    });
    return r ? std::move(*r) : CookieFileRead{{}, kCookieFileSlow};
}

DisplayReply probeX11Display(const std::string& display, int timeoutMs) {
    const auto end = ProbeClock::now() + std::chrono::milliseconds(timeoutMs);
    const CookieFileRead file = readCookieFile(cookieFileName(), timeoutMs / 2, &::read);
    return probeWith(display, end, klb::parseXauthority(file.bytes), nullptr);
}

namespace {

// What the start holds from its probe until Qt's connection is made.
struct StartHeld {
    int probeConnection = -1;        // the probe's own, welcomed: the server's client meanwhile
    int cookieCopy = -1;             // the file in memory XAUTHORITY names for Qt's connection
    bool xauthorityChanged = false;  // XAUTHORITY names the copy, or /dev/null
    bool hadXauthority = false;
    QByteArray userXauthority;                   // XAUTHORITY as the user set it
    std::string cookieFile;                      // the user's cookie file, as named at the start
    std::string cookieProblem;                   // why it was not used
    std::optional<std::string> displayArgument;  // the command line's "-display"
};
StartHeld gHeld;

// The displays the start was given, as the user named them.
std::string displayNames() {
    std::string names;
    const auto add = [&](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
    if (gHeld.displayArgument && !gHeld.displayArgument->empty())
        add("-display " + *gHeld.displayArgument);
    else if (const QByteArray v = qgetenv("DISPLAY"); !v.isEmpty())
        add("DISPLAY=" + v.toStdString());
    if (const QByteArray v = qgetenv("WAYLAND_DISPLAY"); !v.isEmpty())
        add("WAYLAND_DISPLAY=" + v.toStdString());
    return names;
}

// Hands Qt's connection what was read of the cookie file: XAUTHORITY names
// a file in memory holding the entries for this display, which no one can
// turn into another file before Qt reads it (nor find, nor leave behind).
// False where the system gives no such file.
bool handCookiesToQt(const std::vector<klb::XauthEntry>& entries) {
    const int fd = ::memfd_create("klb-estralia-xauthority", MFD_CLOEXEC);
    if (fd < 0) return false;
    const std::string bytes = klb::writeXauthority(entries);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    // Reopened by its name, as libxcb will.
    const int check = written == bytes.size() ? ::open(name.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (check < 0) {
        ::close(fd);
        return false;
    }
    ::close(check);
    gHeld.cookieCopy = fd;
    gHeld.xauthorityChanged = true;
    qputenv("XAUTHORITY", QByteArray::fromStdString(name));
    return true;
}

}  // namespace

QtCommandLine readQtCommandLine(int argc, char** argv) {
    QtCommandLine line;
    std::vector<std::string>& out = line.arguments;
    if (argc > 0 && argv[0]) out.emplace_back(argv[0]);
    // An option of `names` (each with one dash) that `a` names, in either
    // form: its name, as `a` spells it (empty when `a` names none of them),
    // and its value in the "=" form.
    struct Option {
        std::string_view spelt;
        std::optional<std::string_view> value;
    };
    const auto option = [](std::string_view a, std::initializer_list<std::string_view> names) {
        const std::size_t dashes = a.starts_with("--") ? 1 : 0;
        const std::string_view name = a.substr(dashes, a.find('=') - dashes);
        if (std::find(names.begin(), names.end(), name) == names.end()) return Option{};
        const std::size_t length = dashes + name.size();
        if (length == a.size()) return Option{a, std::nullopt};
        return Option{a.substr(0, length), a.substr(length + 1)};
    };
    // The application object's pass: the values of its options are taken
    // there, never seen by the platform.
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) platform = qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland" : "xcb";
    struct Left {
        std::string_view text;
        std::size_t at;  // in `out`
    };
    std::vector<Left> left;
    // Adds the option `o` and its value, the "=" form split, to `out`:
    // the value, none when no argument follows.
    const auto take = [&](const Option& o, int& i) -> std::optional<std::string> {
        out.emplace_back(o.spelt);
        if (!o.value && (++i >= argc || !argv[i])) return std::nullopt;
        out.emplace_back(o.value ? *o.value : std::string_view(argv[i]));
        return out.back();
    };
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) continue;
        const std::string_view a = argv[i];
        const Option p = option(a, {"-platform"});
        Option o = option(a, {"-platformpluginpath", "-platformtheme", "-qwindowgeometry",
                              "-qwindowtitle", "-qwindowicon"});
        // Its own too where X is the platform chosen so far.
        if (o.spelt.empty() && platform.startsWith("xcb"))
            o = option(a, {"-geometry", "-title", "-icon"});
        if (!p.spelt.empty()) {
            if (std::optional<std::string> v = take(p, i)) {
                platform = QByteArray::fromStdString(*v);
                line.platform = std::move(v);
            }
        } else if (!o.spelt.empty()) {
            take(o, i);
        } else {
            left.push_back({a, out.size()});
            out.emplace_back(a);
        }
    }
    // Then X's platform on what is left: the last "-display NAME".
    std::vector<std::pair<std::size_t, Option>> splits;  // where in `out`, what
    for (std::size_t i = 0; i < left.size(); ++i) {
        const Option o = option(left[i].text, {"-display", "-name", "-visual"});
        if (o.spelt.empty()) continue;
        const bool display = o.spelt.ends_with("-display");
        if (o.value) {
            splits.emplace_back(left[i].at, o);
            if (display) line.display = std::string(*o.value);
        } else if (i + 1 < left.size()) {
            if (display)
                line.display = std::string(left[++i].text);
            else
                ++i;
        }
    }
    // Split last to first, so that the places still hold.
    for (auto s = splits.rbegin(); s != splits.rend(); ++s) {
        const auto at = out.begin() + std::ptrdiff_t(s->first);
        *at = std::string(s->second.spelt);
        out.insert(at + 1, std::string(*s->second.value));
    }
    return line;
}

QtArguments::QtArguments(int argc, char** argv) : texts_(readQtCommandLine(argc, argv).arguments) {
    for (std::string& t : texts_) pointers_.push_back(t.data());
    argc_ = int(pointers_.size());
    pointers_.push_back(nullptr);
}

std::optional<std::string> displayOnCommandLine(int argc, char** argv) {
    return readQtCommandLine(argc, argv).display;
}

std::string xDisplayToOpen(int argc, char** argv) {
    // An empty name is DISPLAY's for Qt too.
    if (std::optional<std::string> d = displayOnCommandLine(argc, argv); d && !d->empty())
        return std::move(*d);
    return qgetenv("DISPLAY").toStdString();
}

std::string cookieFileProblem() {
    if (gHeld.cookieProblem.empty()) return {};
    return "Il file dei cookie di X " + gHeld.cookieFile +
           " non \xC3\xA8 stato usato: " + gHeld.cookieProblem + ".";
}

std::string displayFailureLine() {
    const std::string names = displayNames();
    const std::string tail = ": il programma non pu\xC3\xB2 aprire le sue finestre.";
    if (names.empty()) return "klb-estralia: Nessun display" + tail + "\n";
    if (gDisplayLeftOut.answer == DisplayAnswer::Refuses) {
        const std::string cookie = cookieFileProblem();
        return "klb-estralia: Il display rifiuta la connessione (" + names +
               (gDisplayLeftOut.reason.empty() ? "" : ", \"" + gDisplayLeftOut.reason + "\"") +
               ")" + tail + (cookie.empty() ? "" : " " + cookie) + "\n";
    }
    return "klb-estralia: Il display non risponde (" + names + ")" + tail + "\n";
}

const DisplayReply& displayLeftOut() { return gDisplayLeftOut; }

void displayConnectionMade() {
    if (gHeld.probeConnection >= 0) ::close(gHeld.probeConnection);
    gHeld.probeConnection = -1;
    if (gHeld.cookieCopy >= 0) ::close(gHeld.cookieCopy);
    gHeld.cookieCopy = -1;
    if (!gHeld.xauthorityChanged) return;
    gHeld.xauthorityChanged = false;
    // Qt has connected: what the program starts later (a browser, a
    // program a help page opens) finds the user's own cookies, whether or
    // not the start could use them.
    if (gHeld.hadXauthority)
        qputenv("XAUTHORITY", gHeld.userXauthority);
    else
        qunsetenv("XAUTHORITY");
}

bool skipSilentDisplay(int argc, char** argv, int timeoutMs) {
    displayConnectionMade();  // a start before this one (the tests') holds nothing more
    gHeld.cookieProblem.clear();
    gDisplayLeftOut = {};
    gHeld.displayArgument = displayOnCommandLine(argc, argv);
    const std::string display = xDisplayToOpen(argc, argv);
    if (display.empty()) return true;
    // The platforms Qt will try, in its order: the command line's, else
    // QT_QPA_PLATFORM's, else its default (Wayland first in its sessions).
    const std::optional<std::string> chosen = readQtCommandLine(argc, argv).platform;
    const bool fromCommandLine = chosen.has_value();
    const QByteArray choices =
        fromCommandLine ? QByteArray::fromStdString(*chosen) : qgetenv("QT_QPA_PLATFORM");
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

    // The cookie file is read once, in part of the bound, and the probe and
    // Qt's connection both use what was read: Qt's X library would read it
    // again by its name, without a bound, whatever it has become since.
    const auto end = ProbeClock::now() + std::chrono::milliseconds(timeoutMs);
    gHeld.cookieFile = cookieFileName();
    const CookieFileRead file = readCookieFile(gHeld.cookieFile, timeoutMs / 2, &::read);
    const std::vector<klb::XauthEntry> cookies =
        klb::entriesForDisplay(klb::parseXauthority(file.bytes), displayNumberText(display));
    gHeld.hadXauthority = qEnvironmentVariableIsSet("XAUTHORITY");
    gHeld.userXauthority = qgetenv("XAUTHORITY");
    gHeld.cookieProblem = file.problem;
    // A file that could not be read is none: nothing to read, at once.
    // Where the system gives no file in memory, Qt reads the user's file
    // by its name, as it always did.
    if (!file.problem.empty()) {
        qputenv("XAUTHORITY", "/dev/null");
        gHeld.xauthorityChanged = true;
    } else {
        handCookiesToQt(cookies);
    }
    DisplayReply reply = probeWith(display, end, cookies, &gHeld.probeConnection);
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
