#pragma once
// The print layout files that slip printing needs from the start: the panels
// of the current calibration (vrel\<NomeTaratura>.txr), the vertical slip
// layout (vrel\stampaver.txt), the slip factors (vrel\<NomeTaratura>.txx)
// and the SuperStar choice (vrel\superstar.txt). The windows that write them
// own the meaning of the values skipped here.
#include <array>
#include <cstdint>
#include <string>

namespace klb {

class DataRoot;

struct LayoutStampa {
    std::int32_t PannelliVoci = 0;    // how far the second index is in use
    std::int32_t PannelliNumero = 0;  // how far the first index is in use
    // (a, b) for a, b = 1..22; index 0 of either dimension unused.
    std::array<std::array<std::int32_t, 23>, 23> PannelliValori{};
    // (area, box) for area 1..7, box 0..90; area 0 unused.
    std::array<std::array<std::int16_t, 91>, 8> CaselleStampaX{}, CaselleStampaY{};
    std::int32_t SchedinaFattore1 = 0, SchedinaFattore2 = 0;
    std::array<std::uint8_t, 91> NumeriSuperStar{};  // 1 = among the chosen numbers
    std::int16_t SuperStarPerSchedina = 0;
};

// `LeggiPannelliTaratura`: stops at the first value it cannot read; what was
// read stays, the rest keeps its previous value.
void leggiPannelliTaratura(const DataRoot& root, const std::string& nomeTaratura, LayoutStampa& l);
// `LeggiStampaVerticale`: the box positions, then the two factors of the
// ".txx" file; a missing or short file leaves its values as they were.
void leggiStampaVerticale(const DataRoot& root, const std::string& nomeTaratura, LayoutStampa& l);
// `LeggiSuperStar`: stops at the first value it cannot read.
void leggiSuperStar(const DataRoot& root, LayoutStampa& l);
// The three readers in start-up order.
void leggiLayoutStampa(const DataRoot& root, const std::string& nomeTaratura, LayoutStampa& l);

// A number of the print settings files: a minus sign or a blank, the digits,
// a blank (" 1 ", "-120 ").
std::string numeroStampa(long v);
// Writes vrel\stampaver.txt: the twelve area offsets (`scostamenti`[1..12]),
// then the box positions of areas 1..7, boxes 0..90, X then Y, one value a
// line. False when the file could not be written (the old one stays).
bool scriviStampaVerticale(const DataRoot& root, const std::array<std::int16_t, 13>& scostamenti,
                           const LayoutStampa& l);

}  // namespace klb
