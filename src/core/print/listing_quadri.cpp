// The AND/OR quadri in the listing: per quadro switched on its heading,
// bounds and a table of its filter columns as blocks side by side; then the
// counts of AND and OR quadri and the accepted numbers of passed OR quadri.
#include "core/base/cost_text.h"
#include "core/print/listing_sections.h"

namespace klb::print {

// Seven numbers give 3 * (12 / 6) = 6 and thirteen give 9, the length of row 1 in cells of three.
// Up to six numbers, none included, the width is 4: one cell and a blank.
std::size_t larghezzaBlocco(int n) {
    if (n <= 6) return 4;
    return static_cast<std::size_t>(3 * ((n + 5) / 6));
}

// n must be the count of numbers put into the block: riempi never shortens, so with too small a
// count the rows could end unevenly and the marks would not line up.
void riempiBlocco(int n, RigheBlocco& blocco) {
    const std::size_t w = larghezzaBlocco(n);
    for (int i = 0; i <= 6; ++i)
        blocco[static_cast<std::size_t>(i)] = riempi(blocco[static_cast<std::size_t>(i)], w);
    blocco[9] = riempi(blocco[9], w);
}

// Does nothing for an empty group, so callers need no check before the first block or after the
// last. The clearing is what makes the group empty again.
void stampaBlocchi(Tabulato& tab, RigheBlocco& gruppo) {
    if (gruppo[1].empty()) return;
    tab.riga("  |" + gruppo[9]);
    for (int i = 0; i <= 6; ++i)
        tab.riga(std::to_string(i) + " |" + gruppo[static_cast<std::size_t>(i)]);
    for (auto& r : gruppo) r.clear();
    tab.separatore(12);
}

// The width test comes before the append and looks at row 1 alone; a block too wide by itself
// still goes into an empty group. The block is cleared at the end because the caller fills the
// same one for the next column.
void accodaBlocco(Tabulato& tab, RigheBlocco& blocco, RigheBlocco& gruppo, int larghezza) {
    if (caratteri(gruppo[1] + blocco[1]) > static_cast<std::size_t>(larghezza))
        stampaBlocchi(tab, gruppo);
    blocco[9] += "  |";
    for (int i = 0; i <= 9; ++i)
        gruppo[static_cast<std::size_t>(i)] += blocco[static_cast<std::size_t>(i)];
    for (auto& r : blocco) r.clear();
}

void stampaQuadriAndOr(Tabulato& tab, const QuadriAndOr& q, int& larghezza) {
    std::vector<int> accesi;
    for (int k = 1; k <= kMaxQuadri; ++k)
        if (q.QuadroAttivo[static_cast<std::size_t>(k)] == 1) accesi.push_back(k);
    // With no quadro switched on nothing is printed and larghezza keeps the caller's value.
    if (accesi.empty()) return;
    tab.separatore();
    tab.riga("<<--  Colonne Filtro OR  AND -->>", 2);
    int nAnd = 0, nOr = 0;
    for (int k : accesi) {
        const auto ki = static_cast<std::size_t>(k);
        if (q.QuadroModo[ki] == 1) ++nAnd;
        if (q.QuadroModo[ki] == 0) ++nOr;
        const std::string logica = q.QuadroModo[ki] == 1 ? "AND" : "OR";
        const std::string limiti = " (Col Indov. Min=" + conSegno(q.QuadroColMin[ki]) +
                                   " Max=" + conSegno(q.QuadroColMax[ki]) +
                                   ") (Punti Tra Min=" + conSegno(q.QuadroPuntiMin[ki]) +
                                   " Max=" + conSegno(q.QuadroPuntiMax[ki]) + ")";
        larghezza = larghezzaBlocchi(tab.st.DimensioneCarattere);
        tab.separatore();
        RigheBlocco blocco, gruppo;
        // Set after the separator, which resets it to 0, and held for both heading lines, since
        // Tabulato::riga does not touch it.
        tab.st.RigheRiservate = 12;
        tab.riga("(Quadro " + std::string(1, static_cast<char>('A' + k - 1)) + ") (N°Col =" +
                 conSegno(q.QuadroNumColonne[ki]) + ") (Logica Quadro=" + logica + ")");
        tab.riga(limiti);
        tab.st.RigheRiservate = 0;
        const TabellaQuadro& colonne = q.ColonneQuadro[ki];
        // Column 0 is not used, hence the size less one; an empty table gives -1 and no column is
        // printed.
        const int n = std::min(
            {q.QuadroNumColonne[ki], static_cast<std::int32_t>(colonne.size()) - 1, kMaxColQuadro});
        for (int c = 1; c <= n; ++c) {
            const auto ci = static_cast<std::size_t>(c);
            int riga = 0, conta = 0;
            for (int num = 1; num <= 90; ++num) {
                if (colonne[ci][static_cast<std::size_t>(num)] == 0) continue;
                ++conta;
                riga = riga % 6 + 1;
                blocco[static_cast<std::size_t>(riga)] +=
                    num < 10 ? "." + std::to_string(num) + " " : std::to_string(num) + " ";
            }
            blocco[9] += std::to_string(c);
            riempiBlocco(conta, blocco);
            for (int h = 0; h <= 6; ++h) {
                bool punta = q.QuadroColPunti[ki][ci][static_cast<std::size_t>(h)] == 1;
                blocco[static_cast<std::size_t>(h)] += punta ? conSegno(h) + "|" : "  |";
            }
            accodaBlocco(tab, blocco, gruppo, larghezza);
        }
        // Without this the last blocks of the quadro would be lost, since gruppo ends with this
        // pass of the loop.
        stampaBlocchi(tab, gruppo);
    }
    tab.riga("  Quadri In AND Inseriti =" + conSegno(nAnd));
    if (nOr == 0) return;
    tab.separatore();
    tab.riga("  Quadri In OR Inseriti =" + conSegno(nOr));
    std::string accettati = "  Quadri In OR da Indovinare = ";
    for (int u = 0; u <= 20; ++u)
        if (q.QuadriOrAccettati[static_cast<std::size_t>(u)] == 1) accettati += conSegno(u);
    tab.riga(accettati);
}

}  // namespace klb::print
