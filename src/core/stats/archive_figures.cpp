/*
 * Turns a span of draws, oldest first, into figures, then into text tables and the layouts that
 * export them. For the 90 numbers the fields are flattened and counted, and `testiFigure` writes
 * the texts; for one combination `analizzaCombinazione` collects the hits and
 * `riepilogoCombinazione` derives the summary from them. For cycles, `esitiCicli` reduces the
 * draws to a row of 0 and 1, which `cicliDaEsiti` measures. Layouts name table columns by index,
 * so a table and its layout must change together. No results are kept between calls.
 */
#include "core/stats/archive_figures.h"

#include <algorithm>

#include "core/system/forecast.h"

namespace klb {

namespace {

// 7 gives "07" and 12 gives "12"; a negative number is left unpadded.
std::string dueCifre(int n) {
    std::string s = std::to_string(n);
    return n >= 0 && n < 10 ? "0" + s : s;
}

// `n` must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string spazi(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Keeps the order in which the draw is stored, without sorting; an empty field shows as "00".
std::string numeriRiga(const Estrazione& e) {
    std::string s;
    for (std::size_t i = 0; i < 6; ++i) {
        if (i) s += '-';
        s += dueCifre(e.numeri[i]);
    }
    return s;
}

}  // namespace

// The order is fixed: `tabellaFrequenza90` puts x[0]..x[4] under the titles "Usciti" to "Ciclo".
std::array<std::string, 5> testiFigure(const StatisticaUscite& f) {
    return {testoNumero(f.Usciti), testoDueDecimali(f.Frequenza), testoNumero(f.Ritardo),
            testoNumero(f.RitMax), testoDueDecimali(f.Ciclo)};
}

// --- the 90 numbers --------------------------------------------------------

std::vector<StatisticaUscite> frequenza90(std::span<const Estrazione> sel) {
    std::vector<int> valori;
    valori.reserve(sel.size() * 6);
    // Empty fields are pushed too, so a draw takes exactly six places and the values stay in step
    // with the 6 passed below. The 91 makes room for the values 0..90.
    for (const Estrazione& e : sel)
        for (int n : e.numeri) valori.push_back(n);
    return calcolaStatisticaUscite(valori, 6, 91);
}

TabellaStatistica tabellaFrequenza90(std::span<const Estrazione> sel) {
    TabellaStatistica t;
    // Index of "Ciclo" in the title row. `livelli` has no entry for the titles, so row r of
    // `testi` goes with `livelli[r - 1]`.
    t.colonnaCiclo = 5;
    t.testi.push_back({"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"});
    const auto f = frequenza90(sel);
    for (int n = 1; n <= 90; ++n) {
        const auto x = testiFigure(f[static_cast<std::size_t>(n)]);
        t.testi.push_back({dueCifre(n), x[0], x[1], x[2], x[3], x[4]});
        t.livelli.push_back(livelloCiclo(f[static_cast<std::size_t>(n)].Ciclo));
    }
    return t;
}

LayoutTabella layoutFrequenza90() {
    LayoutTabella l;
    l.testo.versione = rigaVersioneEstralia();
    l.testo.testa = {"", spazi(47) + "Statistiche sui 90 Numeri", ""};
    l.testo.riga = formatoRiga({0, 1, 2, 3, 4, 5}, {12, 17});
    LayoutStampaTabella& p = l.stampa;
    p.titolo = {60, 11, "Statistiche sui 90 Numeri"};
    p.versione = {30, 6, rigaVersioneEstralia()};
    // One rule serves twice, above the column titles and as the closing line.
    const std::string regola = "   " + std::string(102, '-');
    p.testa = {{5, 17, regola},
               {10, 20,
                "|    Val    Usciti             Frequenza             Ritardo              "
                "Rit.Max             Ciclo  |"}};
    p.riga = formatoRiga({0, 1, 2, 3, 4, 5}, {6}, {"", spazi(14), spazi(15), spazi(15), spazi(15)},
                         "   |    ", " |");
    p.primaY = 21;
    p.righePrimaPagina = p.righeAltrePagine = 90;
    p.chiusura = regola;
    l.xlsx = layoutXlsx({}, 12, 90, 91);
    return l;
}

// --- delays by draw position ----------------------------------------------

TabellaTesti tabellaRitardiPosizione(std::span<const Estrazione> sel, bool jolly) {
    const std::size_t N = sel.size();
    // Only the newest K draws are read and S is the first of them: with 1000 draws K is 300 and S
    // is 700, so row 0 stands for sel[700] and row 299 for sel[999].
    const std::size_t K = std::min<std::size_t>(N, kRigheRitardi);
    const std::size_t S = N - K;
    std::vector<std::vector<std::string>> righe(K, std::vector<std::string>(9));
    std::vector<char> piena(K, 0);
    std::array<bool, 91> daPiazzare;
    daPiazzare.fill(true);
    // Puts a number in its cell the first time it is met and ignores it afterwards. As the rows
    // are walked from the newest back, the first meeting is the newest appearance. The range test
    // comes first, as it guards the index into `daPiazzare`.
    auto piazza = [&](std::size_t i, int colonna, int n) {
        if (n < 1 || n > 90 || !daPiazzare[static_cast<std::size_t>(n)]) return;
        righe[i][static_cast<std::size_t>(colonna)] = testoNumero(n);
        piena[i] = 1;
        daPiazzare[static_cast<std::size_t>(n)] = false;
    };
    // The test comes before the decrement, so the unsigned index runs from K-1 down to 0 and the
    // loop is skipped when K is 0.
    for (std::size_t i = K; i-- > 0;) {
        const Estrazione& e = sel[S + i];
        // Columns 2..7 are the six places and 8 is the Jolly. The places go first, so a number
        // found in both within one draw stays under its place. The "--" written without the Jolly
        // does not mark the row as filled.
        for (int k = 0; k < 6; ++k) piazza(i, k + 2, e.numeri[static_cast<std::size_t>(k)]);
        if (jolly)
            piazza(i, 8, e.jolly);
        else
            righe[i][8] = "--";
    }
    std::size_t inizio = 0, fine = K;
    // If the newest row placed nothing it is left out, and delay 0 moves to the row before it. The
    // loop after it drops the oldest rows that placed nothing.
    if (fine > 0 && !piena[fine - 1]) --fine;
    while (fine > inizio + 1 && !piena[inizio]) ++inizio;
    if (fine == 1 && !piena[0]) fine = 0;
    TabellaTesti t{{"Rit.", "", "1°", "2°", "3°", "4°", "5°", "6°", "J°"}};
    // Rows without numbers between filled ones stay, since the delay is the distance from the last
    // row kept: with `fine` 300, row 299 shows 0 and row 290 shows 9.
    for (std::size_t i = inizio; i < fine; ++i) {
        righe[i][0] = testoNumero(static_cast<long long>(fine - 1 - i));
        t.push_back(std::move(righe[i]));
    }
    return t;
}

LayoutTabella layoutRitardi() {
    LayoutTabella l;
    l.testo.versione = rigaVersioneEstralia();
    l.testo.testa = {"", spazi(47) + "Statistiche sui Ritardi", ""};
    // Column 1, blank in the table, is left out here and in the print and xlsx layouts.
    l.testo.riga = formatoRiga({0, 2, 3, 4, 5, 6, 7, 8}, {8, 10});
    l.testo.prefissoTitoli = " ";
    LayoutStampaTabella& p = l.stampa;
    p.titolo = {60, 11, "Statistiche sui Ritardi"};
    p.versione = {30, 6, rigaVersioneEstralia()};
    const std::string regola = "   " + std::string(101, '-');
    p.testa = {{5, 17, regola},
               {10, 20,
                "| Val          1°           2°           3°           4°           5°           "
                "6°          J°      |"}};
    p.riga = formatoRiga({0, 2, 3, 4, 5, 6, 7, 8}, {6},
                         {spazi(6), spazi(7), spazi(7), spazi(7), spazi(7), spazi(7), spazi(7)},
                         "   | ", "  |");
    p.primaY = 21;
    p.yNuovaPagina = 11;
    // At most 300 rows are printed: 90, then 91, 91 and 28.
    p.righePrimaPagina = 90;
    p.righeAltrePagine = 91;
    p.chiusura = regola;
    l.xlsx = layoutXlsx({0, 2, 3, 4, 5, 6, 7, 8}, 8);
    return l;
}

// --- one combination -------------------------------------------------------

AnalisiCombinazione analizzaCombinazione(std::span<const Estrazione> sel,
                                         const std::array<bool, 91>& scelti) {
    AnalisiCombinazione a;
    a.N = static_cast<std::int32_t>(sel.size());
    for (int n = 1; n <= 90; ++n) a.scelti += scelti[static_cast<std::size_t>(n)];
    // Without this return a pick of nothing would make every draw without picks a hit, as 0 equals
    // 0. N is already set.
    if (a.scelti == 0) return a;
    std::int32_t aperta = 0;
    for (std::size_t j = 0; j < sel.size(); ++j) {
        const Estrazione& e = sel[j];
        int presi = 0;
        for (int n : e.numeri)
            if (n >= 1 && n <= 90 && scelti[static_cast<std::size_t>(n)]) ++presi;
        ++aperta;
        // Only a full match goes on. With more than six numbers picked no draw can match, since
        // `presi` stops at 6.
        if (presi != a.scelti) continue;
        // Counts all the numbers of the hit, picked ones and companions alike.
        for (int n : e.numeri)
            if (n >= 0 && n <= 90) ++a.insieme[static_cast<std::size_t>(n)];
        a.uscite.push_back({static_cast<std::int32_t>(j + 1), e.data, numeriRiga(e), aperta});
        // Takes in delays closed by a hit; the draws still open after the last one are reported in
        // `ritardoAssoluto` alone.
        a.ritardoMassimo = std::max(a.ritardoMassimo, aperta);
        // The year is read from characters 6 to 9, as in a date written dd/mm/yyyy; a text shorter
        // than ten characters goes under an empty year.
        const std::string anno = e.data.size() >= 10 ? e.data.substr(6, 4) : std::string();
        // Only the last entry is compared, which suffices while the draws come in date order; a
        // year met again later would open a second entry.
        if (a.anni.empty() || a.anni.back().first != anno)
            a.anni.emplace_back(anno, 1);
        else
            ++a.anni.back().second;
        aperta = 0;
    }
    // Slot 0 gathered the empty fields of the hits and stands for no number.
    a.insieme[0] = 0;
    a.ritardoAssoluto = a.uscite.empty() ? a.N : a.N - a.uscite.back().riga;
    return a;
}

const std::array<const char*, 10>& titoliRiepilogo() {
    static const std::array<const char*, 10> t = {"Estrazioni Esaminate:",
                                                  "Uscite Fatte:",
                                                  "Ultima Uscita:",
                                                  "Frequenza Effettiva:",
                                                  "Ritardo Assoluto:",
                                                  "Ritardo Massimo:",
                                                  "Ciclo:",
                                                  "Ritardo Relativo:",
                                                  "Ritardo Relativo Max:",
                                                  "Uscita Prevista dal  N°:"};
    return t;
}

std::array<std::string, 10> riepilogoCombinazione(const AnalisiCombinazione& a) {
    const auto U = static_cast<std::int32_t>(a.uscite.size());
    const std::int32_t ultima = U ? a.uscite.back().riga : 0;
    const StatisticaUscite f = statisticaDa(U, ultima, a.ritardoMassimo, a.N);
    // Whole part of the frequency, the fraction cut: 14.50 gives 14.
    const std::int64_t interoF = f.Frequenza.units() / Currency::kScale;
    std::array<std::string, 10> r;
    r[0] = testoNumero(a.N);
    r[1] = testoNumero(U);
    // With no hit the value is read from the hits table's empty row: no
    // date and no line, the label alone.
    r[2] = (U ? a.uscite.back().data : std::string()) + "   N°" +
           (U ? std::to_string(ultima) : std::string());
    r[3] = testoDueDecimali(f.Frequenza);
    r[4] = std::to_string(a.ritardoAssoluto);
    r[5] = testoNumero(U ? a.ritardoMassimo : 0);
    r[6] = testoDueDecimali(f.Ciclo);
    // The relative delays need at least two hits. With an absolute delay of 20 and a frequency of
    // 14.50 the first is 20 - 14 = 6.
    if (U >= 2) {
        r[7] = testoNumero(a.ritardoAssoluto - interoF);
        const std::optional<Currency> d =
            Currency::checkedDifference(Currency::fromWhole(a.ritardoMassimo), f.Frequenza);
        if (d) {
            // Rounds down, below zero too: a maximum of 10 less 14.50 is -4.50 and gives -5, where
            // plain division would give -4.
            const std::int64_t u = d->units();
            const std::int64_t giu =
                u >= 0 ? u / Currency::kScale : -((-u + Currency::kScale - 1) / Currency::kScale);
            r[8] = testoNumero(giu);
        } else {
            r[8] = kFuoriMisura;
        }
    } else {
        r[7] = "Non Disp.";
        r[8] = "Non Disp";
    }
    // The line of the last hit plus the whole frequency, so 95 and 14 give 109, which may lie past
    // N; without hits it is "0".
    r[9] = std::to_string(U ? ultima + interoF : 0);
    return r;
}

// --- frequency in cycles ---------------------------------------------------

std::vector<std::uint8_t> esitiCicli(std::span<const Estrazione> sel, int x, int ciclo) {
    std::vector<std::uint8_t> esiti;
    const std::size_t N = sel.size();
    const std::size_t righe = std::min<std::size_t>(N, kEstrazioniCicli);
    // Draws counted in the open cycle. A miss that finds `ciclo` draws already counted closes that
    // cycle with 0 and is itself the first draw of the next; a hit closes with 1 and also counts
    // as the first of the next. With `ciclo` 3, four misses and then a hit give 0, 1. A cycle
    // still open at the end adds nothing.
    int k = 0;
    for (std::size_t r = 0; r < righe; ++r) {
        const Estrazione& e = sel[N - 1 - r];
        // An empty draw (an empty line) holds no number at all: no cycle
        // step.
        if (std::all_of(e.numeri.begin(), e.numeri.end(), [](std::uint8_t n) { return n == 0; }))
            continue;
        if (std::find(e.numeri.begin(), e.numeri.end(), x) != e.numeri.end()) {
            esiti.push_back(1);
            k = 0;
        } else if (k == ciclo) {
            esiti.push_back(0);
            k = 0;
        }
        ++k;
    }
    return esiti;
}

CicliNumero cicliDaEsiti(std::span<const std::uint8_t> s, bool freddi) {
    CicliNumero c;
    const std::size_t L = s.size();
    if (L == 0) return c;
    // The outcome being followed: 1 for the numbers that come out, 0 for the cold ones.
    const std::uint8_t mio = freddi ? 0 : 1;
    // Length of the run of `v` that starts at `da`; 0 when `da` is already past the end.
    auto serie = [&](std::size_t da, std::uint8_t v) {
        std::int32_t n = 0;
        for (std::size_t i = da; i < L && s[i] == v; ++i) ++n;
        return n;
    };
    std::int32_t uni = 0, corsa = 0;
    for (std::size_t i = 0; i < L; ++i) {
        // The outcomes are 0 or 1, so their sum is the count of ones.
        uni += s[i];
        corsa = s[i] == mio ? corsa + 1 : 0;
        c.consecutiviMax = std::max(c.consecutiviMax, corsa);
    }
    const std::int32_t zeri = static_cast<std::int32_t>(L) - uni;
    // For cold numbers the two counts change places: `usciti` holds the cycles closed without the
    // number.
    c.usciti = freddi ? zeri : uni;
    c.nonUsciti = freddi ? uni : zeri;
    // The current run, read from the newest outcome. Warm: the newest 1 is not counted, so 1,1,1,0
    // gives 2 while the maximum is 3. Cold: a newest 0 is counted, so 0,0,1 gives 2; a newest 1 is
    // stepped over, so 1,0,0,1 gives 2 as well. The length is tested before s[1] is read.
    if (!freddi)
        c.consecutivi = s[0] == 0 ? 0 : serie(1, 1);
    else if (s[0] == 0)
        c.consecutivi = serie(0, 0);
    else
        c.consecutivi = L == 1 || s[1] == 1 ? 0 : serie(1, 0);
    return c;
}

int lunghezzaCiclo(std::int32_t N, int scelta) { return std::min<std::int32_t>(N, scelta); }

TabellaTesti tabellaCicli(std::span<const Estrazione> sel, int ciclo, bool freddi) {
    TabellaTesti t{
        {"Val", "Cicli Consecutivi", "Cicli Consecutivi Max", "Cicli Usciti", "Cicli non Usciti"}};
    for (int x = 1; x <= 90; ++x) {
        // One pass over the draws for each of the 90 numbers.
        const auto e = esitiCicli(sel, x, ciclo);
        const CicliNumero c = cicliDaEsiti(e, freddi);
        t.push_back({std::to_string(x), std::to_string(c.consecutivi),
                     std::to_string(c.consecutiviMax), std::to_string(c.usciti),
                     std::to_string(c.nonUsciti)});
    }
    return t;
}

LayoutTabella layoutCicli(int ciclo, bool freddi) {
    // `freddi` changes only this word in the titles; the columns are the same for both tables.
    const std::string modo = freddi ? "fredi" : "Caldi";
    LayoutTabella l;
    l.testo.versione = rigaVersioneEstralia();
    l.testo.testa = {
        "", spazi(47) + "Statistiche sui numeri " + modo + ", con Ciclo = " + std::to_string(ciclo),
        ""};
    l.testo.riga = formatoRiga({0, 1, 2, 3, 4}, {10, 20, 25, 20, 21});
    LayoutStampaTabella& p = l.stampa;
    p.titolo = {35, 14, "Statistiche sui numeri " + modo + ", con Ciclo " + std::to_string(ciclo)};
    p.versione = {30, 8, rigaVersioneEstralia()};
    const std::string regola = " " + std::string(103, '-');
    // The column titles are split over two lines of text, so both strings must keep the same
    // column positions.
    p.testa = {{8, 20, regola},
               {8, 23,
                " |      Val                 Cicli                  Cicli                 Cicli   "
                "            Cicli      |"},
               {8, 26,
                " |                          Consecutivi            Consec.Max            Usciti  "
                "            Non Uscito |"}};
    p.riga = formatoRiga({0, 1, 2, 3, 4}, {6}, {spazi(16), spazi(16), spazi(16), spazi(16)},
                         "|      ", "  |");
    p.x = 10;
    p.primaY = 26;
    p.righePrimaPagina = p.righeAltrePagine = 1000;  // the 90 rows fit one page
    p.chiusura = regola;
    p.xChiusura = 8;
    p.dyChiusura = 3;
    l.xlsx = layoutXlsx({0, 1, 2, 3, 4}, 22, 90, 91);
    return l;
}

}  // namespace klb
