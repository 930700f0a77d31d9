// piramide\cedolac.txt as the crossword report reads its two colours: a
// colour of the 24-bit range or 0, and the second never 0.
#include "core/crossword/scheme.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    fuzz::scrivi("piramide\\cedolac.txt", fuzz::testo(data, size));
    const auto [a, b] = leggiColoriStampa(fuzz::radice());
    if (b == 0) fuzz::guasto("the report's second colour is 0");
    (void)a;
    return 0;
}
