// Columns imported from a text file.
#include "core/system/column_text.h"
#include "fuzz_util.h"

// Reads the same bytes twice, as a whole file and line by line; no result is compared between the
// two.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const auto p = fuzz::scrivi("giocate\\colonne.txt", fuzz::testo(data, size));
    ColonneDaTesto out;
    leggiColonneTesto(p, out);
    for (const auto& l : fuzz::righe(data, size)) numeriRigaTesto(l);
    return 0;
}
