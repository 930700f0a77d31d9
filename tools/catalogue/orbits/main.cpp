// klb-orbits: tables as unions of whole orbits of a permutation group, and
// unicost set cover over orbit rows (orbit_rows.py writes the model).
#include "subcommands.h"

int orbitsPairsTabu(int, char**);
int orbitsPairsCyclic(int, char**);
int orbitsTriples(int, char**);
int orbitsSetCover(int, char**);
int orbitsCover4if5(int, char**);

int main(int argc, char** argv) {
    return klb::catalogo::strumenti::eseguiRicerca(
        "klb-orbits",
        {
            {"pairs-tabu", orbitsPairsTabu, "2 if 2 as orbits of a small group, tabu search"},
            {"pairs-cyclic", orbitsPairsCyclic, "pair coverings invariant under Z_m (for 2 if 3)"},
            {"triples", orbitsTriples, "3 if 3 as unions of orbits, annealed over orbits"},
            {"set-cover", orbitsSetCover, "unicost set cover by k sets over the rows of orbit_rows.py"},
            {"4if5-cover", orbitsCover4if5, "4 if 5 (every triple whole) as a set cover, optionally by orbits"},
        },
        argc, argv);
}
