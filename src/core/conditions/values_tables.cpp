/*
 * Maps a condition code to its row of states and its levels, and lets esitoValore, or esitoAmbata
 * for code 141, judge the value against them. The code ranges do not overlap, so the order of the
 * tests does not matter; a code that matches none reaches the refusal at the end.
 */
#include "core/conditions/values_tables.h"

namespace klb {

EsitoValore statoDelValore(int codice, std::int64_t v, const TabelleCondizioni& t) {
    // One table, indexed from code 100, holds these levels. A lower code would wrap to a huge
    // index in the cast, so call this only inside branches for codes from 100 up.
    auto livelloValore = [&](int c) {
        return t.LivelliCondValore[static_cast<std::size_t>(c - 100)];
    };
    const auto idx = [](int i) { return static_cast<std::size_t>(i); };

    if (codice >= 88 && codice <= 99)
        return esitoValore(v, t.CifraCasellaStato[idx(codice - 88)],
                           t.LivelliCifraCasella[idx(codice - 88)]);
    if (codice == 79) return esitoValore(v, t.StatoDecUniDiff, t.LivelliDecUniDiff);
    if ((codice >= 1 && codice <= 41) || (codice >= 45 && codice <= 64))
        return esitoValore(v, t.StatoCondStruttura[idx(codice)],
                           t.LivelliCondStruttura[idx(codice)]);
    if (codice >= 100 && codice <= 107)
        return esitoValore(v, t.StatoCondResti[idx(codice - 100)], livelloValore(codice));
    if (codice == 108 || codice == 109)
        return esitoValore(v, t.StatoCondDiffSomme[idx(codice - 108)], livelloValore(codice));
    if (codice == 110) return esitoValore(v, t.StatoNumeroCifre, t.LivelliNumeroCifre);
    if (codice >= 111 && codice <= 114)  // the row ends at 525: a larger delay sum is refused
        return esitoValore(v, t.StatoCondSomme[idx(codice - 110)], livelloValore(codice));
    if (codice >= 115 && codice <= 118)
        return esitoValore(v, t.StatoCondDistanze[idx(codice - 115)], livelloValore(codice));
    // The base is one below the first code, so code 119 reads row 1 and code 124 row 6. The
    // branches starting at 111, 125 and 145 count from 1 as well, while those starting at 100,
    // 108, 115, 128 and 131 count from 0.
    if (codice >= 119 && codice <= 124)
        return esitoValore(v, t.StatoCondCasella[idx(codice - 118)], livelloValore(codice));
    if (codice >= 125 && codice <= 127)
        return esitoValore(v, t.StatoCondBaricentro[idx(codice - 124)], livelloValore(codice));
    if (codice >= 128 && codice <= 130)
        return esitoValore(v, t.StatoCondDecUnita[idx(codice - 128)], livelloValore(codice));
    if (codice >= 131 && codice <= 140)
        return esitoValore(v, t.StatoPresenzaCifre[idx(codice - 131)],
                           t.LivelliPresenzaCifre[idx(codice - 131)]);
    if (codice == 141) return esitoAmbata(v, t.StatoAmbata, livelloValore(141));
    if (codice >= 145 && codice <= 159)
        return esitoValore(v, t.StatoCondDistNumeri[idx(codice - 144)], livelloValore(codice));
    return {kStatoRifiutato, 0};
}

}  // namespace klb
