#pragma once
// Spy numbers: every number 1..90 taken in turn as the spy; over the draws
// that carry it, the numbers of the chosen following draws (first to sixth
// after it) are counted, and the ten that came out most, or least, often are
// ranked. One pass over the draws serves the 90 spies at once.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"

namespace klb {

// Only the newest draws of a larger selection are examined.
constexpr int kEstrazioniSpia = 10000;

// The draws the spies run on: the newest `kEstrazioniSpia` of the selection,
// oldest first.
std::span<const Estrazione> estrazioniSpia(std::span<const Estrazione> sel);

struct ClassificaSpia {
    std::int32_t uscite = 0;       // examined draws that carry the spy
    std::array<int, 10> numeri{};  // ranked numbers (0: no number for the place)
    std::array<std::int32_t, 10> conteggi{};
};

struct RisultatoSpia {
    std::int32_t esaminate = 0;             // "Concorsi in Gioco:"
    std::array<ClassificaSpia, 91> spia{};  // [1..90]
};

// `seguenti`[k-1]: the k-th draw after a spy draw is examined. A spy draw's
// following draws are counted even when they overlap another's; a number in
// two ticked following draws counts twice. The last `ticked` draws are never
// spy draws. `piuFrequenti` ranks by the largest count above 0 (places left
// over are 0 with 0), otherwise by the smallest count; equal counts put the
// lower number first.
RisultatoSpia calcolaSpia(std::span<const Estrazione> draws, const std::array<bool, 6>& seguenti,
                          bool piuFrequenti);

// The ten places from the 91 counts of one spy (index 0 unused).
void classificaSpia(const std::array<std::int32_t, 91>& conteggi, bool piuFrequenti,
                    ClassificaSpia& out);

// " Dal  " and the first draw's date, " al  " and the last's (the dashes
// when there is no draw).
std::array<std::string, 2> periodoSpia(std::span<const Estrazione> draws);

}  // namespace klb
