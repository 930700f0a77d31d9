#pragma once
// Where a search keeps the table it found.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace klb::catalogue::tools {

// text into path (its folder made when missing), written whole or not at
// all; false, said on stderr, when it cannot be, so that a search never
// reports a table it did not keep.
inline bool writeFile(const std::string& path, const std::string& text) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code dirError;
    if (!folder.empty()) std::filesystem::create_directories(folder, dirError);
    const std::string tmp = path + ".tmp";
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

// A table a search found, into outDir/name.
inline bool writeOut(const std::string& outDir, const std::string& name, const std::string& text) {
    return writeFile(outDir + "/" + name, text);
}

}  // namespace klb::catalogue::tools
