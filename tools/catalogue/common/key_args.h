#pragma once
// The "key=value" arguments of the searches: each argument as a command line
// takes it again (the value quoted where it holds blanks), so that a search
// can print the line that made its output.
#include <cstdio>
#include <fstream>
#include <string>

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

// "key-file=FILE" in place of "key=value": the value is the lines of FILE
// joined by commas (as `paste -sd, FILE` joins them), so that a command names
// a list kept in a file by its path and no shell has to read it in. Other
// arguments are left as they are; false when FILE cannot be read.
inline bool fromFile(std::string& key, std::string& val) {
    const std::string suffix = "-file";
    if (key.size() <= suffix.size() ||
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
        return true;
    std::ifstream in(val);
    if (!in) return false;
    std::string joined, line;
    for (bool first = true; std::getline(in, line); first = false)
        joined += (first ? "" : ",") + line;
    key.resize(key.size() - suffix.size());
    val = joined;
    return true;
}

// A file a search starts from (start=FILE, --start FILE, W_START=FILE, ...),
// open to read; null, said on stderr, when it cannot be read (a folder opens
// but reads nothing): a search told to start from a file must not start from
// nothing.
inline std::FILE* openStart(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    const int first = f ? std::fgetc(f) : EOF;
    if (f && (first != EOF || !std::ferror(f))) {
        if (first != EOF) std::ungetc(first, f);
        return f;
    }
    if (f) std::fclose(f);
    std::fprintf(stderr, "cannot read the start file %s\n", path.c_str());
    return nullptr;
}

// The same test for a search that reads its start in its own way: false,
// said, when it cannot.
inline bool startReadable(const std::string& path) {
    std::FILE* f = openStart(path);
    if (f) std::fclose(f);
    return f != nullptr;
}

}  // namespace klb::args
