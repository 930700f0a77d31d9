/*
 * Puts a shop window's own system in the place of the current one for a while, or adopts a reduced
 * system for good. The loan saves parts of the session in its members, fills the session from the
 * caller's columns and number states, and puts the saved parts back on destruction. Changes made
 * meanwhile to other parts of the session stay.
 */
#include "core/session/retail_services.h"

#include "core/session/session.h"

namespace klb {

PrestitoSistema::PrestitoSistema(Sessione& s, const std::vector<Colonna>& colonne,
                                 const retail::StatiNumeri& stati, const std::string& nome,
                                 int quote, int tipoSviluppo, const std::string& tipoSistema)
    : s_(s),
      sistema_(s.sistema),
      matrice_(std::move(s.MatriceColonne_)),
      pronostico_(s.pronostico),
      analisi_(s.analisi),
      tabelle_(s.tabelleSviluppo) {
    s.MatriceColonne_ = MatriceColonne();
    const auto n = static_cast<std::int32_t>(colonne.size());
    // An empty list still asks for room for one column.
    s.MatriceColonne_.alloca(std::max<std::int32_t>(n, 1));
    // The store counts columns from 1, so `colonne[0]` becomes column 1.
    for (std::int32_t j = 0; j < n; ++j)
        s.MatriceColonne_.scrivi(j + 1, colonne[static_cast<std::size_t>(j)]);
    SistemaCorrente& sys = s.sistema;
    for (int k = 1; k <= 90; ++k) sys.StatoNumeriPronostico[k] = stati[static_cast<std::size_t>(k)];
    sys.NomeSistema = nome;
    sys.NumColonne = sys.ColonneCaricate = sys.ColonneFinali = sys.ColonneTrovate = n;
    sys.QuoteSistema = quote;
    sys.TipoSviluppo = tipoSviluppo;
    // An empty text keeps the type of the system being replaced.
    if (!tipoSistema.empty()) sys.TipoSistema = tipoSistema;
    sys.NumeriFissi = retail::contaPronostico(stati).fisse;
    s.analisi = analysis::StatoAnalisi();
    s.tabelleSviluppo = TabelleSviluppo();
}

PrestitoSistema::~PrestitoSistema() {
    s_.sistema = std::move(sistema_);
    s_.MatriceColonne_ = std::move(matrice_);
    // The constructor leaves these counters as they were; this undoes what happened to them during
    // the loan.
    s_.pronostico = pronostico_;
    s_.analisi = std::move(analisi_);
    s_.tabelleSviluppo = std::move(tabelle_);
}

void adottaRidottoImmediato(Sessione& s, const retail::RidottoCaricato& r,
                            const retail::StatiNumeri& stati, int quote) {
    retail::adottaRidotto(sistemaConFile(s), s.pronostico, r, stati, quote);
    // With another outcome the column-difference options keep their values.
    if (r.esito != retail::RidottoCaricato::Esito::Ok) return;
    s.opzioniSviluppo.DifferenzaColonne = 0;
    s.opzioniSviluppo.DifferenzaColonneAttiva = 0;
}

}  // namespace klb
