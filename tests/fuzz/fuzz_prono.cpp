// giocate\prono.txt of the counter-systems window: every line read as the
// 90 states of a generated system, whatever it holds.
#include "core/retail/counter_file.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const auto righe = fuzz::righe(data, size);
    const int n = static_cast<int>(righe.size());
    for (int r : {0, 1, 2, n, n + 1})
        if (retail::statiProno(righe, r).has_value() != (r >= 1 && r <= n))
            fuzz::guasto("a line of prono.txt read that the file does not hold");
    for (int r = 1; r <= n && r <= 64; ++r) (void)retail::statiProno(righe, r);
    return 0;
}
