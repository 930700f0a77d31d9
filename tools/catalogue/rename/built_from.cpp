// klb-rename built-from: the files of the catalogue's data and code this
// executable was built from, each with its SHA-256 (as sha256sum lists them).
// index.sh compares them with the files as they stand: a klb-rename built
// from an earlier catalogue would count its tables.
#include <cstdio>

#include "catalogue_built_from.h"

int renameBuiltFrom(int argc, char**) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: klb-rename built-from\n");
        return 2;
    }
    std::fputs(kCatalogoCostruito, stdout);
    return 0;
}
