/*
 * Judges a published version against the program's own, and keeps and checks the site and e-mail
 * addresses. The first item of the downloaded bytes is cut out by one function and compared by
 * another, as dotted numbers or as joined digits. The addresses are read and saved as two lines in
 * a fixed order; reading does not validate them, so the two address checks are separate calls, and
 * the web one also guards the joining of a path.
 */
#include "core/base/version_check.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

std::string versioneUnita(int major, int minor, int revision) {
    return std::to_string(major) + std::to_string(minor) + std::to_string(revision);
}

std::string primoElementoVersione(std::string_view bytes) {
    const auto lines = splitLines(cp1252ToUtf8(bytes));
    if (lines.empty()) return {};
    const std::string& l = lines[0];
    return trim(l.substr(0, l.find(',')));
}

EsitoVersione confrontaVersione(std::string_view pubblicata, int major, int minor, int revision) {
    const std::string t = trim(pubblicata);
    if (t.empty()) return EsitoVersione::NonValida;
    // A single dot selects the tuple form; parts not given stay 0, so "3.2" is compared as 3.2.0.
    if (t.find('.') != std::string::npos) {
        std::array<long long, 3> v{};
        std::size_t part = 0, start = 0;
        for (;;) {
            const std::size_t end = std::min(t.find('.', start), t.size());
            auto n = parseInt(std::string_view(t).substr(start, end - start));
            // A fourth part is refused here, before `v[part++]` could write past the array.
            if (!n || *n < 0 || part == 3) return EsitoVersione::NonValida;
            v[part++] = *n;
            if (end == t.size()) break;
            start = end + 1;
        }
        const std::array<long long, 3> mine{major, minor, revision};
        // Arrays compare element by element as numbers, so 3.10.0 is higher than 3.9.5.
        return v > mine ? EsitoVersione::Nuova : EsitoVersione::NonNuova;
    }
    auto n = parseInt(t);
    if (!n || *n < 1) return EsitoVersione::NonValida;
    // For 3.1.1 the own number is 311, so a published "312" is new and "311" is not.
    auto own = parseInt(versioneUnita(major, minor, revision));
    return *n > *own ? EsitoVersione::Nuova : EsitoVersione::NonNuova;
}

IndirizziSito leggiIndirizziSito(const DataRoot& root) {
    IndirizziSito s;
    // A missing file or a missing second line is no error: the fields concerned stay empty.
    if (auto lines = readTextLines(root.resolve("vrel\\sito.txt"))) {
        if (!lines->empty()) s.sito = trim((*lines)[0]);
        if (lines->size() > 1) s.posta = trim((*lines)[1]);
    }
    return s;
}

bool salvaIndirizziSito(const DataRoot& root, const IndirizziSito& s, std::string* errore,
                        bool* sostituito) {
    return writeTextLines(root.resolve("vrel\\sito.txt"), {s.sito, s.posta}, errore, sostituito);
}

bool indirizzoWeb(std::string_view indirizzo) {
    std::size_t dopo = 0;  // where the host starts
    for (const std::string_view schema : {"http://", "https://"})
        if (indirizzo.substr(0, schema.size()) == schema) dopo = schema.size();
    if (dopo == 0 || dopo == indirizzo.size() || indirizzo[dopo] == '/') return false;
    return std::none_of(indirizzo.begin(), indirizzo.end(), [](char c) {
        // Where `char` is signed, bytes from 0x80 up would be negative and count as below the
        // blank; the cast keeps UTF-8 bytes accepted.
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7F;
    });
}

std::string indirizzoCompleto(std::string_view sito, std::string_view percorso) {
    std::string s = trim(sito);
    if (!indirizzoWeb(s)) return {};
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s + "/" + std::string(percorso);
}

bool indirizzoPostaSemplice(std::string_view posta) {
    const auto alfanumerico = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const std::size_t at = posta.find('@');
    if (at == 0 || at == std::string_view::npos) return false;
    for (const char c : posta.substr(0, at))
        if (!alfanumerico(c) && std::string_view("._+-").find(c) == std::string_view::npos)
            return false;
    int etichette = 0;
    std::size_t lunga = 0;  // of the label being read
    for (const char c : posta.substr(at + 1)) {
        if (c == '.') {
            if (lunga == 0) return false;
            ++etichette;
            lunga = 0;
        } else if (alfanumerico(c) || c == '-') {
            ++lunga;
        } else {
            return false;
        }
    }
    return lunga > 0 && etichette >= 1;
}

}  // namespace klb
