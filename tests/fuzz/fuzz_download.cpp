// The downloaded archive tail merged into the archive (the first byte picks
// how many lines of a fixed local archive come first, and whether an empty
// line follows them), and the version file.
#include <algorithm>

#include "core/archive/download_merge.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    if (size < 1) return 0;
    static const std::vector<std::string> kArchivio = {"01-11-21-31-41-518801-01-202607",
                                                       "02-12-22-32-42-528802-01-202607",
                                                       "03-13-23-33-43-538803-01-202607"};
    const std::size_t piene = data[0] % 4;
    std::vector<std::string> locale(kArchivio.begin(), kArchivio.begin() + piene);
    if (data[0] & 4) locale.push_back("");  // an empty draw after the last one
    const auto coda = fuzz::testo(data + 1, size - 1);
    const EsitoUnione r = unisciCoda(locale, coda);
    if (r.stato == EsitoUnione::Stato::Unito) {
        // The local draws, then the publisher's own last lines: nothing twice.
        std::vector<std::string> pubblicate = fuzz::righe(coda);
        for (auto& l : pubblicate) l = trim(l);
        const std::size_t dopo = r.righe.size() >= piene ? r.righe.size() - piene : 0;
        if (r.righe.size() < piene || dopo > pubblicate.size() ||
            !std::equal(r.righe.begin(), r.righe.begin() + piene, locale.begin()) ||
            !std::equal(r.righe.begin() + piene, r.righe.end(), pubblicate.end() - dopo))
            fuzz::guasto("merged lines are not the local draws and the published tail");
    }
    leggiNotaVersione(coda);
    for (const auto& l : fuzz::righe(data + 1, size - 1)) {
        controllaRigaScaricata(l);
        chiaveEstrazione(l);
    }
    return 0;
}
