#include "core/archive/archive_tables.h"

#include <algorithm>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/system/columnar_system.h"

namespace klb {

namespace {

// The bytes of klb\archivio.cna and klb\archivio.qdf for the archive's lines.
struct PseudoSistema {
    std::string cna, qdf;
};

PseudoSistema pseudoSistema(const LetturaEstrazioni& l) {
    constexpr std::size_t kMassimo = 1000000;
    constexpr std::size_t kLarghezza = 18;
    // The column file's text as the columns are made (`colonneColonnari`'s
    // bytes), not a string a column beside it.
    std::string cna;
    const std::size_t n = std::min(l.estrazioni.size(), kMassimo);
    cna.reserve(n * (kLarghezza + 2));
    for (std::size_t i = 0; i < n; ++i) {
        if (l.estrazioni[i].vuota()) {
            // An empty draw, whatever blanks its line holds: the line of
            // blanks every reader of a system takes for an empty column.
            cna.append(kLarghezza, ' ');
        } else {
            const std::string& line = l.righe[l.estrazioni[i].riga - 1];
            std::string c;
            c.reserve(kLarghezza);
            for (std::size_t p : {1, 4, 7, 10, 13, 16}) {
                std::string f = caratteri(line, p, 2);
                if (f.size() < 3) f.append(3 - f.size(), ' ');
                c += f;
            }
            cna += utf8ToCp1252(c);
        }
        cna += "\r\n";
    }
    std::array<std::int32_t, 91> stati{};
    stati.fill(1);
    return {std::move(cna),
            definizioneColonnare(testataColonnare({}, static_cast<long long>(n)), stati)};
}

bool scriviPseudoSistema(const DataRoot& root, const PseudoSistema& p, std::string* errore) {
    return scriviSistemaColonnare(root, "archivio", p.qdf, p.cna, errore);
}

}  // namespace

bool convertiArchivioInSistema(const DataRoot& root, std::string* errore) {
    const LetturaEstrazioni l = leggiFileArchivio(root);
    if (!l.aperto) return true;  // nothing to convert: nothing is written
    return scriviPseudoSistema(root, pseudoSistema(l), errore);
}

bool controllaArchivioInSistema(const DataRoot& root, const LetturaEstrazioni& l,
                                std::string* errore) {
    if (!l.aperto) return false;
    PseudoSistema atteso = pseudoSistema(l);
    if (readFileBytes(root.resolve("klb\\archivio.cna")) == atteso.cna &&
        readFileBytes(root.resolve("klb\\archivio.qdf")) == atteso.qdf)
        return false;
    scriviPseudoSistema(root, atteso, errore);
    return true;
}

std::array<std::int32_t, 91> calcolaRitardiNumeri(const std::vector<Estrazione>& selezione) {
    // Each number's delay is the draws after its last appearance.
    std::array<std::int64_t, 91> last{};
    last.fill(-1);
    for (std::size_t p = 0; p < selezione.size(); ++p)
        for (auto v : selezione[p].numeri)
            if (v >= 1 && v <= 90) last[v] = static_cast<std::int64_t>(p);
    std::array<std::int32_t, 91> r{};
    const auto n = static_cast<std::int64_t>(selezione.size());
    for (int k = 1; k <= 90; ++k) r[k] = static_cast<std::int32_t>(n - 1 - last[k]);
    return r;
}

}  // namespace klb
