#include "core/base/xlsx_file.h"

#include <unistd.h>

#include <atomic>

#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace klb {

bool salvaXlsxAtomico(const std::filesystem::path& file,
                      const std::function<bool(lxw_workbook*)>& riempi, std::string* errore) {
    // The writer needs a path of its own: build the workbook in the
    // temporary folder, then hand its bytes to the atomic save.
    static std::atomic<int> progressivo{0};
    std::error_code ec;
    const std::filesystem::path tmp =
        std::filesystem::temp_directory_path(ec) /
        ("klb-xlsx-" + std::to_string(::getpid()) + "-" + std::to_string(progressivo++) + ".xlsx");
    auto fallito = [&](const std::string& m) {
        if (errore) *errore = m + ": " + messageFileName(file);
        std::filesystem::remove(tmp, ec);
        return false;
    };
    lxw_workbook* wb = workbook_new(tmp.string().c_str());
    if (!wb) return fallito("Impossibile creare il file");
    const bool pieno = riempi(wb);
    if (workbook_close(wb) != LXW_NO_ERROR || !pieno)
        return fallito("Impossibile scrivere il file");
    const auto bytes = readFileBytes(tmp);
    if (!bytes) return fallito("Impossibile scrivere il file");
    std::filesystem::remove(tmp, ec);
    return saveFileAtomically(file, *bytes, errore);
}

FormatiTabella formatiTabella(lxw_workbook* wb) {
    FormatiTabella f;
    f.titoli = workbook_add_format(wb);
    format_set_font_name(f.titoli, "MS Sans Serif");
    format_set_bg_color(f.titoli, 0x00FFFF);
    format_set_align(f.titoli, LXW_ALIGN_CENTER);
    f.celle = workbook_add_format(wb);
    format_set_font_name(f.celle, "MS Sans Serif");
    format_set_font_size(f.celle, 8);
    format_set_align(f.celle, LXW_ALIGN_CENTER);
    return f;
}

}  // namespace klb
