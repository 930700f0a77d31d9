#pragma once
// The "key=value" arguments of the searches: each argument as a command line
// takes it again (the value quoted where it holds blanks), so that a search
// can print the line that made its output.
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

}  // namespace klb::args
