#pragma once
// A program a catalogue tool runs (the SAT solver), started with its words as
// arguments and no shell between: a word the tool was given (a folder, a
// file) is only ever a word, whatever it holds. The program's output goes to
// a file the tool names. The tool stops when the program could not be started
// (not on the PATH), ended by a signal or its output file could not be made:
// the solution file would be missing or left from an earlier run, and the
// search would go on reading it. The program's own exit status (a SAT solver
// ends with 10 or 20) is returned for the caller to read, and its answer is
// read whole by readAnswer before any of it is used.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "key_args.h"
#include "sat_answer.h"

extern char** environ;

namespace klb::catalogue::tools {

// A file word as the program is handed it: a relative name gets "./" in
// front, so that a folder word starting with '-' is never read as an option.
inline std::string fileWord(const std::string& path) {
    return !path.empty() && path[0] == '/' ? path : "./" + path;
}

// The words as a reader would type them (the options, then the file the
// program reads, as it is handed it), for the tool's log only: nothing ever
// runs this line.
inline std::string shownCommand(const std::string& program, const std::vector<std::string>& args,
                                const std::string& input, const std::string& out) {
    std::string line = program;
    for (const auto& w : args) line += " " + w;
    line += " " + fileWord(input);
    return out.empty() ? line : line + " > " + out;
}

// Where program is found: the first absolute entry of the PATH holding an
// executable file of that name. A relative or empty entry (the current
// folder, wherever the tool is run from) is skipped. "" when none.
inline std::string onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr || program.empty() || program.find('/') != std::string::npos) return "";
    const std::string all = path;
    for (std::size_t from = 0; from <= all.size();) {
        std::size_t to = all.find(':', from);
        if (to == std::string::npos) to = all.size();
        const std::string dir = all.substr(from, to - from);
        from = to + 1;
        if (dir.empty() || dir[0] != '/') continue;
        const std::string candidate = dir + "/" + program;
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

// The program's output file, made anew (O_EXCL: nothing standing there is
// opened, so a FIFO cannot hold the tool and a link, soft or hard, is never
// written through). What stands there is removed first only where it is the
// tool's own answer of an earlier run: a plain file with no other name.
// Anything else is refused, naming it, and left as it is.
inline int makeOutput(const std::string& outPath) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = open(outPath.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST) {
        struct stat st {};
        const char* why = nullptr;
        if (lstat(outPath.c_str(), &st) != 0)
            why = std::strerror(errno);
        else if (S_ISLNK(st.st_mode))
            why = "a link stands there";
        else if (!S_ISREG(st.st_mode))
            why = "not a plain file (a FIFO?) stands there";
        else if (st.st_nlink > 1)
            why = "a file with another name (a hard link) stands there";
        if (why != nullptr) {
            std::fprintf(stderr, "cannot write %s: %s\n", outPath.c_str(), why);
            std::exit(1);
        }
        if (unlink(outPath.c_str()) == 0 || errno == ENOENT)
            fd = open(outPath.c_str(), flags, 0644);
    }
    if (fd < 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", outPath.c_str(), std::strerror(errno));
        std::exit(1);
    }
    return fd;
}

// program, looked up in the PATH's absolute entries, run with options and
// then input (the file it reads, as fileWord hands it) as its arguments, its
// standard output into outPath (made as makeOutput makes it). The program is
// named here, as a word of its own, so that files.txt can list what each tool
// runs (index.sh reads the calls).
inline int runProgram(const std::string& program, std::vector<std::string> args,
                      const std::string& input, const std::string& outPath) {
    const std::string shown = shownCommand(program, args, input, outPath);
    args.push_back(fileWord(input));
    const std::string found = onPath(program);
    if (found.empty()) {
        std::fprintf(stderr, "cannot run %s: not found on the PATH\n", program.c_str());
        std::exit(1);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& w : args) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    const int out = makeOutput(outPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, found.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out);
    if (err != 0) {
        std::fprintf(stderr, "cannot run %s: %s\n", found.c_str(), std::strerror(err));
        std::exit(1);
    }
    int st = 0;
    while (waitpid(pid, &st, 0) < 0)
        if (errno != EINTR) {
            std::fprintf(stderr, "cannot run %s: %s\n", found.c_str(), std::strerror(errno));
            std::exit(1);
        }
    if (!WIFEXITED(st) || WEXITSTATUS(st) == 126 || WEXITSTATUS(st) == 127) {
        std::fprintf(stderr, "could not run: %s\n", shown.c_str());
        std::exit(1);
    }
    return WEXITSTATUS(st);
}

// The answer in path, judged by judgeAnswer (sat_answer.h): a cut-off or
// foreign one stops the tool with exit 2, naming the answer and what is
// wrong.
template <class Clauses>
Answer readAnswer(const std::string& program, const std::string& path, int vars,
                  const Clauses& clauses, int rc = -1) {
    const std::string word = program + "'s answer";
    Answer a;
    const std::string why = judgeAnswer(klb::args::readInput(word, path), vars, clauses, rc, a);
    if (!why.empty()) klb::args::refuseInput(word, path, why.c_str());
    return a;
}

}  // namespace klb::catalogue::tools
