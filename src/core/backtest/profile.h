#pragma once
// The archive profile: 28 structural properties of each of the last draws of
// the working selection (at most 7000), the draws grouped by equal values of
// the properties switched on and the groups sorted by how many draws they
// hold (ties in order of first appearance). Every property is the shared
// condition value (`valoreCondizione`) of its code, so a profile inserted as
// accepted values means what a development tests.
#include <array>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"
#include "core/conditions/values_context.h"

namespace klb {

class DataRoot;

inline constexpr int kProprietaProfilo = 28;
inline constexpr std::int32_t kMaxEstrazioniProfilo = 7000;

// The condition code of property k (1..28) and its row name.
int codiceProprieta(int k);
const std::string& nomeProprieta(int k);

struct Profilo {
    std::int32_t estrazioni = 0;       // draws with these values
    std::vector<std::int64_t> valori;  // one per property switched on, in property order
};

struct ProfiloArchivio {
    bool riuscito = false;
    bool interrotto = false;
    std::string errore;
    std::int32_t prese = 0;      // draws taken
    bool tagliato = false;       // the selection held more than 7000 draws
    std::vector<int> proprieta;  // the properties switched on, 1..28
    std::vector<Profilo> profili;
};

// `spente`[k] true switches property k off. The draws are the selection,
// oldest first; of its first N the last 7000 at most are taken.
ProfiloArchivio profiloArchivio(const std::vector<Colonna>& estrazioni, std::int32_t N,
                                const std::array<bool, kProprietaProfilo + 1>& spente,
                                const ContestoValori& ctx, const ProgressSink& sink = {},
                                std::stop_token stop = {});

// The same over the working selection file; a missing or damaged file gives
// no profile and the reason in `errore`.
ProfiloArchivio profiloSuSelezione(const std::filesystem::path& selezione, std::int32_t N,
                                   const std::array<bool, kProprietaProfilo + 1>& spente,
                                   const ContestoValori& ctx, const ProgressSink& sink = {},
                                   std::stop_token stop = {});
// The same over the working selection of the data root.
ProfiloArchivio profiloSuSelezione(const DataRoot& root, std::int32_t N,
                                   const std::array<bool, kProprietaProfilo + 1>& spente,
                                   const ContestoValori& ctx, const ProgressSink& sink = {},
                                   std::stop_token stop = {});

}  // namespace klb
