// klb-lotto: lotto designs "t if m" (every m-set of positions has t of them
// in a column): 3 if 4, 4 if 5 and the layered t-if-m tables.
#include "subcommands.h"

// These declarations must match the definitions in the tool's other sources by hand; a changed
// parameter list compiles here and fails only at link time.
int lottoJobs(int, char**);
int lottoCurve(int, char**);
int lottoLayers(int, char**);
int lottoBuild3if4(int, char**);
int lottoBlocks3if4(int, char**);
int lottoWeights3if4(int, char**);
int lottoTif6Window(int, char**);
// Reads n from argv[1] and writes argv[0] into usage text and the "made by" line, so its argv must
// start at the command, with the numbers right after. Returns 0 for a whole table, 1 when the
// search ends without one, 2 for bad arguments.
int lottoTif6Cover(int, char**);
int lottoComplete(int, char**);
int lottoDesign(int, char**);

// A new search needs both a declaration above and a row here, as the row's function pointer is
// what ties a command word to its code.
int main(int argc, char** argv) {
    return klb::catalogue::tools::eseguiRicerca(
        "klb-lotto",
        {
            {"jobs", lottoJobs, "t if m from a job file: base columns, telling columns, window"},
            {"curve", lottoCurve, "4 if 5 with a guarantee-curve demand, irredundant"},
            {"layers", lottoLayers,
             "t if m layers up to 21 positions (4 if 4, 4 if 5), counts by set mask"},
            {"3if4-build", lottoBuild3if4,
             "3 if 4 tables of a stated structure (33 to 39 numbers)"},
            {"3if4-blocks", lottoBlocks3if4,
             "the 3 if 4 table on 36 numbers in its three-block build"},
            {"3if4-weights", lottoWeights3if4,
             "3 if 4 by a weighted local search, telling columns fixed"},
            {"tif6-window", lottoTif6Window,
             "4 if 6 and 5 if 6 between fixed first and last columns"},
            {"tif6-cover", lottoTif6Cover,
             "4 if 6 and 5 if 6 up to 32 positions by focused moves (annealing, tabu, weighted tabu, orbits), fixed ends, irredundant"},
            {"design", lottoDesign,
             "t if m of a count by annealing on every core, fixed columns held, stepping down, resumable"},
            {"complete", lottoComplete,
             "a state made whole: the open sets covered by the fewest further columns, then pruned"},
        },
        argc, argv);
}
