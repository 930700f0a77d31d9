#include "core/base/xlsx_file.h"

#include <unistd.h>

#include <atomic>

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
        if (errore) *errore = m + ": " + file.string();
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

}  // namespace klb
