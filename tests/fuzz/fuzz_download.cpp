// The downloaded archive tail merged into the archive (the first byte picks
// how many lines of a fixed local archive come first, whether an empty line
// comes before and after them, and whether a draw among them is wrong), and
// the version file.
#include <algorithm>

#include "core/archive/archive_file.h"
#include "core/archive/download_merge.h"
#include "fuzz_util.h"

namespace {
long data(const std::string& riga) {
    const auto e = klb::analizzaRiga(riga);
    return e ? e->anno * 10000L + e->mese * 100L + e->giorno : 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data_, std::size_t size) {
    using namespace klb;
    if (size < 1) return 0;
    static const std::vector<std::string> kArchivio = {"01-11-21-31-41-518801-01-202607",
                                                       "02-12-22-32-42-528802-01-202607",
                                                       "03-13-23-33-43-538803-01-202607"};
    const std::size_t piene = data_[0] % 4;
    std::vector<std::string> locale;
    if (data_[0] & 8) locale.push_back("");  // an empty draw before the first one
    locale.insert(locale.end(), kArchivio.begin(), kArchivio.begin() + piene);
    if ((data_[0] & 16) && piene >= 2) locale[locale.size() - 2][16] = '9';  // a wrong number
    if (data_[0] & 4) locale.push_back("");  // an empty draw after the last one
    const auto coda = fuzz::testo(data_ + 1, size - 1);
    const EsitoUnione r = unisciCoda(locale, coda);
    if (r.stato == EsitoUnione::Stato::Unito) {
        // Local lines, then the publisher's own last lines.
        const std::vector<std::string> pubblicate = righeCodaScaricata(coda);
        const std::size_t dopo = std::min(r.righe.size(), pubblicate.size());
        std::size_t n = 0;
        while (n < dopo &&
               std::equal(r.righe.end() - static_cast<std::ptrdiff_t>(n + 1), r.righe.end(),
                          pubblicate.end() - static_cast<std::ptrdiff_t>(n + 1)))
            ++n;
        const std::size_t prima = r.righe.size() - n;
        if (prima > locale.size() ||
            !std::equal(r.righe.begin(), r.righe.begin() + prima, locale.begin()))
            fuzz::guasto("merged lines are not local lines and the published tail");
        // No draw twice: the dates grow.
        long ultima = 0;
        for (const auto& l : r.righe) {
            if (trim(l).empty()) continue;
            if (data(l) <= ultima) fuzz::guasto("a draw written twice or out of order");
            ultima = data(l);
        }
        // The local draws older than the published file's first are kept.
        const auto primaPubblicata = std::find_if(pubblicate.begin(), pubblicate.end(),
                                                  [](const std::string& l) { return !l.empty(); });
        for (const auto& l : locale)
            if (!l.empty() && data(l) < data(*primaPubblicata) &&
                std::find(r.righe.begin(), r.righe.end(), l) == r.righe.end())
                fuzz::guasto("a local draw older than the published file lost");
    }
    leggiNotaVersione(coda);
    for (const auto& l : fuzz::righe(data_ + 1, size - 1)) {
        controllaRigaScaricata(l);
        chiaveEstrazione(l);
    }
    return 0;
}
