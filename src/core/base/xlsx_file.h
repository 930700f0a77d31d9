#pragma once
// Workbooks written with libxlsxwriter and saved like every other file: the
// writer fills a workbook under a temporary name of its own, whose bytes then
// replace the target atomically, so a failed export keeps the old file.
#include <xlsxwriter.h>

#include <filesystem>
#include <functional>
#include <string>

namespace klb {

// `riempi` fills the workbook (false: give up). On failure `errore` names
// the file and the target is untouched.
bool salvaXlsxAtomico(const std::filesystem::path& file,
                      const std::function<bool(lxw_workbook*)>& riempi, std::string* errore);

// The two formats every table export uses: titles on cyan, cells in 8 points,
// both centred in "MS Sans Serif".
struct FormatiTabella {
    lxw_format* titoli = nullptr;
    lxw_format* celle = nullptr;
};
FormatiTabella formatiTabella(lxw_workbook* wb);

}  // namespace klb
