#include "core/archive/search_settings.h"

#include <optional>

#include "core/archive/archive_file.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

ImpostazioniRicerca ImpostazioniRicerca::predefinite(std::int64_t righeArchivio) {
    ImpostazioniRicerca imp;
    for (int m = 1; m <= 12; ++m) imp.CheMese[m] = 1;
    for (int c = 1; c <= 14; ++c) imp.CheSettimane[c] = 1;
    for (int d = 1; d <= 7; ++d) imp.CheGiorno[d] = 1;
    imp.selezione = false;
    imp.primaRiga = 0;
    imp.ultimaRiga = righeArchivio;
    return imp;
}

int leggiImpostazioniRicerca(const DataRoot& root, ImpostazioniRicerca& imp) {
    auto lines = readTextLines(root.resolve(kFileRicerca));
    if (!lines) return 0;
    // One whole number a line: "1x" is not a number and ends the reading.
    std::size_t next = 0;
    auto valore = [&]() -> std::optional<long long> {
        if (next >= lines->size()) return std::nullopt;
        return parseInt((*lines)[next++]);
    };
    int applied = 0;
    auto box = [&](int& target) {
        auto v = valore();
        if (!v || *v < 0 || *v > 2) return false;  // a check box takes 0, 1 or 2 only
        target = static_cast<int>(*v);
        ++applied;
        return true;
    };
    for (int m = 1; m <= 12; ++m)
        if (!box(imp.CheMese[m])) return applied;
    for (int c = 1; c <= 14; ++c)
        if (!box(imp.CheSettimane[c])) return applied;
    for (int d = 1; d <= 7; ++d)
        if (!box(imp.CheGiorno[d])) return applied;
    auto t = valore();
    if (!t) return applied;
    auto s = valore();
    if (!s) return applied;
    // The second option, when set, wins: choosing one clears the other.
    imp.selezione = *s != 0;
    applied += 2;
    auto a = valore();
    if (!a) return applied;
    auto b = valore();
    if (!b) return applied;
    imp.primaRiga = *a;
    imp.ultimaRiga = *b;
    return applied + 2;
}

bool salvaImpostazioniRicerca(const DataRoot& root, const ImpostazioniRicerca& imp,
                              std::string* errore) {
    RecordWriter w;
    auto put = [&](long long v) { w.line(RecordWriter::printed(v)); };
    for (int m = 1; m <= 12; ++m) put(imp.CheMese[m]);
    for (int c = 1; c <= 14; ++c) put(imp.CheSettimane[c]);
    for (int d = 1; d <= 7; ++d) put(imp.CheGiorno[d]);
    put(imp.selezione ? 0 : -1);
    put(imp.selezione ? -1 : 0);
    put(imp.primaRiga);
    put(imp.ultimaRiga);
    return w.save(root.resolve(kFileRicerca), errore);
}

IndiceArchivio indiceArchivio(const LetturaEstrazioni& archivio) {
    IndiceArchivio idx;
    const std::size_t n = archivio.righe.size();
    idx.anni.resize(n + 1);
    idx.concorsi.resize(n + 1, 0);
    // Every line by its year text, whatever it holds: a line whose text
    // differs from the line before's starts a count of its own, so an
    // empty line (no year) is one of its own as well.
    for (std::size_t k = 1; k <= n; ++k) {
        idx.anni[k] = caratteri(archivio.righe[k - 1], 26, 4);
        idx.concorsi[k] = idx.anni[k] == idx.anni[k - 1] ? idx.concorsi[k - 1] + 1 : 1;
    }
    if (n > 0) idx.ultimaData = caratteri(archivio.righe.back(), 20, 10);
    return idx;
}

IndiceArchivio preparaIntervallo(const DataRoot& root) {
    return indiceArchivio(leggiFileArchivio(root));
}

std::optional<std::string> etichettaConcorso(const IndiceArchivio& indice, std::int64_t riga) {
    if (riga < 0) riga = 0;
    if (riga > kRigheIndiceAnni && riga > indice.righe()) return std::nullopt;
    // Past the archive's end the lines have no year: the count of the last
    // line goes on when it had none either, and starts afresh when it had.
    if (const std::int64_t n = indice.righe(); riga > n) {
        const auto u = static_cast<std::size_t>(n);
        return "  Concorso  " +
               std::to_string((indice.anni[u].empty() ? indice.concorsi[u] : 0) + riga - n);
    }
    const auto i = static_cast<std::size_t>(riga);
    return indice.anni[i] + "  Concorso  " + std::to_string(indice.concorsi[i]);
}

std::int64_t estrazioniNellIntervallo(std::int64_t prima, std::int64_t ultima) {
    std::int64_t n = ultima - std::max<std::int64_t>(prima, 1) + 1;
    return n < 0 ? 0 : n;
}

std::int64_t correggiValoreIntervallo(std::int64_t valore, std::int64_t righeArchivio) {
    if (valore > righeArchivio) valore = righeArchivio;
    if (valore < 1) valore = 0;
    return valore;
}

}  // namespace klb
