#include "core/stats/forecast_stats.h"

#include <algorithm>

#include "core/archive/archive_file.h"
#include "core/archive/working_selection.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

std::optional<std::vector<NumeriEstratti>> leggiArchivioLavoro(const DataRoot& root,
                                                               std::string* errore,
                                                               EsitoSelezione* esito) {
    const LetturaEstrazioni l = leggiSelezione(root);
    // As every reader of the selection: the damaged lines are named and not
    // counted, the other draws are; a missing selection is told as the scans
    // tell it.
    ProblemaSelezione problema = problemaLetturaSelezione(root, l);
    if (errore) *errore = std::move(problema.testo);
    if (esito) *esito = problema.esito;
    if (!l.aperto) return std::nullopt;
    std::vector<NumeriEstratti> out;
    out.reserve(l.estrazioni.size());
    for (const Estrazione& e : l.estrazioni) {
        NumeriEstratti n{};
        std::copy(e.numeri.begin(), e.numeri.end(), n.begin());
        out.push_back(n);
    }
    return out;
}

std::array<StatisticaUscite, 91> frequenzaNumeri(const std::vector<NumeriEstratti>& draws) {
    std::vector<int> valori;
    valori.reserve(draws.size() * 6);
    for (const NumeriEstratti& e : draws) valori.insert(valori.end(), e.begin(), e.end());
    const auto v = calcolaStatisticaUscite(valori, 6, 91);
    std::array<StatisticaUscite, 91> t{};
    std::copy(v.begin(), v.end(), t.begin());
    return t;
}

std::array<StatisticaUscite, 7> statistichePronostico(const std::vector<NumeriEstratti>& draws,
                                                      const std::array<std::int32_t, 91>& stati) {
    // One value a draw: how many of its numbers are in play (or fixed).
    std::vector<int> valori;
    valori.reserve(draws.size());
    for (const NumeriEstratti& e : draws) {
        int c = 0;
        for (std::int32_t v : e) c += v >= 1 && v <= 90 && stati[static_cast<std::size_t>(v)] > 0;
        valori.push_back(c);
    }
    const auto v = calcolaStatisticaUscite(valori, 1, 7);
    std::array<StatisticaUscite, 7> t{};
    std::copy(v.begin(), v.end(), t.begin());
    return t;
}

int classeCiclo(const std::string& shown) {
    // Only the whole part matters against the thresholds 1 and 2.
    long long whole = 0;
    std::size_t i = 0;
    while (i < shown.size() && shown[i] == ' ') ++i;
    if (i < shown.size() && shown[i] == '-') return 0;
    for (; i < shown.size() && shown[i] >= '0' && shown[i] <= '9'; ++i)
        whole = whole * 10 + (shown[i] - '0');
    return whole >= 2 ? 2 : whole >= 1 ? 1 : 0;
}

}  // namespace klb
