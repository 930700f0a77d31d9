// klb-rename: cutting a table down to fewer positions, and renaming a table
// found without its telling columns onto them.
#include "subcommands.h"

int renameDrop(int, char**);
int renameOnto2if3(int, char**);
int renameColumns(int, char**);

int main(int argc, char** argv) {
    return klb::catalogue::tools::eseguiRicerca(
        "klb-rename",
        {
            {"drop", renameDrop, "a rule-made 3 if 3 table with positions dropped (start columns)"},
            {"onto-2if3", renameOnto2if3,
             "renumberings of 2 if 2 tables onto the column groups of 2 if 3"},
            {"columns", renameColumns,
             "the columns of catalogue tables as the program builds them"},
        },
        argc, argv);
}
