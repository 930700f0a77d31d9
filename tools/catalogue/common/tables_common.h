#pragma once
// What the offline table tools share: the key of a six-number 2-if-2 table
// and its columns, as the catalogue holds them or as a search wrote them.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "write_out.h"

namespace klb::catalogue::tools {

inline std::string key(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O6N%02dF0G22V01", n);
    return b;
}

// The table as the catalogue builds it (empty when it is not available).
inline Colonne table(int n) {
    Colonne c;
    if (auto t = Registro::istanza().colonne(key(n)))
        for (const auto& s : *t) c.push_back(col(s));
    return c;
}

// A table found earlier: from the catalogue, else from a search's output folder.
inline Colonne load(int n, const std::string& outDir) {
    Colonne c = table(n);
    if (!c.empty()) return c;
    std::ifstream in(outDir + "/" + key(n) + ".txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] == '"') c.push_back(col(line.substr(1, line.rfind('"') - 1)));
    return c;
}

}  // namespace klb::catalogue::tools
