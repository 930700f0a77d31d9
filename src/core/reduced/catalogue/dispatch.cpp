/*
 * Maps a full catalogue key, such as R6N14F0G56V01, to the producer of its columns: a named table,
 * a single column, an external file or the generator. One builder per index walks ranges of nn and
 * binds the keys through aggiungi, where the first binding stays. Core tables and their
 * fixed-number twins share a producer, so the entries hold names and sizes but no columns. A key
 * outside the ranges has no entry, and cerca answers null for it. Indici runs the six builders on
 * its first call and hands out the same vector from then on.
 */
#include "core/reduced/catalogue/dispatch.h"

#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue {

void Indice::aggiungi(std::string codice, Voce voce) {
    if (voci_.count(codice)) return;
    // The copy into ordine_ must come before the move into voci_, after which codice can no longer
    // be relied on. With the early return above, both containers hold the same keys, once each.
    ordine_.push_back(codice);
    voci_.emplace(std::move(codice), std::move(voce));
}

// The match is literal, so nn needs its leading zero. The returned pointer stays good while the
// index lives: entries are not erased, and a rehash of an unordered_map does not move them.
const Voce* Indice::cerca(std::string_view codice) const {
    auto it = voci_.find(std::string(codice));
    return it == voci_.end() ? nullptr : &it->second;
}

namespace {

Voce unica(int dimensione) {
    return Voce{Produttore::ColonnaUnica, static_cast<std::uint8_t>(dimensione), {}};
}
Voce tabella(std::string nome) { return Voce{Produttore::Tabella, 0, std::move(nome)}; }
Voce esterno() { return Voce{Produttore::FileEsterno, 0, {}}; }
Voce generatore() { return Voce{Produttore::Generatore, 0, {}}; }

// All six builders enter these two keys, each with its own column size, so the answer depends on
// which index is asked.
void vuoti(Indice& ix, int dimensione) {
    ix.aggiungi("O0N00F0G00V00", unica(dimensione));
    ix.aggiungi("R0N00F0G00V00", unica(dimensione));
}

// A core key with nn left open: "R4N" nn "F0G24V01".
std::string nucleo(char l, int k, int nn, const char* tm, const char* vv = "01") {
    return Chiave(l, k, nn, 0, tm, vv);
}

// A core family with its fixed-number twins (f = 1.. while the twin's k <= 6),
// every twin bound to the same producer as its core.
struct Gemelli {
    char l;
    int k;     // core numbers per column
    int t, m;  // core guarantee
    int maxF;  // twins up to this many fixed numbers
};

// Each number becomes one character, so both must stay within 0..9; tm(3, 6) gives "36".
std::string tm(int t, int m) {
    return std::string{static_cast<char>('0' + t), static_cast<char>('0' + m)};
}

// Binds the keys for f = daF..aF to one producer. Each fixed number adds one to k, t and m while
// nn stays the same: the core O3N07F0G22V01 brings O4N07F1G33V01, O5N07F2G44V01 and O6N07F3G55V01.
// A negative aF stands for g.maxF, while 0 really means the core alone.
void conGemelli(Indice& ix, const Gemelli& g, int nn, const Voce& v, int daF = 0, int aF = -1) {
    if (aF < 0) aF = g.maxF;
    for (int f = daF; f <= aF; ++f)
        ix.aggiungi(Chiave(g.l, g.k + f, nn, f, tm(g.t + f, g.m + f).c_str()), v);
}

Indice indiceSei2() {
    Indice ix("CercaRidottoSei2");
    vuoti(ix, 6);
    // One column is enough while n <= k + m - t. With 9 numbers and six drawn, at most three fall
    // outside 1..6, so three are inside; the same count gives 8 for "46" and 7 for "56".
    for (int n = 7; n <= 9; ++n) ix.aggiungi(Chiave('R', 6, n, 0, "36"), unica(6));
    for (int n = 7; n <= 8; ++n) ix.aggiungi(Chiave('R', 6, n, 0, "46"), unica(6));
    for (int n = 6; n <= 7; ++n) ix.aggiungi(Chiave('R', 6, n, 0, "56"), unica(6));
    auto proprio = [&](const std::string& c) { ix.aggiungi(c, tabella(c)); };
    // Any six of 11 numbers leave at least five among 1..10, so the 2-if-5 table on 10 numbers
    // already gives the 2-if-6 guarantee on 11. The next line does the same with 11 and 12.
    ix.aggiungi("R6N11F0G26V01", tabella("O6N10F0G25V01"));
    ix.aggiungi("R6N12F0G26V01", tabella("O6N11F0G25V01"));
    for (int n = 13; n <= 90; ++n) proprio(Chiave('R', 6, n, 0, "26"));
    for (int n = 10; n <= 58; ++n) proprio(Chiave('R', 6, n, 0, "36"));
    for (int n = 59; n <= 90; ++n) ix.aggiungi(Chiave('R', 6, n, 0, "36"), esterno());
    ix.aggiungi("R6N09F0G46V01", tabella("O6N09F0G22V01"));
    for (int n = 10; n <= 27; ++n) proprio(Chiave('R', 6, n, 0, "46"));
    // The sizes are not contiguous: 68, 70 to 79 and 89 get no entry, so looking them up gives
    // null.
    for (int n = 28; n <= 90; ++n)
        if (n <= 67 || n == 69 || (n >= 80 && n <= 88) || n == 90)
            ix.aggiungi(Chiave('R', 6, n, 0, "46"), esterno());
    for (int n = 8; n <= 16; ++n) proprio(Chiave('R', 6, n, 0, "56"));
    for (int n = 17; n <= 51; ++n) ix.aggiungi(Chiave('R', 6, n, 0, "56"), esterno());
    for (int n : {26, 28}) proprio(Chiave('O', 6, n, 0, "35", "02"));
    for (int n : {30, 31}) proprio(Chiave('O', 6, n, 0, "35", "03"));
    ix.aggiungi("O6N09F0G35V01", tabella("O6N09F0G35V01"));
    ix.aggiungi("O6N10F0G35V01", tabella("O6N10F0G23V01"));
    // Size 38 is left without an entry in this index. Sizes 26, 28, 30 and 31 get their V01 here,
    // next to the variants bound above.
    for (int n = 11; n <= 53; ++n)
        if (n != 38) proprio(Chiave('O', 6, n, 0, "35"));
    for (int n = 54; n <= 90; ++n) ix.aggiungi(Chiave('O', 6, n, 0, "35"), esterno());
    return ix;
}

Indice indiceSei() {
    Indice ix("CercaRidottoSei");
    vuoti(ix, 6);
    // Here the guarantee stays "12" and k stays 6 for every f, unlike the twins of conGemelli,
    // which raise both.
    for (int f = 0; f <= 4; ++f) {
        for (int n : {6, 7, 8, 9, 90}) ix.aggiungi(Chiave('O', 6, n, f, "12"), generatore());
        for (int n = 10; n <= 89; ++n) ix.aggiungi(Chiave('O', 6, n, f, "12"), generatore());
    }
    auto proprio = [&](const std::string& c) { ix.aggiungi(c, tabella(c)); };
    for (int n = 7; n <= 90; ++n) proprio(Chiave('O', 6, n, 0, "22"));
    for (int n = 9; n <= 90; ++n) proprio(Chiave('O', 6, n, 0, "23"));
    for (int n = 9; n <= 90; ++n) proprio(Chiave('O', 6, n, 0, "24"));
    for (int n = 10; n <= 90; ++n) proprio(Chiave('O', 6, n, 0, "25"));
    // Extra variants are added right after the V01 of their size, which is also the order codici()
    // lists them in.
    for (int n = 7; n <= 32; ++n) {
        proprio(Chiave('O', 6, n, 0, "33"));
        if (n == 10) proprio(Chiave('O', 6, n, 0, "33", "05"));
        if ((n >= 11 && n <= 13) || n == 16 || n == 18) proprio(Chiave('O', 6, n, 0, "33", "02"));
        if (n == 11) proprio(Chiave('O', 6, n, 0, "33", "08"));
        if (n == 15) proprio(Chiave('O', 6, n, 0, "33", "03"));
    }
    for (int n = 33; n <= 90; ++n) ix.aggiungi(Chiave('O', 6, n, 0, "33"), esterno());
    for (int n = 9; n <= 39; ++n) proprio(Chiave('O', 6, n, 0, "34"));
    for (int n = 40; n <= 90; ++n) ix.aggiungi(Chiave('O', 6, n, 0, "34"), esterno());
    for (int n = 7; n <= 18; ++n) {
        proprio(Chiave('O', 6, n, 0, "44"));
        if (n >= 10 && n <= 12) proprio(Chiave('O', 6, n, 0, "44", "02"));
        // This variant has no table of its own name: the columns of a 3-if-3 table on the same 11
        // numbers answer it.
        if (n == 11) ix.aggiungi("O6N11F0G44V03", tabella("O6N11F0G33V08"));
    }
    for (int n = 19; n <= 70; ++n) ix.aggiungi(Chiave('O', 6, n, 0, "44"), esterno());
    ix.aggiungi("O6N08F0G45V01", tabella("O6N08F0G22V01"));
    ix.aggiungi("O6N09F0G45V01", tabella("O6N09F0G22V01"));
    for (int n = 10; n <= 24; ++n) {
        proprio(Chiave('O', 6, n, 0, "45"));
        if (n == 10 || n == 11 || (n >= 13 && n <= 15)) proprio(Chiave('O', 6, n, 0, "45", "02"));
        if (n == 12 || n == 14) proprio(Chiave('O', 6, n, 0, "45", "06"));
        if (n == 17) proprio(Chiave('O', 6, n, 0, "45", "03"));
    }
    for (int n = 25; n <= 60; ++n) ix.aggiungi(Chiave('O', 6, n, 0, "45"), esterno());
    ix.aggiungi("O6N81F0G45V01", esterno());
    for (int n = 7; n <= 13; ++n) proprio(Chiave('O', 6, n, 0, "55"));
    for (int n = 14; n <= 40; ++n) ix.aggiungi(Chiave('O', 6, n, 0, "55"), esterno());
    return ix;
}

Indice indiceCinque() {
    Indice ix("CercaRidottoCinque");
    vuoti(ix, 5);
    const Voce uno = unica(5);
    for (int n = 5; n <= 90; ++n) ix.aggiungi(Chiave('R', 5, n, 0, "05"), uno);
    // Three fixed numbers meet a guarantee of three by themselves, so the other positions need no
    // covering and one column does for each n. The loops for "22" below rest on the same argument.
    for (int n = 5; n <= 25; ++n) ix.aggiungi(Chiave('O', 5, n, 3, "33"), uno);
    ix.aggiungi("O5N05F3G44V01", uno);
    ix.aggiungi("O5N05F1G22V01", uno);
    for (int n = 5; n <= 25; ++n) ix.aggiungi(Chiave('O', 5, n, 2, "22"), uno);
    for (int n = 5; n <= 25; ++n) ix.aggiungi(Chiave('O', 5, n, 3, "22"), uno);
    ix.aggiungi("O5N05F0G44V01", uno);
    ix.aggiungi("O5N05F0G33V01", uno);
    ix.aggiungi("O5N05F0G22V01", uno);

    // Each row: a five-number core family and its one-fixed twin.
    struct Riga {
        char l;
        int t, m;
        int da, a;        // nn range of the F0 code
        int unicaFino;    // one column up to this nn
        int tabellaFino;  // own table up to this nn, then the external file
        int gemelloDa;    // the twin starts here
        int gemelloA;     // and ends here
    };
    // unicaFino follows n <= 5 + m - t: 7 for 3 if 5, 9 for 1 if 5. A row with a changed guarantee
    // needs this bound worked out again.
    const Riga righe[] = {
        {'R', 4, 5, 5, 50, 6, 19, 5, 50}, {'O', 4, 4, 5, 40, 5, 15, 6, 40},
        {'R', 3, 5, 5, 90, 7, 42, 5, 90}, {'O', 3, 4, 7, 75, 6, 32, 7, 75},
        {'O', 3, 3, 5, 90, 5, 26, 6, 90}, {'R', 2, 5, 5, 90, 8, 90, 5, 90},
        {'O', 2, 4, 8, 90, 7, 90, 8, 90}, {'O', 2, 3, 7, 90, 6, 90, 7, 90},
        {'O', 2, 2, 5, 90, 5, 77, 6, 90}, {'R', 1, 5, 5, 90, 9, 90, 5, 89},
    };
    for (const Riga& r : righe) {
        const Gemelli g{r.l, 5, r.t, r.m, 1};
        const std::string fam = tm(r.t, r.m);
        for (int n = r.da; n <= r.a; ++n) {
            // For 3 if 4, sizes 67 to 74 get neither a core nor a twin key; 75 is kept.
            if (r.t == 3 && r.m == 4 && n > 66 && n != 75) continue;
            Voce v;
            if (n <= r.unicaFino) {
                v = uno;
            } else if (n > r.tabellaFino) {
                v = esterno();
            } else {
                int tn = n;
                // Rounds down to whole groups: 23 uses the table for 20. At most four numbers are
                // left over, so five drawn numbers cannot all miss the groups.
                if (r.t == 1) tn = n == 90 ? 90 : n / 5 * 5;  // groups of five
                // Sizes 8 and 9 share the table O5N08F0G24V01.
                if (r.t == 2 && r.m == 4 && n == 9) tn = 8;
                if (r.t == 2 && r.m == 5 && n == 12) tn = 12;  // own table (see the 2 if 5 family)
                v = tabella(nucleo(r.l, 5, tn, fam.c_str()));
                // Replaces the name just built, so for 8 numbers the 2-if-3 key is answered by a
                // 3-if-5 table.
                if (r.t == 2 && r.m == 3 && n == 8) v = tabella("R5N08F0G35V01");
            }
            if (n >= r.da) ix.aggiungi(Chiave(r.l, 5, n, 0, fam.c_str()), v);
            // The core key was added above, hence f from 1 to 1. The twin has its own range
            // because it may start later than the core, as in the 4-if-4 row, or end earlier, as
            // in the 1-if-5 row.
            if (n >= r.gemelloDa && n <= r.gemelloA) conGemelli(ix, g, n, v, 1, 1);
            if (r.t == 3 && r.m == 5) {
                // Three sizes carry a second variant, bound for core and twin alike: n = 15 gives
                // R5N15F0G35V08 and R6N15F1G46V08, both on the first one's table.
                const char* vv = n == 15 ? "08" : n == 17 ? "04" : n == 18 ? "02" : nullptr;
                if (vv) {
                    const Voce vv_ = tabella(Chiave('R', 5, n, 0, "35", vv));
                    ix.aggiungi(Chiave('R', 5, n, 0, "35", vv), vv_);
                    ix.aggiungi(Chiave('R', 6, n, 1, "46", vv), vv_);
                }
            }
        }
    }
    return ix;
}

Indice indiceQuattro() {
    Indice ix("CercaRidottoQuattro");
    const Voce uno = unica(4);
    vuoti(ix, 4);
    for (int n = 4; n <= 25; ++n) {
        ix.aggiungi(Chiave('O', 4, n, 2, "22"), uno);
        ix.aggiungi(Chiave('O', 4, n, 3, "22"), uno);
        ix.aggiungi(Chiave('O', 4, n, 3, "33"), uno);
    }
    for (const char* c :
         {"O4N04F1G22V01", "O4N04F1G33V01", "O4N04F2G33V01", "O4N04F0G33V01", "O4N04F0G22V01"})
        ix.aggiungi(c, uno);
    for (int n = 4; n <= 90; ++n) ix.aggiungi(Chiave('R', 4, n, 0, "04"), uno);

    struct Riga {
        char l;
        int t, m;
        int da, a;        // nn range
        int unicaFino;    // one column (core and twins) up to this nn
        int tabellaFino;  // own table up to this nn, then the external file
    };
    const Riga righe[] = {
        {'R', 3, 4, 4, 51, 5, 26}, {'O', 3, 3, 5, 65, 4, 20}, {'R', 2, 4, 4, 90, 6, 90},
        {'O', 2, 3, 6, 90, 5, 85}, {'O', 2, 2, 5, 90, 4, 60}, {'R', 1, 4, 4, 90, 7, 90},
    };
    for (const Riga& r : righe) {
        const Gemelli g{r.l, 4, r.t, r.m, 2};
        const std::string fam = tm(r.t, r.m);
        for (int n = r.da; n <= r.a; ++n) {
            // Size 19 of 2 if 3 is passed over whole, core and twins.
            if (r.t == 2 && r.m == 3 && n == 19) continue;
            Voce v;
            if (n <= r.unicaFino)
                v = uno;
            else if (n > r.tabellaFino)
                v = esterno();
            else
                v = tabella(nucleo(r.l, 4, r.t == 1 ? n / 4 * 4 : n, fam.c_str()));
            // Two fixed numbers bring four core numbers to six. For 1 if 4 the total n + f is held
            // to 90, so 89 keeps one twin and 90 none.
            int aF = 2;
            if (r.t == 1 && n == 90) aF = 0;
            if (r.t == 1 && n == 89) aF = 1;
            conGemelli(ix, g, n, v, 0, aF);
        }
    }
    // The names must match the keys registered with the two-fixed tables. Those have size 18 under
    // O6 alone and size 6 under R6 alone, so each list borrows that one from the other letter;
    // size 5 has a table under both.
    for (int n : {5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 23})
        ix.aggiungi(Chiave('R', 6, n, 2, "33"),
                    tabella(n == 18 ? "O6N18F2G33V01" : Chiave('R', 6, n, 2, "33")));
    for (int n : {5, 6, 8, 11, 18, 20, 21, 22})
        ix.aggiungi(Chiave('O', 6, n, 2, "33"),
                    tabella(n == 6 ? "R6N06F2G33V01" : Chiave('O', 6, n, 2, "33")));
    return ix;
}

Indice indiceTre() {
    Indice ix("CercaRidottoTre");
    const Voce uno = unica(3);
    vuoti(ix, 3);
    for (int n = 3; n <= 25; ++n) ix.aggiungi(Chiave('O', 3, n, 2, "22"), uno);
    for (int n = 3; n <= 25; ++n) ix.aggiungi(Chiave('O', 3, n, 3, "22"), uno);
    ix.aggiungi("O3N03F0G22V01", uno);
    ix.aggiungi("O3N03F1G22V01", uno);
    ix.aggiungi("O3N04F1G22V01", uno);
    for (int n = 3; n <= 90; ++n) ix.aggiungi(Chiave('R', 3, n, 0, "03"), uno);
    const Gemelli g23{'R', 3, 2, 3, 3}, g22{'O', 3, 2, 2, 3};
    for (int n = 3; n <= 90; ++n)
        conGemelli(ix, g23, n,
                   n <= 4    ? uno
                   : n <= 60 ? tabella(nucleo('R', 3, n, "23"))
                             : esterno());
    // Size 3 was entered above as a single column, and size 49 gets no key from this loop.
    for (int n = 4; n <= 90; ++n) {
        if (n == 49) continue;
        conGemelli(ix, g22, n, n <= 42 ? tabella(nucleo('O', 3, n, "22")) : esterno());
    }
    for (int n = 3; n <= 90; ++n) {
        // Whole groups of three: 14 uses the table for 12. The one or two numbers left over cannot
        // hold all three drawn.
        const Voce v = n <= 5 ? uno : tabella(nucleo('R', 3, n == 90 ? 90 : n / 3 * 3, "13"));
        // Written out instead of calling conGemelli because the limit on f moves with n: at 89
        // just f = 0 and 1 remain.
        for (int f = 0; f <= 3 && n + f <= 90; ++f)
            ix.aggiungi(Chiave('R', 3 + f, n, f, tm(1 + f, 3 + f).c_str()), v);
    }
    for (int n = 4; n <= 22; ++n) {
        const std::string c = Chiave('O', 6, n, 3, "44");
        ix.aggiungi(c, tabella(c));
    }
    return ix;
}

Indice indiceDue() {
    Indice ix("CercaRidottoDue");
    const Voce uno = unica(2);
    vuoti(ix, 2);
    for (int n = 2; n <= 90; ++n) {
        // An odd n uses the table of the even number below it, 15 that of 14; two drawn numbers
        // cannot both be the single one left out.
        const Voce v = n <= 3 ? uno : tabella(nucleo('R', 2, n / 2 * 2, "12"));
        for (int f = 0; f <= 4 && n + f <= 90; ++f)
            ix.aggiungi(Chiave('R', 2 + f, n, f, tm(1 + f, 2 + f).c_str()), v);
    }
    return ix;
}

}  // namespace

const std::vector<Indice>& Indici() {
    // Immutable after construction; built on first use.
    static const std::vector<Indice> indici = [] {
        // The positions in this vector are the values of IndiceId, so the calls must keep the
        // order of that enum. Initialisation of the local static is thread-safe, and concurrent
        // first callers wait for it.
        std::vector<Indice> v;
        v.push_back(indiceSei2());
        v.push_back(indiceSei());
        v.push_back(indiceCinque());
        v.push_back(indiceQuattro());
        v.push_back(indiceTre());
        v.push_back(indiceDue());
        return v;
    }();
    return indici;
}

}  // namespace klb::catalogue
