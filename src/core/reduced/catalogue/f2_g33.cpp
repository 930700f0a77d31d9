// Six-number 3-if-3 tables with two fixed numbers, 5 to 23 numbers besides
// them. Unlike the other tables they number their positions 3..N + 2 (1 and
// 2 are the fixed numbers' places): ceil(N/4) columns of four that together
// hold every one of those positions.
#include <utility>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

struct DueFissi {
    const char* chiave;
    const char* colonne;  // columns separated by ';'
};

// Each key must be spelled as the four-number index names it, or that entry finds no rule. Columns
// may overlap: with 5 numbers, two columns have eight places for positions 3..7, so the first
// entry repeats 3, 5 and 6.
constexpr DueFissi kTabelle[] = {
    {"O6N05F2G33V01", "3 5 6 7;3 4 5 6"},
    {"R6N05F2G33V01", "3 4 5 6;3 5 6 7"},
    {"R6N06F2G33V01", "4 6 7 8;3 5 6 7"},
    {"R6N07F2G33V01", "4 5 7 9;3 5 6 8"},
    {"O6N08F2G33V01", "5 6 8 10;3 4 7 9"},
    {"R6N09F2G33V01", "3 6 7 11;4 5 8 10;3 6 9 11"},
    {"R6N10F2G33V01", "3 5 8 11;4 6 7 9;8 10 11 12"},
    {"O6N11F2G33V01", "3 7 8 11;4 5 6 9;8 10 12 13"},
    {"R6N12F2G33V01", "3 4 5 6;7 8 9 10;11 12 13 14"},
    {"R6N13F2G33V01", "7 9 12 15;5 8 10 13;4 6 11 14;3 7 12 15"},
    {"R6N14F2G33V01", "3 8 9 14;4 5 10 13;6 11 12 15;3 7 14 16"},
    {"R6N15F2G33V01", "4 9 12 17;5 8 10 11;6 7 13 16;3 9 14 15"},
    {"R6N16F2G33V01", "8 13 15 18;4 9 14 17;3 5 7 11;6 10 12 16"},
    {"R6N17F2G33V01", "9 12 17 18;6 7 8 11;3 14 15 16;4 5 10 13;9 12 17 19"},
    {"O6N18F2G33V01", "5 7 19 20;4 13 14 18;9 10 12 16;6 8 11 15;3 7 17 19"},
    {"R6N19F2G33V01", "3 5 6 10;14 16 19 21;7 9 17 18;8 11 13 20;4 6 12 15"},
    {"O6N20F2G33V01", "4 11 12 13;14 16 21 22;3 6 8 15;7 9 17 18;5 10 19 20"},
    {"O6N21F2G33V01", "4 11 16 20;6 13 19 23;3 10 14 17;5 12 18 21;7 8 9 15;4 16 20 22"},
    {"O6N22F2G33V01", "8 11 19 20;5 13 16 24;6 12 15 17;4 9 14 23;3 10 18 22;7 8 20 21"},
    {"R6N23F2G33V01", "6 12 17 23;5 10 15 19;3 9 21 24;7 8 11 25;4 13 16 20;14 18 22 23"},
};

// Keeps columns and positions in the order written, without sorting.
Colonne Leggi(std::string_view s) {
    Colonne out;
    Colonna c;
    int v = 0;
    bool cifra = false;
    // Runs one step past the end, where a made-up ';' closes the last number and the last column;
    // the text therefore needs no final separator.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        const char ch = i < s.size() ? s[i] : ';';
        if (ch >= '0' && ch <= '9') {
            v = v * 10 + (ch - '0');
            cifra = true;
            continue;
        }
        // The flag tells a finished number from a bare separator, so doubled blanks do not add a
        // position 0.
        if (cifra) c.push_back(v);
        v = 0;
        cifra = false;
        // The exchange leaves c empty for the next column.
        if (ch == ';') out.push_back(std::exchange(c, {}));
    }
    return out;
}

}  // namespace

void registraRegoleF2G33(std::map<std::string, Regola, std::less<>>& regole) {
    // The lambda copies the pointer to a string literal, which lasts as long as the program, and
    // parses the text at each call. emplace leaves a rule already present under the key in place.
    for (const auto& t : kTabelle)
        regole.emplace(t.chiave, [c = t.colonne] { return formatta(Leggi(c), false); });
}

}  // namespace klb::catalogue
