// A personal reduced system ridotti\<name>.rid mapped onto a forecast of 7
// numbers, and as the editor of personal reduced systems reads it.
#include "core/develop/reduced_fit.h"
#include "core/reduced/personal.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    StatiPronostico stati{};
    for (int n = 1; n <= 7; ++n) stati[static_cast<std::size_t>(n * 11)] = 1;
    const auto p = fuzz::scrivi("ridotti\\fuzz.rid", fuzz::testo(data, size));
    leggiRidottoPersonale(p, stati);
    // The editor's reader of the same file.
    const LetturaRidotto l = caricaRidotto(fuzz::radice(), "fuzz");
    if (l.difetto == DifettoRidotto::Nessuno) {
        // What the editor reads whole saves and reads back the same.
        if (!salvaRidotto(fuzz::radice(), "copia", l.ridotto, nullptr))
            fuzz::guasto("a personal reduced system read whole does not save");
        const LetturaRidotto m = caricaRidotto(fuzz::radice(), "copia");
        if (m.difetto != DifettoRidotto::Nessuno ||
            righeRidotto(m.ridotto) != righeRidotto(l.ridotto))
            fuzz::guasto("the personal reduced system changed on its way back");
    }
    leggiTestaRidotto(fuzz::righe(data, size));
    return 0;
}
