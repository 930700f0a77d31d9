/*
 * Groups archive draws that share the same values of the chosen properties and ranks the groups by
 * size. The file overload reads the draws and hands them to `profiloArchivio`, which turns each
 * one into a row of condition values, finds its group through a hash index and sorts the groups at
 * the end. The table `kCodici` fixes which condition code each property number stands for, so its
 * order must stay in step with the names.
 */
#include "core/backtest/profile.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/archive/archive_file.h"
#include "core/backtest/backtest.h"
#include "core/base/datapaths.h"
#include "core/conditions/values.h"

namespace klb {

namespace {
// Rows 1..22 are the structural counts of the same codes; then the digits,
// the decades and the vortex pair in both directions.
constexpr std::array<int, kProprietaProfilo + 1> kCodici = {0,  1,  2,  3,   4,  5,  6,  7,  8,  9,
                                                            10, 11, 12, 13,  14, 15, 16, 17, 18, 19,
                                                            20, 21, 22, 110, 45, 34, 35, 36, 37};
}  // namespace

int codiceProprieta(int k) {
    // Property 23 gives code 110 and 24 gives 45; 0 or 29 gives 0 without touching the table.
    return k >= 1 && k <= kProprietaProfilo ? kCodici[static_cast<std::size_t>(k)] : 0;
}

const std::string& nomeProprieta(int k) {
    // Built once, on the first call, and kept for the whole run, so the returned references stay
    // valid.
    static const std::array<std::string, kProprietaProfilo + 1> nomi = [] {
        std::array<std::string, kProprietaProfilo + 1> n;
        for (int i = 1; i <= 24; ++i)
            n[static_cast<std::size_t>(i)] =
                nomeCondizioneRendimento(kCodici[static_cast<std::size_t>(i)]);
        // These four follow the order of codes 34 to 37 in `kCodici`.
        n[25] = "Vortice diretto";
        n[26] = "Bracci diretto";
        n[27] = "Vortice inverso";
        n[28] = "Bracci inverso";
        return n;
    }();
    static const std::string vuoto;
    return k >= 1 && k <= kProprietaProfilo ? nomi[static_cast<std::size_t>(k)] : vuoto;
}

ProfiloArchivio profiloArchivio(const std::vector<Colonna>& estrazioni, std::int32_t N,
                                const std::array<bool, kProprietaProfilo + 1>& spente,
                                const ContestoValori& ctx, const ProgressSink& sink,
                                std::stop_token stop) {
    ProfiloArchivio r;
    for (int k = 1; k <= kProprietaProfilo; ++k)
        if (!spente[static_cast<std::size_t>(k)]) r.proprieta.push_back(k);
    // The last 7000 of the draws there are: a selection shorter than N is
    // not cut to fewer.
    const std::size_t fine =
        std::min(estrazioni.size(), static_cast<std::size_t>(std::max<std::int32_t>(N, 0)));
    const auto massimo = static_cast<std::size_t>(kMaxEstrazioniProfilo);
    r.tagliato = fine > massimo;
    // With N 10000 and 9000 draws, `fine` is 9000 and `salta` 2000, so indices 2000 to 8999 are
    // counted. A zero or negative N succeeds with no groups.
    const std::size_t salta = r.tagliato ? fine - massimo : 0;

    // Values are hashed as their bytes: one key per profile.
    std::unordered_map<std::string, std::size_t> indice;
    std::string chiave;
    std::vector<std::int64_t> valori;
    ProgressReport rep;
    rep.total = static_cast<std::int64_t>(fine > salta ? fine - salta : 0);
    for (std::size_t i = salta; i < fine; ++i) {
        if (stop.stop_requested()) {
            // A stop returns a fresh result, so no partial counts reach the caller.
            ProfiloArchivio fermato;
            fermato.interrotto = true;
            fermato.errore = "Calcolo interrotto.";
            return fermato;
        }
        Colonna col = estrazioni[i];
        std::sort(col.begin(), col.end());
        valori.clear();
        for (int k : r.proprieta) valori.push_back(valoreCondizione(codiceProprieta(k), col, ctx));
        // Each row holds one fixed-width value per chosen property in the same order, so equal
        // bytes mean equal values.
        chiave.assign(reinterpret_cast<const char*>(valori.data()),
                      valori.size() * sizeof(std::int64_t));
        // The index stored for a new key is the position the push below fills, so the two must
        // stay together.
        const auto [it, nuovo] = indice.try_emplace(chiave, r.profili.size());
        if (nuovo) r.profili.push_back({0, valori});
        ++r.profili[it->second].estrazioni;
        ++r.prese;
        // Reports once every 1024 draws: a run of 7000 last reports 6144, short of the total.
        if ((r.prese & 1023) == 0) {
            rep.done = r.prese;
            report(sink, rep);
        }
    }
    // Sorting moves the groups, so the positions in `indice` are stale from here on.
    std::stable_sort(r.profili.begin(), r.profili.end(), [](const Profilo& a, const Profilo& b) {
        return a.estrazioni > b.estrazioni;
    });
    r.riuscito = true;
    return r;
}

ProfiloArchivio profiloSuSelezione(const DataRoot& root, std::int32_t N,
                                   const std::array<bool, kProprietaProfilo + 1>& spente,
                                   const ContestoValori& ctx, const ProgressSink& sink,
                                   std::stop_token stop) {
    return profiloSuSelezione(root.resolve(kFileSelezione), N, spente, ctx, sink, stop);
}

ProfiloArchivio profiloSuSelezione(const std::filesystem::path& selezione, std::int32_t N,
                                   const std::array<bool, kProprietaProfilo + 1>& spente,
                                   const ContestoValori& ctx, const ProgressSink& sink,
                                   std::stop_token stop) {
    std::string errore;
    const auto colonne = colonneDellaSelezione(selezione, N, &errore);
    if (!colonne) {
        ProfiloArchivio r;
        r.errore = errore;
        return r;
    }
    return profiloArchivio(*colonne, N, spente, ctx, sink, stop);
}

}  // namespace klb
