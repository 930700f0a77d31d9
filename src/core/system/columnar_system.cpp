/*
 * Builds the bytes of a columnar system's two files in memory, then writes them as a pair. The
 * header from testataColonnare goes into definizioneColonnare, the columns into colonneColonnari,
 * and scriviSistemaColonnare takes both finished strings. leggiTestataSistema reads back a header,
 * which can serve as the old one for the next testataColonnare.
 */
#include "core/system/columnar_system.h"

#include "core/base/atomic_file.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/system/definition_file.h"

namespace klb {

std::string campoColonnare(int n) {
    std::string f = " " + std::to_string(n);
    if (f.size() < 3) f.append(3 - f.size(), ' ');
    return f;
}

std::string rigaColonnare(const Colonna& c) {
    std::string r;
    r.reserve(18);
    for (std::uint8_t n : c) r += campoColonnare(n);
    return r;
}

std::vector<long long> testataColonnare(const std::vector<long long>& vecchia, long long n) {
    std::vector<long long> t(20, 0);
    // Both bounds matter: a short or empty old header leaves zeros, and values past the twentieth
    // are dropped. Indexes here are one below the header positions, so t[4] is position 5.
    for (std::size_t i = 0; i < vecchia.size() && i < t.size(); ++i) t[i] = vecchia[i];
    t[4] = 0;
    t[5] = t[7] = t[8] = n;
    return t;
}

std::string definizioneColonnare(const std::vector<long long>& testata,
                                 const std::array<std::int32_t, 91>& stati) {
    RecordWriter q;
    // The states are indexed by the number itself, so element 0 is skipped and 90 values are
    // written.
    q.printedLine(testata)
        .printedLine(std::vector<long long>(stati.begin() + 1, stati.end()))
        .line(kTipoColonnare);
    return colonneColonnari(q.lines());
}

std::string colonneColonnari(const std::vector<std::string>& righe) {
    std::string out;
    for (const auto& l : righe) {
        out += utf8ToCp1252(l);
        out += "\r\n";
    }
    return out;
}

std::string colonneColonnari(std::span<const Colonna> colonne) {
    std::string out;
    out.reserve(colonne.size() * 20);
    for (const Colonna& c : colonne) {
        out += rigaColonnare(c);
        out += "\r\n";
    }
    return out;
}

bool scriviSistemaColonnare(const DataRoot& root, const std::string& nome, const std::string& qdf,
                            const std::string& cna, std::string* errore) {
    AtomicFile d(root.resolve("klb\\" + nome + ".qdf"));
    AtomicFile c(root.resolve("klb\\" + nome + ".cna"));
    d.write(qdf);
    c.write(cna);
    AtomicFile* coppia[] = {&d, &c};
    // Neither file is put in place on its own: the pair goes to replaceTogether, so a definition
    // and its columns cannot be committed by separate calls.
    return replaceTogether(coppia, errore);
}

std::optional<std::vector<long long>> leggiTestataSistema(const DataRoot& root,
                                                          const std::string& nome) {
    auto lines = readTextLines(root.resolve("klb\\" + nome + ".qdf"));
    if (!lines) return std::nullopt;
    std::vector<long long> t;
    // Any error from righeDefinizione leaves t empty, even one found after the header, such as a
    // forecast of fewer than 90 values. The values are stored from index 1, hence the skipped
    // first element.
    if (const RigheDefinizione d = righeDefinizione(*lines); d.errore.empty())
        t.assign(d.valori.begin() + 1, d.valori.end());
    return t;
}

}  // namespace klb
