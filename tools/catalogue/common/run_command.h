#pragma once
// A program a catalogue tool runs (the SAT solver), started with its words as
// arguments and no shell between: a word the tool was given (a folder, a
// file) is only ever a word, whatever it holds. The program's output goes to
// a file the tool names. The tool stops when the program could not be started
// (not on the PATH), ended by a signal or its output file could not be made:
// the solution file would be missing or left from an earlier run, and the
// search would go on reading it. The program's own exit status (a SAT solver
// ends with 10 or 20) is returned for the caller to read.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace klb::catalogue::tools {

// The words as a reader would type them, for the tool's log only: nothing
// ever runs this line.
inline std::string shownCommand(const std::string& program, const std::vector<std::string>& args,
                                const std::string& out) {
    std::string line = program;
    for (const auto& w : args) line += " " + w;
    return out.empty() ? line : line + " > " + out;
}

// program, looked up on the PATH, run with args as its arguments, its
// standard output into outPath (made anew; a link there is not followed).
// The program is named here, as a word of its own, so that files.txt can
// list what each tool runs (index.sh reads the calls).
inline int runProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outPath) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& w : args) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    const int out =
        open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", outPath.c_str(), std::strerror(errno));
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out);
    if (err != 0) {
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0],
                     err == ENOENT ? "not found on the PATH" : std::strerror(err));
        std::exit(1);
    }
    int st = 0;
    while (waitpid(pid, &st, 0) < 0)
        if (errno != EINTR) {
            std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
            std::exit(1);
        }
    if (!WIFEXITED(st) || WEXITSTATUS(st) == 126 || WEXITSTATUS(st) == 127) {
        std::fprintf(stderr, "could not run: %s\n", shownCommand(program, args, outPath).c_str());
        std::exit(1);
    }
    return WEXITSTATUS(st);
}

}  // namespace klb::catalogue::tools
