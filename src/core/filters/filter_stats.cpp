/*
 * Scores columns against one filter column and tallies the results, which run 0..6 and so index
 * tables of seven counters directly. The archive figures come from draws: the overload taking the
 * data root reads the working selection and hands the draws to the other one. The two
 * distributions tally the system's stored columns or the forecast's samples through the same
 * measure. The number frequencies share the selection reader but score nothing.
 */
#include "core/filters/filter_stats.h"

#include <cstdio>

#include "core/base/column_store.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/conditions/values_filters.h"

namespace klb {

int misuraFiltro(const Colonna& c, const Appartenenza& membri, int misura) {
    if (misura != 0 && misura != 1) return 0;
    const PunteggioFiltro p = punteggioFiltro(c, membri);
    return misura == 0 ? p.punti : p.consecutivi;
}

StatisticheFiltro statisticheArchivioFiltro(const std::vector<Estrazione>& draws,
                                            const Appartenenza& membri, int misura) {
    StatisticheFiltro s;
    s.letto = true;
    s.N = static_cast<std::int32_t>(draws.size());
    std::vector<int> valori;
    valori.reserve(draws.size());
    std::string annoPrecedente;
    bool anniFiniti = false;  // a draw without a year ends the table of years
    AnnoFiltro corrente;
    for (const Estrazione& e : draws) {
        const int m = misuraFiltro(e.numeri, membri, misura);
        // Recorded before the year is looked at, so the overall figures also cover draws that the
        // table of years leaves out.
        valori.push_back(m);
        if (anniFiniti) continue;
        const std::string anno = e.data.size() >= 10 ? e.data.substr(6, 4) : std::string();
        if (anno != annoPrecedente) {
            // A change of year stores the row of the year before; the first year has none to
            // store. A year that comes back after another one gets a second row.
            if (!annoPrecedente.empty()) s.anni.push_back(corrente);
            corrente = AnnoFiltro{anno, {}};
            annoPrecedente = anno;
            if (trim(anno).empty()) {
                anniFiniti = true;
                continue;
            }
        }
        ++corrente.conteggi[static_cast<std::size_t>(m)];
    }
    // The last year has no later change to store its row. When a blank year ended the table, the
    // row before it was already stored at that change.
    if (!anniFiniti && !annoPrecedente.empty()) s.anni.push_back(corrente);
    s.valori = calcolaStatisticaUscite(valori, 1, 7);
    if (!s.anni.empty())
        for (std::size_t v = 0; v <= 6; ++v) {
            // The divisor is the number of year rows: 7 draws over 2 rows give 3.5.
            const float media =
                static_cast<float>(static_cast<double>(s.valori[v].Usciti) / s.anni.size());
            std::string t = testoDueDecimali(Currency::fromDouble(static_cast<double>(media)));
            t.resize(5, ' ');
            s.media[v] = t;
        }
    return s;
}

namespace {

// The working selection, or the reason it cannot be used.
std::optional<std::vector<Estrazione>> leggiSelezione(const DataRoot& root, std::string& errore) {
    LetturaEstrazioni l = leggiEstrazioni(root.resolve(kFileSelezione), "vrel\\archivio2.cna");
    if (!l.aperto) {
        errore = "L'archivio di lavoro (vrel\\archivio2.cna) non si puo leggere.";
        return std::nullopt;
    }
    if (!l.completa()) {
        errore = l.errore.empty() ? "L'archivio di lavoro e danneggiato." : l.errore;
        return std::nullopt;
    }
    // A member is not moved implicitly on return; without the move the whole list would be copied.
    return std::move(l.estrazioni);
}

}  // namespace

StatisticheFiltro statisticheArchivioFiltro(const DataRoot& root, const Appartenenza& membri,
                                            int misura) {
    std::string errore;
    auto draws = leggiSelezione(root, errore);
    if (!draws) {
        // Running the other overload on no draws keeps the tables in their usual shape. It sets
        // `letto`, which therefore has to be reset afterwards.
        StatisticheFiltro s = statisticheArchivioFiltro(std::vector<Estrazione>{}, membri, misura);
        s.letto = false;
        s.errore = errore;
        return s;
    }
    return statisticheArchivioFiltro(*draws, membri, misura);
}

FrequenzaArchivio frequenzaNumeriArchivio(const DataRoot& root) {
    FrequenzaArchivio f;
    auto draws = leggiSelezione(root, f.errore);
    std::vector<int> numeri;
    if (draws) {
        f.letto = true;
        f.N = static_cast<std::int32_t>(draws->size());
        for (const Estrazione& e : *draws)
            for (auto n : e.numeri) numeri.push_back(n);
    }
    // Also computed when reading failed, then over an empty list.
    f.numeri = calcolaStatisticaUscite(numeri, 6, 91);
    return f;
}

DistribuzioneFiltro distribuzioneSistema(const MatriceColonne& m, std::int32_t numColonne,
                                         const Appartenenza& membri, int misura) {
    DistribuzioneFiltro d;
    if (numColonne > kMaxColonneDistribuzione) {
        d.troppe = true;
        return d;
    }
    // Without this exit an unknown measure would score 0 for each column, and all of them would be
    // counted under 0.
    if (misura != 0 && misura != 1) return d;
    for (std::int32_t j = 1; m.valida() && j <= numColonne && j <= m.capacita(); ++j)
        ++d.conteggi[static_cast<std::size_t>(misuraFiltro(m.leggi(j), membri, misura))];
    return d;
}

DistribuzioneFiltro distribuzionePrevisione(const std::vector<Colonna>& campioni, std::int64_t K,
                                            const Appartenenza& membri, int misura) {
    DistribuzioneFiltro d;
    std::size_t usati = 0;
    while (usati < campioni.size() && campioni[usati][0] != 0) ++usati;
    // No usable sample means no cycle: the remainder below would divide by zero. With 3 samples
    // and K = 7 the first is counted three times, the other two twice.
    if ((misura != 0 && misura != 1) || usati == 0) return d;
    for (std::int64_t k = 0; k < K; ++k)
        ++d.conteggi[static_cast<std::size_t>(
            misuraFiltro(campioni[static_cast<std::size_t>(k) % usati], membri, misura))];
    return d;
}

}  // namespace klb
