// A personal archive vrel\<name>.cna, its rows and the condition filter,
// and the personal archive as the working selection.
#include "core/archive/archive_state.h"
#include "core/archive/personal_archives.h"
#include "core/archive/working_selection.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    fuzz::scrivi("vrel\\personale.cna", fuzz::testo(data, size));
    if (auto righe = caricaArchivioPersonale(fuzz::radice(), "personale")) {
        CondizioniPersonali scelte{};
        scelte[0][3] = scelte[1][2] = scelte[2][1] = true;
        applicaCondizioni(*righe, scelte);
    }
    elencaArchiviPersonali(fuzz::radice());
    return 0;
}
