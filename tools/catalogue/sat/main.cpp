// klb-sat: constructions whose open part is a SAT model solved by cadical
// (on the PATH). The other SAT models of the method are the Python scripts
// of this folder.
#include "subcommands.h"

int satUnital(int, char**);

int main(int argc, char** argv) {
    return klb::catalogue::tools::eseguiRicerca(
        "klb-sat",
        {
            {"unital", satUnital,
             "2 if 2 on 80 to 84 numbers from the Hermitian unital of order 4"},
        },
        argc, argv);
}
