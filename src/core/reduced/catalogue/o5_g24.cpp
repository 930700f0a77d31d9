// Five-number orthogonal 2-if-4 family: three groups, every pair inside a
// group in a column, so any four positions put two into one column. Up to 52
// numbers and where a group is a covering of its own the columns are data
// (found by tools/catalogue/anneal/groups_2if4.py); the rest are whole planes
// placed or raised, the 2-if-3 tables on 50 to 53 raised, and the 2-if-2
// tables renumbered onto their groups. Every table is one list: the reduced
// 2-if-5 tables take theirs through ColonneDi, never a copy.
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'O', 5, "24"};

constexpr Famiglia kFamiglia22{'O', 5, "22"};

constexpr Famiglia kFamiglia23{'O', 5, "23"};

Colonne P21(int d) { return Alza(pianoProiettivo4(), d); }

// The grid plane on 1..25 in lexicographic order.
Colonne Griglia() { return lex(pianoAffine5()); }

// The two numberings of the affine plane of order 5 that the large tables
// share, in their order.
Colonne pianoA() {
    return cols({"1 2 7 1819", "1 3 172123", "1 4 6 1122", "1 5 8 9 15", "1 10132425",
                 "1 12141620", "2 3 9 1222", "2 4 5 1323", "2 6 8 1424", "2 10111617",
                 "2 15202125", "3 4 7 2024", "3 5 101419", "3 6 131516", "3 8 111825",
                 "4 8 161921", "4 9 141725", "4 10121518", "5 6 171820", "5 7 162225",
                 "5 11122124", "6 7 9 1021", "6 12192325", "7 8 121317", "7 11141523",
                 "8 10202223", "9 11131920", "9 16182324", "1314182122", "1517192224"});
}

Colonne pianoB() {
    return cols({"1 2 7 8 22", "1 3 141525", "1 4 9 2124", "1 5 6 1218", "1 10161920",
                 "1 11131723", "2 3 5 1017", "2 4 182325", "2 6 142021", "2 9 111216",
                 "2 13151924", "3 4 112022", "3 6 162324", "3 7 9 1819", "3 8 121321",
                 "4 5 8 1516", "4 6 7 1013", "4 12141719", "5 7 111424", "5 9 132025",
                 "5 19212223", "6 8 111925", "6 9 151722", "7 12152023", "7 16172125",
                 "8 9 101423", "8 17182024", "1011151821", "1012222425", "1314161822"});
}

// The group's columns of a table, as data on the table's positions.
Colonne gruppoDati(int n) { return ColonneDi(kFamiglia.Chiave(n) + "/gruppo"); }

// A table renumbered by a list: its position lista[k] goes to posizioni[k].
Colonne suLista(const Colonne& t, const std::vector<int>& lista,
                const std::vector<int>& posizioni) {
    if (t.empty() || lista.size() != posizioni.size()) return {};
    std::vector<int> x(lista.size());
    for (std::size_t k = 0; k < lista.size(); ++k)
        x[static_cast<std::size_t>(lista[k] - 1)] = posizioni[k];
    return Rinumera(t, x);
}

// Lists put together from runs: {a, b} is a..b.
std::vector<int> runs(std::initializer_list<std::pair<int, int>> r) {
    std::vector<int> v;
    for (auto [a, b] : r)
        for (int p = a; p <= b; ++p) v.push_back(p);
    return v;
}

// The positions of a table by the number of its columns holding them, most
// first, ties in increasing order.
std::vector<int> ordineReplicazione(const Colonne& t, int v) {
    std::vector<int> g(static_cast<std::size_t>(v + 1), 0);
    for (const auto& c : t)
        for (int p : c) ++g[static_cast<std::size_t>(p)];
    std::vector<int> o(static_cast<std::size_t>(v));
    std::iota(o.begin(), o.end(), 1);
    std::stable_sort(o.begin(), o.end(), [&](int a, int b) { return g[a] > g[b]; });
    return o;
}

Colonne inReplicazione(const Colonne& t, int v, const std::vector<int>& posizioni) {
    return suLista(t, ordineReplicazione(t, v), posizioni);
}

// A table without one of its columns.
Colonne senza(Colonne t, const Colonna& via) {
    auto it = std::find(t.begin(), t.end(), via);
    if (it == t.end()) return {};
    t.erase(it);
    return t;
}

// 53 to 55: two standard planes, then the third group on 43..N.
Colonne duePiani(int n) { return Unisci({P21(0), P21(21), lex(gruppoDati(n))}, false); }

// 56 to 62: the third group on its positions (h of them below the first
// plane); its columns with a position up to h, the two planes raised by h and
// h + 21, then its other columns.
Colonne terzoIntorno(const Colonne& gruppo, int h) {
    if (gruppo.empty()) return {};
    Colonne prima, dopo;
    for (const auto& c : lex(gruppo)) (c.front() <= h ? prima : dopo).push_back(c);
    Colonne out = prima;
    Accoda(out, P21(h));
    Accoda(out, P21(h + 21));
    Accoda(out, dopo);
    return out;
}

// The 19-position design: the cyclic covering with "1 2 3 4 5" among its
// columns (also the 19-position group of the 65-number table).
Colonne disegno19() {
    return lex(ciclica19({1, 2, 3, 6, 7, 8, 4, 9, 10, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

// A plane less its point p, the positions above p one lower: each column
// through p keeps its other four positions and takes the lowest one it lacks.
Colonne menoPunto(const Colonne& piano, int p) {
    Colonne out;
    for (Colonna c : piano) {
        const auto it = std::find(c.begin(), c.end(), p);
        const bool via = it != c.end();
        if (via) c.erase(it);
        for (int& x : c)
            if (x > p) --x;
        if (via) {
            int q = 1;
            while (std::find(c.begin(), c.end(), q) != c.end()) ++q;
            c.push_back(q);
            std::sort(c.begin(), c.end());
        }
        out.push_back(c);
    }
    return out;
}

Colonne pianoMenoUno() { return menoPunto(pianoProiettivo4(), 21); }
Colonne grigliaMenoUno() { return menoPunto(Griglia(), 25); }

// The standard plane with its column 1..5 moved onto 14..18, which is then
// its last column: every other column meets 14..18 once and holds a position
// up to 13.
Colonne pianoUltimaQuattordici() {
    std::vector<int> x(21);
    std::iota(x.begin(), x.end(), 1);
    for (int i = 0; i < 5; ++i)
        std::swap(x[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(13 + i)]);
    return Rinumera(pianoProiettivo4(), x);
}

// A plane placed on `posizioni` and one further position `extra` with the
// columns through the plane's first position, that position exchanged for
// `extra`: those columns split the plane's other positions.
Colonne pianoPiuUno(const Colonne& piano, const std::vector<int>& posizioni, int extra) {
    Colonne out = Rinumera(piano, posizioni);
    const std::size_t righe = out.size();
    for (std::size_t i = 0; i < righe; ++i)
        if (Colonna c = out[i]; c.front() == posizioni.front()) {
            c.front() = extra;
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    return out;
}

Colonne N57() {
    Colonne c = cols({"1 2 3 4 56", "1 2 5 4857", "1 2 495051", "1 2 495253", "1 2 525455",
                      "3 4 5 5054", "3 4 484955", "3 4 515257", "3 48515354", "4 50535557",
                      "5 48505256", "5 49545657", "5 51535556"});
    Accoda(c, Alza(pianoProiettivo4(), 5));
    Accoda(c, Alza(pianoProiettivo4(), 26));
    return c;
}

Colonne N63() { return Unisci({P21(0), P21(21), P21(42)}, false); }

// 64: a plane on 1, 6..25 with position 2 through its first position's
// columns (its grid read by grid columns, so that of the 63-number table it
// shares only "1 6 7 8 9"); a plane on 3..5, 39..56; a plane on 26..38, 57..64
// ending in 57..61; the crossing column 1..5 joins 1 and 2.
Colonne N64() {
    std::vector<int> a{1, 6, 7, 8, 9}, b{3, 4, 5}, c = runs({{26, 38}, {57, 64}});
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) a.push_back(10 + 4 * k + r);
    for (int p = 39; p <= 56; ++p) b.push_back(p);
    return Unisci({pianoPiuUno(pianoProiettivo4(), a, 2),
                   Rinumera(pianoProiettivo4(), b),
                   Rinumera(pianoUltimaQuattordici(), c),
                   {{1, 2, 3, 4, 5}}});
}

// A design placed: its k-th point at the k-th position of the list (the
// placements made by groups_2if4.py place, which the comments name).
Colonne Posti(const Colonne& disegno, const std::vector<int>& posizioni) {
    int v = 0;
    for (const auto& c : disegno) v = std::max(v, c.back());
    if (static_cast<int>(posizioni.size()) != v) return {};
    return lex(Rinumera(disegno, posizioni));
}

// Placements of whole designs, each made by
// `python3 tools/catalogue/anneal/groups_2if4.py place NAME 1` (NAME the table).
const std::vector<int> k65Griglia{40, 16, 58, 1,  31, 12, 45, 51, 49, 43, 11, 17, 10,
                                  3,  22, 29, 28, 34, 61, 24, 60, 52, 23, 41, 63};
const std::vector<int> k65Disegno{30, 64, 25, 36, 14, 42, 4,  26, 27, 35,
                                  57, 19, 62, 18, 2,  50, 46, 6,  38};
const std::vector<int> k65Piano{47, 65, 53, 56, 13, 32, 39, 48, 55, 9, 8,
                                20, 54, 5,  21, 7,  33, 37, 15, 44, 59};
const std::vector<int> kPiano66{31, 65, 32, 50, 51, 55, 63, 34, 66, 33, 52,
                                64, 53, 61, 58, 62, 56, 60, 54, 57, 59};
const std::vector<int> kPiano68{68, 66, 3,  59, 53, 57, 2,  62, 67, 51, 54,
                                61, 58, 55, 60, 63, 64, 56, 4,  52, 65};
const std::vector<int> kPiano69{69, 66, 50, 60, 54, 58, 49, 62, 68, 53, 55,
                                59, 63, 56, 61, 52, 64, 57, 51, 67, 65};
const std::vector<int> k70GrigliaA{29, 19, 44, 42, 57, 48, 60, 61, 15, 53, 39, 20, 45,
                                   28, 34, 8,  17, 24, 1,  36, 38, 5,  25, 6,  63};
const std::vector<int> k70GrigliaB{56, 43, 27, 70, 14, 22, 16, 47, 12, 59, 4,  69, 46,
                                   26, 55, 40, 50, 51, 7,  64, 66, 23, 2,  21, 32};
const std::vector<int> k70Piano{67, 30, 68, 62, 13, 9,  41, 52, 54, 10,
                                58, 37, 35, 49, 18, 11, 33, 65, 3,  31};
const std::vector<int> kGriglia74{9,  12, 24, 1, 22, 14, 6,  16, 10, 8, 18, 7,
                                  13, 20, 17, 2, 23, 15, 11, 4,  21, 3, 19, 5};
const std::vector<int> kGriglia79{79, 72, 68, 69, 75, 60, 77, 65, 71, 64, 66, 78, 34,
                                  62, 35, 61, 67, 74, 76, 70, 58, 63, 57, 73, 59};
const std::vector<int> k80Gruppo3{27, 28, 61, 80, 66, 29, 73, 77, 63, 60, 69, 64, 79, 31,
                                  62, 70, 59, 72, 67, 71, 33, 76, 57, 65, 56, 30, 74, 75};
const std::vector<int> k84Gruppo2{29, 31, 72, 75, 83, 80, 28, 64, 73, 68, 71, 30, 76, 74,
                                  81, 26, 84, 77, 67, 65, 82, 70, 69, 78, 63, 66, 79, 27};
const std::vector<int> kGriglia90{85, 83, 81, 82, 84, 71, 88, 79, 87, 75, 77, 86, 66,
                                  73, 67, 72, 78, 76, 80, 90, 69, 74, 68, 89, 70};
const std::vector<int> kGriglia82{81, 79, 74, 78, 80, 63, 68, 71, 82, 67, 69, 75, 58,
                                  65, 59, 64, 70, 77, 72, 73, 61, 66, 60, 76, 62};

// 66: a plane on 1, 7, 13, 20, 24, 29, 35..49; the grid plane less its
// point 25 on the other positions up to 30, its six columns through that
// point closed by the first plane's positions up to 29 (five rows of a grid
// and 26..30); a plane on 31..34, 50..66 ending in 53 56 59 65 66.
Colonne N66() {
    const std::vector<int> primo =
        runs({{1, 1}, {7, 7}, {13, 13}, {20, 20}, {24, 24}, {29, 29}, {35, 49}});
    // The lines through 25, less 25, and the positions they go to.
    const int linee[6][4] = {{21, 22, 23, 24}, {5, 10, 15, 20}, {1, 7, 13, 19},
                             {2, 9, 11, 18},   {3, 6, 14, 17},  {4, 8, 12, 16}};
    const int posti[6][4] = {{2, 3, 4, 5},     {6, 8, 9, 10},    {11, 12, 14, 15},
                             {16, 17, 18, 19}, {21, 22, 23, 25}, {26, 27, 28, 30}};
    std::vector<int> x(24);
    Colonne g;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 4; ++j) x[static_cast<std::size_t>(linee[i][j] - 1)] = posti[i][j];
        g.push_back(col({posti[i][0], posti[i][1], posti[i][2], posti[i][3],
                         primo[static_cast<std::size_t>(i)]}));
    }
    Colonne dentro;
    for (const auto& c : pianoAffine5())
        if (c.back() != 25) dentro.push_back(c);
    return Unisci({Rinumera(pianoProiettivo4(), primo), Rinumera(dentro, x), g,
                   Posti(pianoProiettivo4(), kPiano66)});
}

Colonne N67() { return Unisci({Griglia(), P21(25), P21(46)}, false); }

// 68: a plane on 5..22, 48..50 with position 1 through its first position's
// columns; a plane on 2..4, 51..68 (its placement data); plane B on 23..47
// (the grid plane there would share columns with 67 and 69); the crossing
// column 1..5 joins 1 and 5.
Colonne N68() {
    std::vector<int> a = runs({{5, 22}, {48, 50}});
    return Unisci({pianoPiuUno(pianoProiettivo4(), a, 1),
                   Posti(pianoProiettivo4(), kPiano68),
                   Alza(pianoB(), 22),
                   {{1, 2, 3, 4, 5}}});
}

// 69: positions 1 and 2 with seven triples splitting a plane on 3..21, 47,
// 48; the grid plane on 22..46; a plane on 49..69 ending in 63..66, 68.
Colonne N69() {
    Colonne a = Rinumera(pianoProiettivo4(), runs({{3, 21}, {47, 48}}));
    Accoda(a, cols({"1 2 3 4 5", "1 2 6 7 8", "1 2 9 1011", "1 2 121314", "1 2 151621",
                    "1 2 171819", "1 2 204748"}));
    return Unisci({a, Alza(Griglia(), 21), Posti(pianoProiettivo4(), kPiano69)});
}

Colonne N71() {
    return Unisci({Griglia(), Alza(Griglia(), 25), lex(Alza(pianoUltimaQuattordici(), 50))}, false);
}

// 72 to 74: the first group, then the 2-if-3 table on 50 raised by N - 50 in
// its order.
Colonne conCinquanta(int n, const Colonne& primo) {
    const Colonne t = ColonneDi(kFamiglia23.Chiave(50));
    if (primo.empty() || t.empty()) return {};
    Colonne out = lex(primo);
    Accoda(out, Alza(t, n - 50));
    return out;
}

Colonne N72() {
    // The standard plane with 3 and 6 exchanged: 1, 2 and 3 in no column.
    std::vector<int> x(21);
    std::iota(x.begin(), x.end(), 1);
    std::swap(x[2], x[5]);
    Colonne g = Rinumera(pianoProiettivo4(), x);
    Accoda(g, cols({"1 2 3 4 22", "1 2 3 2122", "5 6 7 8 22", "9 10111222", "1314151622",
                    "1718192022"}));
    return conCinquanta(72, g);
}

Colonne N73() {
    Colonne g = Alza(pianoProiettivo4(), 2);
    Accoda(g, cols({"1 2 3 1023", "1 2 4 5 6", "1 2 7 8 9", "1 2 111213", "1 2 141516",
                    "1 2 171819", "1 2 202122"}));
    return conCinquanta(73, g);
}

// 76 to 78: plane A on 1..25, then the 2-if-3 table on N - 25 raised by 25.
Colonne conPianoA(int n) {
    const Colonne t = ColonneDi(kFamiglia23.Chiave(n - 25));
    if (t.empty()) return {};
    Colonne out = pianoA();
    Accoda(out, Alza(t, 25));
    return out;
}

// 79 to 90: plane A or B and the 2-if-2 tables renumbered or raised.
Colonne T22(int v) { return ColonneDi(kFamiglia22.Chiave(v)); }

// 79: plane A; the 2-if-2 table on 29 with its column 1 2 24 28 29 cut to
// 24 28 29, which the crossing column 26 27 28 34 35 holds; a grid plane of
// its own numbering on 34, 35, 57..79.
Colonne N79() {
    const Colonne b = senza(T22(29), {1, 2, 24, 28, 29});
    return Unisci(
        {pianoA(),
         suLista(b, runs({{24, 24}, {28, 29}, {1, 23}, {25, 27}}), runs({{26, 33}, {36, 56}})),
         Posti(Griglia(), kGriglia79),
         {{26, 27, 28, 34, 35}}});
}

// 80: plane A; the 2-if-2 table on 27 with 1 21 22 23 24 cut to its last four,
// which the crossing column 26 27 32 34 35 holds; the table on 28 with
// 1 2 3 6 26 cut to 1 2 6 26 (3 lies with each of them elsewhere), placed with
// those four on 27..30, which the crossing column 26..30 holds.
Colonne N80() {
    return Unisci({pianoA(),
                   suLista(senza(T22(27), {1, 21, 22, 23, 24}), runs({{21, 24}, {1, 20}, {25, 27}}),
                           runs({{26, 26}, {32, 32}, {34, 55}, {58, 58}, {68, 68}, {78, 78}})),
                   Posti(senza(T22(28), {1, 2, 3, 6, 26}), k80Gruppo3),
                   {{26, 27, 32, 34, 35}, {26, 27, 28, 29, 30}}});
}

// 84: plane A; the table on 28 with 1 2 3 6 26 turned into 1 3 4 6 26, which
// leaves only the pair 1 2 open (placed on 29 and 31, held by the crossing
// column); the table on 31 with 1 2 29 30 31 cut to 29 30 31 (on 32 33 34).
Colonne N84() {
    Colonne a = senza(T22(28), {1, 2, 3, 6, 26});
    if (a.empty()) return {};
    a.push_back({1, 3, 4, 6, 26});
    return Unisci(
        {pianoA(),
         Posti(a, k84Gruppo2),
         suLista(senza(T22(31), {1, 2, 29, 30, 31}), runs({{29, 31}, {1, 28}}), Intervallo(32, 62)),
         {{29, 31, 32, 33, 34}}});
}

// 90: the table on 33 with 1 2 3 27 32 cut to 2 3 27 32 (on 1 2 3 5, with 4
// of the second group in the crossing column 1..5); the table on 32 with 21
// 25 26 27 28 cut to its last four (on 4 6 7 8, with 1 in the crossing column
// 1 4 6 7 8); a grid plane of its own numbering on 66..90.
Colonne N90() {
    return Unisci(
        {suLista(senza(T22(33), {1, 2, 3, 27, 32}),
                 runs({{2, 3}, {27, 27}, {32, 32}, {1, 1}, {4, 26}, {28, 31}, {33, 33}}),
                 runs({{1, 3}, {5, 5}, {9, 35}, {59, 59}, {65, 65}})),
         suLista(senza(T22(32), {21, 25, 26, 27, 28}), runs({{25, 28}, {1, 24}, {29, 32}}),
                 runs({{4, 4}, {6, 8}, {36, 58}, {60, 64}})),
         Posti(Griglia(), kGriglia90),
         {{1, 2, 3, 4, 5}, {1, 4, 6, 7, 8}}});
}

Colonne N81() {
    const Colonne t = T22(28);
    return Unisci(
        {pianoA(),
         suLista(
             t, runs({{2, 3}, {6, 6}, {26, 26}, {9, 25}, {4, 4}, {27, 28}, {5, 5}, {1, 1}, {7, 8}}),
             runs({{26, 29}, {34, 53}, {55, 56}, {59, 59}, {79, 79}})),
         inReplicazione(t, 28, runs({{30, 33}, {54, 54}, {57, 58}, {60, 78}, {80, 81}}))});
}

Colonne N82() {
    return Unisci(
        {pianoA(), inReplicazione(T22(32), 32, Intervallo(26, 57)), Posti(Griglia(), kGriglia82)});
}

Colonne N83() {
    return Unisci(
        {pianoA(),
         suLista(T22(33), runs({{1, 3}, {12, 12}, {26, 32}, {4, 4}, {13, 25}, {5, 11}, {33, 33}}),
                 Intervallo(26, 58)),
         Alza(Griglia(), 58)});
}

Colonne N87() {
    const Colonne a = senza(T22(33), {1, 2, 3, 27, 32});
    const Colonne b = senza(T22(29), {1, 2, 24, 28, 29});
    return Unisci(
        {pianoA(),
         suLista(a, runs({{12, 12}, {31, 32}, {26, 30}, {22, 25}, {33, 33}, {1, 11}, {13, 21}}),
                 runs({{26, 29}, {31, 33}, {35, 54}, {56, 61}})),
         suLista(b,
                 runs({{24, 24},
                       {28, 28},
                       {16, 16},
                       {23, 23},
                       {25, 27},
                       {29, 29},
                       {21, 22},
                       {11, 15},
                       {17, 20},
                       {1, 10}}),
                 runs({{30, 30}, {34, 34}, {55, 55}, {62, 87}})),
         {{28, 30, 31, 34, 66}}});
}

Colonne tre(const Colonne& a, int da, const Colonne& b, int db, const Colonne& c, int dc) {
    return Unisci({Alza(a, da), Alza(b, db), Alza(c, dc)});
}

}  // namespace

void registraRegoleO5G24(std::map<std::string, Regola, std::less<>>& regole) {
    auto regola = [&](int n, Colonne (*f)()) {
        regole.emplace(kFamiglia.Chiave(n), [f] { return formatta(f(), false); });
    };
    for (int n = 53; n <= 55; ++n)
        regole.emplace(kFamiglia.Chiave(n), [n] { return formatta(duePiani(n), false); });
    const std::pair<int, int> intorno[] = {{56, 4}, {58, 11}, {59, 10}, {60, 18}};
    for (auto [n, h] : intorno)
        regole.emplace(kFamiglia.Chiave(n),
                       [n = n, h = h] { return formatta(terzoIntorno(gruppoDati(n), h), false); });
    regole.emplace(kFamiglia.Chiave(61),
                   [] { return formatta(terzoIntorno(disegno19(), 19), false); });
    // 62: the standard plane less its point 6 (with a point from 10 on left
    // out, columns of the 63-number table's first plane would stay).
    regole.emplace(kFamiglia.Chiave(62), [] {
        return formatta(
            terzoIntorno(Rinumera(menoPunto(pianoProiettivo4(), 6), runs({{1, 13}, {56, 62}})), 13),
            false);
    });
    regola(57, N57);
    regola(63, N63);
    regola(64, N64);
    regole.emplace(kFamiglia.Chiave(65), [] {
        return formatta(Unisci({Posti(Griglia(), k65Griglia), Posti(disegno19(), k65Disegno),
                                Posti(pianoProiettivo4(), k65Piano)}),
                        false);
    });
    regola(66, N66);
    regola(67, N67);
    regola(68, N68);
    regola(69, N69);
    regole.emplace(kFamiglia.Chiave(70), [] {
        return formatta(Unisci({Posti(Griglia(), k70GrigliaA), Posti(Griglia(), k70GrigliaB),
                                Posti(pianoMenoUno(), k70Piano)}),
                        false);
    });
    regola(71, N71);
    regola(72, N72);
    regola(73, N73);
    regole.emplace(kFamiglia.Chiave(74), [] {
        return formatta(conCinquanta(74, Posti(grigliaMenoUno(), kGriglia74)), false);
    });
    regole.emplace(kFamiglia.Chiave(75), [] {
        return formatta(Unisci({pianoB(), Alza(pianoB(), 25), Alza(pianoB(), 50)}, false), false);
    });
    for (int n = 76; n <= 78; ++n)
        regole.emplace(kFamiglia.Chiave(n), [n] { return formatta(conPianoA(n), false); });
    regola(79, N79);
    regola(80, N80);
    regola(81, N81);
    regola(82, N82);
    regola(83, N83);
    regole.emplace(kFamiglia.Chiave(85),
                   [] { return formatta(tre(T22(28), 0, pianoB(), 28, T22(32), 53), false); });
    regole.emplace(kFamiglia.Chiave(86),
                   [] { return formatta(tre(T22(29), 0, pianoB(), 29, T22(32), 54), false); });
    regola(84, N84);
    regola(87, N87);
    regole.emplace(kFamiglia.Chiave(88),
                   [] { return formatta(tre(T22(28), 0, T22(28), 28, T22(32), 56), false); });
    regola(90, N90);
    regole.emplace(kFamiglia.Chiave(89),
                   [] { return formatta(tre(T22(32), 0, pianoB(), 32, T22(32), 57), false); });
}

}  // namespace klb::catalogue
