#pragma once
// The filter columns (condition code 0, the AND filter columns) and the
// AND/OR quadri "A".."T" of the current system, as plain data. Stored in the
// system definition file; the quadri also in andor\AndOr.txt.
#include <array>
#include <cstdint>
#include <vector>

namespace klb {

constexpr int kMaxColFiltro = 10000;           // filter columns 1..10000
constexpr int kMaxQuadri = 20;                 // quadri 1..20, letters `lettereQuadri()`
constexpr int kMaxColQuadro = 1000;            // filter columns of one quadro
constexpr std::int32_t kNessunLimite = 11111;  // "no limit" of the equal-points maxima

struct ColonneFiltro {
    // Number of filter columns in use, 0..10000.
    std::int32_t NumColFiltro = 0;
    // [filter column 0..F+1][number 0..90]: 1 = the number belongs to it.
    std::vector<std::array<std::uint8_t, 91>> ColFiltroNumeri =
        std::vector<std::array<std::uint8_t, 91>>(2);
    // [filter column 0..F+1][count 0..8] (counts 0..6 stored): states of the
    // points and of the consecutive numbers a column scores.
    std::vector<std::array<std::uint8_t, 9>> ColFiltroPunti =
        std::vector<std::array<std::uint8_t, 9>>(2);
    std::vector<std::array<std::uint8_t, 9>> ColFiltroConsecutivi =
        std::vector<std::array<std::uint8_t, 9>>(2);
    // [filter column 0..10000][0 points, 1 consecutive][count 0..6]: the
    // recovery level of each state. Fixed capacity, as the file relies on.
    std::vector<std::array<std::array<std::uint8_t, 7>, 2>> ColFiltroRecupero =
        std::vector<std::array<std::array<std::uint8_t, 7>, 2>>(kMaxColFiltro + 1);
    // Equal-points bounds [count 0..6]; a maximum of 11111 means no limit.
    std::array<std::int32_t, 7> UgualiPuntiMin{};
    std::array<std::int32_t, 7> UgualiPuntiMax = nessunLimite();
    std::array<std::int32_t, 7> UgualiConsMin{};
    std::array<std::int32_t, 7> UgualiConsMax = nessunLimite();

    // Sizes the variable tables for filter columns 0..f+1, all zero.
    void dimensiona(std::int32_t f) {
        ColFiltroNumeri.assign(static_cast<std::size_t>(f) + 2, {});
        ColFiltroPunti.assign(static_cast<std::size_t>(f) + 2, {});
        ColFiltroConsecutivi.assign(static_cast<std::size_t>(f) + 2, {});
    }
    static std::array<std::int32_t, 7> nessunLimite() {
        std::array<std::int32_t, 7> a{};
        a.fill(kNessunLimite);
        return a;
    }
    friend bool operator==(const ColonneFiltro&, const ColonneFiltro&) = default;
};

// One AND/OR quadro's filter columns: `ColonneQuadroA` .. `ColonneQuadroT`.
// Index [filter column 1..n][number 1..90]; element 0 exists and is unused.
using TabellaQuadro = std::vector<std::array<std::uint8_t, 91>>;

struct QuadriAndOr {
    std::array<std::uint8_t, 21> QuadroAttivo{};       // [quadro 1..20]
    std::array<std::uint8_t, 21> QuadriOrAccettati{};  // [k 0..20]
    std::array<std::uint8_t, 21> QuadroModo{};         // 1 AND, 0 OR
    std::array<std::int16_t, 21> QuadroColMin{};
    std::array<std::int16_t, 21> QuadroColMax{};
    std::array<std::int16_t, 21> QuadroPuntiMin{};
    std::array<std::int16_t, 21> QuadroPuntiMax{};
    std::array<std::int32_t, 21> QuadroNumColonne{};  // 0..1000
    // ColonneQuadro[q] is `ColonneQuadroA` for q = 1 .. `ColonneQuadroT` for 20.
    std::array<TabellaQuadro, 21> ColonneQuadro = vuote();
    // [quadro 1..20][filter column 1..1000][hits 0..6]: 1 = scored.
    std::vector<std::array<std::array<std::uint8_t, 7>, kMaxColQuadro + 1>> QuadroColPunti =
        std::vector<std::array<std::array<std::uint8_t, 7>, kMaxColQuadro + 1>>(kMaxQuadri + 1);

    static std::array<TabellaQuadro, 21> vuote() {
        std::array<TabellaQuadro, 21> a;
        for (auto& q : a) q.assign(1, {});
        return a;
    }
    friend bool operator==(const QuadriAndOr&, const QuadriAndOr&) = default;
};

struct FiltriSistema {
    ColonneFiltro colonne;
    QuadriAndOr quadri;
    friend bool operator==(const FiltriSistema&, const FiltriSistema&) = default;
};

}  // namespace klb
