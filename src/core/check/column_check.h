#pragma once
// The single-column check: one column walked through the whole test chain of
// a development (`PianoSviluppo`) without stopping at the first failure. Every
// item in play is reported with its value, its state, its recovery level and
// whether it rejects the column, and the verdict is the one
// `PianoSviluppo::accetta` gives the same column. The debug grid, the
// back-test and any other window that explains a verdict read this walk; they
// never judge a condition themselves.
//
//     VerificaColonna check(r.condizioni, r.filtri, opzioniPiano(r));
//     EsitoVerificaColonna e = check.verifica(colonna);   // e.accettata == accetta
#include <array>
#include <cstdint>
#include <vector>

#include "core/base/column_store.h"
#include "core/conditions/tables.h"
#include "core/conditions/values_context.h"
#include "core/conditions/values_state.h"
#include "core/develop/engine_plan.h"
#include "core/filters/filter_tables.h"

namespace klb {

struct DatiSviluppo;

enum class TipoVoce : std::uint8_t {
    NumeriFissi,              // the fixed numbers the column holds (indice: how many are fixed)
    Condizione,               // a condition with one value per column
    SenzaValore,              // a code in play that no family judges (42..44, 65..77 ...)
    RitardiVari,              // code 78, indice = row 0..5, value in ten-thousandths
    RitardoAmbo,              // code 142, indice 0 the total, 1..15 the pairs
    SommaPicchetto,           // code 143, indice = filter column 1..50, value in hundredths
    FiltroPunti,              // indice = filter column number, value = points
    FiltroConsecutivi,        // indice = filter column number, value = consecutives
    FiltroUgualiPunti,        // indice = points v, value = filter columns scoring v
    FiltroUgualiConsecutivi,  // indice = consecutives v, value = filter columns scoring v
    QuadriAndOr,              // value = OR quadri passed
    Livello,                  // indice = level 1..40, value = recoveries of that level
    LivelliMescolati,         // indice = group 1..40, value = recoveries of its levels
    Link,                     // indice = link, value = failed member conditions
    ErroriTraLink,            // value = summed deviations of the links
    LinkSbagliati,            // value = links out of their range
    QuadroPunti,              // indice = points quadro, value = its points
    QuadriPuntiSbagliati,     // value = points quadri out of their range
};

struct VoceVerifica {
    TipoVoce tipo = TipoVoce::Condizione;
    std::int16_t codice = 0;  // condition code (0 for the filter columns)
    std::int32_t indice = 0;
    std::int64_t valore = 0;
    std::int32_t scala = 1;  // the value is valore / scala
    // Accepted, recovery (at `livello`), refused, or not judged at all (a
    // code in play whose tables accept nothing, an ambata sum above 300).
    StatoValore stato = kStatoAccettato;
    std::int32_t livello = 0;
    bool fallita = false;  // off, or outside its range
    bool scarta = false;   // rejects the column by itself
};

struct EsitoVerificaColonna {
    // Six numbers 1..90 were given; otherwise nothing was walked.
    bool completa = false;
    int numeri = 0;               // numbers drawn (flagged 1)
    int numeriNelPronostico = 0;  // of them, numbers of the forecast
    bool filtriInGioco = false;   // the filter-column condition is in play
    std::vector<VoceVerifica> voci;
    std::array<std::int32_t, kMaxLivello + 1> RecuperiPerLivello{};
    std::array<std::int32_t, kMaxLink + 1> ErroriPerLink{};
    std::array<std::int32_t, kMaxLink + 1> PuntiPerQuadro{};
    bool accettata = false;  // the engine's verdict
};

// The plan options of a run's snapshot (its forecast and delays, borrowed).
OpzioniPiano opzioniPiano(const DatiSviluppo& r);

class VerificaColonna {
public:
    // Everything is borrowed and must outlive the check.
    VerificaColonna(const TabelleCondizioni& t, const FiltriSistema& f, const OpzioniPiano& opz);
    VerificaColonna(const VerificaColonna&) = delete;
    VerificaColonna& operator=(const VerificaColonna&) = delete;

    // A column of six numbers (ascending, 1..90).
    EsitoVerificaColonna verifica(const Colonna& colonna) const;
    // The drawn column of the scrutiny: index 1..90, 1 = drawn (2 the Jolly).
    EsitoVerificaColonna verificaEstratti(const std::array<std::int32_t, 91>& NumeriEstratti) const;

    const PianoSviluppo& piano() const { return piano_; }
    const ContestoValori& contesto() const { return ctx_; }

private:
    void condizioni(const Colonna& col, Accumulatori& acc, EsitoVerificaColonna& e) const;
    void intervalli(int codice, const Colonna& col, Accumulatori& acc,
                    EsitoVerificaColonna& e) const;
    void filtri(const CandidatoCorrente& c, Accumulatori& acc, EsitoVerificaColonna& e) const;
    void verdetto(const Accumulatori& acc, EsitoVerificaColonna& e) const;

    const TabelleCondizioni& t_;
    OpzioniPiano opz_;
    PianoSviluppo piano_;
    ContestoValori ctx_;
    std::array<std::uint8_t, 91> fisso_{};
};

}  // namespace klb
