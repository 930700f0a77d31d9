// Three-number reduced 1-if-3 family: table c (c = 2..30) is a partition of
// positions 1..3c into c triples and serves 3c, 3c + 1 and 3c + 2 numbers
// (at most two positions out of every column keeps the guarantee).
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

Colonna terna(int i) { return {3 * i - 2, 3 * i - 1, 3 * i}; }

// From twelve columns on: consecutive triples, then this pattern over the
// 33 highest positions.
constexpr int kCoda[11][3] = {{1, 3, 4},    {5, 7, 8},    {9, 13, 14},  {2, 11, 12},
                              {15, 18, 30}, {31, 32, 33}, {19, 20, 21}, {22, 23, 24},
                              {6, 10, 16},  {25, 27, 29}, {17, 26, 28}};

}  // namespace

Colonne r3G13Colonne(int c) {
    Colonne t;
    if (c < 2 || c > 30) return t;
    if (c <= 5) {
        t.push_back(terna(1));
        t.push_back(terna(c));
        for (int i = 2; i < c; ++i) t.push_back(terna(i));
        return t;
    }
    switch (c) {
        case 6:
            return cols({"1 2 3 ", "161718", "5 6 9 ", "7 8 10", "111213", "4 1415"});
        case 7:
            return cols({"1 2 3 ", "192021", "6 1017", "7 8 9 ", "4 1118", "131415", "5 1216"});
        case 8:
            return cols(
                {"1 2 3 ", "151617", "182124", "202223", "5 1014", "8 1112", "4 7 19", "6 9 13"});
        case 9:
            return cols({"1 2 3 ", "6 7 8 ", "9 1224", "252627", "131415", "161718", "102022",
                         "192123", "4 5 11"});
        case 10:
            return cols({"1 2 3 ", "6 1011", "5 8 9 ", "121527", "282930", "161718", "192021",
                         "4 7 14", "222426", "132325"});
        case 11:
            return cols({"1 2 3 ", "5 7 8 ", "9 1314", "4 1112", "151830", "313233", "192021",
                         "222324", "6 1016", "252729", "172628"});
        default:
            break;
    }
    const int s = 3 * (c - 11);
    for (int i = 1; i <= c - 11; ++i) t.push_back(terna(i));
    for (const auto& p : kCoda) t.push_back({p[0] + s, p[1] + s, p[2] + s});
    return t;
}

void registraRegoleR3G13(std::map<std::string, Regola, std::less<>>& regole) {
    for (int c = 2; c <= 30; ++c) {
        const std::string k = Chiave('R', 3, 3 * c, 0, "13");
        regole.emplace(k, [c] { return formatta(r3G13Colonne(c), true); });
    }
}

}  // namespace klb::catalogue
