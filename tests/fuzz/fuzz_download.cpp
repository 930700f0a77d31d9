// The downloaded archive tail merged into the archive, and the version file.
// The first byte picks the local archive: how many lines of a fixed one come
// first (bits 0-1), an empty line after them (bit 2) and before them (bit 3),
// a wrong number in one of them (bit 4), and a line out of date order among
// them (bits 5-7, `kFuoriOrdine`). The tail read as a file by every reader
// of lines gives the same lines, the file reader in pieces of 1 to 8 bytes
// (bits 0-2); with each CR LF made CR CR LF it merges as it did.
#include <algorithm>
#include <iterator>

#include "core/archive/archive_file.h"
#include "core/archive/download_merge.h"
#include "fuzz_util.h"

namespace {
long data(const std::string& riga) {
    const auto e = klb::analizzaRiga(riga);
    return e ? e->anno * 10000L + e->mese * 100L + e->giorno : 0;
}

struct FuoriOrdine {
    const char* riga;
    bool inTesta;  // before the first line, else after it
};
// d4 or d9 in front, d5 or d3 after the first draw, d2 in front, a line
// without a date, a draw of the year before.
const FuoriOrdine kFuoriOrdine[] = {
    {nullptr, false},
    {"60-61-62-63-64-658804-01-202607", true},
    {"60-61-62-63-64-658809-01-202607", true},
    {"60-61-62-63-64-658805-01-202607", false},
    {"60-61-62-63-64-658803-01-202607", false},
    {"60-61-62-63-64-658802-01-202607", true},
    {"60-61-62-63-64-6588", false},
    {"60-61-62-63-64-658831-12-202507", false},
};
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
    if (const FuoriOrdine& f = kFuoriOrdine[data_[0] >> 5]; f.riga)
        locale.insert(locale.begin() + (f.inTesta ? 0 : std::min<std::ptrdiff_t>(1, locale.size())),
                      f.riga);
    if (data_[0] & 4) locale.push_back("");  // an empty draw after the last one
    const auto coda = fuzz::testo(data_ + 1, size - 1);
    const EsitoUnione r = unisciCoda(locale, coda);
    const std::vector<std::string> pubblicate = righeCodaScaricata(coda);
    // One line end for every reader of lines.
    const std::vector<std::string> comeTesto = splitLines(coda);
    const auto file = fuzz::scrivi("vrel\\cambiasn.kbb", coda);
    {
        LineReader in(file, 1 + (data_[0] & 7));
        std::vector<std::string> lette;
        for (std::string l; in.next(l);) lette.push_back(l);
        if (lette != comeTesto || in.position() != static_cast<std::int64_t>(coda.size()))
            fuzz::guasto("the file reader's lines are not splitLines'");
        if (readTextLines(file) != splitLines(cp1252ToUtf8(coda)))
            fuzz::guasto("readTextLines' lines are not splitLines'");
    }
    if (coda.find("\r\r") == std::string_view::npos) {
        std::string gemello;  // every CR LF made CR CR LF
        for (const char ch : coda) {
            if (ch == '\n' && !gemello.empty() && gemello.back() == '\r') gemello += '\r';
            gemello += ch;
        }
        const EsitoUnione g = unisciCoda(locale, gemello);
        if (g.stato != r.stato || g.righe != r.righe || g.nuoveEstrazioni != r.nuoveEstrazioni ||
            g.tolte.size() != r.tolte.size())
            fuzz::guasto("a tail with CR CR LF merges other than its CR LF twin");
    }
    if (r.stato != EsitoUnione::Stato::Unito && !r.tolte.empty())
        fuzz::guasto("lines named as removed by a merge that changes nothing");
    std::vector<long> date;  // of the published draws
    for (const auto& l : pubblicate)
        if (!l.empty()) date.push_back(data(l));
    const auto tiene = [&locale](long d) {
        return std::any_of(locale.begin(), locale.end(),
                           [d](const std::string& l) { return data(l) == d; });
    };
    if (r.stato == EsitoUnione::Stato::NessunaNovita &&
        !std::all_of(date.begin(), date.end(), tiene))
        fuzz::guasto("a published draw the archive lacks taken as no news");
    if (r.stato == EsitoUnione::Stato::Unito) {
        // Local lines in their order, then every published line.
        if (r.righe.size() < pubblicate.size() ||
            !std::equal(pubblicate.begin(), pubblicate.end(),
                        r.righe.end() - static_cast<std::ptrdiff_t>(pubblicate.size())))
            fuzz::guasto("the merged archive does not end with the published lines");
        // Every published line merged is one the rule of a draw takes.
        for (const auto& x : pubblicate)
            if (controllaRigaArchivio(x)) fuzz::guasto("a merged line the rule of a draw refuses");
        auto l = locale.begin();
        for (std::size_t i = 0; i + pubblicate.size() < r.righe.size(); ++i, ++l) {
            l = std::find(l, locale.end(), r.righe[i]);
            if (l == locale.end())
                fuzz::guasto("a merged line before the published ones not local");
        }
        // No published date twice.
        for (long d : date)
            if (std::count_if(r.righe.begin(), r.righe.end(),
                              [d](const std::string& x) { return data(x) == d; }) != 1)
                fuzz::guasto("a published draw written twice");
        // No local draw the publisher does not give back lost: those dated
        // outside the published file's dates stay, as many as they were.
        for (const auto& x : locale) {
            const long d = data(x);
            if (d != 0 && (d < date.front() || d > date.back()) &&
                std::count(r.righe.begin(), r.righe.end(), x) !=
                    std::count(locale.begin(), locale.end(), x))
                fuzz::guasto("a local draw the publisher does not give back lost");
        }
        // What is named is what the archive lost: the local draws that do
        // not stand in the result, each once, as they stood; the result holds
        // the local draws, plus the new ones, less those removed.
        std::vector<std::string> prima, dopo, nominate;
        for (const auto& x : locale)
            if (!trim(x).empty()) prima.push_back(x);
        for (const auto& x : r.righe)
            if (!trim(x).empty()) dopo.push_back(x);
        for (const RigaLocaleTolta& t : r.tolte) {
            if (t.riga == 0 || t.riga > locale.size() || locale[t.riga - 1] != t.testo)
                fuzz::guasto("a named line that is not the local line of its number");
            nominate.push_back(t.testo);
        }
        if (dopo.size() + r.rimosse() != prima.size() + r.nuoveEstrazioni)
            fuzz::guasto("the draws gained are not the new ones less those removed");
        std::sort(prima.begin(), prima.end());
        std::sort(dopo.begin(), dopo.end());
        std::sort(nominate.begin(), nominate.end());
        std::vector<std::string> perse;
        std::set_difference(prima.begin(), prima.end(), dopo.begin(), dopo.end(),
                            std::back_inserter(perse));
        if (perse != nominate) fuzz::guasto("the named lines are not the local lines lost");
        // The new draws are the published ones the archive lacked.
        if (r.nuoveEstrazioni !=
            static_cast<std::size_t>(
                std::count_if(date.begin(), date.end(), [&tiene](long d) { return !tiene(d); })))
            fuzz::guasto("new draws miscounted");
        // An archive in date order stays in date order.
        long ultima = 0;
        bool ordinato = true;
        for (const auto& x : locale)
            if (!trim(x).empty()) {
                ordinato = ordinato && data(x) > ultima;
                ultima = data(x);
            }
        ultima = 0;
        for (const auto& x : r.righe) {
            if (!ordinato || trim(x).empty()) continue;
            if (data(x) <= ultima) fuzz::guasto("a draw out of order in a merge of ordered draws");
            ultima = data(x);
        }
    }
    leggiNotaVersione(coda);
    for (const auto& l : fuzz::righe(data_ + 1, size - 1)) {
        controllaRigaScaricata(l);
        chiaveEstrazione(l);
    }
    return 0;
}
