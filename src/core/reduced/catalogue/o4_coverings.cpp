#include "core/reduced/catalogue/o4_coverings.h"

#include <algorithm>
#include <string>

namespace klb::catalogue::quattro {

namespace {

// Every image of the base columns under a move of the positions (`mossa(p, s)`:
// where s steps take p), each column once, in ascending order.
template <class Mossa>
Colonne orbite(const Colonne& basi, int passi, Mossa mossa) {
    Colonne out;
    for (const auto& b : basi)
        for (int s = 0; s < passi; ++s) {
            Colonna c;
            for (int p : b) c.push_back(mossa(p, s));
            std::sort(c.begin(), c.end());
            if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        }
    return lex(out);
}

// Runs of `lung` consecutive positions, each turned on itself.
auto anelli(int lung) {
    return [lung](int p, int s) {
        const int inizio = (p - 1) / lung * lung + 1;
        return inizio + (p - inizio + s) % lung;
    };
}

// Size 30: the move follows a fixed sequence of the positions, so with the
// positions numbered by their place in it the covering is cyclic.
Colonne trenta() {
    const int seq[30] = {1,  4,  23, 14, 18, 17, 2,  12, 11, 21, 20, 8,  6,  15, 3,
                         28, 16, 9,  29, 22, 25, 26, 24, 30, 7,  27, 19, 10, 5,  13};
    int posto[31] = {};
    for (int i = 0; i < 30; ++i) posto[seq[i]] = i;
    return orbite(cols({"1 2 2327", "1 141526", "1 4 1628"}), 30,
                  [&](int p, int s) { return seq[(posto[p] + s) % 30]; });
}

}  // namespace

const std::vector<int>& rinomina40() {
    static const std::vector<int> m = {8,  3,  1,  27, 15, 5,  37, 34, 21, 38, 32, 4,  25, 29,
                                       33, 26, 14, 23, 11, 31, 13, 20, 12, 35, 39, 18, 7,  10,
                                       9,  28, 6,  16, 36, 17, 30, 2,  19, 40, 24, 22};
    return m;
}

Colonne coperturaCoppie(int v, int lista) {
    switch (v) {
        case 30:
            return trenta();
        case 36:
            return orbite(cols({"1 2 5 7", "1 131417", "1 152231", "1 163036", "1 182435",
                                "1 192134", "1 202732", "1 232933", "1 252628"}),
                          12, anelli(12));
        case 37:
            return orbite(cols({"1 2 4 25", "1 5 2733", "1 8 1826"}), 37, anelli(37));
        case 42:
            return orbite(cols({"1 2 5 11", "1 3 2227", "1 6 2439", "1 8 3038", "1 9 2936",
                                "1 263537", "1 293233"}),
                          21, anelli(21));
        case 40:
            if (lista == 2) return lex(Rinumera(coperturaCoppie(40, 1), rinomina40()));
            return ColonneDi("CoperturaCoppie/40a");
        default:
            return ColonneDi("CoperturaCoppie/" + std::to_string(v));
    }
}

}  // namespace klb::catalogue::quattro
