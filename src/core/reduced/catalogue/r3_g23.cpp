// Three-number reduced 2-if-3 family: the positions fall into two groups,
// each pair inside a group lies in a column, so any three positions have two
// in one column. The tables given whole are data; the one on 19 numbers is
// the one on 18 with position 19 joined to group A.
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogo {

void RegistraRegoleR3G23(std::map<std::string, Regola, std::less<>>& regole) {
    regole.emplace("R3N19F0G23V01", [] {
        auto c = Registro::istanza().dati("R3N18F0G23V01");
        if (!c) return std::vector<std::string>{};
        for (const char* s : {"8 1119", "141719", "2 1019", "1 6 19", "7 1819"})
            c->push_back(s);
        return *c;
    });
}

}  // namespace klb::catalogo
