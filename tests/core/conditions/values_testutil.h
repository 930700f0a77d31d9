#pragma once
// Small builders shared by the condition value tests.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/conditions/values_context.h"
#include "core/shell/column_store.h"

namespace klb::test {

inline Colonna col(std::initializer_list<int> v) {
    Colonna c{};
    int i = 0;
    for (int x : v) c[i++] = static_cast<std::uint8_t>(x);
    return c;
}

// Sequele table with sequela k set to the cells given ("D" 0, "P" 1, "PD" 2).
inline void impostaSequela(std::vector<std::uint8_t>& t, int k, std::initializer_list<int> cells) {
    t.resize(77, 3);
    int j = 0;
    for (int c : cells)
        t[static_cast<std::size_t>(++j * 11 + (k - 1))] = static_cast<std::uint8_t>(c);
    t[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(j);
}

// Parity pattern p with cells for positions 1..6 (0 odd, 1 even, 2 any).
inline void impostaPattern(std::vector<std::uint8_t>& t, int p, std::array<int, 6> cells) {
    t.resize(66, 2);
    for (int i = 1; i <= 6; ++i)
        t[static_cast<std::size_t>((i - 1) * 11 + (p - 1))] =
            static_cast<std::uint8_t>(cells[i - 1]);
}

}  // namespace klb::test
