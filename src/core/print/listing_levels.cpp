// The level settings in the listing: every level in use with its bounds and
// how many rows in play carry it, then the mixed levels.
#include "core/base/cost_text.h"
#include "core/conditions/levels.h"
#include "core/print/listing_sections.h"

namespace klb::print {

void stampaLivelli(Tabulato& tab, const TabelleCondizioni& t, const ColonneFiltro& f) {
    // The same count the level check uses.
    const UsoLivelli uso = contaLivelliRecupero(t, f);
    bool inUso = false;
    for (int k = 1; k <= kMaxLivello; ++k) inUso |= uso.uso[static_cast<std::size_t>(k)] > 0;
    if (!inUso) return;
    tab.separatore();
    tab.riga("          <<--  Impostazioni Livelli  -->>");
    tab.riga("                    Min.  Max.   Ins.");
    for (int k = 1; k <= kMaxLivello; ++k) {
        const auto ki = static_cast<std::size_t>(k);
        if (t.LivelliMin1[ki] <= 0 && t.LivelliMax1[ki] <= 0 && uso.uso[ki] <= 0) continue;
        tab.riga("            Liv. " + lettere(k) + " " + conSegno(t.LivelliMin1[ki]) + "    " +
                 conSegno(t.LivelliMax1[ki]) + "     " + conSegno(uso.uso[ki]));
    }
    tab.separatore();
    tab.riga("          <<--    Livelli Mescolati   -->>");
    tab.riga("     Livelli        Min.  Max");
    for (int s = 1; s <= kMaxLivello; ++s) {
        const auto si = static_cast<std::size_t>(s);
        std::string membri;
        for (int m = 1; m <= kMaxLivello; ++m)
            if (t.LivelliIncrocio[static_cast<std::size_t>(m)][si] == 1) membri += lettere(m);
        if (membri.empty()) continue;
        std::string etichetta =
            s < 10 ? "( " + std::to_string(s) + ") " : "(" + std::to_string(s) + ") ";
        tab.riga(riempi(etichetta + membri, 20) + conSegno(t.LivelliMin2[si]) + "    " +
                 conSegno(t.LivelliMax2[si]));
    }
    tab.separatore();
}

}  // namespace klb::print
