#pragma once
// A SAT solver's answer (DIMACS: "s" status line, "v" lines of literals
// closed by 0, "c" comments), judged whole before any of it is used. Apart
// from the running of the solver (run_command.h), so that it can be tried
// on any bytes.
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace klb::catalogue::tools {

struct Answer {
    enum Status { Satisfiable, Unsatisfiable, Unknown } status = Unknown;
    std::vector<bool> model;  // value of each variable 1..vars (Satisfiable only)
};

// Judges `text`, the answer to an instance of vars variables and these
// clauses (rc: the solver's exit status, -1 for an answer left by an earlier
// run), into `a`: what is wrong with a cut-off or foreign answer (no status,
// or one the exit status belies; a variable unassigned, assigned twice or
// out of range; the "v" lines not closed by 0; a clause left false; a line
// that is no solver's), or "" when it is whole. A solver stopped by its time
// limit (exit 0, at most "s UNKNOWN") knows no answer.
template <class Clauses>
std::string judgeAnswer(const std::string& text, int vars, const Clauses& clauses, int rc,
                        Answer& a) {
    a = {};
    std::istringstream in(text);
    std::vector<signed char> value(static_cast<std::size_t>(vars) + 1, 0);
    bool status = false, closed = false, anyV = false;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string at = "line " + std::to_string(n);
        if (line.empty() || line[0] == 'c') continue;
        if (line.rfind("s ", 0) == 0) {
            if (status) return at + ": a second status line";
            status = true;
            const std::string s = line.substr(2);
            if (s == "SATISFIABLE")
                a.status = Answer::Satisfiable;
            else if (s == "UNSATISFIABLE")
                a.status = Answer::Unsatisfiable;
            else if (s == "UNKNOWN")
                a.status = Answer::Unknown;
            else
                return at + ": no status a solver gives";
            continue;
        }
        if (line.rfind("v ", 0) != 0 && line != "v") return at + ": no line of a solver's answer";
        anyV = true;
        std::istringstream words(line.substr(1));
        for (std::string w; words >> w;) {
            if (closed) return at + ": a literal after the closing 0";
            char* end = nullptr;
            errno = 0;
            const long l = std::strtol(w.c_str(), &end, 10);
            if (*end != '\0' || errno != 0 || l < -vars || l > vars)
                return at + ": " + w + " is no literal of 1.." + std::to_string(vars);
            if (l == 0) {
                closed = true;
                continue;
            }
            signed char& v = value[static_cast<std::size_t>(l < 0 ? -l : l)];
            if (v != 0) return at + ": variable " + std::to_string(l < 0 ? -l : l) + " twice";
            v = l > 0 ? 1 : -1;
        }
    }
    if (!status && rc != 0) return "no status line (cut off?)";
    if (rc >= 0) {
        const int said = a.status == Answer::Satisfiable     ? 10
                         : a.status == Answer::Unsatisfiable ? 20
                                                             : 0;
        if (rc != said) return "its status belies the solver's exit status " + std::to_string(rc);
    }
    if (a.status != Answer::Satisfiable) {
        if (anyV) return "values with no satisfiable status";
        return {};
    }
    if (!closed) return "the v lines are not closed by 0 (cut off?)";
    int assigned = 0;
    for (int x = 1; x <= vars; ++x) assigned += value[static_cast<std::size_t>(x)] != 0;
    if (assigned != vars)
        return std::to_string(assigned) + " of " + std::to_string(vars) +
               " variables assigned (cut off, or the answer to another instance)";
    std::size_t k = 0;
    for (const auto& c : clauses) {
        ++k;
        bool met = false;
        for (int l : c)
            met = met || (l != 0 && l >= -vars && l <= vars &&
                          value[static_cast<std::size_t>(l < 0 ? -l : l)] == (l > 0 ? 1 : -1));
        if (!met)
            return "clause " + std::to_string(k) +
                   " is left false (the answer to another instance?)";
    }
    a.model.assign(static_cast<std::size_t>(vars) + 1, false);
    for (int x = 1; x <= vars; ++x)
        a.model[static_cast<std::size_t>(x)] = value[static_cast<std::size_t>(x)] > 0;
    return {};
}

}  // namespace klb::catalogue::tools
