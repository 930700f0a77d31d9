// A personal reduced system ridotti\<name>.rid mapped onto a forecast of 7
// numbers.
#include "core/system/reduced_fit.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    StatiPronostico stati{};
    for (int n = 1; n <= 7; ++n) stati[static_cast<std::size_t>(n * 11)] = 1;
    const auto p = fuzz::scrivi("ridotti\\fuzz.rid", fuzz::testo(data, size));
    leggiRidottoPersonale(p, stati);
    return 0;
}
