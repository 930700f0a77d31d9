#pragma once
// The X display Qt will open, asked before Qt connects to it. Qt's X platform
// waits without end for a display that takes the connection and never
// completes its answer (a stopped server, something else on its socket, a
// name server that does not answer), and lets X's own lines reach the
// terminal for one that refuses the connection: the program asks first, for
// a few seconds in all, and leaves X out when the answer is not X's welcome.
#include <sys/socket.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct addrinfo;

namespace klb::gui {

// How an X display answered the first request of a connection.
enum class DisplayAnswer {
    Answers,      // X's welcome, or a form of DISPLAY that is not ours to try
    Refuses,      // X's refusal (failed, or more authentication asked)
    Silent,       // no whole answer of X's in time: nothing, part of one, something else
    Unreachable,  // nothing listens there: Qt fails at once by itself
};

struct DisplayReply {
    DisplayAnswer answer = DisplayAnswer::Answers;
    std::string reason;  // a refusal's own words, printable (may be empty)
};

// Connects to the X display `display` (as DISPLAY names it: ":0", "unix:0",
// "host:0.0", "tcp/host:0"), sends the protocol's setup request with the
// user's cookie for it (as Qt's X library finds it, in what readCookieFile
// reads of the cookie file) and reads the whole reply it announces, taking
// at most `timeoutMs` in all: the file, the host name's lookup, the
// connection and the reply. A connection the server closes before a byte
// of its answer is tried again in that time. A welcome whose lengths and
// counts do not agree with X's format is no answer.
DisplayReply probeX11Display(const std::string& display, int timeoutMs);

// The most a cookie file is read of: a real one holds a few entries of
// some tens of bytes (one for each display the user reaches), and 1 MiB
// holds ten thousand of them while its reading takes a few milliseconds.
constexpr std::size_t kCookieFileMost = std::size_t{1} << 20;

// A read of a file as read(2) makes it.
using FileRead = ssize_t (*)(int fd, void* buffer, std::size_t n);
// An opening of a file as open(2) makes it (with no mode).
using FileOpen = int (*)(const char* path, int flags);

struct CookieFileRead {
    std::string bytes;    // the whole file, as read
    std::string problem;  // why it was not read, in Italian (empty: read, or none there)
};

// Reads the cookie file `path` by `read`, waiting at most `timeoutMs`: only
// a plain file (no FIFO, no device), opened (by `open`; null: open(2))
// without waiting, checked again once open, of kCookieFileMost bytes at
// most. A file that is not there is read as empty, with no problem.
CookieFileRead readCookieFile(const std::string& path, int timeoutMs, FileRead read,
                              FileOpen open = nullptr);

// A name lookup as getaddrinfo makes it (its list freed with freeaddrinfo).
using AddressLookup = int (*)(const char* host, const char* service, const addrinfo* hints,
                              addrinfo** found);

struct SocketAddress {
    sockaddr_storage address{};
    socklen_t length = 0;
};

struct HostLookup {
    bool finished = false;             // false: still looking when the time was up
    std::vector<SocketAddress> found;  // the stream sockets of `host` (none: no such host)
};

// Looks `host` up by `lookup` (`service`, a port number) on a thread of its
// own, waiting for it at most `timeoutMs`: a name server that never answers
// holds the lookup, not the caller, which the thread outlives.
HostLookup lookUpHost(const std::string& host, const std::string& service, int timeoutMs,
                      AddressLookup lookup);

// The command line as Qt reads it up to opening a display: first the
// application object's pass ("-platform NAME", and the values of
// "-platformpluginpath", "-platformtheme", "-qwindowgeometry",
// "-qwindowtitle", "-qwindowicon", and of "-geometry", "-title" and "-icon"
// where X is the platform chosen so far), then X's platform on what is left
// ("-display NAME", and the values of "-name" and "-visual"). Each option
// may start with "--". Qt takes the options read later ("-session",
// "-plugin", "-style", …) after these passes, so a "-display" spelled as
// their value is still X's option. Qt takes none of these in the form
// "-option=VALUE": `arguments` has that form split into "-option", "VALUE"
// where a pass would read the option, and is what Qt is to be given.
struct QtCommandLine {
    std::vector<std::string> arguments;   // argv[0] first
    std::optional<std::string> platform;  // the last "-platform NAME"
    std::optional<std::string> display;   // the last "-display NAME" X's platform takes
};
QtCommandLine readQtCommandLine(int argc, char** argv);

// Qt's application object's argc and argv, readQtCommandLine's arguments,
// kept as long as the object lives.
class QtArguments {
public:
    QtArguments(int argc, char** argv);
    QtArguments(const QtArguments&) = delete;
    QtArguments& operator=(const QtArguments&) = delete;
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

// The display the command line tells Qt's X platform to open
// (readQtCommandLine's); none when not given.
std::optional<std::string> displayOnCommandLine(int argc, char** argv);

// The X display Qt will open: the command line's, else (none, or an empty
// one) DISPLAY's.
std::string xDisplayToOpen(int argc, char** argv);

// Called before the application object is made. Where X is among the
// platforms Qt will try, the display Qt will open (xDisplayToOpen) is asked
// first, for at most `timeoutMs`. When it does not answer or refuses, X is
// left out of the platforms chosen by QT_QPA_PLATFORM or by default (a
// self-check goes on offscreen); when no other platform is left, or the
// command line chose them, it prints one line on standard error
// (displayFailureLine) and returns false: the program ends with 1. The
// cookie file is read once, here: until displayConnectionMade, Qt's
// connection is given that display's entries of what was read (XAUTHORITY
// names a copy in memory), or none when the file could not be read
// (XAUTHORITY /dev/null). A display that answers keeps the probe's
// connection until then too: a server whose last client goes resets itself.
bool skipSilentDisplay(int argc, char** argv, int timeoutMs);

// Called once the application object is made, Qt's connection with it:
// closes the probe's connection and gives XAUTHORITY back as the user set
// it (or unset), whatever the start had put there.
void displayConnectionMade();

// Where the start did not use the user's cookie file, the sentence saying
// so and why ("Il file dei cookie di X … non è stato usato: …."); else empty.
std::string cookieFileProblem();

// What the probe of skipSilentDisplay found when it left X out (Silent or
// Refuses, with the reason), else Answers.
const DisplayReply& displayLeftOut();

// The one line of a start that cannot open its windows for want of a
// display: none at all, one that does not answer, or one that refuses the
// connection (with its reason), naming the X display as given (the
// command line's "-display", else DISPLAY) and WAYLAND_DISPLAY.
std::string displayFailureLine();

}  // namespace klb::gui
