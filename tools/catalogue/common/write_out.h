#pragma once
// Where a search keeps the table it found.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace klb::catalogue::tools {

// text into path (its folder made when missing), written whole or not at
// all: into path.tmp beside it, then renamed over it. path.tmp is made anew
// (O_EXCL): a link or a file standing there is never followed nor written
// over, and refuses the write, as does a path that is itself a link (the
// rename would put the table where the link stood, the file it named left
// as it was). false, said on stderr, when it cannot be written, so that a
// search never reports a table it did not keep.
inline bool writeFile(const std::string& path, const std::string& text) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code dirError;
    if (!folder.empty()) std::filesystem::create_directories(folder, dirError);
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::fprintf(stderr, "cannot write %s: a link\n", path.c_str());
        return false;
    }
    const std::string tmp = path + ".tmp";
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            std::fprintf(stderr,
                         "cannot write %s: %s is there already (left by a run that stopped?)\n",
                         path.c_str(), tmp.c_str());
        else
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    unlink(tmp.c_str());
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

// What print writes to a stream (print(FILE*)), into path as writeFile
// writes it: a search printing its state to stdout and to its best file
// keeps one printer.
template <class Print>
bool writePrinted(const std::string& path, Print print) {
    char* buf = nullptr;
    std::size_t len = 0;
    std::FILE* mem = open_memstream(&buf, &len);
    if (mem == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    print(mem);
    std::fclose(mem);
    const std::string text(buf, len);
    std::free(buf);
    return writeFile(path, text);
}

// A model for a SAT solver (DIMACS: a header, each clause its literals and 0),
// written as writeFile writes it; a model not written stops the tool, as the
// solver would read nothing or an earlier model.
template <class Clauses>
void writeDimacs(const std::string& path, int vars, const Clauses& clauses) {
    std::string text =
        "p cnf " + std::to_string(vars) + " " + std::to_string(clauses.size()) + "\n";
    for (const auto& c : clauses) {
        for (int l : c) text += std::to_string(l) + " ";
        text += "0\n";
    }
    if (!writeFile(path, text)) std::exit(1);
}

// A table a search found, into outDir/name.
inline bool writeOut(const std::string& outDir, const std::string& name, const std::string& text) {
    return writeFile(outDir + "/" + name, text);
}

}  // namespace klb::catalogue::tools
