// The search settings file vrel\Ricerca.txt.
#include "core/archive/search_settings.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    fuzz::scrivi(kFileRicerca, fuzz::testo(data, size));
    // Defaults are built anew for each input, so values read from an earlier file cannot carry
    // over here.
    auto imp = ImpostazioniRicerca::predefinite(30);
    leggiImpostazioniRicerca(fuzz::radice(), imp);
    return 0;
}
