// Five-number reduced 1-if-5 family: the positions 1..5c cut into c columns of
// five consecutive positions; one table of c columns serves 5c to 5c + 4
// numbers (90 alone takes 18). The positions above 5c need no column: four of
// them never make five. Every string keeps the blank of a last one-digit field.
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

Colonne r5G15Colonne(int c) {
    Colonne out;
    for (int j = 1; j <= c; ++j) out.push_back({5 * j - 4, 5 * j - 3, 5 * j - 2, 5 * j - 1, 5 * j});
    return out;
}

void registraRegoleR5G15(std::map<std::string, Regola, std::less<>>& regole) {
    for (int c = 2; c <= 18; ++c) {
        const std::string b = Chiave('R', 5, 5 * c, 0, "15");
        regole.emplace(b, [c] { return formatta(r5G15Colonne(c), true); });
    }
}

}  // namespace klb::catalogue
