/*
 * Measures whole sets of columns against one filter column and counts how many fall on each value
 * 0..6, besides reading the number frequencies of the working selection. distribuzioneInVigore
 * picks the forecast samples or the developed columns, and both counting paths measure each column
 * through misuraFiltro. The functions keep no state between calls: results and read errors come
 * back in the returned structures.
 */
#include "core/filter_windows/filter_stats.h"

#include <cstdio>

#include "core/base/column_store.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/conditions/values_filters.h"
#include "core/develop/column_forecast.h"

namespace klb {

int misuraFiltro(const Colonna& c, const Appartenenza& membri, int misura) {
    if (misura != 0 && misura != 1) return 0;
    const PunteggioFiltro p = punteggioFiltro(c, membri);
    return misura == 0 ? p.punti : p.consecutivi;
}

namespace {

// The working selection, or the reason it cannot be used.
std::optional<std::vector<Estrazione>> leggiSelezione(const DataRoot& root, std::string& errore) {
    LetturaEstrazioni l = leggiEstrazioni(root.resolve(kFileSelezione), "vrel\\archivio2.cna");
    if (!l.aperto) {
        errore = "L'archivio di lavoro (vrel\\archivio2.cna) non si può leggere.";
        return std::nullopt;
    }
    // A file that opens but is incomplete is refused whole, so the frequencies never rest on part
    // of a selection; its own error text wins over the generic one.
    if (!l.completa()) {
        errore = l.errore.empty() ? "L'archivio di lavoro è danneggiato." : l.errore;
        return std::nullopt;
    }
    return std::move(l.estrazioni);
}

}  // namespace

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
    // Runs also after a failed read, with an empty list, so letto and not the figures tells a
    // failure from a selection without draws.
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
    if (misura != 0 && misura != 1) return d;
    // The measure indexes seven counters unchecked, so it must stay within 0..6. Columns past the
    // store's capacity are left out, and the counts can then add up to less than numColonne.
    for (std::int32_t j = 1; m.valida() && j <= numColonne && j <= m.capacita(); ++j)
        ++d.conteggi[static_cast<std::size_t>(misuraFiltro(m.leggi(j), membri, misura))];
    return d;
}

DistribuzioneFiltro distribuzionePrevisione(const std::vector<Colonna>& campioni, std::int64_t K,
                                            const Appartenenza& membri, int misura) {
    DistribuzioneFiltro d;
    std::size_t usati = 0;
    while (usati < campioni.size() && campioni[usati][0] != 0) ++usati;
    // With usati at 0 the modulo below would divide by zero.
    if ((misura != 0 && misura != 1) || usati == 0) return d;
    // With 3 samples and K = 7 the samples are counted 3, 2 and 2 times, so the counts add up to
    // K.
    for (std::int64_t k = 0; k < K; ++k)
        ++d.conteggi[static_cast<std::size_t>(
            misuraFiltro(campioni[static_cast<std::size_t>(k) % usati], membri, misura))];
    return d;
}

DistribuzioneMostrata distribuzioneInVigore(const MatriceColonne& m, std::int32_t numColonne,
                                            const RisultatoPrevisione& previsione,
                                            int TipoElaborazione, const Appartenenza& membri,
                                            int misura) {
    DistribuzioneMostrata r;
    if (TipoElaborazione == 2 && previsione.disponibile && previsione.TestoProgresso >= 2) {
        r.previsione = true;
        r.colonne = previsione.TestoProgresso;
        r.d = distribuzionePrevisione(previsione.ColonneLavoro, previsione.TestoProgresso, membri,
                                      misura);
    } else {
        r.colonne = numColonne;
        r.d = distribuzioneSistema(m, numColonne, membri, misura);
    }
    return r;
}

}  // namespace klb
