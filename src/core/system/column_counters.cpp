/*
 * Turns the current system's column counts, orthogonal code and guarantee into ready display
 * texts. aggiornaColonneFinali gathers them in one ContatoriColonne, taking the reduction factor,
 * the final count line and the table lookups from the helpers above it. It also writes to the
 * system it reads, so a refresh is more than a query.
 */
#include "core/system/column_counters.h"

#include <cstdio>

#include "core/base/cost_text.h"
#include "core/base/settings.h"
#include "core/system/forecast.h"
#include "core/system/system_state.h"

namespace klb {

namespace {
// Gar. and Su. of the orthogonal codes 1..14.
constexpr int kGar[15] = {0, 5, 4, 3, 2, 4, 3, 2, 1, 3, 2, 1, 2, 1, 1};
constexpr int kSu[15] = {0, 5, 4, 3, 2, 5, 5, 5, 5, 4, 4, 4, 3, 3, 2};
}  // namespace

// The range test must come before the indexing: slot 0 is filler and 14 the last index, so code 5
// gives 4 and code 15 gives 0.
int garanziaOrtogonale(int codice) { return codice >= 1 && codice <= 14 ? kGar[codice] : 0; }
int suOrtogonale(int codice) { return codice >= 1 && codice <= 14 ? kSu[codice] : 0; }

std::string testoFattoreRiduzione(std::int32_t rappresentate, std::int32_t finali) {
    if (rappresentate <= 0 || finali <= 0) return "0";
    const float f = static_cast<float>(rappresentate) / static_cast<float>(finali);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
    std::string t = buf;
    if (t.size() > 6) t.resize(6);
    auto sub = [&](std::size_t from, std::size_t n) {
        return from < t.size() ? t.substr(from, n) : std::string();
    };
    // The digits are picked by position, so the size of f tells where the point sits. 1000/3
    // prints as 333.3333, is cut to 333.33 and becomes 333,33; a whole 2 has no decimals to pick
    // and gives "2,".
    if (f < 10) return sub(0, 1) + "," + sub(2, 2);
    if (f < 100) return sub(0, 2) + "," + sub(3, 2);
    if (f < 1000) return sub(0, 3) + "," + sub(4, 2);
    return t;
}

std::string testoColonneFinali(const SistemaCorrente& sys) {
    if (sys.colonneDaSviluppare()) return "Colonne non salvate col sistema: F5 le sviluppa";
    return "Colonne finali = " + std::to_string(sys.colonneFinaliMostrate());
}

ContatoriColonne aggiornaColonneFinali(SistemaCorrente& sys, const Impostazioni& imp) {
    ContatoriColonne c;
    if (sys.ColonneCaricate > 0) sys.ColonneSviluppate = true;
    c.condizionate = std::to_string(sys.ColonneTrovate);
    c.ridotte = std::to_string(sys.ColonneFinali);
    // The count stays while the developed columns stand: a refresh changes none.
    const std::int64_t eliminate = colonneEliminate(sys);
    c.eliminate = eliminate != 0 ? testoNumero(eliminate) : "0";
    c.stato = testoColonneFinali(sys);
    c.rappresentate = sys.ColonneFinali > 0 ? std::to_string(sys.ColonneRappresentate) : "0";
    c.fattore = testoFattoreRiduzione(sys.ColonneRappresentate, sys.ColonneFinali);
    c.costo = costoColonne(sys.ColonneCaricate, imp.CostoColonna, sys.GiocaSuperStar);
    c.costoColonneTenute = sys.ColonneCaricate > 0 || sys.colonneDaSviluppare();

    const int codice = sys.CodiceOrtogonale;
    c.su = codice >= 1 && codice <= 14 ? std::to_string(suOrtogonale(codice)) : "6";
    const int g = sys.GaranziaSistema;
    c.garanzia = "6";
    if (g > 20) c.garanzia = "0";
    // A code overrides the 0 just set for g above 20: g 25 with code 3 shows 3, without a code 0.
    // With g 20 or 0 and no code, the 6 stays.
    if (g >= 1 && g <= 19)
        c.garanzia = std::to_string(g);
    else if (codice >= 1)
        c.garanzia = std::to_string(garanziaOrtogonale(codice));
    c.ridottoColorato = g != 0 && g != 6;
    return c;
}

}  // namespace klb
