#pragma once
// Where a search keeps the table it found.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace klb::catalogue::tools {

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
