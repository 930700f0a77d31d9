// Five-number reduced 2-if-5 family: at most four sections, every two
// positions of a section sharing a column, so any five positions put two into
// one column. Up to 27 numbers the tables are data; 28 to 30 are groups of the
// 2-if-2 tables on 7, 8 and 9 raised onto their runs; 31 to 50 place the
// blocks S11, S13 and S14 by position lists and close the rest with their
// other columns (data); 51 to 53 are four sections of blocks and three link
// columns; 54 to 79 (but 70, 72, 77) are a head block and a 2-if-4 table
// raised behind it; 70 to 90 also heads and standard 21- and 25-blocks, or the 2-if-3
// tables on 32 and 40 interleaved (72). 12 numbers: two runs of five and two
// single positions.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

// Chiave(n) gives the key under which a table of this family is registered. conListe appends a
// suffix to the same key to reach the data columns of that size.
constexpr Famiglia kFamiglia{'R', 5, "25"};

// Blocks on their own positions 1..s: every pair shares a column except
// 1-2, 1-3, 2-3 (S11, S13) and 1-2, 3-4, 5-6 (S14).
Colonne Blocco(int s) {
    // Each string is read in two-character fields, a one-digit position being followed by a blank,
    // so "1 8 9 1011" is 1, 8, 9, 10, 11. Another size gives an empty table, which sezioni and
    // conListe append without noticing, so they must pass only 11, 13 or 14.
    switch (s) {
        case 11:
            return cols(
                {"1 4 5 6 7", "1 8 9 1011", "2 4 5 8 9", "2 6 7 1011", "3 4 5 1011", "3 6 7 8 9"});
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

// One placement of a block: posizioni[i] is the table position that takes block position i + 1, so
// its length must equal blocco. List A turns the block column 1 4 5 6 7 into 14, 3, 25, 23, 27.
// The pairs a block leaves open fall on the leading entries, here 14-26, 14-31 and 26-31.
struct Lista {
    char nome;
    int blocco;
    std::vector<int> posizioni;
};

const std::vector<Lista>& Liste() {
    // Built on the first call and shared by reference afterwards. A letter must stay unique,
    // because conListe places every entry whose letter matches.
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

// A size and the letters of the lists it uses. The letters are a pointer to a literal, so a copy
// held inside a rule stays valid.
struct Tavola {
    int n;
    const char* liste;
};
// Lists are shared between sizes: C and D serve 35 to 44, so a change to one of them alters all
// these tables. For 46 the lists divide all the positions, 13 + 11 + 11 + 11; for 50 they take 33
// positions, and the other 17 depend on the data columns alone.
constexpr Tavola kTavole[] = {
    {31, "A"},   {32, "AB"},   {33, "A"},    {34, "AC"},  {35, "CD"},   {36, "CD"},  {37, "CD"},
    {38, "CD"},  {39, "CD"},   {40, "CD"},   {41, "CDE"}, {42, "CDF"},  {43, "CDF"}, {44, "CDFG"},
    {45, "CFG"}, {46, "HIJK"}, {47, "KLMN"}, {48, "KOP"}, {49, "QRST"}, {50, "UVW"},
};

// The blocks placed by the table's lists and its other columns (data), in
// lexicographic order.
Colonne conListe(const Tavola& t) {
    // The blocks alone do not make a table, since their open pairs remain; without the data
    // columns the result is therefore empty instead of partial.
    Colonne c = ColonneDi(kFamiglia.Chiave(t.n) + "/altre");
    if (c.empty()) return {};
    // A letter with no entry in Liste() adds no columns and raises no error, so a new letter in
    // kTavole needs its list first.
    for (std::string_view nomi(t.liste); char x : nomi)
        for (const Lista& l : Liste())
            if (l.nome == x) Accoda(c, Rinumera(Blocco(l.blocco), l.posizioni));
    // Sorting last makes the result independent of the order of the letters and of the entries in
    // Liste().
    return lex(c);
}

// Four groups of the 2-if-2 tables: 7 positions three times, then 7, 8 or 9.
Colonne Gruppi(int n) {
    // Five positions spread over four groups put two into one group, and a 2-if-2 table has each
    // pair of its group in a column.
    const Colonne sette = ColonneDi("O5N07F0G22V01");
    // The last group takes what three groups of seven leave: 28, 29 and 30 give 7, 8 and 9.
    const std::string chiave = Chiave('O', 5, n - 21, 0, "22");
    const Colonne ultimo = ColonneDi(chiave);
    if (sette.empty() || ultimo.empty()) return {};
    Colonne c;
    // The groups start at 1, 8 and 15, and the last one at 22, so no position is shared.
    for (int g = 0; g < 3; ++g) Accoda(c, Alza(sette, 7 * g));
    Accoda(c, Alza(ultimo, 21));
    return c;
}

// Three link columns, then four sections each holding its block.
Colonne sezioni(const std::vector<Colonna>& legami, const std::vector<int>& blocchi) {
    // The links close the pairs the blocks leave open, so they must match the blocks' sizes and
    // order. With blocks 14, 13, 13, 11 the bases are 0, 14, 27 and 40; the link 1 2 15 16 17
    // takes the pair 1-2 of the first block and the open trio of the second.
    Colonne c = legami;
    int base = 0;
    for (int s : blocchi) {
        Accoda(c, Alza(Blocco(s), base));
        // The base advances by the block's size, so the sizes must add up to the size of the
        // table.
        base += s;
    }
    return c;
}

// Head blocks on 1..h: every pair of positions in a column.
Colonne Testa(int h) {
    // A head is one section of a larger table. As it leaves no pair open, it needs no link
    // columns, unlike Blocco. A size without a case returns an empty table.
    switch (h) {
        case 10:
            return cols(
                {"1 2 3 4 8", "1 2 6 9 10", "1 5 7 8 10", "2 4 5 6 7", "3 4 7 9 10", "3 5 6 8 9"});
        case 11:
            return cols({"1 2 3 4 9", "1 2 7 1011", "1 4 5 6 8", "2 3 5 6 11", "2 4 8 9 11",
                         "3 4 7 8 10", "5 6 7 9 10"});
        case 12:
            return cols({"1 2 3 7 10", "1 2 3 9 12", "1 4 5 6 8", "1 7 101112", "2 3 5 6 11",
                         "2 4 8 9 11", "3 4 7 8 10", "4 5 6 8 12", "5 6 7 9 10"});
        case 13:
            return cols({"1 2 5 9 11", "1 3 7 1012", "1 4 6 8 13", "2 3 6 7 8", "2 3 7 9 11",
                         "2 4 101213", "3 4 5 7 13", "4 9 111213", "5 6 8 1012", "6 8 9 1011"});
        case 15:
            return cols({"1 2 8 1415", "1 2 101112", "1 3 7 9 12", "1 4 5 6 13", "2 3 8 1013",
                         "2 4 8 9 11", "2 5 6 7 8", "3 4 7 1014", "3 5 6 1114", "3 7 111315",
                         "4 5 8 1215", "5 6 9 1015", "6 9 121314"});
        case 16:
            return cols({"1 2 8 1116", "1 3 5 6 8", "1 4 7 1215", "1 7 101113", "1 9 111214",
                         "2 3 6 7 9", "2 4 5 9 10", "2 5 8 1213", "2 8 101415", "3 4 6 1314",
                         "3 5 6 1115", "3 6 101216", "4 8 9 1116", "5 7 8 1416", "8 9 131516"});
        case 18:
            return cols({"1 2 3 9 13", "1 2 5 1215", "1 3 7 1618", "1 4 101116", "1 6 8 1417",
                         "2 4 5 7 14", "2 6 111718", "2 8 101216", "3 4 5 6 8", "3 7 101517",
                         "3 9 111214", "4 8 9 1518", "4 12131718", "5 9 111617", "5 10131418",
                         "6 7 9 1012", "6 13141516", "7 8 111315"});
        case 19:
            // The list names each of 1..19 once and only says which position takes which place in
            // the cyclic table; lex then sets the order of the columns.
            return lex(
                ciclica19({1, 6, 19, 15, 5, 10, 16, 18, 11, 7, 12, 2, 13, 3, 4, 8, 9, 14, 17}));
        case 20:
            return cols({"1 2 4 1920", "1 3 101116", "1 5 121417", "1 6 7 1820", "1 8 9 1315",
                         "2 3 5 7 9",  "2 6 141516", "2 8 101220", "2 11131718", "3 4 131420",
                         "3 6 8 1719", "3 12151820", "4 5 8 1618", "4 6 9 1112", "4 7 101517",
                         "5 6 101320", "5 11151920", "7 8 111420", "7 9 161720", "7 12131619",
                         "9 10141819"});
        case 21:
            // Here 21 columns hold 21 x 10 = 210 pairs, exactly the number of pairs of 21
            // positions. Changing a single position would therefore leave some pair without a
            // column.
            return cols({"1 2 7 9 16", "1 3 6 1318", "1 4 8 1215", "1 5 111417", "1 10192021",
                         "2 3 4 1119", "2 5 8 1018", "2 6 151721", "2 12131420", "3 5 7 1221",
                         "3 8 9 1720", "3 10141516", "4 5 6 1620", "4 7 101317", "4 9 141821",
                         "5 9 131519", "6 7 8 1419", "6 9 101112", "7 11151820", "8 11131621",
                         "1216171819"});
        default:
            return {};
    }
}

// A head on 1..h and a 2-if-4 table raised by h.
Colonne testaCoda(int h, const char* coda) {
    // Five positions either put two on the head, where they share a column, or leave at least four
    // behind it, where the 2-if-4 table puts two of them into one column.
    Colonne c = Testa(h);
    const Colonne t = ColonneDi(coda);
    // Half a table would not keep the guarantee, so a missing head or tail empties the whole
    // result. Otherwise the head's columns stay in front, as nothing is sorted here.
    if (c.empty() || t.empty()) return {};
    Accoda(c, Alza(t, h));
    return c;
}

// The plane covers the 21 positions da + 1 to da + 21, so `da` is the number of positions already
// used by the sections before it.
Colonne P21(int da) { return Alza(pianoProiettivo4(), da); }
// The same for 25 positions, da + 1 to da + 25.
Colonne P25(int da) { return Alza(pianoAffine5(), da); }

// The cyclic plane on 1..21 in its order (shifts 0..20 with 7 and 19 swapped),
// raised by `da`.
Colonne C21(int da) {
    // The differences of 1, 2, 5, 15, 17 modulo 21 give each of 1 to 20 once, so the 21 shifts
    // hold each pair of positions in exactly one column. The order of this list affects only the
    // order of the columns.
    const int t[21] = {0, 1, 2, 3, 4, 5, 6, 19, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 7, 20};
    Colonne c;
    for (int s : t) {
        Colonna v;
        // The modulo works on 0..20 before 1 and `da` are added back. With shift 5 and da 0 the
        // column is 6, 7, 10, 20 and, wrapping round, 1.
        for (int b : {1, 2, 5, 15, 17}) v.push_back(1 + (b - 1 + s) % 21 + da);
        // The wrap puts low positions at the end, so the column has to be sorted again.
        std::sort(v.begin(), v.end());
        c.push_back(v);
    }
    return c;
}

// The 2-if-3 tables on 32 and 40 on two lists alternating in pairs.
Colonne N72() {
    std::vector<int> x, y;
    // x becomes 1, 4, 5, 8, ... 64 and y becomes 2, 3, 6, 7, ... 63, followed by 65 to 72.
    // Together they use each of 1..72 once, so of five positions at least three lie on one list,
    // where its 2-if-3 table puts two into a column.
    for (int v = 1; v <= 32; ++v) x.push_back(v % 2 ? 2 * v - 1 : 2 * v);
    for (int v = 1; v <= 40; ++v) y.push_back(v > 32 ? v + 32 : (v % 2 ? 2 * v : 2 * v - 1));
    const Colonne a = ColonneDi("O5N32F0G23V01"), b = ColonneDi("O5N40F0G23V01");
    if (a.empty() || b.empty()) return {};
    return Unisci({Rinumera(a, x), Rinumera(b, y)}, true);
}

Colonne N88() {
    // The third section has 21 positions, 47 to 66 and 88; the others are 1..25, 26..46 and
    // 67..87. N89 and N90 both rely on this division.
    std::vector<int> lista{47, 48, 49, 88};
    for (int p = 50; p <= 66; ++p) lista.push_back(p);
    return Unisci({pianoAffine5(), P21(25), Rinumera(pianoProiettivo4(), lista), P21(66)}, true);
}

Colonne N89() {
    Colonne c = N88();
    for (auto& v : c)
        for (int& p : v)
            if (p >= 50) ++p;
    // Six columns join 50 to each of 26..49. If 50 is among the five positions and the other four
    // lie in four different sections, one of them is in 26..46 and shares a column with 50;
    // otherwise two of them already share one.
    for (int a = 26; a <= 46; a += 4) c.push_back({a, a + 1, a + 2, a + 3, 50});
    return lex(c);
}

Colonne N90() {
    Colonne c = N88();
    for (auto& v : c) {
        // Each position is mapped from its old value, so the moves cannot chain: 1 and 2 go to 47
        // and 48, whose old holders go to 89 and 90. That leaves 1 and 2 free.
        for (int& p : v) p = p == 1 ? 47 : p == 2 ? 48 : p == 47 ? 89 : p == 48 ? 90 : p;
        // A 1 that became 47 now stands in front of smaller positions, so the ascending order must
        // be restored.
        std::sort(v.begin(), v.end());
    }
    // Seven columns of three cover 26..46 and hold 1 and 2 together. Hence 1 and 2 are paired with
    // each other and with the whole second section, which settles any five positions holding
    // either of them.
    for (int a = 26; a <= 44; a += 3) c.push_back({1, 2, a, a + 1, a + 2});
    return lex(c);
}

}  // namespace

// Registration stores only small closures; a table is built when its rule is called. The map is
// keyed, so the order of the entries here does not matter, but emplace leaves an existing key
// unchanged.
void registraRegoleR5G25(std::map<std::string, Regola, std::less<>>& regole) {
    // Positions 11 and 12 appear in no column. At most two of five positions can be those, so at
    // least three fall on the two runs and two of them share a run.
    regole.emplace(kFamiglia.Chiave(12), [] {
        return formatta({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, false);
    });
    // The size is captured by value because the rule outlives the loop.
    for (int n = 28; n <= 30; ++n)
        regole.emplace(kFamiglia.Chiave(n), [n] { return formatta(Gruppi(n), false); });
    // `t` is a reference, but the capture copies the entry itself.
    for (const Tavola& t : kTavole)
        regole.emplace(kFamiglia.Chiave(t.n), [t] { return formatta(conListe(t), false); });
    // The links cover the pairs 1-2, 3-4 and 5-6 of the block of 14, one each, and with them the
    // open trios of the three other blocks.
    regole.emplace(kFamiglia.Chiave(51), [] {
        return formatta(
            sezioni({{1, 2, 15, 16, 17}, {3, 4, 28, 29, 30}, {5, 6, 41, 42, 43}}, {14, 13, 13, 11}),
            false);
    });
    // Heads and 2-if-4 tails: the tail is that family's table, raised.
    const std::pair<int, int> code[] = {{54, 11}, {55, 21}, {56, 10}, {57, 11}, {58, 10}, {59, 11},
                                        {60, 21}, {61, 11}, {62, 21}, {63, 10}, {64, 11}, {65, 10},
                                        {66, 11}, {67, 21}, {68, 11}, {69, 21}, {71, 21}};
    // The tail's size is the remainder behind the head: 54 with head 11 needs the 2-if-4 table on
    // 43, and 71 with head 21 the one on 50. The key is built now and copied into the rule.
    for (const auto& [n, h] : code) {
        const std::string coda = Chiave('O', 5, n - h, 0, "24");
        regole.emplace(kFamiglia.Chiave(n), [h = h, c = std::string(coda)] {
            return formatta(testaCoda(h, c.c_str()), false);
        });
    }
    // Four sections of 21, 21, 15 and 13 positions; the written columns lie on 43..57 and 58..70.
    regole.emplace(kFamiglia.Chiave(70), [] {
        return formatta(
            Unisci({P21(0), P21(21),
                    cols({"4344454648", "4344474950", "4344515253", "4344515455", "4344545657",
                          "4546475256", "4546495354", "4546505157", "4550535556", "4649525557",
                          "4748495156", "4748505254", "4748535557"}),
                    cols({"5859606162", "5859636465", "5859666769", "5859666870", "6061636466",
                          "6061656768", "6061656970", "6263646770", "6263646869", "6265666768"})},
                   false),
            false);
    });
    regole.emplace(kFamiglia.Chiave(72), [] { return formatta(N72(), false); });
    // In each entry the size minus the head is 63, which is why one tail key serves them all.
    const std::pair<int, int> teste[] = {{73, 10}, {74, 11}, {75, 12},
                                         {76, 13}, {78, 15}, {79, 16}};
    for (const auto& [n, h] : teste)
        regole.emplace(kFamiglia.Chiave(n),
                       [h = h] { return formatta(testaCoda(h, "O5N63F0G24V01"), false); });
    // Sections of 21, 21, 14 and 21 positions, with the written columns on 43..56.
    regole.emplace(kFamiglia.Chiave(77), [] {
        return formatta(Unisci({C21(0), C21(21),
                                cols({"4749505152", "4446495455", "4547495253", "4346515254",
                                      "4546474854", "4748505556", "4445525556", "4445485153",
                                      "4650535456", "4344454750", "4351535556", "4348495256"}),
                                C21(56)},
                               false),
                        false);
    });
    // The first section is split: it consists of 1..10 and 74..80, 17 positions, while the three
    // planes fill 11..73.
    regole.emplace(kFamiglia.Chiave(80), [] {
        return formatta(Unisci({cols({"1 2 3 4 5", "1 2 3 6 7", "1 2 8 9 10", "1 4 8 7475",
                                      "1 4 9 7677", "1 4 787980", "2 5 8 9 78", "2 5 747679",
                                      "2 5 757780", "3 8 107680", "3 9 107579", "3 10747778",
                                      "4 5 6 7 10", "6 7 8 7779", "6 7 9 7480", "6 7 757678"}),
                                P21(10), P21(31), P21(52)},
                               true),
                        false);
    });
    // Here and in the rules up to 87 each offset is the sum of the sections before it: 18, 18 + 21
    // = 39, 39 + 21 = 60. Changing one section means changing the offsets behind it.
    regole.emplace(kFamiglia.Chiave(81), [] {
        return formatta(Unisci({Testa(18), P21(18), P21(39), P21(60)}, true), false);
    });
    // The list names 43..61 once each, so the cyclic table on 19 sits between the second plane and
    // the one starting at 62.
    regole.emplace(kFamiglia.Chiave(82), [] {
        return formatta(Unisci({P21(0), P21(21),
                                ciclica19({43, 48, 51, 60, 46, 50, 53, 47, 49, 52, 57, 56, 55, 61,
                                           58, 59, 54, 45, 44}),
                                P21(61)},
                               true),
                        false);
    });
    regole.emplace(kFamiglia.Chiave(83), [] {
        return formatta(Unisci({Testa(20), P21(20), P21(41), P21(62)}, true), false);
    });
    regole.emplace(kFamiglia.Chiave(84), [] {
        return formatta(Unisci({P21(0), P21(21), P21(42), P21(63)}, true), false);
    });
    // The plane on 25 takes the place of one on 21, which moves the following offsets up by four
    // compared with 81.
    regole.emplace(kFamiglia.Chiave(85), [] {
        return formatta(Unisci({Testa(18), P25(18), P21(43), P21(64)}, true), false);
    });
    regole.emplace(kFamiglia.Chiave(86), [] {
        return formatta(Unisci({Testa(19), P25(19), P21(44), P21(65)}, true), false);
    });
    regole.emplace(kFamiglia.Chiave(87), [] {
        return formatta(Unisci({Testa(20), P25(20), P21(45), P21(66)}, true), false);
    });
    regole.emplace(kFamiglia.Chiave(88), [] { return formatta(N88(), false); });
    regole.emplace(kFamiglia.Chiave(89), [] { return formatta(N89(), false); });
    regole.emplace(kFamiglia.Chiave(90), [] { return formatta(N90(), false); });
    // All four blocks are of 13, and the first leaves 1-2, 1-3 and 2-3 open. Each link takes one
    // of these pairs plus the whole open trio of another block.
    regole.emplace(kFamiglia.Chiave(52), [] {
        return formatta(
            sezioni({{1, 2, 14, 15, 16}, {1, 3, 27, 28, 29}, {2, 3, 40, 41, 42}}, {13, 13, 13, 13}),
            false);
    });
    regole.emplace(kFamiglia.Chiave(53), [] {
        return formatta(
            sezioni({{1, 2, 15, 16, 17}, {3, 4, 28, 29, 30}, {5, 6, 41, 42, 43}}, {14, 13, 13, 13}),
            false);
    });
}

}  // namespace klb::catalogue
