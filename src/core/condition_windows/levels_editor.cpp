/*
 * Edits the recovery bounds straight in the caller's tables, keeping a copy aside for comparison
 * and undo. The constructor counts the usage of each level, and that count is the ceiling later
 * commits of `LivelliMax1` are held to. Crossings decide which usages `totaleGruppo` adds up, and
 * that sum caps the mixed bounds in the same way. Each bound setter leaves its Min no higher than
 * its Max.
 */
#include "core/condition_windows/levels_editor.h"

#include <algorithm>
#include <limits>

namespace klb {

namespace {
std::int32_t clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

// The copies are made in the initialiser list, before the body corrects anything. So `cambiato`
// can be true right after construction, and `annulla` brings back the values as they were before
// the correction.
EditorLivelli::EditorLivelli(TabelleCondizioni& t, const ColonneFiltro& f)
    : t_(t),
      min1_(t.LivelliMin1),
      max1_(t.LivelliMax1),
      min2_(t.LivelliMin2),
      max2_(t.LivelliMax2),
      incrocio_(t.LivelliIncrocio) {
    uso_ = contaLivelliRecupero(t, f);
    for (int k = 1; k <= 40; ++k) {
        t_.LivelliMin1[k] = std::min(t_.LivelliMin1[k], uso_.uso[k]);
        t_.LivelliMax1[k] = std::min(t_.LivelliMax1[k], uso_.uso[k]);
        if (uso_.uso[k] == 0)
            for (int g = 1; g <= 40; ++g) t_.LivelliIncrocio[k][g] = 0;
    }
    // Must follow the loop above: clearing the crossings of an unused level can leave a group
    // empty.
    for (int g = 1; g <= 40; ++g) sommeMescolati(g);
}

int EditorLivelli::totaleGruppo(int g) const {
    int total = 0;
    bool any = false;
    for (int k = 1; k <= 40; ++k)
        if (t_.LivelliIncrocio[k][g] == 1) {
            any = true;
            total += uso_.uso[k];
        }
    return any ? total : -1;
}

void EditorLivelli::sommeMescolati(int g) {
    if (totaleGruppo(g) < 0) {
        t_.LivelliMin2[g] = 0;
        t_.LivelliMax2[g] = 0;
    }
}

bool EditorLivelli::impostaMin1(int k, std::int64_t v) {
    if (k < 1 || k > 40) return false;
    const auto before = t_.LivelliMin1[k];
    t_.LivelliMin1[k] = std::min(clamp32(v), t_.LivelliMax1[k]);
    return t_.LivelliMin1[k] != before;
}

bool EditorLivelli::impostaMax1(int k, std::int64_t v) {
    if (k < 1 || k > 40) return false;
    const auto before = t_.LivelliMax1[k];
    // With a usage of 5, Max 4 and Min 3, entering 9 stores Max 5, while entering 2 stores Max 2
    // and pulls Min down to 2.
    t_.LivelliMax1[k] = std::min(clamp32(v), uso_.uso[k]);
    if (t_.LivelliMax1[k] < t_.LivelliMin1[k]) t_.LivelliMin1[k] = t_.LivelliMax1[k];
    return t_.LivelliMax1[k] != before;
}

bool EditorLivelli::impostaMin2(int g, std::int64_t v) {
    if (g < 1 || g > 40) return false;
    const auto before = t_.LivelliMin2[g];
    t_.LivelliMin2[g] = std::min(clamp32(v), t_.LivelliMax2[g]);
    return t_.LivelliMin2[g] != before;
}

bool EditorLivelli::impostaMax2(int g, std::int64_t v) {
    if (g < 1 || g > 40) return false;
    const auto before = t_.LivelliMax2[g];
    // An empty group totals -1; the inner max turns that into a ceiling of 0.
    t_.LivelliMax2[g] = std::min(clamp32(v), std::max(0, totaleGruppo(g)));
    if (t_.LivelliMax2[g] < t_.LivelliMin2[g]) t_.LivelliMin2[g] = t_.LivelliMax2[g];
    return t_.LivelliMax2[g] != before;
}

bool EditorLivelli::incrocia(int k, int g) {
    if (k < 1 || k > 40 || g < 1 || g > 40) return false;
    if (uso_.uso[k] == 0) {
        sommeMescolati(g);
        return false;
    }
    t_.LivelliIncrocio[k][g] = t_.LivelliIncrocio[k][g] ? 0 : 1;
    sommeMescolati(g);
    return true;
}

bool EditorLivelli::cambiato() const {
    return t_.LivelliMin1 != min1_ || t_.LivelliMax1 != max1_ || t_.LivelliMin2 != min2_ ||
           t_.LivelliMax2 != max2_ || t_.LivelliIncrocio != incrocio_;
}

void EditorLivelli::annulla() {
    t_.LivelliMin1 = min1_;
    t_.LivelliMax1 = max1_;
    t_.LivelliMin2 = min2_;
    t_.LivelliMax2 = max2_;
    t_.LivelliIncrocio = incrocio_;
}

}  // namespace klb
