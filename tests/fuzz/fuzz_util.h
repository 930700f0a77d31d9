#pragma once
// Shared by the fuzz targets: one data folder per process, made once, into
// which each input is written as the file its reader opens, and removed at
// the end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb::fuzz {

// The data folder of the process, removed when the process ends normally
// (libFuzzer's end of a run is exit()).
class CartellaDati {
public:
    CartellaDati() : root_(nuova()) { root_.ensureLayout({}); }
    CartellaDati(const CartellaDati&) = delete;
    CartellaDati& operator=(const CartellaDati&) = delete;
    ~CartellaDati() {
        std::error_code ec;
        std::filesystem::remove_all(root_.root(), ec);
    }
    const DataRoot& root() const { return root_; }

private:
    static std::filesystem::path nuova() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "klb-fuzz-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        const char* dir = ::mkdtemp(buf.data());
        if (!dir) std::abort();
        return dir;
    }

    DataRoot root_;
};

inline const DataRoot& radice() {
    static const CartellaDati cartella;
    return cartella.root();
}

// Writes the input as the file `rel` ("vrel\\archivio.cna") of the data folder.
inline std::filesystem::path scrivi(std::string_view rel, std::string_view bytes) {
    const std::filesystem::path p = radice().resolve(rel);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

// Removes the file `rel` of the data folder, so that no earlier input's copy
// is read with this one.
inline void togli(std::string_view rel) {
    std::error_code ec;
    std::filesystem::remove(radice().resolve(rel), ec);
}

// The bytes of the file `rel` of the data folder ("" when it is missing).
inline std::string leggi(std::string_view rel) {
    return readFileBytes(radice().resolve(rel)).value_or(std::string());
}

// A broken promise of the program (a round trip that loses something):
// stops the run so that libFuzzer keeps the input.
[[noreturn]] inline void guasto(const char* cosa) {
    std::fprintf(stderr, "round trip broken: %s\n", cosa);
    std::abort();
}

inline std::string_view testo(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input's lines as the text readers see them.
inline std::vector<std::string> righe(std::string_view bytes) {
    return splitLines(cp1252ToUtf8(bytes));
}
inline std::vector<std::string> righe(const std::uint8_t* data, std::size_t size) {
    return splitLines(cp1252ToUtf8(testo(data, size)));
}

}  // namespace klb::fuzz
