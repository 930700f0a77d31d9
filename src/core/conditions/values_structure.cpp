/*
 * Turns a six-number column into the counts that the structural conditions judge. The helpers keep
 * no state between calls; valoreStruttura picks or adds up the fields a code asks for and runs the
 * whole helper again each time. Runs of consecutive numbers are found from the difference between
 * neighbours, so they show up only if the column is in ascending order.
 */
#include "core/conditions/values_structure.h"

#include <algorithm>

#include "core/conditions/values_context.h"

namespace klb {

std::int32_t numeriPari(const Colonna& c) {
    std::int32_t n = 0;
    // Adds the result of numeroPari as a number, so the count relies on it being 0 or 1.
    for (auto x : c) n += numeroPari(x);
    return n;
}

// e and o hold the length of the open even and odd run, and one of them is always 0. For even,
// odd, even, even, odd, odd the runs are 1, 1, 2, 2, so GruppiParita[1] and GruppiParita[2] are
// both 2, Interruzioni is 3 and InterruzioniConsecutive is 2.
GruppiParita contaGruppiParita(const Colonna& c) {
    GruppiParita g;
    int e = 0, o = 0, chain = 0;
    if (numeroPari(c[0]))
        e = 1;
    else
        o = 1;
    for (int k = 1; k < 6; ++k) {
        if (numeroPari(c[k])) {
            g.DispariConsecutivi = std::max(g.DispariConsecutivi, o);
            if (o > 0) {
                ++g.InterruzioniPari;
                ++g.GruppiParita[o];
            }
            // e is still the value from before this number: 0 means the previous one was odd, so
            // the chain of back-to-back changes grows. Two evens in a row end it.
            if (e == 0) {
                ++chain;
                g.InterruzioniConsecutive = std::max(g.InterruzioniConsecutive, chain);
            } else {
                chain = 0;
            }
            ++e;
            o = 0;
        } else {
            g.PariConsecutivi = std::max(g.PariConsecutivi, e);
            if (e > 0) {
                ++g.InterruzioniDispari;
                ++g.GruppiParita[e];
            }
            if (o == 0) {
                ++chain;
                g.InterruzioniConsecutive = std::max(g.InterruzioniConsecutive, chain);
            } else {
                chain = 0;
            }
            ++o;
            e = 0;
        }
    }
    // The open run closes without counting a change.
    if (e > 0) ++g.GruppiParita[e];
    if (o > 0) ++g.GruppiParita[o];
    g.DispariConsecutivi = std::max(g.DispariConsecutivi, o);
    g.PariConsecutivi = std::max(g.PariConsecutivi, e);
    g.Interruzioni = g.InterruzioniPari + g.InterruzioniDispari;
    return g;
}

Simmetrie contaSimmetrie(const Colonna& c) {
    auto stessa = [&](int i, int j) { return numeroPari(c[i - 1]) == numeroPari(c[j - 1]); };
    Simmetrie s;
    s.SimmetrieDirette = stessa(1, 6) + stessa(2, 5) + stessa(3, 4);
    s.SimmetrieInverse = stessa(1, 4) + stessa(2, 5) + stessa(3, 6);
    return s;
}

DistanzeGap contaDistanze(const Colonna& c) {
    DistanzeGap d;
    // Starts from five gaps and takes one off for each gap that turns up again later: 1, 3, 1, 1,
    // 2 gives 5 - 2 = 3. The break keeps a gap with several later twins from being taken off
    // twice.
    d.DistanzeDiverse = 5;
    int gap[7] = {};
    for (int k = 2; k <= 6; ++k) gap[k] = c[k - 1] - c[k - 2];
    for (int k = 2; k <= 6; ++k) {
        if (numeroPari(gap[k]))
            ++d.DistanzePari;
        else
            ++d.DistanzeDispari;
        for (int j = k + 1; j <= 6; ++j) {
            if (gap[j] == gap[k]) {
                --d.DistanzeDiverse;
                break;
            }
        }
    }
    return d;
}

FlagConsecutivi flagConsecutivi(const Colonna& c) {
    FlagConsecutivi f;
    for (int k = 2; k <= 6; ++k) {
        const int d = c[k - 1] - c[k - 2];
        if (d == 1) {
            f.Consecutivo[k] = 1;
            // Flips against the previous flag so that pairs do not overlap: 10, 11, 12, 13 sets
            // positions 2 and 4 but not 3, two pairs. Index 1 stays 0, which lets position 2 open
            // a pair.
            f.CoppiaConsecutiva[k] = 1 - f.CoppiaConsecutiva[k - 1];
        } else if (d == 2) {
            f.Ponte[k] = 1;
            f.CoppiaPonte[k] = 1 - f.CoppiaPonte[k - 1];
        }
        if (k >= 3 && c[k - 1] - c[k - 3] == 2 && d == 1) f.Consecutivi3[k] = 1;
        if (k >= 4 && c[k - 1] - c[k - 4] == 3 && d == 1) f.Consecutivi4[k] = 1;
    }
    return f;
}

namespace {
template <std::size_t N>
std::int32_t somma(const std::array<std::uint8_t, N>& a) {
    std::int32_t s = 0;
    for (auto x : a) s += x;
    return s;
}
}  // namespace

std::int32_t valoreStruttura(int codice, const Colonna& c) {
    switch (codice) {
        case 1:
            return numeriPari(c);
        case 3:
            return 6 - numeriPari(c);
        case 2:
            return contaGruppiParita(c).PariConsecutivi;
        case 4:
            return contaGruppiParita(c).DispariConsecutivi;
        case 5:
            return somma(flagConsecutivi(c).Consecutivi4);
        case 6:
            return somma(flagConsecutivi(c).Consecutivi3);
        case 7:
            return somma(flagConsecutivi(c).Consecutivo);
        case 8:
            return somma(flagConsecutivi(c).CoppiaConsecutiva);
        case 9: {
            const Simmetrie s = contaSimmetrie(c);
            // The pair (2,5) belongs to both counts, so a match there adds 2.
            return s.SimmetrieDirette + s.SimmetrieInverse;
        }
        case 10:
            return contaSimmetrie(c).SimmetrieDirette;
        case 11:
            return contaSimmetrie(c).SimmetrieInverse;
        case 12:
            return contaDistanze(c).DistanzeDiverse;
        case 13:
            return somma(flagConsecutivi(c).Ponte);
        case 14:
            return somma(flagConsecutivi(c).CoppiaPonte);
        case 15:
            return contaGruppiParita(c).Interruzioni;
        case 16:
            return contaGruppiParita(c).InterruzioniPari;
        case 17:
            return contaGruppiParita(c).InterruzioniDispari;
        case 18:
            return contaGruppiParita(c).InterruzioniConsecutive;
        case 19:
            return contaDistanze(c).DistanzePari;
        case 20:
            return contaDistanze(c).DistanzeDispari;
        case 21: {
            // The run lengths add up to 6, so no index above 6 is ever filled.
            const auto g = contaGruppiParita(c).GruppiParita;
            return g[2] + g[4] + g[6];
        }
        case 22: {
            const auto g = contaGruppiParita(c).GruppiParita;
            return g[1] + g[3] + g[5];
        }
        default:
            return -1;
    }
}

}  // namespace klb
