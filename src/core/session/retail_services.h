#pragma once
// Whole-session entry points of the shop windows.
#include <string>
#include <vector>

#include "core/analysis/analysis_state.h"
#include "core/base/column_store.h"
#include "core/develop/distribution.h"
#include "core/retail/immediate.h"
#include "core/system/forecast.h"
#include "core/system/system_state.h"

namespace klb {

struct Sessione;

// The current system lent to a shop window while it prints or shows a system
// of its own: the system, its store, its forecast counters and the analysis
// tables kept for its columns are moved aside and the lent system put in
// their place; the destructor gives everything back whole.
class PrestitoSistema {
public:
    PrestitoSistema(Sessione& s, const std::vector<Colonna>& colonne,
                    const retail::StatiNumeri& stati, const std::string& nome, int quote,
                    int tipoSviluppo, const std::string& tipoSistema);
    ~PrestitoSistema();
    PrestitoSistema(const PrestitoSistema&) = delete;
    PrestitoSistema& operator=(const PrestitoSistema&) = delete;

private:
    Sessione& s_;
    SistemaCorrente sistema_;
    MatriceColonne matrice_;
    StatoPronostico pronostico_;
    analysis::StatoAnalisi analisi_;
    TabelleSviluppo tabelle_;
};

// "&Adatta al pronostico": the fitted system becomes the current system; the
// column-difference option goes off, as the system is not developed.
void adottaRidottoImmediato(Sessione& s, const retail::RidottoCaricato& r,
                            const retail::StatiNumeri& stati, int quote);

}  // namespace klb
