#pragma once
// One executable per search method: its first argument names the search to
// run, the rest go to that search as if it were a program of its own (its
// argv[0] reads "klb-anneal pairs", so usage lines and "# made by:" headers
// name the command that reproduces them).
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace klb::catalogue::tools {

struct Ricerca {
    const char* nome;  // the subcommand
    int (*esegui)(int, char**);
    const char* cosa;  // one line for the list
};

inline int eseguiRicerca(const char* programma, std::initializer_list<Ricerca> ricerche, int argc,
                         char** argv) {
    const char* scelta = argc > 1 ? argv[1] : "";
    for (const Ricerca& r : ricerche) {
        if (std::strcmp(r.nome, scelta) != 0) continue;
        std::string nome = std::string(programma) + " " + r.nome;
        std::vector<char*> args;
        args.push_back(nome.data());
        for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        return r.esegui(argc - 1, args.data());
    }
    const bool aiuto =
        argc < 2 || std::strcmp(scelta, "--help") == 0 || std::strcmp(scelta, "-h") == 0;
    std::FILE* out = aiuto ? stdout : stderr;
    if (!aiuto) std::fprintf(out, "%s: no search called \"%s\"\n", programma, scelta);
    std::fprintf(
        out,
        "usage: %s <search> <arguments...>  (a search without arguments prints its own usage)\n",
        programma);
    for (const Ricerca& r : ricerche) std::fprintf(out, "  %-18s %s\n", r.nome, r.cosa);
    return aiuto ? 0 : 2;
}

}  // namespace klb::catalogue::tools
