/*
 * Lends the developed crossword to the current system's windows by changing the session in place,
 * and brackets the crossword window between an opening and a closing step. The loan swaps the two
 * column stores and overwrites fields of the current system, so code that reads the session finds
 * the crossword there. The closing step needs the record that the opening step returned.
 */
#include "core/session/crossword_loan.h"

#include <algorithm>
#include <utility>

#include "core/crossword/editing.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "core/crossword/scheme.h"
#include "core/session/session.h"

namespace klb {

PrestitoCruciverba::PrestitoCruciverba(Sessione& s) : s_(s), salvato_(s.sistema) {
    const StatoCruciverba& g = s.cruciverba;
    ColonneCruciverba& cc = s.colonneCruciverba;
    // During the loan the crossword's store holds the system's own columns, so the destructor
    // undoes this with the same swap.
    std::swap(s.MatriceColonne_, cc.store);
    SistemaCorrente& y = s.sistema;
    y.StatoNumeriPronostico = numeriCruciverba(g);
    for (auto& v : y.StatoNumeriPronostico) v = v != 0;  // lent without fixed numbers
    y.NomeSistema = g.NomeSchemaCruciverba;
    y.TipoSistema = "Sistema Cruciverba";
    y.GaranziaSistema = 6;
    y.TipoSviluppo = 1;
    y.CodiceOrtogonale = 0;
    y.PercentualeRiduzione = 100.0f;
    y.NumColonne = y.ColonneCaricate = y.ColonneFinali = y.ColonneTrovate = cc.NumColonne;
    y.ColonneRappresentate = 0;
    y.StatoCaricamentoSistema = 0;
    y.QuoteSistema = g.QuoteSistema;
}

PrestitoCruciverba::~PrestitoCruciverba() {
    std::swap(s_.MatriceColonne_, s_.colonneCruciverba.store);
    // Shares set in a lent window belong to the crossword.
    s_.cruciverba.QuoteSistema = s_.sistema.QuoteSistema;
    // Comes last, because it overwrites the shares just handed to the crossword.
    s_.sistema = salvato_;
}

RicevutaCruciverba::RicevutaCruciverba(StatoCruciverba& g) : g_(g) { g_.GaranzieCruciverba[6] = 1; }
RicevutaCruciverba::~RicevutaCruciverba() { g_.GaranzieCruciverba[6] = 0; }

SistemaPrimaDelCruciverba apriCruciverba(Sessione& s) {
    // Taken before the steps below touch the shares: a 0 that is still there at the end becomes 1
    // for the window, and closing brings the 0 back.
    SistemaPrimaDelCruciverba prima{s.sistema.StatoNumeriPronostico, s.sistema.QuoteSistema};
    StatoCruciverba& g = s.cruciverba;
    if (g.GrigliaRighe < kMinLato || g.GrigliaColonne < kMinLato || g.GrigliaRighe > kMaxLato ||
        g.GrigliaColonne > kMaxLato)
        ridimensiona(g, std::max<int>(g.GrigliaRighe, kMinLato),
                     std::max<int>(g.GrigliaColonne, kMinLato));
    if (g.ModoCruciverba == 0) g.ModoCruciverba = modo::kGlobale;
    leggiSelezioneCasuale(s.dati, g, s.sistema.QuoteSistema);
    if (g.NomeSchemaCruciverba.empty()) {
        g.NomeSchemaCruciverba = nuovoNomeSchema(s.dati);
        azzeraSchema(g);
    }
    if (s.sistema.QuoteSistema == 0) s.sistema.QuoteSistema = 1;
    return prima;
}

void chiudiCruciverba(Sessione& s, const SistemaPrimaDelCruciverba& prima) {
    s.sistema.StatoNumeriPronostico = prima.pronostico;
    s.cruciverba.GaranzieCruciverba[6] = 0;
    // Must precede the next line: the file gets the crossword's shares, not those the system had
    // before.
    scriviSelezioneCasuale(s.dati, s.cruciverba, s.sistema.QuoteSistema);
    s.sistema.QuoteSistema = prima.quote;
}

}  // namespace klb
