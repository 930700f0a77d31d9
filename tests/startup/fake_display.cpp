// Helper of check_self_check.sh: an X display that does not answer as X
// does. Listens on 127.0.0.1:6000+n for the first free n from 50
// (DISPLAY=127.0.0.1:n), writes n to the file named by its first argument
// once it listens, and holds the connections it takes until it is killed
// (or after two minutes, should the test that started it be gone). What it
// sends on each connection is its second argument: "silent" takes them and
// sends nothing, "byte" one byte, "text" a line (an SSH server's greeting),
// "header" X's welcome header promising 800 bytes that never come,
// "zeros" X's welcome header with the largest length followed by as many
// zeros (a welcome no X server sends), "refuse" X's refusal with a reason.
// "dns" is a name server that never answers, on 127.0.0.1:53 of a network
// namespace of the test's own (it brings the namespace's loopback up); it
// writes 53 to the file.
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string reply(std::string_view mode) {
    if (mode == "byte") return {'\x01'};
    if (mode == "text") return "SSH-2.0-OpenSSH_9.2p1 Debian-2+deb12u3\r\n";
    if (mode == "header") return {1, 0, 11, 0, 0, 0, char(200), 0};
    if (mode == "zeros")
        return std::string{1, 0, 11, 0, 0, 0, char(0xFF), char(0xFF)} +
               std::string(std::size_t{0xFFFF} * 4, '\0');
    if (mode == "refuse") {
        std::string why = "Authorization required, but no authorization protocol specified\n";
        const auto n = why.size();
        why.append((4 - n % 4) % 4, '\0');
        return std::string{0, char(n), 11, 0, 0, 0, char(why.size() / 4), 0} + why;
    }
    return {};
}

void writeNumber(const char* file, int n) {
    const std::string tmp = std::string(file) + ".tmp";
    if (FILE* f = std::fopen(tmp.c_str(), "w")) {
        std::fprintf(f, "%d\n", n);
        std::fclose(f);
        std::rename(tmp.c_str(), file);
    }
}

int silentNameServer(const char* file) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq lo{};
    std::strcpy(lo.ifr_name, "lo");
    if (::ioctl(fd, SIOCGIFFLAGS, &lo) == 0) {
        lo.ifr_flags |= IFF_UP;
        ::ioctl(fd, SIOCSIFFLAGS, &lo);
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(53);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        std::perror("fake_display: 127.0.0.1:53");
        return 1;
    }
    writeNumber(file, 53);
    for (;;) ::pause();  // the questions stay in the socket, unanswered
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 3 ? argv[2] : "";
    if (mode != "silent" && mode != "dns" && reply(mode).empty()) {
        std::fprintf(stderr,
                     "usage: fake_display <file for the display number> "
                     "silent|byte|text|header|zeros|refuse|dns\n");
        return 2;
    }
    ::alarm(120);
    std::signal(SIGCHLD, SIG_IGN);  // the senders go without a wait
    if (mode == "dns") return silentNameServer(argv[1]);
    int fd = -1;
    int n = 50;
    for (; n < 100; ++n) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 16) == 0)
            break;
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        std::fprintf(stderr, "fake_display: no free port from 6050 to 6099\n");
        return 1;
    }
    writeNumber(argv[1], n);
    const std::string bytes = reply(mode);
    std::vector<int> held;
    for (;;) {
        const int c = ::accept(fd, nullptr, nullptr);
        if (c < 0) continue;
        held.push_back(c);
        // Sent by a process of its own: a long reply the other end is slow
        // to read holds no other connection.
        if (!bytes.empty() && ::fork() == 0) {
            ::alarm(120);  // a fork keeps no alarm of its parent's
            (void)!::send(c, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            ::_exit(0);
        }
    }
}
