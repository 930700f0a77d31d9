#pragma once
// The catalogue key of a reduced or orthogonal development (`CodiceRidotto`,
// "R6N30F0G56V01") built from the forecast and the options, its lookup, and
// the random completion of the orthogonal codes whose points equal their
// numbers (1 to 4). The same forecast always gives the same columns: the
// completion starts the program's generator from its fixed state.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/binomial.h"
#include "core/base/column_store.h"
#include "core/develop/catalogue_fit.h"
#include "core/reduced/lookup.h"

namespace klb {

class DataRoot;

// `etichettaGaranzia` of an orthogonal code 1..14.
struct Garanzia {
    std::int16_t punti = 0;   // t
    std::int16_t numeri = 0;  // m
    std::int32_t SogliaCopertura = 4;
    std::string TipoSistema;  // "Ortogonale Gar.5  con 5 Numeri L.6"
};
Garanzia etichettaGaranzia(int codice);

// The key parts: "N08" / "N30", "F2".
std::string parteNumeri(int n);
// The reduced key of a forecast: "R6N26F2G56" (10 characters; the lookup adds "V01").
std::string chiaveRidotta(int inGioco, int fisse, int garanzia);
inline constexpr std::string_view kChiaveNessunSistema = "R0N00F0G00V00";
// The orthogonal key of code 1..14: "O6N09F1G35" (nine numbers besides the
// fixed one, code 6), or the one-column key when fewer than seven numbers
// are in play or the fixed numbers reach the guaranteed points.
std::string chiaveOrtogonale(int nonFissi, int fisse, int codice);

// The catalogue lookup the key builder calls (tests give their own).
using CercaCatalogo = std::function<RisultatoRidotto(std::string_view chiave, int fisse)>;
CercaCatalogo catalogoDi(const DataRoot& dati);

inline constexpr std::int32_t kNessunRidotto = 200000;  // "develop every combination"
inline constexpr std::int32_t kMassimoCompletamento = 20000;

enum class StatoChiave {
    Colonne,        // `colonne` holds the candidates
    NessunRidotto,  // no orthogonal code, nothing found: develop every combination
    Rifiutato,      // the catalogue refused the forecast or gave a damaged system: stop
};

struct EsitoChiave {
    StatoChiave stato = StatoChiave::NessunRidotto;
    std::vector<Colonna> colonne;  // ascending numbers, in catalogue order
    std::int32_t conteggio = 0;    // the count as the engine reads it (200000 = none)
    std::string NomeOrigine;       // the last key looked up
    std::int32_t NumFisseRidotto = 0;
    std::int32_t StileMessaggio = 0;  // columns set aside before the orthogonal lookup
    std::int32_t completate = 0;      // random columns added
    Garanzia garanzia;                // orthogonal codes only
    std::vector<std::string> chiavi;  // every key asked, in order
    // A message for the user: a refusal, or a table the catalogue lacks.
    std::string avvisoTitolo;
    std::vector<std::string> avvisoRighe;
};

// One lookup of `chiave` (`apriRidProgramma`) fitted onto the forecast
// (`AdattaRidotto`). `Manomesso`: the system found cannot be fitted (a
// position left without a number); refusals leave their message in `e`.
enum class EsitoRicerca { Si, No, Rifiutato, Manomesso };
EsitoRicerca cercaNelCatalogo(EsitoChiave& e, const std::string& chiave,
                              const std::array<std::int32_t, 91>& stati, const CercaCatalogo& fn,
                              std::vector<Colonna>& out, RegoleAdattamento regole = {});

// `chiaveRidotto`. `stati` is `StatoNumeriPronostico`, `combinazioni` the
// class-6 column counts (`TabellaCombinazioni`).
EsitoChiave chiaveRidotto(const std::array<std::int32_t, 91>& stati, std::int32_t GaranziaSistema,
                          std::int32_t CodiceOrtogonale, const TabellaCombinazioni& combinazioni,
                          const CercaCatalogo& cerca);

}  // namespace klb
