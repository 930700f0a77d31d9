#include "core/conditions/values_filters.h"

#include "core/conditions/values_context.h"

namespace klb {

PunteggioFiltro punteggioFiltro(const Colonna& c, std::span<const std::uint8_t> membri) {
    PunteggioParziale s;
    int posto = 0, visto = 0;  // members among numbers 1..visto
    for (auto n : c) {
        if (n < 1 || n > 90 || leggiTabella(membri, n) != 1) continue;
        while (visto < n) posto += leggiTabella(membri, ++visto) == 1;
        aggiungiAlPunteggio(s, posto);
    }
    return {s.punti, s.migliore};
}

}  // namespace klb
