// Six-number orthogonal 2-if-5 family. The tables of 10 to 31 numbers are
// data; from 32 numbers on a table is four groups, each holding a pair
// covering of its size, so five positions always put two into one group. Some
// tables end with a whole 2-if-4 or 2-if-3 table of the catalogue, raised.
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

std::vector<int> unisci(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Gruppo distribuito(int g) { return Gruppo{g, {}}; }
Gruppo corsa(int a, int b) { return Gruppo{b - a + 1, Intervallo(a, b)}; }
Gruppo dato(std::vector<int> p) {
    const int g = static_cast<int>(p.size());
    return Gruppo{g, std::move(p)};
}

// Groups over all of 1..n, in the order of their lowest positions; dealt
// groups share the positions the others leave.
std::vector<Gruppo> gruppiDi(int n) {
    auto d = [](std::initializer_list<int> g) {
        std::vector<Gruppo> v;
        for (int x : g) v.push_back(distribuito(x));
        return v;
    };
    switch (n) {
        case 32:
            return d({8, 9, 6, 9});
        case 33:
            return d({9, 9, 6, 9});
        case 34:
            return d({10, 9, 6, 9});
        case 35:
            return d({8, 9, 9, 9});
        case 36:
            return d({9, 9, 9, 9});
        case 37:
            return d({10, 9, 9, 9});
        case 38:
            return d({10, 9, 10, 9});
        case 39:
            return d({12, 9, 9, 9});
        case 40:
            return d({13, 9, 9, 9});
        case 41:
            return d({14, 9, 9, 9});
        case 42:
            return d({14, 10, 9, 9});
        case 43:
            return d({14, 6, 14, 9});
        case 44:
            return d({14, 12, 9, 9});
        case 45:
            return d({14, 8, 9, 14});
        case 46:
            return d({9, 9, 14, 14});
        case 47:
            return d({10, 9, 14, 14});
        case 48:
            return {corsa(1, 14), distribuito(10), distribuito(10), distribuito(14)};
        case 49:
            return d({12, 9, 14, 14});
        case 50:
            return d({12, 14, 14, 10});
        case 51:
            return {distribuito(14), distribuito(9), corsa(24, 37), corsa(38, 51)};
        case 52:
            return {distribuito(14), distribuito(10), corsa(25, 38), corsa(39, 52)};
        case 53:
            return {corsa(1, 14), corsa(15, 25), corsa(26, 39), corsa(40, 53)};
        case 54:
            return {distribuito(14), distribuito(12), corsa(27, 40), corsa(41, 54)};
        case 55:
            return {corsa(1, 14), corsa(15, 27), corsa(28, 41), corsa(42, 55)};
        case 56:
            return {corsa(1, 14), corsa(15, 28), corsa(29, 42), corsa(43, 56)};
        case 57:
            return {corsa(1, 16), corsa(17, 29), corsa(30, 43), corsa(44, 57)};
        case 58:
            return {corsa(1, 14), corsa(15, 28), corsa(29, 44), corsa(45, 58)};
        case 59:
            return {corsa(1, 17), corsa(18, 31), corsa(32, 45), corsa(46, 59)};
        case 60:
            return {corsa(1, 18), corsa(19, 32), corsa(33, 46), corsa(47, 60)};
        case 61:
            return {corsa(1, 14), corsa(15, 28), corsa(29, 42), corsa(43, 61)};
        case 62:
            return {
                dato(unisci(Intervallo(1, 11), {35, 40, 52})), corsa(12, 29),
                dato(unisci(unisci(Intervallo(30, 34), Intervallo(36, 39)), Intervallo(41, 45))),
                dato(unisci(Intervallo(46, 51), Intervallo(53, 62)))};
        case 63:
            return {
                dato(unisci(Intervallo(1, 11), {35, 40})), corsa(12, 29),
                dato(unisci(unisci(Intervallo(30, 34), Intervallo(36, 39)), Intervallo(41, 45))),
                corsa(46, 63)};
        case 66:
            return {dato(unisci(Intervallo(1, 13), {56})), corsa(14, 31), corsa(32, 49),
                    dato(unisci(Intervallo(50, 55), Intervallo(57, 66)))};
        case 90:
            return {dato(unisci(Intervallo(1, 7), Intervallo(19, 42))),
                    dato(unisci(Intervallo(8, 18), Intervallo(43, 54))), corsa(55, 72),
                    corsa(73, 90)};
        default:
            return {};
    }
}

// First groups followed by a whole catalogue table raised past them.
struct Coda {
    int n;
    std::vector<Gruppo> testa;
    int alza;       // the tail's positions are raised by this
    const char* g;  // guarantee digits of the tail's key
};

std::vector<Coda> code() {
    std::vector<Coda> v;
    // A first block of s positions, then the 2-if-4 table for n - s.
    const int s24[][2] = {{64, 14}, {67, 13}, {68, 14}, {69, 12}, {70, 16}, {71, 14},
                          {72, 18}, {73, 16}, {74, 18}, {75, 18}, {76, 14}, {77, 14},
                          {78, 16}, {79, 18}, {80, 18}, {81, 18}};
    for (const auto& x : s24) v.push_back({x[0], {corsa(1, x[1])}, x[1], "24"});
    // The 65-number table's first block also takes the last position.
    v.push_back({65, {dato(unisci(Intervallo(1, 14), {65}))}, 14, "24"});
    // Two blocks, on 1..18 and the next s positions, then a 2-if-3 table.
    const int s23[][2] = {{82, 18}, {83, 16}, {84, 14}, {85, 18},
                          {86, 16}, {87, 18}, {88, 18}, {89, 14}};
    for (const auto& x : s23)
        v.push_back({x[0], {corsa(1, 18), corsa(19, 18 + x[1])}, 18 + x[1], "23"});
    return v;
}

Colonne conCoda(const Coda& c) {
    // The tail's size: every position of 1..n not held by the first groups.
    int resto = c.n;
    for (const auto& g : c.testa) resto -= g.dimensione;
    const Colonne coda = ColonneDi(chiaveO6(resto, c.g));
    if (coda.empty()) return {};
    Colonne out = componiGruppi(c.n, c.testa);
    // The tail keeps its own order after the first groups, whose columns all
    // start lower.
    Accoda(out, Alza(coda, c.alza));
    return out;
}

}  // namespace

void registraRegoleO6G25(std::map<std::string, Regola, std::less<>>& regole) {
    for (int n = 32; n <= 90; ++n)
        if (!gruppiDi(n).empty())
            regole.emplace(chiaveO6(n, "25"),
                           [n] { return formatta(componiGruppi(n, gruppiDi(n)), true); });
    for (auto& c : code())
        regole.emplace(chiaveO6(c.n, "25"), [c] { return formatta(conCoda(c), true); });
}

}  // namespace klb::catalogue
