#include "core/conditions/values_state.h"

namespace klb {

EsitoValore esitoValore(std::int64_t v, const VistaStati& stati, std::int32_t livelloUnico) {
    const std::uint8_t s = stati(v);
    if (s == kStatoAccettato) return {kStatoAccettato, 0};
    if (s != kStatoRecupero) return {kStatoRifiutato, 0};
    return {kStatoRecupero, (livelloUnico >= 0 && livelloUnico <= 40) ? livelloUnico : 0};
}

VistaStati vistaStruttura(std::span<const std::uint8_t> t, int codice) {
    return {t, 7, 101, codice};
}
VistaTabella<std::int32_t> vistaLivelliStruttura(std::span<const std::int32_t> t, int codice) {
    return {t, 7, 100, codice};
}
VistaStati vistaSomme(std::span<const std::uint8_t> t, int codice) {
    return {t, kSommaRitardiMassima + 1, 4, codice - 111};
}
VistaStati vistaDistanze(std::span<const std::uint8_t> t, int codice) {
    return {t, 91, 4, codice - 115};
}
VistaStati vistaCasella(std::span<const std::uint8_t> t, int codice) {
    return {t, 91, 6, codice - 119};
}
VistaStati vistaBaricentro(std::span<const std::uint8_t> t, int codice) {
    return {t, 91, 3, codice - 125};
}
VistaStati vistaDecUnita(std::span<const std::uint8_t> t, int codice) {
    return {t, 95, 3, codice - 128};
}
VistaStati vistaDiffSomme(std::span<const std::uint8_t> t, int codice) {
    return {t, 85, 2, codice - 108};
}
VistaStati vistaDistNumeri(std::span<const std::uint8_t> t, int codice) {
    return {t, 91, 15, codice - 145};
}
VistaStati vistaResti(std::span<const std::uint8_t> t, int codice) {
    return {t, 11, 10, codice - 100};
}
VistaStati vistaCifraCasella(std::span<const std::uint8_t> t, int codice) {
    return {t, 10, 12, codice - 88};
}
VistaTabella<std::int16_t> vistaLivelliCifraCasella(std::span<const std::int16_t> t, int codice) {
    return {t, 10, 12, codice - 88};
}
VistaStati vistaDecUniDiff(std::span<const std::uint8_t> t) { return {t, 13, 1, 0}; }
VistaTabella<std::uint8_t> vistaLivelliDecUniDiff(std::span<const std::uint8_t> t) {
    return {t, 13, 1, 0};
}
VistaStati vistaNumeroCifre(std::span<const std::uint8_t> t) { return {t, 11, 1, 0}; }
VistaStati vistaPresenzaCifre(std::span<const std::uint8_t> t, int codice) {
    return {t, 8, 10, codice - 131};
}
VistaTabella<std::int32_t> vistaAmbata(std::span<const std::int32_t> t) { return {t, 301, 1, 0}; }

EsitoValore esitoAmbata(std::int64_t somma, std::span<const std::int32_t> StatoAmbata,
                        std::int32_t livello) {
    if (somma > 300) return {kStatoIgnorato, 0};
    const std::int32_t s = vistaAmbata(StatoAmbata)(somma);
    if (s == kStatoAccettato) return {kStatoAccettato, 0};
    if (s != kStatoRecupero) return {kStatoRifiutato, 0};
    return {kStatoRecupero, (livello >= 0 && livello <= 40) ? livello : 0};
}

void aggiungiRecupero(std::span<std::int32_t> recuperiPerLivello, std::int64_t l) {
    if (recuperiPerLivello.empty()) return;
    if (l < 0 || static_cast<std::size_t>(l) >= recuperiPerLivello.size()) l = 0;
    ++recuperiPerLivello[static_cast<std::size_t>(l)];
}

}  // namespace klb
