#pragma once
// A line of klb-external's manifest judged on its own, apart from the files
// it names, so that it can be tried on any bytes.
#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace klb::catalogue::tools {

// The longest line rigaManifest writes (its buffer, less the NUL).
inline constexpr std::size_t kRigaMassima = 511;

// What is wrong with a manifest line, "" when nothing is: no longer than a
// line this tool writes, a key, then seven fields or more (the method may
// hold ';'), the columns "-" or a count, and no NUL anywhere. A plain scan,
// one pass over the line: a line of any length is judged in its length,
// never by a recursion as deep as the line.
inline std::string fallaManifest(const std::string& riga) {
    if (riga.size() > kRigaMassima)
        return "a line of " + std::to_string(riga.size()) +
               " characters, longer than a manifest line holds (" + std::to_string(kRigaMassima) +
               ")";
    static const char* const nomi[] = {"columns",     "bound",   "ratio", "seed",
                                       "fingerprint", "seconds", "method"};
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    const auto in = [&](std::size_t i, char a, char b) {
        return i < riga.size() && riga[i] >= a && riga[i] <= b;
    };
    // [OR][1-9]N[0-9]{2}F0G[1-9][1-9]V[0-9]{2}
    const bool chiave = riga.size() >= 13 && (riga[0] == 'O' || riga[0] == 'R') &&
                        in(1, '1', '9') && riga[2] == 'N' && in(3, '0', '9') && in(4, '0', '9') &&
                        riga[5] == 'F' && riga[6] == '0' && riga[7] == 'G' && in(8, '1', '9') &&
                        in(9, '1', '9') && riga[10] == 'V' && in(11, '0', '9') && in(12, '0', '9');
    if (!chiave) return "no key";
    if (riga.size() == 13 || riga[13] != ';') return "no field after the key";
    std::size_t campo = 0, da = 14;
    for (std::size_t i = 14; i <= riga.size(); ++i) {
        if (i < riga.size() && riga[i] == '\0')
            return std::string("a NUL in its ") + nomi[std::min<std::size_t>(campo, 6)] + " field";
        if (i < riga.size() && (riga[i] != ';' || campo >= 6)) continue;
        if (campo == 0) {
            const std::string c = riga.substr(da, i - da);
            const bool conto =
                !c.empty() && c.size() <= 9 && std::all_of(c.begin(), c.end(), cifra);
            if (c != "-" && !conto) return "its columns are neither \"-\" nor a count";
        }
        ++campo;
        da = i + 1;
    }
    if (campo < 7) return "fields missing (" + std::to_string(campo) + " of 7 after the key)";
    return "";
}

// The lines of a manifest's text that are judged, with their numbers from 1:
// a line's CR before its LF is no part of it; blank lines and comments ("#"
// first) are passed over.
inline std::vector<std::pair<int, std::string>> righeManifest(const std::string& testo) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(testo);
    std::string riga;
    for (int n = 1; std::getline(in, riga); ++n) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.empty() || riga[0] == '#') continue;
        out.emplace_back(n, std::move(riga));
    }
    return out;
}

}  // namespace klb::catalogue::tools
