/*
 * Builds the tables of pair and triple figures and the layouts that show, save and print them. The
 * four public table functions go through tabella(), which writes the heading row and then receives
 * the combinations one at a time from combinazioni() through a callback, turning each into six
 * texts and one cycle level. An empty table takes the same path, but its combinations are
 * enumerated without any draws. The layouts never see the table: they address its columns by the
 * indexes 0 to 5, so a change to the columns has to be made in both places.
 */
#include "core/stats/pairs_triples.h"

#include <array>

#include "core/stats/combinations.h"

namespace klb {

namespace {

std::string spazi(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Two digits per number: {17, 5, 33} with k 3 and '-' gives "17-05-33". The buffer has room for up
// to five numbers (14 characters), and each must be below 100 for its tens to be one digit.
std::string testoNumeri(const std::uint8_t* n, int k, char sep) {
    char b[16];
    std::size_t p = 0;
    for (int i = 0; i < k; ++i) {
        if (i) b[p++] = sep;
        b[p++] = static_cast<char>('0' + n[i] / 10);
        b[p++] = static_cast<char>('0' + n[i] % 10);
    }
    return std::string(b, p);
}

std::vector<std::string> titoli(const char* prima) {
    return {prima, "Usciti", "Frequenza", "Ritardo", "Rit Max", "Ciclo"};
}

// Usciti and Frequenza (N / Usciti) by the count: a table's rows share a
// few dozen counts.
struct TestiConteggio {
    std::vector<std::array<std::string, 2>> testi;
    // The count alone can be the key only because N is the same for all rows of a table, so each
    // table needs its own instance. An empty first text marks an entry not filled yet. The
    // reference holds until the next call, which may resize the vector.
    const std::array<std::string, 2>& di(const StatisticaUscite& f) {
        const auto u = static_cast<std::size_t>(f.Usciti);
        if (u >= testi.size()) testi.resize(u + 1);
        auto& t = testi[u];
        if (t[0].empty()) t = {std::to_string(f.Usciti), testoDueDecimali(f.Frequenza)};
        return t;
    }
};

// Adds to both vectors together: the headings have no level, so livelli[i] belongs to testi[i +
// 1].
void aggiungiRiga(TabellaStatistica& t, TestiConteggio& conteggi, std::string combinazione,
                  const StatisticaUscite& f) {
    std::vector<std::string>& r = t.testi.emplace_back(6);
    r[0] = std::move(combinazione);
    const auto& c = conteggi.di(f);
    r[1] = c[0];
    r[2] = c[1];
    r[3] = std::to_string(f.Ritardo);
    r[4] = std::to_string(f.RitMax);
    r[5] = testoDueDecimali(f.Ciclo);
    t.livelli.push_back(livelloCiclo(f.Ciclo));
}

bool valido(int segno) { return segno >= 1 && segno <= 90; }

// The combinations of a window in row order, each with its figures (zero
// figures with `vuota`).
template <class F>
void combinazioni(std::span<const Estrazione> sel, int segno, int k, bool vuota, F&& f) {
    // The all-pairs choice exists only for pairs. With k 3 the same 0 falls through to valido()
    // and yields no rows.
    const bool tutti = k == 2 && segno == kTuttiGliAmbi;
    if (!tutti && !valido(segno)) return;
    if (vuota) {
        const StatisticaUscite zero;
        std::array<std::uint8_t, 3> n{};
        // For all pairs the partner has to be above i, so each pair comes once: 89 + 88 + ... + 1
        // = 4005. For a chosen number the outer loop runs once and the partner takes the other 89
        // values.
        for (int i = tutti ? 1 : segno; i <= (tutti ? 89 : segno); ++i)
            for (int a = 1; a <= 90; ++a) {
                if (a == i || (tutti && a < i)) continue;
                if (k == 2) {
                    // The third place is only filler, as testoNumeri() reads k numbers. The array
                    // is reused, so the callback must finish with it before it returns.
                    n = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(a), 0};
                    f(n.data(), zero);
                    continue;
                }
                // Starting b above a keeps the two partners ascending and avoids the same triple
                // twice: 89 * 88 / 2 = 3916.
                for (int b = a + 1; b <= 90; ++b) {
                    if (b == i) continue;
                    n = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(a),
                         static_cast<std::uint8_t>(b)};
                    f(n.data(), zero);
                }
            }
        return;
    }
    if (tutti) {
        // One index serves all 89 heads. 90 is no head, since its pairs stand under their smaller
        // number.
        const IndiceEstrazioni idx = indicizzaEstrazioni(sel);
        for (int i = 1; i <= 89; ++i)
            for (const RigaCombinazione& r : combinazioniCapo(idx, i, 2, {}, true))
                f(r.numeri.data(), r.f);
        return;
    }
    const IndiceEstrazioni idx = indicizzaEstrazioni(sel, segno);
    for (const RigaCombinazione& r : combinazioniCapo(idx, segno, k)) f(r.numeri.data(), r.f);
}

TabellaStatistica tabella(std::span<const Estrazione> sel, int segno, int k, bool vuota) {
    TabellaStatistica t;
    t.colonnaCiclo = 5;
    t.testi.push_back(titoli(k == 2 ? "Ambi" : "Terni"));
    // The rows plus the heading: 4005 + 1, 89 + 1 and 3916 + 1.
    t.testi.reserve(k == 2 && segno == kTuttiGliAmbi ? 4006 : k == 2 ? 90 : 3917);
    t.livelli.reserve(t.testi.capacity());
    TestiConteggio conteggi;
    combinazioni(sel, segno, k, vuota, [&](const std::uint8_t* n, const StatisticaUscite& f) {
        aggiungiRiga(t, conteggi, testoNumeri(n, k, k == 2 ? ',' : '-'), f);
        // The row is built in the usual way and its figures blanked afterwards, so the combination
        // texts are formatted exactly as in a counted table. The -1 replaces the level worked out
        // from the zero figures.
        if (vuota) {
            for (std::size_t c = 1; c < 6; ++c) t.testi.back()[c].clear();
            t.livelli.back() = -1;
        }
    });
    return t;
}

// "Analisi sul numero " and the number with its sign's blank, or "Tutti".
std::string rigaNumero(int segno) {
    // 17 gives two blanks before the number, one from the phrase and one for the sign; 0 gives
    // "Analisi sul numero Tutti".
    return "Analisi sul numero " + (segno < 1 ? std::string("Tutti") : " " + std::to_string(segno));
}

// The plain header of the report's later pages (and of the triple window's first).
const char* kTestataSemplice =
    "        Val           Usciti             Frequenza          Ritardo           Rit.Max          Ciclo";

// What both print layouts share. The caller still has to set the first page's header (testa) and
// the row format (riga).
LayoutStampaTabella stampaComune(const char* titolo, int segno) {
    LayoutStampaTabella p;
    p.titolo = {60, 11, titolo};
    p.sottotitolo = {54, 15, rigaNumero(segno)};
    p.versione = {30, 6, rigaVersioneEstralia()};
    p.testaSeguenti = {{5, 8, spazi(5) + std::string(93, '-')}, {5, 11, kTestataSemplice}};
    p.x = 5;
    p.primaY = 24;
    p.passo = 2.8f;
    p.yNuovaPagina = 13;
    // At 90 rows a page, the 89 pairs of one number fit on the first page, while all 4005 pairs
    // take 45 pages.
    p.righePrimaPagina = p.righeAltrePagine = 90;
    return p;
}

}  // namespace

TabellaStatistica tabellaAmbi(std::span<const Estrazione> sel, int segno) {
    return tabella(sel, segno, 2, false);
}
TabellaStatistica tabellaTerni(std::span<const Estrazione> sel, int segno) {
    return tabella(sel, segno, 3, false);
}
TabellaStatistica tabellaAmbiVuota(int segno) { return tabella({}, segno, 2, true); }
TabellaStatistica tabellaTerniVuota(int segno) { return tabella({}, segno, 3, true); }

LayoutTabella layoutAmbi(int segno) {
    LayoutTabella l;
    l.testo.versione = rigaVersioneEstralia();
    l.testo.testa = {"", spazi(47) + "Statistiche sugli Ambi", ""};
    // The last width repeats for the columns after it: 12, then 17 for the other five.
    l.testo.riga = formatoRiga({0, 1, 2, 3, 4, 5}, {12, 17});
    // p refers to the stampa member of l, so the settings below go straight into the returned
    // layout.
    LayoutStampaTabella& p = l.stampa = stampaComune("Statistiche sugli Ambi", segno);
    p.testa = {
        {5, 20, spazi(3) + std::string(102, '-')},
        {10, 23,
         "|  Val      Usciti             Frequenza             Ritardo              Rit.Max             "
         "Ciclo  |"}};
    // Five separators for the five gaps between six columns; the prefix and suffix draw the side
    // bars that line up with the boxed header above.
    p.riga = formatoRiga({0, 1, 2, 3, 4, 5}, {6},
                         {spazi(4), spazi(12), spazi(15), spazi(15), spazi(15)}, "   |  ", " |");
    l.xlsx = layoutXlsx({}, 12);
    return l;
}

LayoutTabella layoutTerni(int segno) {
    LayoutTabella l;
    l.testo.versione = rigaVersioneEstralia();
    l.testo.testa = {"", spazi(47) + "Statistiche sui Terni"};
    if (segno > 0) l.testo.testa.push_back(spazi(51) + "Del Segno? " + " " + std::to_string(segno));
    l.testo.riga = formatoRiga({0, 1, 2, 3, 4, 5}, {15});
    LayoutStampaTabella& p = l.stampa = stampaComune("Statistiche sui Terni", segno);
    p.testa = {{5, 20, spazi(6) + std::string(93, '-')}, {5, 23, kTestataSemplice}};
    p.riga = formatoRiga({0, 1, 2, 3, 4, 5}, {18}, {}, spazi(6));
    // The sheet has 3916 data rows below the heading, 3917 in all, however many rows the table
    // really has.
    l.xlsx = layoutXlsx({}, 12, 3916, 3917);
    return l;
}

}  // namespace klb
