// The picchetto sums of the listing (code 143): each filter column a strip
// of its numbers and its five ranges, strips side by side in groups.
#include "core/print/listing_sections.h"

namespace klb::print {

namespace {

// Label line, then lines 0..6.
using Striscia = std::array<std::string, 8>;

void stampaGruppo(Tabulato& tab, Striscia& g) {
    tab.riga("  |" + g[0]);
    for (int i = 0; i <= 6; ++i)
        tab.riga(std::to_string(i) + " |" + g[static_cast<std::size_t>(i + 1)]);
    for (auto& r : g) r.clear();
}

std::string cella(int n) {
    return n < 10 ? "." + std::to_string(n) + " " : std::to_string(n) + " ";
}

}  // namespace

void stampaSommaPicchetto(Tabulato& tab, const TabelleCondizioni& t) {
    if (t.CondAttiva[143] != 1) return;
    tab.separatore(12);
    tab.riga("<<--  Somma Picchetto  -->>", 2);
    tab.riga("");
    const std::size_t limite =
        static_cast<std::size_t>(larghezzaBlocchi(tab.st.DimensioneCarattere));
    Striscia gruppo;
    const int colonne = std::min<int>(t.NumColPicchetto, kMaxColPicchetto);
    for (int c = 1; c <= colonne; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        Striscia s;
        s[0] = std::to_string(c) + (t.PicchettoDellaColonna[ci] != 0 ? "Picch" : "Somma");
        int riga = 0;
        for (int n = 1; n <= 90; ++n)
            if (t.NumeriColPicchetto[ci][static_cast<std::size_t>(n)] == 1) {
                s[static_cast<std::size_t>(riga + 2)] += cella(n);
                riga = (riga + 1) % 6;
            }
        const std::size_t w = s[2].empty() ? 0 : s[2].size() + 1;
        for (auto& r : s) r = riempi(r, w);
        for (int r = 1; r <= 5; ++r) {
            std::string& linea = s[static_cast<std::size_t>(r + 1)];
            for (int k = 1; k <= 4; ++k) {
                std::int32_t v = t.IntervalliColPicchetto[ci][static_cast<std::size_t>(r)]
                                                         [static_cast<std::size_t>(k)];
                // Values of 99 or less are shown as dots. The product is taken in 64 bits, so a
                // large 32-bit value cannot overflow it.
                std::string f =
                    v > 99 ? formaSemplice(Currency::fromUnits(std::int64_t{v} * 100)) : "";
                // Right-aligns to four characters. With bounds no longer than that, the first
                // three cells take 5 characters each and the last, with its level and bar, 8:
                // together the 23 of the heading appended below.
                if (!f.empty() && f.size() < 4) f = std::string(4 - f.size(), ' ') + f;
                if (k < 4)
                    linea += f.empty() ? ".... " : f + " ";
                else
                    linea +=
                        f.empty()
                            ? "....   |"
                            : f + "-" +
                                  lettere(t.LivelliColPicchetto[ci][static_cast<std::size_t>(r)]) +
                                  "|";
            }
        }
        s[7] += "                      |";
        s[0] += "Min  Max  Min  Max  L |";
        // Only line 1 is measured: the strips are as wide as their line 1.
        if (!gruppo[2].empty() && caratteri(gruppo[2] + s[2]) > limite) {
            // Reached only with a strip waiting, so a strip that is wider than the limit by itself
            // is still printed, alone.
            stampaGruppo(tab, gruppo);
            tab.separatore(12);
        }
        for (std::size_t i = 0; i < s.size(); ++i) gruppo[i] += s[i];
    }
    if (!gruppo[2].empty()) {
        stampaGruppo(tab, gruppo);
        tab.separatore(16);
    }
}

}  // namespace klb::print
