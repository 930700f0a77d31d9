#pragma once
// The lines that the job files of the lotto-design tools share (klb-lotto jobs,
// 3if4-weights, design): quoted columns and groups of positions.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/reduced/catalogue/construct.h"
#include "key_args.h"
#include "write_out.h"

namespace klb::ldjob {

inline std::vector<std::string> quoted(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while ((i = line.find('"', i)) != std::string::npos) {
        const std::size_t j = line.find('"', i + 1);
        if (j == std::string::npos) break;
        out.push_back(line.substr(i + 1, j - i - 1));
        i = j + 1;
    }
    return out;
}

// Calls f(key, rest of the line, line) on each item line of a job file
// (named by the argument word).
template <class F>
void eachItem(const std::string& word, const std::string& path, F&& f) {
    std::istringstream in(klb::args::readInput(word, path));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string k;
        if (!(ss >> k) || k[0] == '#') continue;
        f(k, ss, line);
    }
}

// "1,2,5,9" as positions.
inline std::vector<int> positions(std::string list) {
    std::replace(list.begin(), list.end(), ',', ' ');
    std::istringstream ls(list);
    std::vector<int> out;
    int p;
    while (ls >> p) out.push_back(p);
    return out;
}

struct Columns {
    catalogue::Colonne first, last, base;
    std::set<catalogue::Colonna> forbid;
};

// A "first", "last", "base" or "forbid" line; false for any other key.
inline bool readColumns(const std::string& key, const std::string& line, Columns& c) {
    if (key != "first" && key != "last" && key != "base" && key != "forbid") return false;
    for (const auto& s : quoted(line)) {
        catalogue::Colonna x = catalogue::col(s);
        if (key == "first")
            c.first.push_back(x);
        else if (key == "last")
            c.last.push_back(x);
        else if (key == "base")
            c.base.push_back(x);
        else
            c.forbid.insert(x);
    }
    return true;
}

// A "groups 1-13 14-26" or "group 1,2,5,9" line (the rest of it in `ss`);
// false for any other key.
inline bool readGroups(const std::string& key, std::istringstream& ss, std::vector<int>& groupOf,
                       int& groups) {
    if (key == "groups") {
        std::string r;
        while (ss >> r) {
            const auto dash = r.find('-');
            const int a = std::atoi(r.substr(0, dash).c_str()),
                      b = std::atoi(r.substr(dash + 1).c_str());
            for (int p = a; p <= b; ++p) groupOf[static_cast<std::size_t>(p)] = groups;
            ++groups;
        }
        return true;
    }
    if (key == "group") {
        std::string list;
        ss >> list;
        for (int p : positions(list)) groupOf[static_cast<std::size_t>(p)] = groups;
        ++groups;
        return true;
    }
    return false;
}

// Writes columns (any ranges of positions) one a line, the best state of a
// search that found no table, for a tool that goes on from it.
template <class Cols>
bool writeState(const char* path, const Cols& cols) {
    std::ostringstream out;
    for (const auto& c : cols) {
        for (int x : c) out << x << ' ';
        out << '\n';
    }
    return klb::catalogue::tools::writeFile(path, out.str());
}

// Prints a found 3-if-4 table as a data-file section: the telling columns at
// the ends, the others ascending between them, headed by the command (the
// given environment variables that are set, the tool, the job file's name,
// seed and seconds).
inline void printO6G34Section(const char* tool, std::initializer_list<const char*> envKeys,
                              const std::string& jobPath, const char* seed, const char* seconds,
                              int n, const Columns& cs, catalogue::Colonne mid) {
    std::sort(mid.begin(), mid.end());
    catalogue::Colonne all = cs.first;
    all.insert(all.end(), mid.begin(), mid.end());
    all.insert(all.end(), cs.last.begin(), cs.last.end());
    const std::string name = jobPath.substr(jobPath.find_last_of('/') + 1);
    std::string env;
    for (const char* k : envKeys)
        if (std::getenv(k)) env += std::string(k) + "=" + std::getenv(k) + " ";
    std::printf("# made by: %s%s %s %s %s (seed %s)\n[O6N%02dF0G34V01]\n", env.c_str(), tool,
                name.c_str(), seed, seconds, seed, n);
    for (const auto& c : catalogue::formatta(all, true)) std::printf("\"%s\"\n", c.c_str());
}

}  // namespace klb::ldjob
