#pragma once
// Whole-session entry points of the current system for the windows: each
// hands the parts of the session that the system area's function uses.
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"
#include "core/develop/reduced_fit.h"
#include "core/system/column_counters.h"
#include "core/system/column_text.h"
#include "core/system/definition_layout.h"
#include "core/system/forecast.h"
#include "core/system/shares.h"
#include "core/system/system_files.h"

namespace klb {

struct Sessione;

// The system with its store, tables and files, as the session holds them.
SistemaConFile sistemaConFile(Sessione& s);
SistemaInLettura sistemaInLettura(const Sessione& s);

void nuovoSistema(Sessione& s);
void azzeraColonne(Sessione& s);
EsitoSistema apriSistema(Sessione& s, const std::string& nome,
                         VersioneDefinizione versione = VersioneDefinizione::Corrente,
                         const ProgressSink& progress = {}, std::stop_token stop = {});
EsitoSistema salvaSistema(Sessione& s, const ProgressSink& progress = {},
                          std::stop_token stop = {});
EsitoSistema salvaSistemaConNome(Sessione& s, const std::string& nome,
                                 const ProgressSink& progress = {}, std::stop_token stop = {});
EsitoSistema salvaColonne(Sessione& s, const ProgressSink& progress = {},
                          std::stop_token stop = {});
bool perOgniColonna(const Sessione& s, const std::function<bool(const Colonna&)>& f);
bool aggiungiColonne(Sessione& s, const std::vector<Colonna>& nuove);

ContatoriPronostico contaNumeriPronostico(Sessione& s);
EsitoMarcatura cambiaStatoNumero(Sessione& s, int codice, int n);
EsitoMarcatura trascinaNumero(Sessione& s, int n, bool sinistro);
EsitoMarcatura segnaTutti(Sessione& s, int stato);
// The forecast written from outside the grid; refused (`rifiutata`, nothing
// changed) while a computation runs, since it reads the forecast.
EsitoMarcatura scriviPronostico(Sessione& s, const std::array<std::int32_t, 91>& stati);
void scartaColonneSviluppate(Sessione& s);

CostoSistema costoSistema(const Sessione& s);
ContatoriColonne aggiornaColonneFinali(Sessione& s);

EsitoTesto esportaColonneTesto(const Sessione& s, const std::filesystem::path& path);
EsitoTesto importaColonneTesto(Sessione& s, const std::filesystem::path& path, bool nuovo);

// Also switches the column-difference option off, as an inserted system
// is not developed.
void applicaRidottoPersonale(Sessione& s, const RidottoPersonale& r);

}  // namespace klb
