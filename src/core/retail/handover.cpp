/*
 * Converts a slip record to and from a fixed sequence of seven text lines and keeps one such
 * record in the kFileCedolina file under the data root. righeRecord and leggiRecord must agree on
 * the order of the lines, because fields are found by position alone. Reading is lenient: missing
 * or short lines leave the remaining fields at their defaults.
 */
#include "core/retail/handover.h"

#include <climits>
#include <filesystem>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb::retail {

namespace {

// Whole numbers of a line, blank-separated; stops at the first field that is
// not a number.
std::vector<std::int32_t> numeriRiga(const std::string& riga) {
    // Values are matched to places by their order, so reading ends at a bad field instead of
    // skipping it, which would shift the rest. "3 x 5" gives just 3, and a number outside 32 bits
    // ends the line too.
    std::vector<std::int32_t> out;
    std::size_t i = 0;
    while (i < riga.size()) {
        while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t' || riga[i] == ',')) ++i;
        if (i >= riga.size()) break;
        std::size_t j = i;
        while (j < riga.size() && riga[j] != ' ' && riga[j] != '\t' && riga[j] != ',') ++j;
        auto v = parseInt(std::string_view(riga).substr(i, j - i));
        if (!v || *v < INT32_MIN || *v > INT32_MAX) break;
        out.push_back(static_cast<std::int32_t>(*v));
        i = j;
    }
    return out;
}

}  // namespace

std::string rigaStati(const StatiNumeri& stati) {
    std::string s;
    // Room for three characters a number; longer fields would only make the string grow.
    s.reserve(270);
    for (int n = 1; n <= 90; ++n) s += RecordWriter::printed(stati[static_cast<std::size_t>(n)]);
    return s;
}

std::string rigaConteggi(const std::array<std::int32_t, 10>& conteggi) {
    std::string s;
    for (int i = 1; i <= 9; ++i) s += RecordWriter::printed(conteggi[static_cast<std::size_t>(i)]);
    return s;
}

std::vector<std::string> righeRecord(const RecordCedolina& r) {
    return {"***", rigaStati(r.stati),      r.descrizione, r.costo, r.data,
            r.ora, rigaConteggi(r.conteggi)};
}

std::optional<RecordCedolina> leggiRecord(const std::vector<std::string>& righe, std::size_t da) {
    // The only case that gives no record. The first line is not compared with the marker, so the
    // caller must pass the right start.
    if (da >= righe.size()) return std::nullopt;
    RecordCedolina r;
    auto riga = [&](std::size_t k) -> const std::string* {
        return da + k < righe.size() ? &righe[da + k] : nullptr;
    };
    if (const std::string* s = riga(1)) {
        auto v = numeriRiga(*s);
        // The list starts at 0 and the states at 1, hence the shift; a short line fills just the
        // first places.
        for (std::size_t n = 1; n <= 90 && n <= v.size(); ++n) r.stati[n] = v[n - 1];
    }
    if (const std::string* s = riga(2)) r.descrizione = *s;
    if (const std::string* s = riga(3)) r.costo = *s;
    if (const std::string* s = riga(4)) r.data = *s;
    if (const std::string* s = riga(5)) r.ora = *s;
    if (const std::string* s = riga(6)) {
        auto v = numeriRiga(*s);
        for (std::size_t i = 1; i <= 9 && i <= v.size(); ++i) r.conteggi[i] = v[i - 1];
    }
    return r;
}

std::string nomeRecord(const RecordCedolina& r, const std::string& nomeSistema) {
    // A nonzero sixth count replaces the system's name: 12 gives "N12".
    return r.conteggi[6] == 0 ? nomeSistema : "N" + std::to_string(r.conteggi[6]);
}

bool scriviCedolina(const DataRoot& root, const RecordCedolina& r, std::string* errore) {
    auto p = root.resolve(kFileCedolina);
    std::error_code ec;
    // An error here is not reported; the result comes from the write that follows.
    std::filesystem::create_directories(p.parent_path(), ec);
    return writeTextLines(p, righeRecord(r), errore);
}

bool svuotaCedolina(const DataRoot& root, std::string* errore) {
    auto p = root.resolve(kFileCedolina);
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    // Saves empty content, so the file remains but holds no record, unlike cancellaCedolina, which
    // removes it.
    return saveFileAtomically(p, {}, errore);
}

void cancellaCedolina(const DataRoot& root) {
    std::error_code ec;
    // With the error code overload a missing file is no error and a failed removal does not throw.
    std::filesystem::remove(root.resolve(kFileCedolina), ec);
}

std::optional<RecordCedolina> leggiCedolina(const DataRoot& root) {
    auto righe = readTextLines(root.resolve(kFileCedolina));
    // An unreadable file and one without lines both count as no record.
    if (!righe || righe->empty()) return std::nullopt;
    return leggiRecord(*righe, 0);
}

}  // namespace klb::retail
