// Start columns for a 3-if-3 search on fewer numbers, taken from a table the
// catalogue builds by rule: the positions given are dropped and the others
// renumbered in order, and the columns that avoid them are printed (to be
// held fixed with klb-anneal triples -f).
//
//   klb-rename drop N POSITIONS [-mixed] [-cut]
//     POSITIONS  the dropped positions, comma-separated ("1" or "1,2")
//     -mixed     only columns with both odd and even positions (on 30 numbers,
//                the columns joining the two halves; the hexads are left to
//                the search)
//     -cut       print instead the columns through a dropped position, that
//                position taken out (for klb-anneal triples -p)
// Example (29 numbers): klb-rename drop 30 1 -mixed > fixed29.txt
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/reduced/catalogue/o6_g33.h"

int renameDrop(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: klb-rename drop N POSITIONS [-mixed] [-cut]\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    std::vector<int> via;
    for (std::string s = argv[2]; !s.empty();) {
        const auto k = s.find(',');
        via.push_back(std::atoi(s.substr(0, k).c_str()));
        s = k == std::string::npos ? "" : s.substr(k + 1);
    }
    bool misti = false, taglio = false;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-mixed")
            misti = true;
        else if (a == "-cut")
            taglio = true;
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    const auto colonne = klb::catalogue::o6G33Colonne(n, 1);
    if (colonne.empty()) {
        std::fprintf(stderr, "no rule-made table on %d numbers\n", n);
        return 2;
    }
    std::vector<int> nuovo(static_cast<std::size_t>(n) + 1, 0);
    for (int p = 1, q = 0; p <= n; ++p)
        if (std::find(via.begin(), via.end(), p) == via.end())
            nuovo[static_cast<std::size_t>(p)] = ++q;
    for (const auto& c : colonne) {
        const bool tocca = std::any_of(
            c.begin(), c.end(), [&](int p) { return nuovo[static_cast<std::size_t>(p)] == 0; });
        if (tocca != taglio) continue;
        const bool dispari = std::any_of(c.begin(), c.end(), [](int p) { return p % 2 == 1; });
        const bool pari = std::any_of(c.begin(), c.end(), [](int p) { return p % 2 == 0; });
        if (misti && !(dispari && pari)) continue;
        std::string s;
        for (int p : c) {
            const int q = nuovo[static_cast<std::size_t>(p)];
            if (q == 0) continue;
            char b[4];
            std::snprintf(b, sizeof b, q < 10 ? "%d " : "%d", q);
            s += b;
        }
        std::printf("\"%s\"\n", s.c_str());
    }
    return 0;
}
