/*
 * Works out new states for the 90 numbers and returns them as a copy, leaving the input as it was.
 * The bands and the random forecast start from sceltaIniziale(), mark their choices in a working
 * array and turn it back into states with daScelta(). Adding or removing one number and playing a
 * group change the copy directly. The random functions redraw until a number fits, so each first
 * checks that enough fitting numbers exist; without that check the loop would not end.
 */
#include "core/stats/statistical_forecast.h"

#include <cmath>

#include "core/base/currency.h"
#include "core/base/portable_random.h"
#include "core/filters/number_groups.h"

namespace klb {

namespace {

constexpr int kLibero = 0, kScelto = 1, kFisso = 2;

int casuale(PortableRandom& caso) { return static_cast<int>(caso.below(90)) + 1; }

int fissiDi(const StatiNumeri& stati) {
    int f = 0;
    for (int n = 1; n <= 90; ++n) f += stati[static_cast<std::size_t>(n)] == 2;
    return f;
}

// The free number with the smallest (or largest) count, the smaller number
// first among equals; 0 when none qualifies.
int estremo(const std::array<int, 92>& scelta, const std::array<std::int32_t, 91>& uscite,
            bool massimo, const std::array<bool, 91>* visitati = nullptr) {
    int migliore = 0;
    for (int n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // visitati hides numbers already passed over without marking them as chosen, so they stay
        // free for a later search.
        if (scelta[i] != kLibero || (visitati && (*visitati)[i])) continue;
        // A number never drawn cannot count as most frequent, so this search may run out while
        // free numbers remain.
        if (massimo && uscite[i] <= 0) continue;
        if (migliore == 0 || (massimo ? uscite[i] > uscite[static_cast<std::size_t>(migliore)]
                                      : uscite[i] < uscite[static_cast<std::size_t>(migliore)]))
            migliore = n;
    }
    return migliore;
}

// Fixed numbers keep their 2. Each other number is set anew, so one that was in play and is not
// chosen goes back to 0.
StatiNumeri daScelta(const StatiNumeri& stati, const std::array<int, 92>& scelta) {
    StatiNumeri out = stati;
    for (int n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (out[i] != 2) out[i] = scelta[i] == kScelto ? 1 : 0;
    }
    return out;
}

// Numbers in play start as free: the old forecast is replaced, not extended, and may be chosen
// again.
std::array<int, 92> sceltaIniziale(const StatiNumeri& stati) {
    std::array<int, 92> s{};
    for (int n = 1; n <= 90; ++n)
        s[static_cast<std::size_t>(n)] = stati[static_cast<std::size_t>(n)] == 2 ? kFisso : kLibero;
    return s;
}

}  // namespace

std::array<std::int32_t, 91> contaUsciteNumeri(std::span<const Estrazione> sel) {
    std::array<std::int32_t, 91> u{};
    for (const Estrazione& e : sel)
        for (int n : e.numeri)
            if (n >= 1 && n <= 90) ++u[static_cast<std::size_t>(n)];
    return u;
}

int saltoMediaFrequenza(int k2) {
    // k2 = 10 gives 41, so the band is the 42nd to 51st least frequent. k2 = 5 gives 43.5, rounded
    // to 44, and k2 = 7 gives 42.5, rounded to 42. k2 = 89 gives 2, which would reach 91, so
    // nothing is skipped.
    const int s = static_cast<int>(roundHalfEven(46.0 - k2 / 2.0));
    return k2 + s > 90 ? 0 : s;
}

bool bandeAmmesse(int k1, int k2, int k3, int fissi) { return k1 + k2 + k3 + fissi <= 90; }

StatiNumeri pronosticoStatistico(const StatiNumeri& stati,
                                 const std::array<std::int32_t, 91>& uscite, int k1, int k2,
                                 int k3) {
    std::array<int, 92> scelta = sceltaIniziale(stati);
    // Medium band: skips the s least frequent free numbers, takes the next k2.
    const int s = saltoMediaFrequenza(k2);
    std::array<bool, 91> visitati{};
    for (int pass = 1; pass <= k2 + s; ++pass) {
        const int n = estremo(scelta, uscite, false, &visitati);
        // Fixed numbers shorten the supply: with 45 of them and k2 = 10 the search ends after 45
        // passes, 41 of them skips, and the band gets only 4 numbers.
        if (n == 0) break;
        visitati[static_cast<std::size_t>(n)] = true;
        if (pass > s) scelta[static_cast<std::size_t>(n)] = kScelto;
    }
    // The order of the bands matters: this one and the next see only what the earlier ones left
    // free, so changing it changes the forecast.
    for (int pass = 0; pass < k1; ++pass) {
        const int n = estremo(scelta, uscite, true);
        if (n == 0) break;
        scelta[static_cast<std::size_t>(n)] = kScelto;
    }
    for (int pass = 0; pass < k3; ++pass) {
        const int n = estremo(scelta, uscite, false);
        if (n == 0) break;
        scelta[static_cast<std::size_t>(n)] = kScelto;
    }
    return daScelta(stati, scelta);
}

std::optional<StatiNumeri> pronosticoCasuale(const StatiNumeri& stati, int quanti,
                                             PortableRandom& caso) {
    // Only fixed numbers are unavailable at the start, so this bound leaves at least `quanti` free
    // numbers and each draw below can succeed.
    if (quanti <= 0 || quanti + fissiDi(stati) > 90) return std::nullopt;
    std::array<int, 92> scelta = sceltaIniziale(stati);
    for (int i = 0; i < quanti; ++i) {
        int n;
        do n = casuale(caso);
        while (scelta[static_cast<std::size_t>(n)] != kLibero);
        scelta[static_cast<std::size_t>(n)] = kScelto;
    }
    return daScelta(stati, scelta);
}

std::optional<StatiNumeri> aggiungiCasuale(const StatiNumeri& stati, PortableRandom& caso) {
    bool spazio = false;
    // Looks for a state of 0 exactly; numbers in play and fixed numbers both count as taken.
    for (int n = 1; n <= 90; ++n) spazio |= stati[static_cast<std::size_t>(n)] == 0;
    if (!spazio) return std::nullopt;
    int n;
    do n = casuale(caso);
    while (stati[static_cast<std::size_t>(n)] != 0);
    StatiNumeri out = stati;
    out[static_cast<std::size_t>(n)] = 1;
    return out;
}

std::optional<StatiNumeri> togliCasuale(const StatiNumeri& stati, PortableRandom& caso) {
    bool inGioco = false;
    // Only a state of 1 qualifies, so a forecast made up of fixed numbers alone gives nullopt.
    for (int n = 1; n <= 90; ++n) inGioco |= stati[static_cast<std::size_t>(n)] == 1;
    if (!inGioco) return std::nullopt;
    int n;
    do n = casuale(caso);
    while (stati[static_cast<std::size_t>(n)] != 1);
    StatiNumeri out = stati;
    out[static_cast<std::size_t>(n)] = 0;
    return out;
}

// Only adds: numbers already in play outside the group stay in play.
StatiNumeri aggiungiGruppo(const StatiNumeri& stati, std::string_view nome) {
    StatiNumeri out = stati;
    for (int n : numeriGruppo(nome))
        if (n >= 1 && n <= 90) out[static_cast<std::size_t>(n)] = 1;
    return out;
}

}  // namespace klb
