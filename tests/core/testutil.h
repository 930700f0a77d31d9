#pragma once
// Shared test helpers: a fresh data root per test, removed afterwards.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "core/base/datapaths.h"

namespace klb::test {

// Runs `read` on a thread of its own and says whether it ended by itself.
// One that waits on the FIFO is then freed by a writer that opens it and
// goes at once, so that the test fails rather than hangs.
// With several FIFOs, each one the read waits on is freed in its turn.
template <class Read>
bool endsWithoutAWriter(const std::vector<std::filesystem::path>& fifos, Read read) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        for (const std::filesystem::path& fifo : fifos)
            if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
    return false;
}
template <class Read>
bool endsWithoutAWriter(const std::filesystem::path& fifo, Read read) {
    return endsWithoutAWriter(std::vector<std::filesystem::path>{fifo}, read);
}

class TempDir {
public:
    // A folder made here and now, never one that was there: two processes
    // drawing the same name would share it and remove each other's files.
    TempDir() {
        std::random_device rd;
        do
            path_ = std::filesystem::temp_directory_path() /
                    ("klb-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        while (!std::filesystem::create_directory(path_));
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A data root with the standard folders, in its own temporary directory.
class TempDataRoot : public TempDir {
public:
    TempDataRoot() : root_(path()) { root_.ensureLayout({}); }
    const DataRoot& root() const { return root_; }

private:
    DataRoot root_;
};

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Entries of `dir` whose names start with '.': what saves under way leave.
inline int hiddenEntries(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string()[0] == '.') ++n;
    return n;
}

// The forecast line of a saved system's definition with nothing in play,
// as the program writes it after the header.
inline std::string previsioneNulla() {
    std::string s;
    for (int n = 1; n <= 90; ++n) s += " 0 ";
    return s;
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace klb::test
