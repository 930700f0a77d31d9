#pragma once
// Editing the recovery levels: the usage of each level by the conditions in
// play bounds its Max; groups of mixed levels are bounded by the sum of the
// usage of their levels. Wrong input is corrected, never refused. The
// tables change as values are committed; `annulla` restores the copy taken
// when editing began.
#include <array>
#include <cstdint>

#include "core/conditions/levels.h"
#include "core/conditions/tables.h"

namespace klb {

struct ColonneFiltro;

class EditorLivelli {
public:
    // Takes the copy, counts the usage, lowers Min/Max to it, removes the
    // crossings of unused levels and zeroes the bounds of empty groups.
    EditorLivelli(TabelleCondizioni& t, const ColonneFiltro& f);

    const ConteggiLivelli& inseriti() const { return uso_.uso; }
    // Sum of the usage of the group's crossed levels; -1 when none is crossed.
    int totaleGruppo(int g) const;

    // Commits; each returns true when the stored value changed.
    bool impostaMin1(int k, std::int64_t v);
    bool impostaMax1(int k, std::int64_t v);
    bool impostaMin2(int g, std::int64_t v);
    bool impostaMax2(int g, std::int64_t v);
    // Toggles the crossing of level k in group g (levels not in use do not
    // cross). Returns true when it changed.
    bool incrocia(int k, int g);

    // Do the five tables differ from the copy taken at the start?
    bool cambiato() const;
    void annulla();

    const TabelleCondizioni& tabelle() const { return t_; }

private:
    void sommeMescolati(int g);
    TabelleCondizioni& t_;
    UsoLivelli uso_;
    std::array<std::int32_t, 41> min1_, max1_, min2_, max2_;
    std::array<std::array<std::uint8_t, 41>, 41> incrocio_;
};

}  // namespace klb
