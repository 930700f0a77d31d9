#include "core/archive/delay_scans.h"

#include <algorithm>
#include <limits>

#include "core/archive/archive_tables.h"
#include "core/archive/working_selection.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

std::span<const Estrazione> finestraRitardi(const std::vector<Estrazione>& selezione) {
    std::size_t n = selezione.size();
    std::size_t skip = n > static_cast<std::size_t>(kFinestraRitardi) ? n - kFinestraRitardi : 0;
    return std::span<const Estrazione>(selezione).subspan(skip);
}

std::array<std::int32_t, 91> calcolaRitardoAmbate(std::span<const Estrazione> f) {
    // Remember the last position of each number; the delays follow at the end.
    std::array<std::int32_t, 91> last{};
    for (std::size_t p = 0; p < f.size(); ++p)
        for (auto v : f[p].numeri) last[v] = static_cast<std::int32_t>(p + 1);
    const auto m = static_cast<std::int32_t>(f.size());
    std::array<std::int32_t, 91> r{};
    for (int n = 1; n <= 90; ++n) r[n] = m - last[n];
    return r;
}

std::vector<std::int32_t> calcolaRitardoAmbi(std::span<const Estrazione> f) {
    std::vector<std::int32_t> last(kIndiciAmbi, 0);
    for (std::size_t p = 0; p < f.size(); ++p) {
        const Colonna& c = f[p].numeri;
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                last[c[i] * 100 + c[j]] = static_cast<std::int32_t>(p + 1);
    }
    const auto m = static_cast<std::int32_t>(f.size());
    std::vector<std::int32_t> r(kIndiciAmbi, 0);
    for (std::size_t k = 1; k < kIndiciAmbi; ++k) r[k] = m - last[k];
    return r;
}

Currency arrotondaDueDecimali(Currency c) {
    if (!c.inRange()) return c;
    std::int64_t u = c.units();
    std::int64_t sign = u < 0 ? -1 : 1;
    std::int64_t a = u * sign;
    std::int64_t rest = a % 100;
    a -= rest;
    if (rest >= 50) a += 100;
    return Currency::fromUnits(a * sign);
}

std::optional<Currency> percentualeUscite(std::int32_t usciti, std::int32_t estrazioni) {
    return checkedDividedBy(Currency::fromWhole(100).checkedTimes(usciti), estrazioni);
}

std::optional<Currency> cicloDa(std::int32_t ritardo, Currency frequenza) {
    if (!frequenza.inRange()) return std::nullopt;
    const float q = static_cast<float>(static_cast<double>(ritardo) / frequenza.toDouble());
    return Currency::fromDoubleChecked(static_cast<double>(q));
}

void calcolaRitardiVari(std::span<const Estrazione> f, StatoArchivio& s) {
    const auto m = static_cast<std::int32_t>(f.size());
    std::array<std::int32_t, 91> usciti{}, run{}, longest{}, delay{};
    for (std::size_t p = 0; p < f.size(); ++p) {
        std::array<bool, 91> drawn{};
        for (auto v : f[p].numeri) {
            usciti[v] += 1;
            delay[v] = m - static_cast<std::int32_t>(p + 1);
            drawn[v] = true;
        }
        for (int v = 0; v <= 90; ++v)
            if (!drawn[v]) run[v] += 1;
        for (auto v : f[p].numeri) {
            if (run[v] > longest[v]) longest[v] = run[v];
            run[v] = 0;
        }
    }
    for (int n = 0; n <= 90; ++n) {
        s.RitVariUsciti[n] = s.RitVariRitardo[n] = s.RitVariRitardoMax[n] = 0;
        s.RitVariIntervallo[n] = s.RitVariRapporto[n] = s.RitVariPercUscita[n] = Currency{};
    }
    for (int n = 1; n <= 90; ++n) {
        const std::int32_t u = usciti[n];
        s.RitVariUsciti[n] = u;
        s.RitVariRitardo[n] = u == 0 ? m : delay[n];
        s.RitVariRitardoMax[n] = longest[n];
        if (u == 0) continue;
        // Counts of at most the window's draws: each figure lies far inside
        // the money type. The engine sums these tables' units as they are,
        // so one that could not be had is kept as 0, never past the type.
        const Currency freq = Currency::fromWhole(m).checkedDividedBy(u).value_or(Currency());
        s.RitVariIntervallo[n] = arrotondaDueDecimali(freq);
        s.RitVariRapporto[n] = arrotondaDueDecimali(cicloDa(delay[n], freq).value_or(Currency()));
        s.RitVariPercUscita[n] = arrotondaDueDecimali(percentualeUscite(u, m).value_or(Currency()));
    }
}

void contaEstrazioni(LetturaEstrazioni lettura, StatoArchivio& s) {
    s.NumColVincenti = static_cast<std::int32_t>(
        std::min<std::size_t>(lettura.estrazioni.size(), std::numeric_limits<std::int32_t>::max()));
    s.selezione = std::move(lettura.estrazioni);
}

bool eseguiScansioniArchivio(const DataRoot& root, StatoArchivio& s) {
    // The draws held are replaced by this reading: their room is given back
    // before it, not kept beside it.
    contaEstrazioni({}, s);
    LetturaEstrazioni r = leggiSelezione(root);
    // The delays are those of the draws counted: a damaged line is left out
    // here as everywhere, and told so by the one rule; the file is written
    // without it only once the user has been told (`risanaSelezione`).
    // Where each line came from is looked up only when it is told.
    s.dannoSelezione = righeDanneggiateSelezione(r);
    std::string daDire = r.aperto ? r.errore : std::string();
    if (!r.scartate.empty()) daDire = avvisoRigheSelezione(s.dannoSelezione);
    ProblemaSelezione problema = problemaLetturaSelezione(root, r);
    s.erroreSelezione = std::move(problema.testo);
    s.esitoSelezione = problema.esito;
    s.erroreScansione = std::move(daDire);
    contaEstrazioni(std::move(r), s);
    s.RitardoNumeri = calcolaRitardiNumeri(s.selezione);
    s.RitardoNumeri[0] = 0;
    const auto f = finestraRitardi(s.selezione);
    s.RitardoAmbate = calcolaRitardoAmbate(f);
    s.RitardoAmbi = calcolaRitardoAmbi(f);
    calcolaRitardiVari(f, s);
    return s.erroreScansione.empty();
}

}  // namespace klb
