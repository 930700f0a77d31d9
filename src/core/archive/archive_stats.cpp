/*
 * Turns a sequence of draws into the figures of each value it may carry, and those into the text,
 * colour band and bar height the grid shows. calcolaStatisticheColonna picks the kind of column,
 * flattens the chosen rows into one list of integers and hands it to calcolaStatisticaUscite,
 * which counts and leaves the ratios to statisticaDa. The order of the draws matters, because
 * delays are runs between positions. Nothing is kept between calls.
 */
#include "core/archive/archive_stats.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/archive/delay_scans.h"
#include "core/conditions/draw_values.h"

namespace klb {

std::vector<StatisticaUscite> calcolaStatisticaUscite(std::span<const int> valori,
                                                      int perEstrazione, int numValori) {
    std::vector<StatisticaUscite> out(static_cast<std::size_t>(std::max(numValori, 0)));
    if (perEstrazione < 1 || numValori < 1) return out;
    // The division drops an incomplete draw at the end, so each subspan below stays inside the
    // input.
    const std::int32_t N = static_cast<std::int32_t>(valori.size() / perEstrazione);
    // run[v]: draws without v since its last appearance (or since the start).
    std::vector<std::int32_t> run(out.size(), 0);
    std::vector<std::int32_t> ultima(out.size(), 0);  // position of the last appearance
    // Marks the values of the current draw, so one repeated within a draw counts once; each mark
    // is cleared as it is read, ready for the next draw.
    std::vector<char> porta(out.size(), 0);
    for (std::int32_t r = 0; r < N; ++r) {
        auto riga = valori.subspan(static_cast<std::size_t>(r) * perEstrazione, perEstrazione);
        for (int v : riga)
            if (v >= 0 && v < numValori) porta[v] = 1;
        // Usciti and RitMax build up in `out` itself. A value present in draws 1 and 4 of 5 ends
        // with Usciti 2, ultima 4 and RitMax 2; the run of 1 still open goes into Ritardo, not
        // into RitMax.
        for (std::size_t v = 0; v < out.size(); ++v) {
            if (!porta[v]) {
                ++run[v];
                continue;
            }
            porta[v] = 0;
            out[v].Usciti += 1;
            ultima[v] = r + 1;
            out[v].RitMax = std::max(out[v].RitMax, run[v]);
            run[v] = 0;
        }
    }
    for (std::size_t v = 0; v < out.size(); ++v)
        out[v] = statisticaDa(out[v].Usciti, ultima[v], out[v].RitMax, N);
    return out;
}

StatisticaUscite statisticaDa(std::int32_t usciti, std::int32_t ultima, std::int32_t ritMax,
                              std::int32_t N) {
    StatisticaUscite s;
    s.Usciti = usciti;
    // Leaves before the division by `usciti`; RitMax stays 0 whatever was passed, since no absence
    // ended.
    if (usciti <= 0) {
        s.Usciti = 0;
        s.Ritardo = N;
        return s;
    }
    s.RitMax = ritMax;
    s.Ritardo = N - ultima;
    s.Frequenza = Currency::fromDoubleChecked(static_cast<double>(N) / usciti)
                      .value_or(Currency::pastRange());
    s.Ciclo = cicloDa(s.Ritardo, s.Frequenza).value_or(Currency::pastRange());
    return s;
}

std::string testoDueDecimali(Currency c) {
    if (!c.inRange()) return kFuoriMisura;
    // Currency::format(2) of the rounded value, written straight into the
    // text: tables format thousands of these.
    std::int64_t u = arrotondaDueDecimali(c).units();
    // The sign is written apart: the whole part of -0,50 is 0 and would lose it. Rounding comes
    // first, so a tiny negative amount prints without a minus.
    const bool neg = u < 0;
    if (neg) u = -u;
    char b[32];
    std::size_t n = 0;
    if (neg) b[n++] = '-';
    n = static_cast<std::size_t>(std::to_chars(b + n, b + sizeof b, u / Currency::kScale).ptr - b);
    const std::int64_t centesimi = u % Currency::kScale / 100;
    b[n++] = ',';
    b[n++] = static_cast<char>('0' + centesimi / 10);
    b[n++] = static_cast<char>('0' + centesimi % 10);
    return std::string(b, n);
}

int livelloCiclo(Currency ciclo) {
    // Rounded first so that the band agrees with the text: 0.996 shows as 1,00 and is band 1.
    const Currency c = arrotondaDueDecimali(ciclo);
    if (c < Currency::fromWhole(1)) return 0;
    if (c < Currency::fromWhole(2)) return 1;
    return 2;
}

std::string testoCiclo(Currency ciclo, int larghezza) {
    if (!ciclo.inRange()) return kFuoriMisura;  // whole: a cut one says nothing
    std::string t = testoDueDecimali(ciclo);
    // The cut drops digits without rounding, so 12,36 at width 4 becomes 12,3; a width of 0 or
    // less keeps the whole text.
    if (larghezza > 0 && t.size() > static_cast<std::size_t>(larghezza)) t.resize(larghezza);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

VarianteStatistiche varianteColonna(int c) {
    switch (c) {
        case 0:
        case 4:
            return VarianteStatistiche::Nessuna;
        case 1:
            return VarianteStatistiche::Numeri;
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 14:
        case 15:
        case 18:
        case 19:
        case 20:
        case 21:
        case 31:
        case 57:
        case 58:
        case 62:
            return VarianteStatistiche::Valore;
        case 53:
        case 54:
        case 55:
        case 56:
        case 59:
            return VarianteStatistiche::Somma;
        default:
            break;
    }
    // Every grid column not listed above counts as a Conteggio one, so a new column of another
    // kind needs its own case.
    if (c < 0 || c >= kColonneGrigliaArchivio) return VarianteStatistiche::Nessuna;
    return VarianteStatistiche::Conteggio;
}

namespace {

// The value of a grid cell as the statistics read it.
int valoreCella(const RigaGrigliaArchivio& r, int c) {
    // `valori` is indexed by the grid column itself, not by its distance from kPrimaColonnaValori.
    if (c >= kPrimaColonnaValori) return r.valori[c];
    return valoreCampo(r.celle()[c]);
}

}  // namespace

StatisticheColonna calcolaStatisticheColonna(const GrigliaArchivio& g, int colonna, int primaRiga,
                                             int ultimaRiga) {
    StatisticheColonna st;
    st.colonna = colonna;
    st.variante = varianteColonna(colonna);
    if (st.variante == VarianteStatistiche::Nessuna) return st;

    const int righe = static_cast<int>(g.righe.size());
    int primo = std::min(primaRiga, ultimaRiga), ultimo = std::max(primaRiga, ultimaRiga);
    if (primo == ultimo) {
        primo = 1;
        ultimo = righe;
    }
    // Clamped only after the equality test: rows 100 to 105 of a 100-row grid shrink to row 100
    // alone and must not turn into the whole grid. A range wholly outside leaves primo above
    // ultimo, and no row is read.
    primo = std::max(primo, 1);
    ultimo = std::min(ultimo, righe);

    // A damaged row is no draw: it is not counted, as every reader leaves it out.
    std::vector<int> valori;
    int perEstrazione = 1, numValori = 91;
    if (st.variante == VarianteStatistiche::Numeri) {
        perEstrazione = 6;
        st.primoValore = 1;
        st.larghezzaCiclo = 7;
    } else if (st.variante == VarianteStatistiche::Somma) {
        numValori = 1609;
        st.larghezzaCiclo = 4;
    }
    valori.reserve(static_cast<std::size_t>(std::max(ultimo - primo + 1, 0)) * perEstrazione);
    for (int r = primo; r <= ultimo; ++r) {
        const RigaGrigliaArchivio& riga = g.righe[r - 1];
        if (riga.danneggiata()) continue;
        ++st.N;
        // Six entries go in for each row, whatever its fields hold, because the list is later
        // split by position; one skipped would shift all the draws after it.
        if (st.variante == VarianteStatistiche::Numeri)
            for (int k = 0; k < 6; ++k)
                valori.push_back(valoreCampo(caratteri(riga.celle()[1], 1 + 3 * k, 2)));
        else
            valori.push_back(valoreCella(riga, colonna));
    }
    st.valori = calcolaStatisticaUscite(valori, perEstrazione, numValori);
    // Drops the slot of value 0, so that index 0 is number 1, as primoValore says. The list has 91
    // entries even without draws, so there is one to erase.
    if (st.variante == VarianteStatistiche::Numeri) st.valori.erase(st.valori.begin());
    if (st.variante == VarianteStatistiche::Conteggio) {
        st.istogramma = true;
        for (int v : valori)
            if (v >= 0 && v <= 6) ++st.conteggio[v];
    }
    st.titolo = std::string(kIntestazioniGrigliaArchivio[colonna]) + "   --    Num.Col." +
                std::to_string(st.N);
    return st;
}

int altezzaBarra(std::int32_t conteggio, std::int32_t massimo) {
    if (conteggio <= 0 || massimo <= 0) return 0;
    // Multiplying by 1.1 first makes the division a floating one; 3 against a largest of 4 gives
    // 825, where 3 / 4 in integers would give 0.
    return static_cast<int>(std::lround(conteggio * 1.1 / massimo * 1000.0));
}

}  // namespace klb
