#pragma once
// The fourteen orthogonal guarantee codes: code c guarantees t points when m
// of the drawn numbers are among the played ones. `SogliaCopertura` = t - 1.
#include <array>
#include <cstdint>
#include <string_view>

namespace klb {

struct CodiceOrtogonaleInfo {
    std::int16_t punti;          // t
    std::int16_t numeri;         // m
    std::string_view etichetta;  // "Gar.5  con 5 Numeri"
    std::string_view voce;       // the options list entry, "5 Punti con 5 estratti"
};

inline constexpr std::array<CodiceOrtogonaleInfo, 15> kCodiciOrtogonali{{
    {0, 0, "", ""},
    {5, 5, "Gar.5  con 5 Numeri", "5 Punti con 5 estratti"},
    {4, 4, "Gar.4  con 4 Numeri", "4 Punti con 4 estratti"},
    {3, 3, "Gar.3  con 3 Numeri", "3 Punti con 3 estratti"},
    {2, 2, "Gar.2  con 2 Numeri", "2 Punti con 2 estratti"},
    {4, 5, "Gar.4  con 5 Numeri", "4 Punti con 5 estratti"},
    {3, 5, "Gar.3  con 5 Numeri", "3 Punti con 5 estratti"},
    {2, 5, "Gar.2  con 5 Numeri", "2 Punti con 5 estratti"},
    {1, 5, "Gar.1  con 5 Numeri", "1 Punti con 5 estratti"},
    {3, 4, "Gar.3  con 4 Numeri", "3 Punti con 4 estratti"},
    {2, 4, "Gar.2  con 4 Numeri", "2 Punti con 4 estratti"},
    {1, 4, "Gar.1  con 4 Numeri", "1 Punti con 4 estratti"},
    {2, 3, "Gar.2  con 3 Numeri", "2 Punti con 3 estratti"},
    {1, 3, "Gar.1  con 3 Numeri", "1 Punti con 3 estratti"},
    {1, 2, "Gar.1  con 2 Numeri", "1 Punti con 2 estratti"},
}};

constexpr bool codiceOrtogonaleValido(int codice) { return codice >= 1 && codice <= 14; }
// Codes 1 to 4 (t = m): set-aside reduced columns, random completion and
// the final thinning of the system.
constexpr bool codiceConCompletamento(int codice) { return codice >= 1 && codice <= 4; }

}  // namespace klb
