#pragma once
// The X display of DISPLAY, asked before Qt connects to it. Qt's X platform
// waits without end for a display that takes the connection and never
// completes its answer (a stopped server, something else on its socket, a
// name server that does not answer), and lets X's own lines reach the
// terminal for one that refuses the connection: the program asks first, for
// a few seconds in all, and leaves X out when the answer is not X's welcome.
#include <sys/socket.h>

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
// user's cookie for it (as Qt's X library finds it, read only from a plain
// file) and reads the whole reply it announces, taking at most `timeoutMs`
// in all: the host name's lookup, the connection and the reply. A welcome
// whose lengths and counts do not agree with X's format is no answer.
DisplayReply probeX11Display(const std::string& display, int timeoutMs);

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

// Called before the application object is made. Where X is among the
// platforms Qt will try, the display of DISPLAY is asked first, for at most
// `timeoutMs`. When it does not answer or refuses, X is left out of the
// platforms chosen by QT_QPA_PLATFORM or by default (a self-check goes on
// offscreen); when no other platform is left, or the command line chose
// them, it prints one line on standard error (displayFailureLine) and
// returns false: the program ends with 1. Where the cookie file is no plain
// file (a FIFO, a device), XAUTHORITY becomes /dev/null: Qt's connection
// then presents no cookie, as the probe did, instead of waiting on it.
bool skipSilentDisplay(int argc, char** argv, int timeoutMs);

// What the probe of skipSilentDisplay found when it left X out (Silent or
// Refuses, with the reason), else Answers.
const DisplayReply& displayLeftOut();

// The one line of a start that cannot open its windows for want of a
// display: none at all, one that does not answer, or one that refuses the
// connection (with its reason), naming DISPLAY and WAYLAND_DISPLAY as set.
std::string displayFailureLine();

}  // namespace klb::gui
