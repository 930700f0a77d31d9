#pragma once
// The "key=value" arguments of the searches: each argument as a command line
// takes it again (the value quoted where it holds blanks), so that a search
// can print the line that made its output.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

namespace klb::args {

inline std::string rerunnable(const std::string& a) {
    const auto eq = a.find('=');
    if (eq == std::string::npos || a.find(' ') == std::string::npos) return a;
    return a.substr(0, eq + 1) + '"' + a.substr(eq + 1) + '"';
}

// "key=value" split at its first '='; false for an argument without one.
inline bool split(const std::string& a, std::string& key, std::string& val) {
    const auto eq = a.find('=');
    if (eq == std::string::npos) return false;
    key = a.substr(0, eq);
    val = a.substr(eq + 1);
    return true;
}

// A file a search was given (word: the argument that names it) that it
// cannot use: said on stderr naming the word and the file, and the search
// stops at once with exit 2, before any search runs.
[[noreturn]] inline void refuseInput(const std::string& word, const std::string& path,
                                     const char* why) {
    const bool joined = !word.empty() && word.back() == '=';
    std::fprintf(stderr, "cannot read %s%s%s: %s\n", word.c_str(), joined ? "" : " ", path.c_str(),
                 why);
    std::exit(2);
}

// A file a search reads (word: the argument that names it: "--fixed",
// "job=", "W_START=", a place "argument 1"), open to read. A file that is not
// there, a folder or anything but a plain file (a FIFO would hold the search),
// one that cannot be read, or one that holds nothing, is refused as above: a
// search never goes on without a file it was given, nor reports a result
// from an empty one. A start (where a search begins, start true) must hold a
// column too, which its reader checks once it has read it (needColumns).
inline std::FILE* openInput(const std::string& word, const std::string& path, bool start = false) {
    (void)start;
    const char* why = nullptr;
    std::error_code ec;
    const auto kind = std::filesystem::status(path, ec).type();
    std::FILE* f = nullptr;
    if (kind == std::filesystem::file_type::not_found)
        why = "no such file";
    else if (kind == std::filesystem::file_type::directory)
        why = "a folder";
    else if (kind != std::filesystem::file_type::regular)
        why = "not a plain file";
    else if (!(f = std::fopen(path.c_str(), "r")))
        why = "cannot be opened";
    else {
        const int first = std::fgetc(f);
        if (first == EOF)
            why = std::ferror(f) ? "cannot be read" : "empty";
        else
            std::ungetc(first, f);
    }
    if (why == nullptr) return f;
    if (f) std::fclose(f);
    refuseInput(word, path, why);
}

// A file of columns read whole that held none (a file of words, quoted
// fields of no position, blanks, or comments and a header only): a start
// would start from nothing, fixed, forbidden or kept columns would ask
// nothing of the search. Every reader of columns calls it.
inline void needColumns(const std::string& word, const std::string& path, std::size_t columns) {
    if (columns == 0) refuseInput(word, path, "no column");
}

// The whole text of such a file, refused as openInput refuses it.
inline std::string readInput(const std::string& word, const std::string& path, bool start = false) {
    std::FILE* f = openInput(word, path, start);
    std::string text;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        std::fprintf(stderr, "cannot read %s %s: a read failed\n", word.c_str(), path.c_str());
        std::exit(2);
    }
    return text;
}

// "key-file=FILE" in place of "key=value": the value is the lines of FILE
// joined by commas (as `paste -sd, FILE` joins them), so that a command names
// a list kept in a file by its path and no shell has to read it in. Other
// arguments are left as they are. The file read, "" for none: a reader of
// columns names it where it held none (needColumns).
inline std::string fromFile(std::string& key, std::string& val) {
    const std::string suffix = "-file";
    if (key.size() <= suffix.size() ||
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "";
    const std::string file = val;
    std::istringstream in(readInput(key + "=", val));
    std::string joined, line;
    for (bool first = true; std::getline(in, line); first = false)
        joined += (first ? "" : ",") + line;
    key.resize(key.size() - suffix.size());
    val = joined;
    return file;
}

}  // namespace klb::args
