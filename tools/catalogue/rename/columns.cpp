// The columns of catalogue tables as the program builds them (stored or made
// by rule), one data section per key, for the Python renamings that must place
// a table beside the others without repeating their columns.
//
//   klb-rename columns KEY...
//     KEY  a catalogue key ("O6N11F0G33V01") or a part ("R6N33F0G36V01/parte");
//          a key the program lacks prints an empty section
// Example: klb-rename columns O6N08F0G33V01 R6N23F0G46V01
#include <cstdio>
#include <string>

#include "core/reduced/catalogue/construct.h"

int renameColumns(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: klb-rename columns KEY...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        std::printf("[%s]\n", argv[i]);
        for (const auto& s : klb::catalogue::formatta(klb::catalogue::ColonneDi(argv[i]), true))
            std::printf("\"%s\"\n", s.c_str());
    }
    return 0;
}
