#pragma once
// Small builders shared by the condition value tests.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/base/column_store.h"
#include "core/conditions/values_context.h"

namespace klb::test {

inline Colonna col(std::initializer_list<int> v) {
    Colonna c{};
    int i = 0;
    for (int x : v) c[i++] = static_cast<std::uint8_t>(x);
    return c;
}

using Righe7 = std::vector<std::array<std::uint8_t, 7>>;

// Sequele rows with sequela k set to the cells given ("D" 0, "P" 1, "PD" 2).
inline void impostaSequela(Righe7& t, int k, std::initializer_list<int> cells) {
    if (t.empty()) t.assign(11, {0, 3, 3, 3, 3, 3, 3});
    auto& riga = t[static_cast<std::size_t>(k - 1)];
    int j = 0;
    for (int c : cells) riga[static_cast<std::size_t>(++j)] = static_cast<std::uint8_t>(c);
    riga[0] = static_cast<std::uint8_t>(j);
}

// Parity pattern p with cells for positions 1..6 (0 odd, 1 even, 2 any).
inline void impostaPattern(Righe7& t, int p, std::array<int, 6> cells) {
    if (t.empty()) t.assign(12, {2, 2, 2, 2, 2, 2, 2});
    for (int i = 1; i <= 6; ++i)
        t[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(cells[static_cast<std::size_t>(i - 1)]);
}

// Picchetto filter columns in the condition tables' row layout.
struct TabellePicchetto {
    std::vector<std::array<std::uint8_t, 91>> numeri =
        std::vector<std::array<std::uint8_t, 91>>(51);
    std::vector<std::uint8_t> della = std::vector<std::uint8_t>(51, 0);
    std::vector<std::array<std::int32_t, 91>> valori =
        std::vector<std::array<std::int32_t, 91>>(11);
    std::vector<std::array<std::array<std::int32_t, 5>, 6>> intervalli =
        std::vector<std::array<std::array<std::int32_t, 5>, 6>>(51);
    std::vector<std::array<std::uint8_t, 6>> livelli = std::vector<std::array<std::uint8_t, 6>>(51);

    void collega(ContestoValori& ctx, int quante) {
        ctx.NumColPicchetto = quante;
        ctx.NumeriColPicchetto = numeri;
        ctx.PicchettoDellaColonna = della;
        ctx.ValoriPicchetto = valori;
    }
};

}  // namespace klb::test
