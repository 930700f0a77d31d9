// The late-number window's copy of the archive: the newest draws read by
// whole lines, then the late numbers at a contest and the range analysis,
// which must agree with the hits counted contest by contest.
#include <algorithm>

#include "core/archive/archive_file.h"
#include "core/stats/late_numbers.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const auto bytes = fuzz::testo(data, size);
    const auto f = fuzz::scrivi(kFileArchivio, bytes);
    const ArchivioRitardi a = caricaArchivioRitardi(f, kFileArchivio);
    const int N = static_cast<int>(a.concorsi.size());
    if (N > kConcorsiRitardi) fuzz::guasto("more draws kept than the window holds");
    if (N == 0) return 0;
    const int n =
        kMinRitardatari + static_cast<int>(size % (kMaxRitardatari - kMinRitardatari + 1));
    const AnalisiRitardi r = analisiRitardiConcorsi(a.concorsi, 1, N, n);
    std::array<std::int32_t, 7> attese{};
    for (int k = 2; k <= N; ++k) {
        const RitardatariConcorso c = calcolaRitardatari(a.concorsi, k, n);
        if (c.usciti >= 0 && c.usciti <= 6) ++attese[static_cast<std::size_t>(c.usciti)];
        if (k > 200) break;  // the rest is the same walk, longer
    }
    if (N <= 201 && r.vincite != attese)
        fuzz::guasto("the range analysis differs from the contests");
    return 0;
}
