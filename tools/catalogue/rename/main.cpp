// klb-rename: renaming a table
// found without its telling columns onto them.
#include "subcommands.h"

// These keep the global scope and parameter lists of their definitions, or linking fails.
int renameOnto2if3(int, char**);
int renameColumns(int, char**);
int renameBuiltFrom(int, char**);

int main(int argc, char** argv) {
    // The handlers take argv[0] as the subcommand's place: columns reads its first key from
    // argv[1], and built-from accepts only argc 1.
    return klb::catalogue::tools::eseguiRicerca(
        "klb-rename",
        {
            {"onto-2if3", renameOnto2if3,
             "renumberings of 2 if 2 tables onto the column groups of 2 if 3"},
            {"columns", renameColumns,
             "the columns of catalogue tables as the program builds them"},
            {"built-from", renameBuiltFrom,
             "the catalogue's data and code files it was built from, with their SHA-256"},
        },
        argc, argv);
}
