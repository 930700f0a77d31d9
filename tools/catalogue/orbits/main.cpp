// klb-orbits: tables as unions of whole orbits of a permutation group, and
// unicost set cover over orbit rows (orbit_rows.py writes the model).
#include "subcommands.h"

int orbitsPairsTabu(int, char**);
int orbitsSetCover(int, char**);

int main(int argc, char** argv) {
    return klb::catalogue::tools::eseguiRicerca(
        "klb-orbits",
        {
            {"pairs-tabu", orbitsPairsTabu, "2 if 2 as orbits of a small group, tabu search"},
            {"set-cover", orbitsSetCover,
             "unicost set cover by k sets over the rows of orbit_rows.py"},
        },
        argc, argv);
}
