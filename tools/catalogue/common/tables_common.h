#pragma once
// What the offline table tools share: the key of a six-number 2-if-2 table
// and its columns, as the catalogue holds them or as a search wrote them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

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

// A table a search found, into outDir/name (the folder made when missing),
// written whole or not at all; false, said on stderr, when it cannot be, so
// that a search never reports a table it did not keep.
inline bool writeOut(const std::string& outDir, const std::string& name, const std::string& text) {
    std::error_code dirError;
    std::filesystem::create_directories(outDir, dirError);
    const std::string path = outDir + "/" + name, tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        out.close();
        if (!out.fail() && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    }
    std::remove(tmp.c_str());
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}  // namespace klb::catalogue::tools
