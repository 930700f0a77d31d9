#pragma once
// The condition tables of the current system: one in-play flag per condition
// code, a state for every value a condition can take, recovery levels, and the
// definition tables of particular conditions. Plain data: the condition
// windows edit them in place, the engines read them, the system definition
// file stores them (see core/system/definition_layout.h for the stored order).
//
// Index convention: the first index is the first dimension as the tables are
// documented (e.g. `StatoCondStruttura[code][count]`), and index bases are
// kept (an array "1..40" has 41 elements, element 0 unused), so that the
// numbers in conditions and windows are used without offsets.
//
// States: 0 refused, 1 accepted, 2 accepted only as a recovery.
// Levels: 0 none, 1..40 a recovery level (`lettereLiv`).
#include <array>
#include <cstdint>

#include "core/base/currency.h"

namespace klb {

// Condition codes 0..200 (`CodiceCondizione`).
constexpr int kMaxCodice = 200;
// Links and points quadri 1..15.
constexpr int kMaxLink = 15;
// Recovery levels 1..40.
constexpr int kMaxLivello = 40;
// Picchetto filter columns 1..50; picchetti 1..10.
constexpr int kMaxColPicchetto = 50;
constexpr int kMaxPicchetto = 10;

template <class T, std::size_t A, std::size_t B>
using Tabella2 = std::array<std::array<T, B>, A>;
template <class T, std::size_t A, std::size_t B, std::size_t C>
using Tabella3 = std::array<std::array<std::array<T, C>, B>, A>;

struct TabelleCondizioni {
    // --- in-play flags ---
    // 1 = the condition code is in play.
    std::array<std::uint8_t, 201> CondAttiva{};

    // --- count conditions (codes 1..41, 45..64: a count 0..6 on a column) ---
    Tabella2<std::uint8_t, 101, 7> StatoCondStruttura{};    // [code 0..100][count 0..6]
    Tabella2<std::int32_t, 100, 7> LivelliCondStruttura{};  // [code 0..99][count 0..6]
    // Parity sequele (codes 23..33): [sequela 0..10][step 0..6]; step 0 the
    // length, steps 1..6 the symbols 0 "D", 1 "P", 2 "PD", 3 blank.
    Tabella2<std::uint8_t, 11, 7> StatoCondSequele = sequeleNuove();
    // Even/odd patterns (codes 51..61): [pattern 1..11][position 1..6];
    // 1 even, 0 odd, 2 either.
    Tabella2<std::uint8_t, 12, 7> PatternPariDispari = patternNuovi();

    // --- value conditions ---
    Tabella2<std::uint8_t, 10, 11> StatoCondResti{};  // [row 0..9][remainder 0..10], code 100+row
    Tabella2<std::uint8_t, 2, 85> StatoCondDiffSomme{};  // [sub 0..1][value 0..84], code 108+sub
    std::array<std::uint8_t, 11> StatoNumeroCifre{};     // [value 0..10], code 110
    std::array<std::int32_t, 11> LivelliNumeroCifre{};   // [value 0..10]
    Tabella2<std::uint8_t, 5, 526> StatoCondSomme{};     // [sub 1..4][value 0..525], code 110+sub
    Tabella2<std::uint8_t, 4, 91> StatoCondDistanze{};   // [sub 0..3][value 0..90], code 115+sub
    Tabella2<std::uint8_t, 7, 91> StatoCondCasella{};    // [position 1..6][value 0..90], code 118+p
    Tabella2<std::uint8_t, 4, 91> StatoCondBaricentro{};   // [sub 1..3][value 0..90], code 124+sub
    Tabella2<std::uint8_t, 3, 95> StatoCondDecUnita{};     // [sub 0..2][value 0..94], code 128+sub
    Tabella2<std::uint8_t, 10, 8> StatoPresenzaCifre{};    // [digit 0..9][count 0..7], code 131+d
    Tabella2<std::int32_t, 10, 8> LivelliPresenzaCifre{};  // [digit 0..9][count 0..7]
    // [value 0..350], 0..300 in use, code 141. 32-bit as saved systems hold
    // it: a cell is set when above 0 (a negative one reads as unset).
    std::array<std::int32_t, 351> StatoAmbata{};
    Tabella2<std::uint8_t, 16, 91>
        StatoCondDistNumeri{};                           // [pair 1..15][value 0..90], code 144+pair
    Tabella2<std::uint8_t, 12, 11> CifraCasellaStato{};  // [sub 0..11][digit 0..10], code 88+sub
    Tabella2<std::int16_t, 12, 10> LivelliCifraCasella{};  // [sub 0..11][digit 0..9]
    std::array<std::uint8_t, 13> StatoDecUniDiff{};        // [value 0..12], code 79
    std::array<std::uint8_t, 13> LivelliDecUniDiff{};      // [value 0..12]
    std::array<std::int32_t, 101> LivelliCondValore{};     // [code - 100]

    // --- recovery-level bounds ---
    std::array<std::int32_t, 41> LivelliMin1{};  // [level 1..40]
    std::array<std::int32_t, 41> LivelliMax1{};
    std::array<std::int32_t, 41> LivelliMin2{};  // [group 1..40]
    std::array<std::int32_t, 41> LivelliMax2{};
    Tabella2<std::uint8_t, 41, 41> LivelliIncrocio{};  // [level 0..40][group 0..40]

    // --- conditions entered as rows of limits ---
    Tabella2<Currency, 6, 9> LimitiRitVari{};      // [row 0..5][column 1..8], code 78
    std::array<std::int32_t, 6> LivelloRitVari{};  // [row 0..5]
    Tabella2<std::int32_t, 16, 9> LimitiAmbo{};    // [row 0..15][column 1..8], code 142
    std::array<std::int32_t, 16> LivelloAmbo{};    // [row 0..15]

    // --- picchetto filter columns (code 143) ---
    std::uint8_t NumColPicchetto = 0;                      // 0..50
    std::array<std::uint8_t, 51> PicchettoDellaColonna{};  // [column 1..50]: 0 sum, 1..10
    Tabella2<std::uint8_t, 51, 91> NumeriColPicchetto{};   // [column][number 1..90]
    // [column][range 1..5][value 1..4], held times 100.
    Tabella3<std::int32_t, 51, 6, 5> IntervalliColPicchetto{};
    Tabella2<std::uint8_t, 51, 6> LivelliColPicchetto{};  // [column][range 1..5]
    Tabella2<std::int32_t, 11, 91> ValoriPicchetto{};     // [picchetto 1..10][number 1..90]

    // --- equal/vertical numbers (codes 46, 47) and delays (code 141) ---
    std::array<std::int32_t, 92> UguVertNumeri{};  // [number 1..90]
    std::int16_t UguVertEstrazioni = 0;
    std::array<std::int32_t, 91> RitardoAmbate{};  // [number 0..90]

    // --- links and points quadri ---
    Tabella2<std::int16_t, 201, 16> LinkCondizioni{};            // [code 0..200][link 1..15]
    std::array<std::uint8_t, 16> LinkAttiva{};                   // [link 1..15]
    Tabella2<std::int16_t, 3, 16> ErroriAmmessiLink{};           // [1 "Da", 2 "A"][link 1..15]
    std::array<std::uint8_t, 201> LinkDellaCondizione{};         // [code]: link 1..15, 0 none
    Tabella2<std::int16_t, 201, 16> PuntiCondizioni{};           // [code][points quadro 1..15]
    std::array<std::uint8_t, 16> QuadroPuntiAttivo{};            // [quadro 1..15]
    Tabella2<std::int16_t, 3, 16> PuntiIndovinatiQuadro{};       // [1 "Da", 2 "A"][quadro 1..15]
    std::array<std::uint8_t, 201> QuadroPuntiDellaCondizione{};  // [code]: quadro 1..15, 0 none
    std::int32_t ErroriTraLinkDa = 0, ErroriTraLinkA = 0;
    std::int32_t LinkSbagliatiDa = 0, LinkSbagliatiA = 0;
    std::int32_t QuadriPuntiSbagliatiDa = 0, QuadriPuntiSbagliatiA = 0;

    // --- change flags and the current-condition index ---
    std::uint8_t CondizioniModificate = 0;
    std::uint8_t FlagStatoSistema = 0;
    std::int32_t IndiceCondizione = 0;

    // Steps 1..6 of every sequela blank (3), length 0.
    static Tabella2<std::uint8_t, 11, 7> sequeleNuove() {
        Tabella2<std::uint8_t, 11, 7> t{};
        for (auto& s : t)
            for (int k = 1; k <= 6; ++k) s[k] = 3;
        return t;
    }
    // Every cell of patterns 1..11, positions 1..6: either parity (2).
    static Tabella2<std::uint8_t, 12, 7> patternNuovi() {
        Tabella2<std::uint8_t, 12, 7> t{};
        for (int p = 1; p <= 11; ++p)
            for (int k = 1; k <= 6; ++k) t[p][k] = 2;
        return t;
    }

    friend bool operator==(const TabelleCondizioni&, const TabelleCondizioni&) = default;
};

}  // namespace klb
