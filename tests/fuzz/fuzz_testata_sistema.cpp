// The header of a saved system as the combine and merge windows read it
// (klb\<name>.qdf, its 20 header numbers or none), and a columnar
// definition written from what was read gives the same header back.
#include <algorithm>

#include "core/system/columnar_system.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    fuzz::scrivi("klb\\fuzz.qdf", fuzz::testo(data, size));
    const auto t = leggiTestataSistema(fuzz::radice(), "fuzz");
    if (!t) return 0;
    if (!t->empty() && t->size() != 20) fuzz::guasto("a header of other than 20 numbers");
    // A count the header's ninth place takes.
    const auto n = t->size() >= 6 ? std::max<long long>((*t)[5], 0) : 0;
    const auto nuova = testataColonnare(*t, n);
    if (nuova.size() != 20) fuzz::guasto("a columnar header of other than 20 numbers");
    fuzz::scrivi("klb\\fuzz.qdf", definizioneColonnare(nuova, {}));
    const auto r = leggiTestataSistema(fuzz::radice(), "fuzz");
    if (!r || *r != nuova) fuzz::guasto("the columnar header changed on its way back");
    return 0;
}
