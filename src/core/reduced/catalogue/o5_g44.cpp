// Five-number orthogonal 4-if-4 family (every four positions in one column).
// 6 to 9 numbers are data in their stored order; 10 is built on the core
// 3 6 7 8 and three classes of triples; 11 is the S(4,5,11) taken from the
// six-number 5-if-5 table on 12, and 12 is that design renamed with the
// four-number 3-if-3 table on 11 through position 12. 13 and 15 hold a
// four-number 3-if-3 table through one position beside columns from data; 14
// is the table on 13 raised by one, less some columns, with columns through 1.
#include <algorithm>
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'O', 5, "44"};

// The set in lexicographic order with the given columns moved to the front
// and `ultime` to the end (the rest of the order is free).
Colonne Ordina(Colonne c, const Colonne& prime, const Colonne& ultime) {
    c = lex(std::move(c));
    Colonne out = prime;
    auto fuori = [&](const Colonna& v) {
        return std::find(prime.begin(), prime.end(), v) != prime.end() ||
               std::find(ultime.begin(), ultime.end(), v) != ultime.end();
    };
    for (const Colonna& v : c)
        if (!fuori(v)) out.push_back(v);
    Accoda(out, ultime);
    return out;
}

Colonne N10() {
    const Colonna nucleo{3, 6, 7, 8};
    Colonne c;
    for (int x : {1, 2, 4, 5, 9, 10}) {
        Colonna v = nucleo;
        v.push_back(x);
        c.push_back(col({v[0], v[1], v[2], v[3], v[4]}));
    }
    struct Divisione {
        Colonna a, b;
        std::vector<Colonna> classe;
    };
    const Divisione divisioni[] = {
        {{3, 6},
         {7, 8},
         {{1, 2, 9}, {1, 4, 5}, {1, 4, 10}, {2, 4, 9}, {2, 5, 10}, {4, 9, 10}, {5, 9, 10}}},
        {{3, 8},
         {6, 7},
         {{1, 2, 5}, {1, 2, 10}, {1, 4, 9}, {1, 5, 9}, {2, 4, 5}, {2, 9, 10}, {4, 5, 10}}},
        {{3, 7}, {6, 8}, {{1, 2, 4}, {1, 5, 10}, {1, 9, 10}, {2, 4, 10}, {2, 5, 9}, {4, 5, 9}}},
    };
    for (const Divisione& d : divisioni)
        for (const Colonna& coppia : {d.a, d.b})
            for (const Colonna& t : d.classe)
                c.push_back(col({coppia[0], coppia[1], t[0], t[1], t[2]}));
    Accoda(
        c,
        {{2, 4, 5, 9, 10}, {1, 4, 5, 9, 10}, {1, 2, 5, 9, 10}, {1, 2, 4, 5, 9}, {1, 2, 4, 7, 10}});
    return Ordina(c, {{1, 3, 4, 8, 9}, {1, 2, 4, 6, 8}, {2, 3, 5, 7, 9}}, {{1, 4, 7, 8, 10}});
}

Colonne N11() {
    const Colonne sei = ColonneDi("O6N12F0G55V01");
    if (sei.size() != 132) return {};
    auto conUno = [](const Colonna& v) { return v.front() == 1; };
    Colonne scelte;
    int indietro = 131;
    for (int i = 0; i < 66; ++i) {
        if (conUno(sei[static_cast<std::size_t>(i)])) {
            scelte.push_back(sei[static_cast<std::size_t>(i)]);
            continue;
        }
        while (indietro >= 66 && !conUno(sei[static_cast<std::size_t>(indietro)])) --indietro;
        if (indietro < 66) return {};
        scelte.push_back(sei[static_cast<std::size_t>(indietro--)]);
    }
    // The six-number table's middle order is free, so the derived order is
    // kept with the stated last column moved to the end.
    const Colonna ultima{3, 6, 8, 9, 11};
    Colonne out;
    for (const Colonna& v : scelte) {
        Colonna w;
        for (int p : v)
            if (p != 1) w.push_back(p == 12 ? 1 : p);
        std::sort(w.begin(), w.end());
        if (w != ultima) out.push_back(w);
    }
    out.push_back(ultima);
    return out;
}

Colonne N12() {
    const Colonne undici = N11();
    const Colonne quattro = ColonneDi("O4N11F0G33V01");
    if (undici.empty() || quattro.empty()) return {};
    Colonne c = Ordina(Rinumera(undici, {1, 2, 3, 4, 9, 10, 11, 8, 5, 6, 7}),
                       {{2, 3, 4, 5, 6}, {2, 3, 4, 7, 8}, {2, 5, 6, 7, 8}, {1, 2, 9, 10, 11}},
                       {{1, 2, 3, 5, 7}});
    for (Colonna v : quattro) {
        v.push_back(12);
        c.push_back(v);
    }
    return c;
}

// The columns of a four-number 3-if-3 table renumbered by `x`, each with
// position `p` added: they hold every set of four positions through p.
Colonne attraverso(const char* chiave, const std::vector<int>& x, int p) {
    Colonne c = Rinumera(ColonneDi(chiave), x);
    for (Colonna& v : c) {
        v.push_back(p);
        std::sort(v.begin(), v.end());
    }
    return c;
}

// 57 columns through 4 from the four-number table on 12 (its 4 written 13),
// the 100 others from data; greatest column first.
Colonne N13() {
    Colonne c = attraverso("O4N12F0G33V01", {1, 2, 3, 13, 5, 6, 7, 8, 9, 10, 11, 12}, 4);
    const Colonne altre = ColonneDi(kFamiglia.Chiave(13) + "/altre");
    if (c.size() != 57 || altre.size() != 100) return {};
    Accoda(c, altre);
    c = lex(std::move(c));
    std::reverse(c.begin(), c.end());
    return c;
}

// The table on 13 raised by one, less the columns of it named in data, beside
// 84 columns through 1 and the columns of its own from data; lexicographic.
Colonne N14() {
    const Colonne tredici = N13();
    const Colonne uno = ColonneDi(kFamiglia.Chiave(14) + "/uno");
    const Colonne fuori = ColonneDi(kFamiglia.Chiave(14) + "/escluse");
    const Colonne nuove = ColonneDi(kFamiglia.Chiave(14) + "/nuove");
    if (tredici.size() != 157 || uno.size() != 84 || fuori.size() != 24 || nuove.size() != 13)
        return {};
    Colonne c = uno;
    for (const Colonna& v : tredici)
        if (std::find(fuori.begin(), fuori.end(), v) == fuori.end())
            c.push_back(Alza({v}, 1).front());
    if (c.size() != 84 + 133) return {};  // every excluded column must be one of the table on 13
    Accoda(c, nuove);
    return lex(std::move(c));
}

// 91 columns through 2 from the four-number table on 14, renamed; the 204
// others from data; lexicographic.
Colonne N15() {
    Colonne c = attraverso("O4N14F0G33V01", {8, 9, 1, 7, 5, 4, 12, 3, 15, 6, 10, 14, 13, 11}, 2);
    const Colonne altre = ColonneDi(kFamiglia.Chiave(15) + "/altre");
    if (c.size() != 91 || altre.size() != 204) return {};
    Accoda(c, altre);
    return lex(std::move(c));
}

}  // namespace

void registraRegoleO5G44(std::map<std::string, Regola, std::less<>>& regole) {
    regole.emplace(kFamiglia.Chiave(10), [] { return formatta(N10(), false); });
    regole.emplace(kFamiglia.Chiave(11), [] { return formatta(N11(), false); });
    regole.emplace(kFamiglia.Chiave(12), [] { return formatta(N12(), false); });
    regole.emplace(kFamiglia.Chiave(13), [] { return formatta(N13(), false); });
    regole.emplace(kFamiglia.Chiave(14), [] { return formatta(N14(), false); });
    regole.emplace(kFamiglia.Chiave(15), [] { return formatta(N15(), false); });
}

}  // namespace klb::catalogue
