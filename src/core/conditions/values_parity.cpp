/*
 * Scores a column purely by which of its numbers are even or odd. `valoreParita` maps a code to
 * one of three measures: windows that fit a short parity sequence, a walk that closes in from both
 * ends, or positions that agree with a six-cell pattern. The sequences and patterns come from
 * tables in the context, and nothing is kept between calls.
 */
#include "core/conditions/values_parity.h"

namespace klb {

// Row k-1 holds the length L in cell 0 and the wanted parities in cells 1..L: 1 even, 0 odd, 2
// either. With L = 2 and cells 1, 0, a column even-odd-even-odd-odd-odd fits at windows 1 and 3,
// so the result is 2.
std::int32_t contaSequela(const Colonna& c, std::span<const std::array<std::uint8_t, 7>> t, int k) {
    if (k < 1 || k > 11) return 0;
    const int L = leggiTabella(t, k - 1, 0);
    // With L in 1..6 the index s + j - 2 stays within 0..5.
    if (L < 1 || L > 6) return 0;
    std::int32_t n = 0;
    for (int s = 1; s <= 7 - L; ++s) {
        bool fits = true;
        for (int j = 1; j <= L && fits; ++j) {
            const int cell = leggiTabella(t, k - 1, j);
            fits = cell == 2 || cell == (numeroPari(c[s + j - 2]) ? 1 : 0);
        }
        n += fits;
    }
    return n;
}

// Ends a and b close in by turns, each moving until its parity equals that of the other end, and
// every turn adds an arm. An all-even column stops at 6, 2, 5, 3 and then 4, where the ends meet:
// position 4, 5 arms.
Vortice calcolaVortice(const Colonna& c, bool inverso) {
    // X[1..6] in walk order; only their parities matter.
    bool pari[8] = {};
    for (int i = 1; i <= 6; ++i) pari[i] = numeroPari(inverso ? c[6 - i] : c[i - 1]);
    auto stessa = [&](int a, int b) { return pari[a] == pari[b]; };

    // b starts one past the last position because each step moves before it looks. `sa` and `sb`
    // keep where the moving end began its arm, and t counts its steps.
    int a = 1, b = 7, sa = 1, sb = 7, t = 0, r = 0, v = 0;
    enum { R, RA, LA, L, Fine } passo = R;
    // Every one of the 64 parity inputs ends within a few dozen steps; the
    // bound only keeps a damaged column from looping.
    for (int guard = 0; guard < 1000 && passo != Fine; ++guard) {
        switch (passo) {
            case R:
                --b;
                ++t;
                v = b;
                // The ends met without a match. If that took a single step they were already
                // adjacent and the walk is over; otherwise b goes back to its start, a advances by
                // one and the arm is tried again.
                if (b == a) {
                    b = sb;
                    if (t == 1) {
                        passo = Fine;
                    } else {
                        ++a;
                        passo = RA;
                    }
                } else if (stessa(a, b)) {
                    passo = LA;
                }
                break;
            case RA:
                sb = b;
                t = 0;
                ++r;
                passo = R;
                break;
            case LA:
                t = 0;
                sa = a;
                ++r;
                passo = L;
                break;
            case L:
                ++a;
                ++t;
                v = a;
                if (a == b) {
                    a = sa;
                    if (t == 1) {
                        passo = Fine;
                    } else {
                        --b;
                        passo = LA;
                    }
                } else if (stessa(a, b)) {
                    passo = RA;
                }
                break;
            case Fine:
                break;
        }
    }
    return {inverso ? 7 - v : v, r};
}

// Here row p is used directly, unlike the k-1 of `contaSequela`, and cells 1..6 match the
// positions.
std::int32_t contaPatternPari(const Colonna& c, std::span<const std::array<std::uint8_t, 7>> t,
                              int p) {
    if (p < 1 || p > 11) return 0;
    std::int32_t m = 0;
    for (int i = 1; i <= 6; ++i) {
        // A cell the table does not reach reads as "any parity".
        const int cell =
            static_cast<std::size_t>(p) < t.size() ? t[static_cast<std::size_t>(p)][i] : 2;
        m += cell == (numeroPari(c[i - 1]) ? 1 : 0);
    }
    return m;
}

std::int32_t valoreParita(int codice, const Colonna& c, const ContestoValori& ctx) {
    if (codice >= 23 && codice <= 33) return contaSequela(c, ctx.StatoCondSequele, codice - 22);
    switch (codice) {
        case 34:
            return calcolaVortice(c, false).posizione;
        case 35:
            return calcolaVortice(c, false).bracci;
        case 36:
            return calcolaVortice(c, true).posizione;
        case 37:
            return calcolaVortice(c, true).bracci;
        default:
            break;
    }
    if (codice >= 51 && codice <= 61)
        return contaPatternPari(c, ctx.PatternPariDispari, codice - 50);
    return -1;
}

}  // namespace klb
