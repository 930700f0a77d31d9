#pragma once
// `preparaCondizioni`: before the first candidate of a run, the ordered
// lists of what the engine must test (a check list and a code list, in the
// order of the tests), the filter-column flags and the loop bounds. Only a
// condition in play with at least one value set enters a list, so the hot
// loop never looks at a condition that cannot reject a column.
#include <array>
#include <cstdint>

namespace klb {

struct TabelleCondizioni;
struct ColonneFiltro;
struct QuadriAndOr;

struct CondizioniPreparate {
    std::int32_t NumSequeleDefinite = 0;
    std::int32_t NumPatternPariDispari = 0;
    std::int32_t NumPatternInGioco = 0;
    std::array<std::int32_t, 101> ElencoCodiciAttivi{};    // entries 1..NumCodiciAttivi
    std::array<std::int32_t, 54> ElencoVerificheAttive{};  // entries 1..NumVerificheAttive
    std::array<std::uint8_t, 10001> FiltroConConsecutivi{};
    std::array<std::uint8_t, 10001> FiltroConPunti{};
    std::int32_t NumCodiciAttivi = 0;
    std::int32_t NumVerificheAttive = 0;
    std::int32_t NumColFiltroAttive = 0;
};

// `numeriFissi`: the forecast's fixed numbers (state 2).
void preparaCondizioni(const TabelleCondizioni& c, const ColonneFiltro& f, int numeriFissi,
                       CondizioniPreparate& out);

// `elencoQuadriAttivi`: the quadri in play in ascending order (element 0 =
// their number) and how many of them are OR quadri.
struct QuadriAttivi {
    std::array<std::int32_t, 21> elenco{};
    std::int32_t facoltativi = 0;
};
QuadriAttivi elencoQuadriAttivi(const QuadriAndOr& q);

// `contaLinkAttive`: defined links and their members, defined points
// quadri; clears the link and points tables that are not in use.
struct LinkAttive {
    std::int32_t link = 0;
    std::array<std::int32_t, 16> membri{};  // [link 1..link]
    std::int32_t quadriPunti = 0;
};
LinkAttive contaLinkAttive(TabelleCondizioni& c);

// Any condition code 0..200 or AND/OR quadro in play.
bool condizioniOQuadriInGioco(const TabelleCondizioni& c, const QuadriAndOr& q);

}  // namespace klb
