// Four-number reduced 1-if-4 family: the positions 1..4c cut into c columns of
// four consecutive positions; one table of c columns serves 4c to 4c + 3
// numbers. The last group stands at element max(2, c - 2), the others in
// ascending order. Every string keeps the blank of a last one-digit field.
#include <algorithm>
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

Colonne Gruppi(int c) {
    auto gruppo = [](int j) { return Colonna{4 * j - 3, 4 * j - 2, 4 * j - 1, 4 * j}; };
    Colonne out;
    for (int j = 1; j < c; ++j) out.push_back(gruppo(j));
    const int dove = std::max(2, c - 2);
    out.insert(out.begin() + (dove - 1), gruppo(c));
    return out;
}

}  // namespace

void registraRegoleR4G14(std::map<std::string, Regola, std::less<>>& regole) {
    for (int c = 2; c <= 22; ++c) {
        regole.emplace(Chiave('R', 4, 4 * c, 0, "14"), [c] { return formatta(Gruppi(c), true); });
    }
}

}  // namespace klb::catalogue
