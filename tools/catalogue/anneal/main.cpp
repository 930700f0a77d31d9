// klb-anneal: simulated annealing and tabu search over six-position columns
// (bit masks or position lists) for the coverings "t if t": pairs, triples
// and lambda-fold coverings, with the tables' fixed columns and order windows.
#include "subcommands.h"

int annealPairs(int, char**);
int annealPairsShaped(int, char**);
int annealPairsNeighbours(int, char**);
int annealPairsTabu(int, char**);
int annealPairsFree(int, char**);
int annealPairs36to38(int, char**);
int annealPairs85Shapes(int, char**);
int annealTriples(int, char**);
int annealTriplesLambda(int, char**);
int annealTriplesOpen(int, char**);
int annealTriplesTabu(int, char**);
// Exit codes differ in what they leave behind: 1 from this search still prints its best state as a
// start for a further run, whereas annealPairs writes no table unless its cost reached zero. Both
// return 2 for unusable arguments.
int annealLambdaCover(int, char**);
int annealPairsPattern4(int, char**);
int annealPairsFive(int, char**);
int annealCoverTabu(int, char**);
int annealCoverTabuFile(int, char**);
int annealExactCoverFile(int, char**);

int main(int argc, char** argv) {
    // Each row ties a command word to its function and a line of help. annealPairs and
    // annealLambdaCover read their own first argument from argv[1], so they count on the command
    // word not standing there.
    return klb::catalogue::tools::eseguiRicerca(
        "klb-anneal",
        {
            {"pairs", annealPairs, "2 if 2: fixed columns, order window, degree range"},
            {"pairs-shaped", annealPairsShaped,
             "2 if 2 of a prescribed shape (twins, degrees, multiplicities)"},
            {"pairs-neighbours", annealPairsNeighbours,
             "2 if 2 on 63, 64 (shared columns) and 73 (built)"},
            {"pairs-tabu", annealPairsTabu, "2 if 2 on 34 to 38: group translates or tabu search"},
            {"pairs-free", annealPairsFree,
             "2 if 2 up to 64 numbers, free, then renamed onto the telling columns"},
            {"pairs-36to38", annealPairs36to38,
             "2 if 2 on 36 to 38: free, orbits, six groups; renaming"},
            {"pairs-85-shapes", annealPairs85Shapes,
             "the further columns of the 2 if 2 table on 85 numbers"},
            {"triples", annealTriples, "3 if 3, fast: fixed columns, window, the 4-if-6 point"},
            {"triples-lambda", annealTriplesLambda, "3 if 3 with every triple lambda times"},
            {"triples-open", annealTriplesOpen, "3 if 3 but for named triples no column may hold"},
            {"triples-tabu", annealTriplesTabu,
             "triple coverings by weighted tabu moves aimed at open triples"},
            {"lambda-cover", annealLambdaCover,
             "lambda-fold coverings C(v, k, t) with usage per position"},
            {"pairs-pattern-4", annealPairsPattern4,
             "four-number pair coverings with stated pair multiplicities"},
            {"cover-tabu", annealCoverTabu,
             "coverings C(v, k, t) of a given count: tabu search with weights on open sets"},
            {"cover-tabu-file", annealCoverTabuFile,
             "the same search over a covering problem written out in full (kinds, groups)"},
            {"exact-cover-file", annealExactCoverFile,
             "the same problem searched exactly where the count leaves nothing to spare"},
            {"pairs-five", annealPairsFive,
             "five-number 2 if 2 on 48, 51, 56, 64, 72, 74, 76: quoted columns, order window, annealing or tabu"},
        },
        argc, argv);
}
