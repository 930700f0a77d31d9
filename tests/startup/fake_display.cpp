// Helper of check_self_check.sh: an X display that takes every connection
// and never answers. Listens on 127.0.0.1:6000+n for the first free n from
// 50 (DISPLAY=127.0.0.1:n), writes n to the file named by its argument once
// it listens, and holds the connections it accepts until it is killed (or
// after two minutes, should the test that started it be gone).
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: silent_display <file for the display number>\n");
        return 2;
    }
    ::alarm(120);
    int fd = -1;
    int n = 50;
    for (; n < 100; ++n) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 16) == 0)
            break;
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        std::fprintf(stderr, "silent_display: no free port from 6050 to 6099\n");
        return 1;
    }
    const std::string tmp = std::string(argv[1]) + ".tmp";
    if (FILE* f = std::fopen(tmp.c_str(), "w")) {
        std::fprintf(f, "%d\n", n);
        std::fclose(f);
        std::rename(tmp.c_str(), argv[1]);
    }
    std::vector<int> held;
    for (;;) {
        const int c = ::accept(fd, nullptr, nullptr);
        if (c >= 0) held.push_back(c);
    }
}
