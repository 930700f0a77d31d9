// A personal archive vrel\<name>.cna, its rows and the condition filter, the
// rows saved back (each reads back as the draw it was), and the personal
// archive as the working selection.
#include "core/archive/archive_file.h"
#include "core/archive/archive_state.h"
#include "core/archive/personal_archives.h"
#include "core/archive/working_selection.h"
#include "core/base/datapaths.h"
#include "fuzz_util.h"

// The input must survive a round trip: rows loaded from one archive are saved as a second one,
// then both files are read by leggiEstrazioni and compared draw by draw. An input that does not
// load skips the comparison and goes straight to the listing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    fuzz::scrivi("vrel\\personale.cna", fuzz::testo(data, size));
    if (auto righe = caricaArchivioPersonale(fuzz::radice(), "personale")) {
        CondizioniPersonali scelte{};
        scelte[0][3] = scelte[1][2] = scelte[2][1] = true;
        applicaCondizioni(*righe, scelte);
        // One true flag for each row, so the save is asked for all of them, whatever the
        // conditions above select.
        if (salvaArchivioPersonale(fuzz::radice(), "copia", *righe,
                                   std::vector<bool>(righe->size(), true))) {
            const auto prima = leggiEstrazioni(fuzz::radice().resolve("vrel\\personale.cna"), "p");
            const auto dopo = leggiEstrazioni(fuzz::radice().resolve("vrel\\copia.cna"), "c");
            // Damaged lines are tolerated in the input but not in the copy. The counts are
            // compared first because the loop uses one index for both lists.
            if (!dopo.scartate.empty() || dopo.estrazioni.size() != prima.estrazioni.size())
                fuzz::guasto("a saved row does not read back as a draw");
            for (std::size_t i = 0; i < dopo.estrazioni.size(); ++i) {
                const Estrazione& a = prima.estrazioni[i];
                const Estrazione& b = dopo.estrazioni[i];
                if (a.numeri != b.numeri || a.jolly != b.jolly || a.data != b.data ||
                    a.giorno != b.giorno || a.mese != b.mese || a.anno != b.anno)
                    fuzz::guasto("a saved draw reads back as another");
            }
        }
    }
    elencaArchiviPersonali(fuzz::radice());
    return 0;
}
