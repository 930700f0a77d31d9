// Five-number reduced 2-if-5 family: at most four sections, every two
// positions of a section sharing a column, so any five positions put two into
// one column. Up to 27 numbers the tables are data; 28 to 30 are groups of the
// 2-if-2 tables on 7, 8 and 9 raised onto their runs; 31 to 50 place the
// blocks S11, S13 and S14 by position lists and close the rest with their
// other columns (data); 51 to 53 are four sections of blocks and three link
// columns. 12 numbers: two runs of five and two single positions.
#include <cstdio>
#include <string_view>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogo {

namespace {

std::string Chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "R5N%02dF0G25V01", n);
    return b;
}

// Blocks on their own positions 1..s: every pair shares a column except
// 1-2, 1-3, 2-3 (S11, S13) and 1-2, 3-4, 5-6 (S14).
Colonne Blocco(int s) {
    switch (s) {
        case 11:
            return cols({"1 4 5 6 7", "1 8 9 1011", "2 4 5 8 9", "2 6 7 1011", "3 4 5 1011",
                         "3 6 7 8 9"});
        case 13:
            return cols({"1 4 5 6 7", "1 8 9 1011", "1 10111213", "2 4 5 1011", "2 6 7 8 12",
                         "2 6 7 9 13", "3 4 5 9 12", "3 4 5 8 13", "3 6 7 1011"});
        case 14:
            return cols({"1 3 6 9 10", "1 4 5 1112", "1 7 8 1314", "2 3 5 1314", "2 4 6 7 8",
                         "2 9 101112", "3 7 8 1112", "4 9 101314", "5 7 8 9 10", "6 11121314"});
        default:
            return {};
    }
}

struct Lista {
    char nome;
    int blocco;
    std::vector<int> posizioni;
};

const std::vector<Lista>& Liste() {
    static const std::vector<Lista> liste{
    {'A', 11, {14, 26, 31, 3, 25, 23, 27, 21, 22, 9, 24}},
    {'B', 11, {1, 4, 32, 2, 30, 8, 19, 11, 12, 13, 20}},
    {'C', 11, {2, 19, 34, 4, 30, 11, 12, 13, 20, 8, 32}},
    {'D', 11, {7, 14, 31, 3, 25, 21, 22, 23, 27, 9, 24}},
    {'E', 11, {15, 33, 37, 16, 39, 18, 28, 26, 36, 17, 40}},
    {'F', 11, {33, 37, 42, 16, 39, 26, 36, 17, 40, 18, 28}},
    {'G', 11, {1, 6, 41, 5, 29, 15, 38, 10, 35, 43, 44}},
    {'H', 13, {5, 6, 12, 4, 10, 1, 11, 13, 25, 2, 9, 41, 27}},
    {'I', 11, {3, 7, 8, 14, 42, 15, 26, 37, 39, 20, 22}},
    {'J', 11, {16, 31, 46, 21, 40, 29, 36, 23, 33, 24, 30}},
    {'K', 11, {28, 43, 45, 17, 32, 19, 34, 38, 44, 18, 35}},
    {'L', 14, {5, 8, 6, 11, 7, 13, 3, 10, 4, 14, 2, 9, 1, 12}},
    {'M', 11, {15, 25, 46, 20, 22, 41, 47, 37, 39, 26, 27}},
    {'N', 11, {16, 31, 42, 21, 40, 29, 36, 23, 33, 24, 30}},
    {'O', 14, {8, 25, 9, 41, 10, 46, 6, 27, 7, 47, 4, 26, 1, 42}},
    {'P', 11, {13, 15, 48, 2, 3, 20, 22, 37, 39, 11, 14}},
    {'Q', 14, {6, 13, 7, 19, 8, 21, 4, 15, 5, 22, 2, 14, 1, 20}},
    {'R', 13, {3, 9, 16, 11, 18, 10, 23, 24, 40, 12, 17, 31, 36}},
    {'S', 11, {25, 27, 48, 26, 49, 37, 39, 42, 47, 29, 46}},
    {'T', 11, {28, 43, 45, 30, 32, 34, 41, 38, 44, 33, 35}},
    {'U', 11, {2, 8, 20, 1, 37, 30, 47, 23, 48, 38, 42}},
    {'V', 11, {7, 18, 43, 3, 16, 27, 29, 19, 24, 5, 21}},
    {'W', 11, {34, 41, 44, 4, 15, 36, 46, 6, 31, 10, 32}},
    };
    return liste;
}

struct Tavola {
    int n;
    const char* liste;
};
constexpr Tavola kTavole[] = {
    {31, "A"},
    {32, "AB"},
    {33, "A"},
    {34, "AC"},
    {35, "CD"},
    {36, "CD"},
    {37, "CD"},
    {38, "CD"},
    {39, "CD"},
    {40, "CD"},
    {41, "CDE"},
    {42, "CDF"},
    {43, "CDF"},
    {44, "CDFG"},
    {45, "CFG"},
    {46, "HIJK"},
    {47, "KLMN"},
    {48, "KOP"},
    {49, "QRST"},
    {50, "UVW"},
};

// The blocks placed by the table's lists and its other columns (data), in
// lexicographic order.
Colonne ConListe(const Tavola& t) {
    Colonne c = ColonneDi(Chiave(t.n) + "/altre");
    if (c.empty()) return {};
    for (std::string_view nomi(t.liste); char x : nomi)
        for (const Lista& l : Liste())
            if (l.nome == x) Accoda(c, Rinumera(Blocco(l.blocco), l.posizioni));
    return lex(c);
}

// Four groups of the 2-if-2 tables: 7 positions three times, then 7, 8 or 9.
Colonne Gruppi(int n) {
    const Colonne sette = ColonneDi("O5N07F0G22V01");
    char chiave[32];
    std::snprintf(chiave, sizeof chiave, "O5N%02dF0G22V01", n - 21);
    const Colonne ultimo = ColonneDi(chiave);
    if (sette.empty() || ultimo.empty()) return {};
    Colonne c;
    for (int g = 0; g < 3; ++g) Accoda(c, Alza(sette, 7 * g));
    Accoda(c, Alza(ultimo, 21));
    return c;
}

// Three link columns, then four sections each holding its block.
Colonne Sezioni(const std::vector<Colonna>& legami, const std::vector<int>& blocchi) {
    Colonne c = legami;
    int base = 0;
    for (int s : blocchi) {
        Accoda(c, Alza(Blocco(s), base));
        base += s;
    }
    return c;
}

}  // namespace

void RegistraRegoleR5G25(std::map<std::string, Regola, std::less<>>& regole) {
    regole.emplace(Chiave(12), [] {
        return formatta({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, false);
    });
    for (int n = 28; n <= 30; ++n) regole.emplace(Chiave(n), [n] { return formatta(Gruppi(n), false); });
    for (const Tavola& t : kTavole)
        regole.emplace(Chiave(t.n), [t] { return formatta(ConListe(t), false); });
    regole.emplace(Chiave(51), [] {
        return formatta(Sezioni({{1, 2, 15, 16, 17}, {3, 4, 28, 29, 30}, {5, 6, 41, 42, 43}},
                                {14, 13, 13, 11}),
                        false);
    });
    regole.emplace(Chiave(52), [] {
        return formatta(Sezioni({{1, 2, 14, 15, 16}, {1, 3, 27, 28, 29}, {2, 3, 40, 41, 42}},
                                {13, 13, 13, 13}),
                        false);
    });
    regole.emplace(Chiave(53), [] {
        return formatta(Sezioni({{1, 2, 15, 16, 17}, {3, 4, 28, 29, 30}, {5, 6, 41, 42, 43}},
                                {14, 13, 13, 13}),
                        false);
    });
}

}  // namespace klb::catalogo
