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

}  // namespace klb::args
