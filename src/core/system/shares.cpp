/*
 * Works out the cost of the current system, the text of one share of it and the share count typed
 * by the user. An empty cost means the amount overflowed the money type, and testoQuota takes it
 * in that same sense.
 */
#include "core/system/shares.h"

#include "core/base/cost_text.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/system/system_state.h"

namespace klb {

CostoSistema costoSistema(const SistemaCorrente& sys, const Impostazioni& imp,
                          const TabellaCombinazioni& combinazioni) {
    const Currency prezzo = imp.CostoColonna;
    std::int64_t colonne = combinazioni[static_cast<std::size_t>(sys.numeriInGioco())];
    if (sys.ColonneTrovate > 0) colonne = sys.ColonneTrovate;
    if (sys.ColonneFinali > 0) colonne = sys.ColonneFinali;
    CostoSistema c;
    c.daDividere = prezzo.checkedTimes(colonne);
    c.testo = costoColonne(colonne, prezzo, sys.GiocaSuperStar);
    return c;
}

std::optional<std::string> testoQuota(std::optional<Currency> costo, long long quote) {
    // Zero cost or no shares leaves nothing to show; an overflowed cost passes on and becomes
    // kFuoriMisura.
    if ((costo && costo->units() == 0) || quote <= 0) return std::nullopt;
    // Divided in the units: a double would lose the low digits of a large cost.
    const std::optional<Currency> quota = costo ? costo->checkedDividedBy(quote) : std::nullopt;
    if (!quota) return kFuoriMisura;
    const std::string t = testoSemplice(*quota);
    std::string out;
    // Stays -1 until the point, so the whole part is copied in full; the point sets it to 2 and
    // each digit lowers it. "33.3333" stops at "33,33", and "5" is copied as it is.
    int dopo = -1;  // characters still to copy after the separator
    for (char ch : t) {
        if (dopo == 0) break;
        if (ch == '.') {
            out += ',';
            dopo = 2;
            continue;
        }
        out += ch;
        if (dopo > 0) --dopo;
    }
    return out;
}

std::optional<std::int32_t> quoteDaTesto(const std::string& text) {
    const std::string t = trim(text);
    // Four digits at most keep the value within 9999, so stoi cannot overflow.
    if (t.empty() || t.size() > 4) return std::nullopt;
    for (char ch : t)
        if (ch < '0' || ch > '9') return std::nullopt;
    const int v = std::stoi(t);
    // Catches "0" and "0000", which pass the digit check.
    if (v <= 0) return std::nullopt;
    return v;
}

}  // namespace klb
