// The recalculation's reading of a saved column file: the input is the file,
// its header counting as many lines as the file holds, and one fewer. Read
// on one worker and on three it must give the same result, and what it keeps
// (nothing in play: every column) must be what every reader of a saved
// system reads, in file order, the store first and then the working file.
#include <algorithm>
#include <vector>

#include "core/base/textfile.h"
#include "core/develop/recalc.h"
#include "core/system/saved_columns.h"
#include "fuzz_util.h"

namespace {

using klb::Colonna;

std::vector<Colonna> tenute(const klb::EsitoSviluppo& e, const std::filesystem::path& lavoro) {
    std::vector<Colonna> out;
    for (std::int32_t j = 1; j <= e.NumColonne; ++j) out.push_back(e.store.leggi(j));
    if (e.RigheFile > 0) {
        klb::LettoreColonne in(lavoro);
        Colonna c{};
        while (in.prossima(c) == klb::LettoreColonne::Esito::Colonna) out.push_back(c);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const std::filesystem::path file = fuzz::scrivi("klb\\fuzz.cna", fuzz::testo(data, size));
    DatiSviluppo r;
    r.NomeSistema = "fuzz";
    r.NomeFileSistema = "fuzz.cna";
    r.fileSistema = file;
    r.fileLavoro = fuzz::radice().resolve("klb\\klb.klb");
    r.MaxColonne = 16;  // the rest goes to the working file
    for (int n = 1; n <= 90; ++n) r.StatoNumeriPronostico[n] = 1;
    const auto righe = static_cast<std::int64_t>(splitLines(fuzz::testo(data, size)).size());

    for (const std::int64_t contate : {righe, righe - 1}) {
        if (contate < 0) continue;
        r.RigheSistema = contate;
        std::vector<Colonna> letti[2];
        EsitoSviluppo esiti[2];
        const unsigned thread[2] = {1, 3};
        for (int k = 0; k < 2; ++k) {
            r.thread = thread[k];
            esiti[k] = ricalcolaColonne(r);
            letti[k] = tenute(esiti[k], r.fileLavoro);
        }
        if (esiti[0].interrotto != esiti[1].interrotto ||
            esiti[0].numeroErrore != esiti[1].numeroErrore ||
            esiti[0].dettaglio2 != esiti[1].dettaglio2 || letti[0] != letti[1])
            fuzz::guasto("one worker and three read the file differently");
        if (esiti[0].interrotto) continue;
        std::vector<Colonna> attese;
        LettoreSistemaSalvato in(file, "fuzz", contate);  // "fuzz" is no "archivio"
        Colonna c{};
        for (;;) {
            const auto esito = in.prossima(c);
            if (esito == LettoreSistemaSalvato::Esito::Colonna) {
                std::sort(c.begin(), c.end());
                attese.push_back(c);
                continue;
            }
            if (esito == LettoreSistemaSalvato::Esito::Errore)
                fuzz::guasto("a file read whole by the run is refused by the reader");
            break;
        }
        if (letti[0] != attese) fuzz::guasto("the run kept other columns than the file holds");
    }
    return 0;
}
