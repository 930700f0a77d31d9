// Links and points quadri in the listing: each defined group with its member
// conditions two to a line and its range, then the ranges across groups.
#include "core/base/cost_text.h"
#include "core/print/listing_sections.h"

namespace klb::print {

namespace {

const std::string kRegola = "    |-------------------------------------|";

// Serves links and points quadri alike: membri is indexed by code, then group, a value above 0
// makes the code a member, and limiti holds the minimum in row 1 and the maximum in row 2. Only
// groups whose flag is exactly 1 are printed.
void stampaGruppi(Tabulato& tab, const NomiTabulato& nomi,
                  const std::array<std::uint8_t, 16>& attivo,
                  const Tabella2<std::int16_t, 201, 16>& membri,
                  const Tabella2<std::int16_t, 3, 16>& limiti, const std::string& numeroGruppo) {
    for (int g = 1; g <= kMaxLink; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        if (attivo[gi] != 1) continue;
        tab.riga(" ");
        tab.riga(numeroGruppo + conSegno(g));
        std::string riga;
        // Every member with a name, whatever its code.
        for (int c = 1; c <= kMaxCodice; ++c) {
            if (membri[static_cast<std::size_t>(c)][gi] <= 0) continue;
            // Names are looked up by slot, not by code, since the two differ for some codes.
            const std::string& nome = nomi[static_cast<std::size_t>(slotNome(c))];
            // Blank slots are passed over before the pairing, so they leave no gap in a line.
            if (nome.find_first_not_of(' ') == std::string::npos) continue;
            if (riga.empty()) {
                // riga holds the first name of a pair until the second arrives. With three names
                // the first two share a line and the third is left for the print after the loop.
                riga = "  " + nome;
            } else {
                tab.riga(riga + "    " + nome);
                riga.clear();
            }
        }
        if (!riga.empty()) tab.riga(riga);
        tab.riga("             Min.=" + conSegno(limiti[1][gi]) + "   Max." +
                 conSegno(limiti[2][gi]));
        tab.riga(kRegola);
    }
}

// Tests for the same flag value as stampaGruppi, so a section heading is printed exactly when at
// least one group follows it.
bool qualcuno(const std::array<std::uint8_t, 16>& attivo) {
    for (int g = 1; g <= kMaxLink; ++g)
        if (attivo[static_cast<std::size_t>(g)] == 1) return true;
    return false;
}

}  // namespace

void stampaLinkPunti(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi) {
    if (qualcuno(t.LinkAttiva)) {
        tab.separatore();
        tab.riga("           <<-- Link Condizione -->>", 1);
        stampaGruppi(tab, nomi, t.LinkAttiva, t.LinkCondizioni, t.ErroriAmmessiLink,
                     "               Link --> N° =");
        tab.riga("  ERRORI AMMESSI TRA TUTTE LE Link --> Da=" + conSegno(t.ErroriTraLinkDa) +
                 " A=" + conSegno(t.ErroriTraLinkA));
        tab.riga("  Link SBAGLIATI --> Da=" + conSegno(t.LinkSbagliatiDa) +
                 " A=" + conSegno(t.LinkSbagliatiA));
        tab.riga(kRegola);
    }
    if (qualcuno(t.QuadroPuntiAttivo)) {
        tab.separatore();
        tab.riga("        <<-- Punti tra Condizione -->>", 1);
        stampaGruppi(tab, nomi, t.QuadroPuntiAttivo, t.PuntiCondizioni, t.PuntiIndovinatiQuadro,
                     "              Quadro --> N° =");
        tab.riga("  Link SBAGLIATI --> Da=" + conSegno(t.QuadriPuntiSbagliatiDa) +
                 " A=" + conSegno(t.QuadriPuntiSbagliatiA));
        tab.riga(kRegola);
    }
}

}  // namespace klb::print
