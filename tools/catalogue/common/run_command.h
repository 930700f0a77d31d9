#pragma once
// A shell command of a catalogue tool (the SAT solver). The tool stops when
// the shell could not run it or did not find the program: the solution file
// would be missing or left from an earlier run, and the search would go on
// reading it. The program's own exit status (a SAT solver ends with 10 or 20)
// is returned for the caller to read.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace klb::catalogue::tools {

inline int runCommand(const std::string& cmd) {
    const int st = std::system(cmd.c_str());
    if (st == -1 || !WIFEXITED(st) || WEXITSTATUS(st) == 126 || WEXITSTATUS(st) == 127) {
        std::fprintf(stderr, "could not run: %s\n", cmd.c_str());
        std::exit(1);
    }
    return WEXITSTATUS(st);
}

}  // namespace klb::catalogue::tools
