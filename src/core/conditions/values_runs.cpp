/*
 * Measures how the neighbouring positions of a column follow one another, either as consecutive
 * numbers or as successive places in the list in play, and counts numbers marked in a table.
 * `valoreSequenze` picks the measure for a code. The run counts compare each number with the one
 * before it, so they rely on ascending order.
 */
#include "core/conditions/values_runs.h"

namespace klb {

std::array<std::int32_t, 5> contaSequenze(const Colonna& c) {
    std::array<std::int32_t, 5> n{};
    int run = 1;
    for (int p = 1; p < 6; ++p) {
        if (c[p] == c[p - 1] + 1) {
            ++run;
        } else {
            // A run is recorded when it breaks, and the length test also keeps the index inside
            // the five cells. 3 4 5 10 11 40 gives one run each of 3, 2 and 1.
            if (run <= 4) ++n[run];
            run = 1;
        }
    }
    // The last run meets no break inside the loop, so it is recorded here.
    if (run <= 4) ++n[run];
    return n;
}

// The total starts at 1, which already stands for the first number of the first run. 1 2 10 11 20
// 21 goes 2, 4, 6, the later runs each adding 2 at their first link.
Consecutivi contaConsecutivi(const Colonna& c) {
    Consecutivi r;
    int run = 1, bonus = 0;
    for (int j = 1; j < 6; ++j) {
        if (c[j] - c[j - 1] == 1) {
            // The first number of every later run joins with its bonus.
            r.ConsecutiviTotali += 1 + bonus;
            bonus = 0;
            ++run;
            if (run > r.ConsecutiviMax) r.ConsecutiviMax = run;
        } else {
            // Before any run has been found the bonus stays 0, since the initial 1 covers that
            // first number.
            if (r.ConsecutiviTotali > 1) bonus = 1;
            run = 1;
        }
    }
    return r;
}

std::int32_t contaMarcati(const Colonna& c, std::span<const std::int32_t> u) {
    std::int32_t n = 0;
    for (auto x : c) n += leggiTabella(u, x) >= 1;
    return n;
}

std::int32_t contaVicinoMarcati(const Colonna& c, std::span<const std::int32_t> u) {
    std::int32_t n = 0;
    // A number with both neighbours marked still counts once.
    for (auto x : c) n += (leggiTabella(u, x - 1) >= 1 || leggiTabella(u, x + 1) >= 1);
    return n;
}

// Groups may overlap: four successive places hold three groups of 2, two of 3 and one of 4.
std::int32_t consecutiviPronostico(const Colonna& c, const std::array<std::uint8_t, 91>& posto,
                                   int lunghezza) {
    auto place = [&](int i) { return c[i] <= 90 ? static_cast<int>(posto[c[i]]) : 0; };
    bool vicino[6] = {};  // vicino[i]: positions i-1 and i are neighbours in play
    for (int i = 1; i < 6; ++i) {
        const int a = place(i - 1), b = place(i);
        vicino[i] = a > 0 && b == a + 1;
    }
    std::int32_t n = 0;
    for (int end = lunghezza - 1; end < 6; ++end) {
        bool all = true;
        // A group of `lunghezza` numbers needs `lunghezza` - 1 links, the last of them at `end`.
        for (int i = end - lunghezza + 2; i <= end && all; ++i) all = vicino[i];
        n += all;
    }
    return n;
}

std::int32_t valoreSequenze(int codice, const Colonna& c, const ContestoValori& ctx) {
    switch (codice) {
        case 38:
        case 39:
        case 40:
        case 41:
            return contaSequenze(c)[codice - 37];
        case 46:
            return contaMarcati(c, ctx.UguVertNumeri);
        case 47:
            return contaVicinoMarcati(c, ctx.UguVertNumeri);
        case 48:
            return consecutiviPronostico(c, ctx.PostoInGioco, 4);
        case 49:
            return consecutiviPronostico(c, ctx.PostoInGioco, 3);
        case 50:
            return consecutiviPronostico(c, ctx.PostoInGioco, 2);
        case 63:
            return contaConsecutivi(c).ConsecutiviTotali;
        case 64:
            return contaConsecutivi(c).ConsecutiviMax;
        default:
            return -1;
    }
}

}  // namespace klb
