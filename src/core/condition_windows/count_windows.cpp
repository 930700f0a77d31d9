/*
 * Turns constant tables of condition codes, titles and row texts into window descriptions, and
 * adds the statistics and marking rules that go with them. `descrizioneConteggio` chooses the rows
 * of a window, and `statisticheConteggio` reads the codes back out of those rows, so the row order
 * of the description decides which code a row index means. The remainders take a path of their own
 * in both: a separate state table, and a distribution indexed by divisor instead of by property.
 * No state is kept between calls; marks are written straight into the `TabelleCondizioni` passed
 * in.
 */
#include "core/condition_windows/count_windows.h"

#include "core/archive/archive_file.h"
#include "core/conditions/values.h"
#include "core/develop/distribution.h"

namespace klb {

namespace {

// Two neighbouring codes edited in one window: `codice` goes with `riga0` and `codice + 1` with
// `riga1`. Only the first is stored, so the lookups rely on the two being adjacent.
struct Coppia {
    int codice;
    const char* titolo;
    const char* riga0;
    const char* riga1;
    int aiuto;
};
constexpr Coppia kCoppie[] = {
    {1, "Numeri Pari:", "Pari", "Pari consecutivi", 2046},
    {3, "Numeri Dispari:", "Dispari", "Dispari consecutivi", 2056},
    {13, "Ponte:", "Ponte", "Ponte Passo n", 2055},
    {19, "Distanze pari dispari:", "Distanze pari", "Distanze dispari", 2047},
    {21, "Gruppi pari dispari:", "Gruppi pari", "Gruppi dispari", 2022},
    {34, "Vortice:", "Vortice diretto", "Bracci diretto", 2068},
    {36, "Vortice:", "Vortice inverso", "Bracci inverso", 2068},
    {63, "Consecutivita Tot", "Consecutivita Tot", "Consecutivita Max", 2089},
};

// A run of consecutive codes, from `primo` to `primo + codici - 1`. `righe` has four texts in any
// case; with three codes the fourth is the dashes, which never become a condition row because
// `descrizioneConteggio` stops at `codici`.
struct Gruppo {
    int primo;
    int codici;
    const char* titolo;
    std::array<const char*, 4> righe;
    int aiuto;
};
// The first entry is also the fallback of `descrizioneConteggio`, so putting another group in
// front changes what an unknown code opens.
constexpr Gruppo kGruppi[] = {
    {5,
     4,
     "Consecutivi:",
     {"Consecutivi 4", "Consecutivi 3", "Consecutivi 2", "Consecutivi 2 P.n"},
     2050},
    {9,
     3,
     "Simmetria:",
     {"Simmetrie totale", "Simmetrie diretta", "Simmetrie inversa", "-----------------"},
     2062},
    {15,
     4,
     "Interruzioni:",
     {"Interruzioni", "Interruzioni pari", "Interruzioni dispari", "Interruzioni consecutivi"},
     2039},
    {38,
     4,
     "Sequenze:",
     {"Sequenze uno", "Sequenze due", "Sequenze tre", "Sequenze quattro"},
     2021},
    {48,
     3,
     "Consecutivi sul Pronostico",
     {"Consecutivi 4", "Consecutivi 3", "Consecutivi 2", "-----------------"},
     2093},
};

// The upper bound is exclusive: the group at 9 with 3 codes takes 9, 10 and 11, while 12 gives
// nullptr. The pointer leads into the constant table, so it stays valid.
const Gruppo* gruppoDi(int codice) {
    for (const Gruppo& g : kGruppi)
        if (codice >= g.primo && codice < g.primo + g.codici) return &g;
    return nullptr;
}

// The 28 rows of the structural window, top to bottom.
constexpr std::pair<const char*, int> kStruttura[] = {
    {"Pari", 1},
    {"Pari consecutivi", 2},
    {"Dispari", 3},
    {"Dispari consecutivi", 4},
    {"Consecutivi 4", 5},
    {"Consecutivi 3", 6},
    {"Consecutivi 2", 7},
    {"Consecutivi 2  P.n", 8},
    {"Simmetrie totali", 9},
    {"Simmetrie dirette", 10},
    {"Simmetrie inverse", 11},
    {"Gemelli", 12},
    {"Ponte", 13},
    {"Ponte Passo n", 14},
    {"Interruzioni", 15},
    {"Interruzioni pari", 16},
    {"Interruzioni dispari", 17},
    {"Interr. consecutivi", 18},
    {"Distanze pari", 19},
    {"Distanze dispari", 20},
    {"Gruppi pari", 21},
    {"Gruppi dispari", 22},
    {"Decine differenti", 45},
    {"Cons. Pronostico 4", 48},
    {"Cons. Pronostico 3", 49},
    {"Cons. Pronostico 2", 50},
    {"Consecutivi Totali", 63},
    {"Consecutivi Max", 64},
};

// "Condizioni", then the counts over their columns.
std::string titoloSequele1() {
    std::string t = "Condizioni" + std::string(41, ' ');
    // The digits 0 to 5 are followed by 8 spaces and the 6 by 65, so each count starts 9
    // characters after the one before it.
    for (int v = 0; v <= 6; ++v) t += std::to_string(v) + std::string(v < 6 ? 8 : 65, ' ');
    return t;
}

}  // namespace

const char* nomeFinestraConteggio(FinestraConteggio f) {
    switch (f) {
        case FinestraConteggio::Sequele1:
            return "Sequele1";
        case FinestraConteggio::Resti:
            return "CondResti";
        case FinestraConteggio::Parita:
            return "ConBuconero";
        case FinestraConteggio::Sequenze:
            return "CondizSequenze";
        case FinestraConteggio::Gemelli:
            return "CondizSola";
    }
    return "";
}

int primoCodiceCoppia(int codice) {
    for (const Coppia& c : kCoppie)
        if (codice == c.codice || codice == c.codice + 1) return c.codice;
    return 0;
}

int primoCodiceGruppo(int codice) {
    const Gruppo* g = gruppoDi(codice);
    return g ? g->primo : 0;
}

std::array<std::string, 4> righeGruppo(int primoCodice) {
    std::array<std::string, 4> r;
    // Any code of the group will do, not just its first. A code of no group leaves all four
    // strings empty.
    if (const Gruppo* g = gruppoDi(primoCodice))
        for (std::size_t i = 0; i < 4; ++i) r[i] = g->righe[i];
    return r;
}

int conteggioMassimo(int codice) {
    switch (codice) {
        case 39:
            return 3;
        case 40:
            return 2;
        case 41:
            return 1;
        default:
            return 6;
    }
}

int proprietaDistribuzione(int codice) {
    // Each range of codes has its own shift, so no two codes share a property: 1..22 give 0..21,
    // 34..41 give 22..29, 45 gives 33, 48..50 give 36..38, and 63 and 64 give 40 and 41.
    if (codice >= 1 && codice <= 22) return codice - 1;
    if (codice >= 34 && codice <= 41) return codice - 12;
    if (codice == 45 || (codice >= 48 && codice <= 50)) return codice - 12;
    if (codice == 63 || codice == 64) return codice - 23;
    return -1;
}

int larghezzaMedia(FinestraConteggio f) {
    switch (f) {
        case FinestraConteggio::Sequele1:
            return 4;
        case FinestraConteggio::Resti:
            return 5;
        default:
            return 6;
    }
}

DescrizioneCondizione descrizioneConteggio(FinestraConteggio f, int codice) {
    DescrizioneCondizione d;
    d.finestra = nomeFinestraConteggio(f);
    d.minValore = 0;
    d.maxValore = 6;
    switch (f) {
        case FinestraConteggio::Sequele1:
            d.titolo = titoloSequele1();
            for (const auto& [testo, c] : kStruttura) d.righe.push_back({testo, c});
            d.codiceAvvio = 14;
            d.slotPosizione = 3;
            break;
        case FinestraConteggio::Resti:
            d.titolo = "Resti";
            for (int r = 0; r < 8; ++r)
                d.righe.push_back({"Diviso " + std::to_string(r + 2), 100 + r});
            d.maxValore = 10;
            d.codiceAvvio = 12;
            d.slotPosizione = 79;
            // The return below keeps this table: leaving the switch with a break would run
            // `impostaTabellaStruttura` on the same description.
            impostaTabellaValori(d, &TabelleCondizioni::StatoCondResti, 0);
            return d;
        case FinestraConteggio::Parita: {
            // A code of no pair, such as the default 0, opens the pair of codes 1 and 2.
            const int primo = primoCodiceCoppia(codice) ? primoCodiceCoppia(codice) : 1;
            for (const Coppia& c : kCoppie)
                if (c.codice == primo) {
                    d.titolo = c.titolo;
                    d.righe = {{c.riga0, primo}, {c.riga1, primo + 1}};
                    d.aiuto = c.aiuto;
                }
            d.codiceAvvio = 2;
            d.slotPosizione = 43;
            break;
        }
        case FinestraConteggio::Sequenze: {
            const Gruppo* g = gruppoDi(codice);
            if (!g) g = &kGruppi[0];
            d.titolo = g->titolo;
            for (int i = 0; i < g->codici; ++i)
                d.righe.push_back({g->righe[static_cast<std::size_t>(i)], g->primo + i});
            d.aiuto = g->aiuto;
            d.codiceAvvio = 10;
            d.slotPosizione = 99;
            break;
        }
        case FinestraConteggio::Gemelli:
            d.titolo = "Gemelli";
            d.righe = {{"Gemelli", 12}};
            d.codiceAvvio = 21;
            d.slotPosizione = 43;
            break;
    }
    impostaTabellaStruttura(d);
    return d;
}

ParametriStatistiche statisticheConteggio(
    FinestraConteggio f, const DescrizioneCondizione& d,
    std::function<const std::array<std::int32_t, 91>&()> pronostico) {
    ParametriStatistiche p;
    p.primo = 0;
    // The largest divisor is 9, so the largest remainder is 8.
    p.ultimo = f == FinestraConteggio::Resti ? 8 : 6;
    std::vector<int> codici;
    for (const RigaCondizione& r : d.righe) codici.push_back(r.codice);
    // The codes are captured by copy, so the function does not depend on the lifetime of `d`. A
    // row outside the description gives an empty vector, any other row one value per draw in the
    // order of the draws.
    p.valori = [codici, pronostico](int riga, std::span<const Estrazione> e) {
        std::vector<int> v;
        if (riga < 0 || static_cast<std::size_t>(riga) >= codici.size()) return v;
        const int codice = codici[static_cast<std::size_t>(riga)];
        // The forecast's places are taken once per run: a drawn number not
        // in play breaks every window of codes 48..50 it falls in.
        ContestoValori ctx;
        impostaPronostico(ctx, pronostico());
        v.reserve(e.size());
        for (const Estrazione& x : e)
            v.push_back(static_cast<int>(valoreCondizione(codice, x.numeri, ctx)));
        return v;
    };
    if (f == FinestraConteggio::Resti) {
        p.distribuzione = [](const TabelleSviluppo& t, int riga, int v) -> std::int32_t {
            // Row 3 is divisor 5 and has the remainders 0..4; a value of 5 or more returns 0
            // before the table is read.
            const int divisore = riga + 2;
            if (riga < 0 || riga > 7 || v < 0 || v >= divisore) return 0;
            return t
                .DistrSistemaResto[static_cast<std::size_t>(divisore)][static_cast<std::size_t>(v)];
        };
    } else {
        p.distribuzione = [codici](const TabelleSviluppo& t, int riga, int v) -> std::int32_t {
            if (riga < 0 || static_cast<std::size_t>(riga) >= codici.size() || v < 0 || v > 6)
                return 0;
            const int prop = proprietaDistribuzione(codici[static_cast<std::size_t>(riga)]);
            // The -1 must be caught before the cast to `std::size_t`, which would turn it into a
            // huge index.
            return prop < 0 ? 0
                            : t.DistrSistemaVarie[static_cast<std::size_t>(prop)]
                                                 [static_cast<std::size_t>(v)];
        };
    }
    p.distribuzioneConSegno = false;
    p.conPercentuale = false;
    p.larghezzaMedia = larghezzaMedia(f);
    return p;
}

bool cambiaStatoResto(TabelleCondizioni& t, int riga, int v, int modo, int& tipo) {
    if (riga < 0 || riga > 7 || !restoMarcabile(riga, v)) return false;
    std::uint8_t& s = t.StatoCondResti[static_cast<std::size_t>(riga)][static_cast<std::size_t>(v)];
    // Modes 1 to 3 preset the cell so that the toggle below lands on the wanted mark whatever was
    // there before. Mode 2 on a cell at 1 stores 0 and the toggle makes it 2; mode 3 stores 1 and
    // the toggle makes it 0. Mode 0 goes straight to the toggle with the caller's `tipo`.
    if (modo == 1 || modo == 2) {
        s = 0;
        tipo = modo;
    } else if (modo == 3) {
        s = 1;
        tipo = 1;
    }
    if (tipo == 2)
        s = s == 2 ? 0 : 2;
    else
        s = s == 1 ? 0 : 1;
    return true;
}

bool trascinaValore(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga, int v,
                    bool sinistro) {
    if (v < d.minValore || v > d.maxValore) return false;
    CellaStato s = d.stato(t, riga, v);
    const std::uint8_t nuovo = sinistro ? 1 : 0;
    if (s == nuovo) return false;
    // The level is cleared before the state is overwritten, because the old 2 is what shows that
    // the value was in recovery. Painting 2 to 1 resets the level to 0; painting 0 to 1 leaves it
    // alone.
    if (s == 2 && d.livelli == LivelloDi::Valore) d.impostaLivello(t, riga, v, 0);
    s = nuovo;
    return true;
}

}  // namespace klb
