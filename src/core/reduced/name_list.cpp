/*
 * Builds, on first use, a process-wide list of fixed-width text entries from the keys of the
 * compiled-in indexes. Each key that passes the filter and has a built-in table is resolved
 * through `apriRidProgramma`, and the count it returns goes into the entry's text.
 * `std::call_once` makes concurrent first callers wait for one build; afterwards the vector is
 * only read.
 */
#include "core/reduced/name_list.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

#include "core/base/datapaths.h"
#include "core/reduced/catalogue/dispatch.h"
#include "core/reduced/lookup.h"

namespace klb {

std::string voceNomeRidotto(const std::string& codice, int colonne) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%-13.13s %6d  ", codice.c_str(), colonne);
    return buf;
}

const std::vector<std::string>& elencoNomiRidotti() {
    static std::vector<std::string> elenco;
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        // Only compiled-in tables are listed: a data root that resolves no
        // external file keeps external keys out.
        const DataRoot nessuna(std::filesystem::path("/nonexistent-klb-catalogue"));
        std::unordered_set<std::string> visti;
        for (const catalogue::Indice& ix : catalogue::Indici()) {
            for (const std::string& c : ix.codici()) {
                if (c.size() < 13 || c[1] != '6' || c.compare(3, 2, "00") == 0) continue;
                // Only a key's first appearance takes a place: neither a repeat nor a key dropped
                // by the filter above leaves an empty entry.
                if (!visti.insert(c).second) continue;
                const catalogue::Voce* v = ix.cerca(c);
                if (!v || v->tipo == catalogue::Produttore::FileEsterno) {
                    elenco.emplace_back();
                    continue;
                }
                const int f = c[6] - '0';
                RisultatoRidotto r = apriRidProgramma(c, f, nessuna);
                elenco.push_back(r.trovato() && r.conteggio > 0 ? voceNomeRidotto(c, r.conteggio)
                                                                : std::string());
            }
        }
    });
    return elenco;
}

}  // namespace klb
