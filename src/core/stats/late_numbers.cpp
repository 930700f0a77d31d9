/*
 * Loads the newest draws of an archive and works out from them which numbers have gone longest
 * without being drawn. A single contest is answered by replaying the delays from the first kept
 * draw, while a range is tallied by keeping the 90 numbers sorted by delay. Both ways depend on
 * the same tie rule, the lower number first among equal delays, so a change to it must be made in
 * both. No state is kept between calls: the caller holds the draws and passes them in, oldest
 * first. The resulting numbers can then be turned into forecast states or added to a filter
 * column.
 */
#include "core/stats/late_numbers.h"

#include <algorithm>
#include <system_error>

#include "core/base/datapaths.h"
#include "core/base/few_sort.h"
#include "core/base/file_messages.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"

namespace klb {

ArchivioRitardi caricaArchivioRitardi(const DataRoot& root) {
    return caricaArchivioRitardi(root.resolve(kFileArchivio), kFileArchivio);
}

ArchivioRitardi caricaArchivioRitardi(const std::filesystem::path& file,
                                      const std::string& nomeMostrato) {
    ArchivioRitardi a;
    LetturaEstrazioni l = leggiEstrazioni(file, nomeMostrato);
    a.righeFile = l.righe.size();
    if (!l.aperto) {
        a.mancante = true;
        // The error_code overload keeps a failing existence check from throwing; such a failure
        // reads as a file that does not exist.
        std::error_code ec;
        a.problema = std::filesystem::exists(file, ec)
                         ? readFailure(file)  // a folder in its place, no permission
                         : "Il file " + nomeMostrato + " non esiste o non si può leggere.";
        return a;
    }
    a.problema = std::move(l.errore);
    // A shorter archive is kept whole. Places passed to the other functions count from the first
    // kept draw, not from the first line of the file.
    const std::size_t tieni = std::min<std::size_t>(l.estrazioni.size(), kConcorsiRitardi);
    a.concorsi.assign(
        std::make_move_iterator(l.estrazioni.end() - static_cast<std::ptrdiff_t>(tieni)),
        std::make_move_iterator(l.estrazioni.end()));
    return a;
}

void applicaConcorso(RitardiNumeri& ritardi, const Colonna& numeri) {
    for (int n = 1; n <= 90; ++n) ++ritardi[static_cast<std::size_t>(n)];
    // The reset must follow the increment, so that a drawn number ends at 0 and not at 1. A blank
    // field writes slot 0, which the scans from 1 to 90 skip.
    for (std::uint8_t n : numeri)
        if (n <= 90) ritardi[n] = 0;
}

std::vector<Ritardatario> sceltaRitardatari(const RitardiNumeri& ritardi, int n) {
    RitardiNumeri scelta = ritardi;
    std::vector<Ritardatario> out;
    for (int i = 0; i < n; ++i) {
        Ritardatario r;
        // The strict comparison keeps the lower number on a tie, and starting from a delay of 0
        // leaves out numbers just drawn. With delays 5 for 12, 7 for 30 and 7 for 41, the picks
        // are 30, 41, 12.
        for (int x = 1; x <= 90; ++x)
            if (scelta[static_cast<std::size_t>(x)] > r.ritardo) {
                r.ritardo = scelta[static_cast<std::size_t>(x)];
                r.numero = x;
            }
        if (r.numero == 0) break;  // fewer than n numbers with a delay
        // Zeroing the entry in the copy stops the next scan from choosing it again.
        scelta[static_cast<std::size_t>(r.numero)] = 0;
        out.push_back(r);
    }
    return out;
}

int ritardatariUsciti(int x, int n) {
    if (n < kMinRitardatari || n > kMaxRitardatari) return x;
    // A drawn number falls to delay 0 and leaves the following list, while the undrawn ones keep
    // their lead and stay. With n 10 and 8 numbers in common, 2 were drawn.
    return x >= n - 6 && x <= n ? n - x : x;
}

RitardatariConcorso calcolaRitardatari(std::span<const Estrazione> concorsi, int k, int n) {
    RitardatariConcorso r;
    if (k < 1 || static_cast<std::size_t>(k) > concorsi.size()) return r;
    n = std::clamp(n, kMinRitardatari, kMaxRitardatari);
    RitardiNumeri ritardi{};
    for (int i = 1; i < k; ++i)
        applicaConcorso(ritardi, concorsi[static_cast<std::size_t>(i - 1)].numeri);
    if (k > 1) {
        // Taken before the shown contest is applied, since that contest resets the very numbers
        // being checked.
        r.precedenti = sceltaRitardatari(ritardi, n);
        r.conPrecedente = true;
    }
    const Colonna& mostrato = concorsi[static_cast<std::size_t>(k - 1)].numeri;
    applicaConcorso(ritardi, mostrato);
    r.correnti = sceltaRitardatari(ritardi, n);
    if (!r.conPrecedente) return r;
    int comuni = 0;
    for (const Ritardatario& p : r.precedenti) {
        bool inCorrenti = false;
        for (const Ritardatario& c : r.correnti) inCorrenti |= c.numero == p.numero;
        comuni += inCorrenti;
        bool uscito = false;
        for (std::size_t pos = 0; pos < 6; ++pos)
            if (mostrato[pos] == p.numero) {
                uscito = true;
                r.posizioniUscite[pos] = true;
            }
        r.precedentiUsciti.push_back(uscito);
    }
    r.usciti = ritardatariUsciti(comuni, n);
    return r;
}

// The first contest replayed, da minus this value, is never below 1: 151 gives 150 and 40 gives
// 39, both starting at contest 1.
int ritrosoRitardi(int da) { return da > kRitrosoMassimo ? kRitrosoMassimo : std::max(0, da - 1); }

AnalisiRitardi analisiRitardiConcorsi(std::span<const Estrazione> concorsi, int da, int a, int n) {
    AnalisiRitardi r;
    const int totale = static_cast<int>(concorsi.size());
    da = std::max(da, 1);
    a = std::min(a, totale);
    // Also covers an empty archive, where a is 0; the result then stays all zero.
    if (da > a) return r;
    n = std::clamp(n, kMinRitardatari, kMaxRitardatari);
    r.esaminate = a - da + 1;
    r.ritroso = ritrosoRitardi(da);
    // The 90 numbers by delay, greatest first; equal delays are the numbers
    // last drawn in one contest (or never drawn), kept ascending. A contest
    // leaves the order of the others as it is and puts its own numbers last.
    std::array<std::uint8_t, 90> ordine{};
    // Ascending order stands for all delays equal. Numbers not drawn since the start of the
    // look-back therefore stay in front, ascending, whatever happened earlier.
    for (int i = 0; i < 90; ++i)
        ordine[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    std::array<std::uint8_t, 91> estratto{};
    bool conPrecedente = false;
    for (int j = da - r.ritroso; j <= a; ++j) {
        const Colonna& c = concorsi[static_cast<std::size_t>(j - 1)].numeri;
        std::array<std::uint8_t, 6> usciti{};
        int u = 0;
        for (std::uint8_t x : c)
            if (x >= 1 && x <= 90 && !estratto[x]) {
                estratto[x] = 1;
                usciti[static_cast<std::size_t>(u++)] = x;
            }
        // Hits of the previous list (the first n of the order before this
        // contest): the count of them drawn now.
        int presi = 0;
        // Contests of the look-back only shape the order. The count must precede the reordering
        // below, which moves the drawn numbers out of the first n.
        if (conPrecedente && j >= da) {
            for (int i = 0; i < n; ++i) presi += estratto[ordine[static_cast<std::size_t>(i)]];
            const int k = ritardatariUsciti(n - presi, n);
            if (k >= 0 && k <= 6) ++r.vincite[static_cast<std::size_t>(k)];
        }
        if (u > 0) {
            ordinaPochi(usciti.begin(), usciti.begin() + u);
            // Compacts in place: the write index never passes the number being read. If 7 and 52
            // are drawn, the other 88 close up in their old order and 7, 52 fill the last two
            // places.
            std::size_t w = 0;
            for (std::uint8_t x : ordine)
                if (!estratto[x]) ordine[w++] = x;
            for (int i = 0; i < u; ++i) ordine[w++] = usciti[static_cast<std::size_t>(i)];
            // Clears just the marks set by this contest, leaving the table blank for the next.
            for (int i = 0; i < u; ++i) estratto[usciti[static_cast<std::size_t>(i)]] = 0;
        }
        conPrecedente = true;
    }
    return r;
}

std::array<std::int32_t, 91> pronosticoRitardatari(std::span<const int> numeri) {
    std::array<std::int32_t, 91> stati{};
    for (int n : numeri)
        if (n >= 1 && n <= 90) stati[static_cast<std::size_t>(n)] = 1;
    return stati;
}

void aggiungiAColonnaFiltro(ColonneFiltro& f, TabelleCondizioni& condizioni,
                            std::span<const int> numeri) {
    if (f.NumColFiltro <= 0) f.NumColFiltro = 1;
    // Room for indexes 0 to NumColFiltro + 1. The vectors only grow, so existing columns keep
    // their contents.
    const auto serve = static_cast<std::size_t>(f.NumColFiltro) + 2;
    if (f.ColFiltroNumeri.size() < serve) f.ColFiltroNumeri.resize(serve);
    if (f.ColFiltroPunti.size() < serve) f.ColFiltroPunti.resize(serve);
    if (f.ColFiltroConsecutivi.size() < serve) f.ColFiltroConsecutivi.resize(serve);
    // The reference is taken after the resizing, which could otherwise leave it dangling.
    auto& colonna = f.ColFiltroNumeri[static_cast<std::size_t>(f.NumColFiltro)];
    for (int n : numeri)
        if (n >= 1 && n <= 90) colonna[static_cast<std::size_t>(n)] = 1;
    condizioni.CondAttiva[0] = 1;
}

}  // namespace klb
