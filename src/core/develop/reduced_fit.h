#pragma once
// Mapping a reduced system written in positions (1..N) onto the numbers of
// the forecast: the catalogue fitting (`AdattaRidotto`) and the insertion of
// a personal reduced system from ridotti\<name>.rid
// (`inserisciRidottoPersonale``). Both build the new columns apart and hand
// them back only when every cell received a valid number, so a refusal never
// leaves half-converted columns behind.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/develop/catalogue_fit.h"

namespace klb {

class DataRoot;
struct SistemaConFile;
struct StatoPronostico;

using StatiPronostico = std::array<std::int32_t, 91>;
// A catalogue column as a presence map: cell p (1..90) is 1 when position p
// belongs to the column.
using MappaPosizioni = std::array<std::uint8_t, 91>;

// `AdattaRidotto`: the columns in numbers, each sorted ascending, or nullopt
// when the system cannot be fitted (more than six fixed numbers, a position
// left without a number, a value outside 1..90). The first F positions take
// the F fixed numbers in ascending order. `regole`: the most fixed numbers
// taken and whether one column is built from the numbers directly.
std::optional<std::vector<Colonna>> adattaRidotto(const std::vector<MappaPosizioni>& mappa,
                                                  const StatiPronostico& stati,
                                                  RegoleAdattamento regole = {});

// `ordinaColonne`` / `OrdinaColonneRidotto`: each column sorted ascending.
void ordinaColonne(std::vector<Colonna>& colonne);

enum class EsitoInserimentoRidotto { Inserito, Inesistente, Manomesso };

struct RidottoPersonale {
    EsitoInserimentoRidotto esito = EsitoInserimentoRidotto::Inesistente;
    std::vector<Colonna> colonne;  // mapped and sorted, only when Inserito
    std::int32_t garanzia = 0;
};

// Reads and maps a personal reduced system. `inGioco` and `fissi` are the
// forecast's counts that the file's header must match. Fixed positions are
// the positions present in every column; the first F of them, ascending,
// take the forecast's fixed numbers in ascending order.
RidottoPersonale leggiRidottoPersonale(const std::filesystem::path& file,
                                       const StatiPronostico& stati);
// The same for ridotti\<nomeFile> (the file's name as listed, with its ending).
RidottoPersonale leggiRidottoPersonale(const DataRoot& dati, const std::string& nomeFile,
                                       const StatiPronostico& stati);
RidottoPersonale mappaRidottoPersonale(const std::vector<std::string>& lines,
                                       const StatiPronostico& stati);

// Development kind implied by a guarantee: 2 -> 5, 3 -> 4, 4 -> 3, 5 -> 2, else 1.
std::int32_t tipoSviluppoDaGaranzia(std::int32_t garanzia);

// Makes an inserted system the current system's columns (store, counts,
// guarantee, development kind, changed flag). The session's entry point also
// switches the column-difference option off.
void applicaRidottoPersonale(const SistemaConFile& s, StatoPronostico& p,
                             const RidottoPersonale& r);

// The two refusal texts.
constexpr const char* kTitoloInesistente = "Ridotto inesistente:";
constexpr const char* kTitoloManomesso = "Ridotto manomesso:";

}  // namespace klb
