/*
 * Turns a 22 by 22 design grid into numbered panels, converts it to and from the stored file form,
 * and computes where each mark of the repeated panels falls on the page. Exclusions are kept by
 * line and place, while the numbered cells are kept by row and column, so the grid functions pass
 * through one mapping and its inverse. The numbered cells must go through `ricostruisciPannelli`
 * before a file is built or marks are walked, since both read the table and extents it leaves in
 * the layout.
 */
#include "core/print/slip_panels.h"

#include <algorithm>
#include <cmath>

#include "core/print/slip_calibration.h"

namespace klb::print {

std::array<int, 2> cellaGriglia(const GrigliaPannello& g, int linea, int posto) {
    const int p = g.direzione == 1 ? posto : 21 - posto;
    return g.orientamento == 1 ? std::array<int, 2>{p, linea} : std::array<int, 2>{linea, p};
}

namespace {
// The (line, place) of a grid cell: the inverse of `cellaGriglia`.
std::array<int, 2> lineaPosto(const GrigliaPannello& g, int riga, int colonna) {
    const int linea = g.orientamento == 1 ? colonna : riga;
    const int p = g.orientamento == 1 ? riga : colonna;
    return {linea, g.direzione == 1 ? p : 21 - p};
}
}  // namespace

TestiGriglia numeraCaselle(const GrigliaPannello& g) {
    TestiGriglia t{};
    std::int32_t n = 0;
    // A negative count becomes 0, which leaves the grid blank.
    const std::int32_t massimo = std::clamp(g.NumeriNellaScheda, 0, 22 * 22);
    for (int linea = 0; linea < 22; ++linea)
        for (int posto = 0; posto < 22; ++posto) {
            if (n >= massimo) return t;
            // An excluded box uses up no number: the next free place takes it.
            if (g.CaselleEscluse[static_cast<std::size_t>(linea)]
                                [static_cast<std::size_t>(posto)] >= 200)
                continue;
            const auto c = cellaGriglia(g, linea, posto);
            t[static_cast<std::size_t>(c[0])][static_cast<std::size_t>(c[1])] = ++n;
        }
    return t;
}

// Row and column must be 0..21, as nothing is checked before indexing.
bool casellaEsclusa(const GrigliaPannello& g, int riga, int colonna) {
    const auto lp = lineaPosto(g, riga, colonna);
    return g.CaselleEscluse[static_cast<std::size_t>(lp[0])][static_cast<std::size_t>(lp[1])] ==
           200;
}

void cambiaCasella(GrigliaPannello& g, int riga, int colonna) {
    // A position off the grid changes nothing.
    if (riga < 0 || riga > 21 || colonna < 0 || colonna > 21) return;
    const auto lp = lineaPosto(g, riga, colonna);
    auto& e = g.CaselleEscluse[static_cast<std::size_t>(lp[0])][static_cast<std::size_t>(lp[1])];
    e = e == 200 ? 0 : 200;
}

void ricostruisciPannelli(const TestiGriglia& celle, LayoutStampa& l) {
    // The layout table counts from 1, so row 0 and column 0 stay zero.
    for (auto& r : l.PannelliValori) r.fill(0);
    std::int32_t colonne = 0, righe = 0;
    for (std::size_t r = 0; r < 22; ++r)
        for (std::size_t c = 0; c < 22; ++c) {
            const std::int32_t v = celle[r][c];
            l.PannelliValori[r + 1][c + 1] = v > 0 ? v : 0;
            // The extents reach from the top left corner to the furthest number and don't count
            // the numbers: a lone one at r 4, c 6 gives 7 columns and 5 rows. An empty grid gives
            // 0 and 0.
            if (v > 0 && v < 200) {
                colonne = std::max(colonne, static_cast<std::int32_t>(c) + 1);
                righe = std::max(righe, static_cast<std::int32_t>(r) + 1);
            }
        }
    l.PannelliVoci = colonne;
    l.PannelliNumero = righe;
}

FilePannelli filePannelliDa(const GrigliaPannello& g, const LayoutStampa& l) {
    FilePannelli f;
    f.estensioni = f.coda = true;
    f.colonne = l.PannelliVoci;
    f.numero = l.PannelliNumero;
    f.coppie = 22 * 22;
    for (std::size_t i = 0; i < 22; ++i)
        for (std::size_t j = 0; j < 22; ++j) {
            f.valori[i][j] = l.PannelliValori[i + 1][j + 1];
            f.escluse[i][j] = g.CaselleEscluse[i][j];
        }
    f.numeri = g.NumeriNellaScheda;
    f.orientamento = g.orientamento;
    f.direzione = g.direzione;
    return f;
}

void grigliaDa(const FilePannelli& f, GrigliaPannello& g) {
    for (int k = 0; k < f.coppie; ++k) {
        const auto i = static_cast<std::size_t>(k / 22), j = static_cast<std::size_t>(k % 22);
        g.CaselleEscluse[i][j] = f.escluse[i][j] == 200 ? 200 : 0;
    }
    if (!f.coda) return;
    // Zero counts as 90, a negative count becomes 1.
    g.NumeriNellaScheda = f.numeri == 0 ? 90 : std::clamp(f.numeri, 1, 90);
    if (f.orientamento == 0 || f.orientamento == 1) g.orientamento = f.orientamento;
    if (f.direzione == 0 || f.direzione == 1) g.direzione = f.direzione;
}

void percorriPannelli(const TaraturaStampa& t, const LayoutStampa& g,
                      const std::function<bool(std::int64_t, int)>& segnato,
                      const std::function<bool(std::int64_t, std::int64_t)>& segno) {
    // The design panel never stores more than 22 rows and cells.
    const int righe = std::min(g.PannelliNumero, 22), celle = std::min(g.PannelliVoci, 22);
    // TaraturaB/A: the vertical and horizontal start; PassoCaselle/PassoRighe:
    // the horizontal and vertical pitch of the boxes.
    for (std::int64_t j = 1; j <= t.SchedinaFattore2; ++j) {
        // Widened to 64 bits before multiplying, so large settings can't overflow.
        const std::int64_t v =
            (j - 1) *
            (static_cast<std::int64_t>(t.PassoRighe) * g.PannelliNumero + t.TaraturaValore2);
        for (std::int64_t k = 1; k <= t.SchedinaFattore1; ++k) {
            // Panels are numbered across, then down: with 3 per row, the first of the second row
            // is 4.
            const std::int64_t pannello = (j - 1) * t.SchedinaFattore1 + k;
            // A pitch of 300, 10 columns and a gap of 500 put the second panel 3500 to the right.
            const std::int64_t h =
                (k - 1) *
                (static_cast<std::int64_t>(t.PassoCaselle) * g.PannelliVoci + t.TaraturaValore1);
            for (int r = 1; r <= righe; ++r)
                for (int c = 1; c <= celle; ++c) {
                    const std::int32_t n =
                        g.PannelliValori[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                    if (n < 1 || n > 90 || !segnato(pannello, n)) continue;
                    const std::int64_t x =
                        t.TaraturaA + h + static_cast<std::int64_t>(c - 1) * t.PassoCaselle;
                    const std::int64_t y =
                        t.TaraturaB + v + static_cast<std::int64_t>(r - 1) * t.PassoRighe;
                    // A false answer ends the whole walk, not just this panel.
                    if (!segno(x, y)) return;
                }
        }
    }
}

std::vector<std::int64_t> pannelliFuoriPagina(const TaraturaStampa& t, const LayoutStampa& g) {
    std::vector<std::int64_t> fuori;
    std::int64_t corrente = 0;
    percorriPannelli(
        t, g,
        [&corrente](std::int64_t pannello, int) {
            // `segno` gets coordinates alone, so the panel number is kept here; this relies on
            // `segnato` running just before it for the same box.
            corrente = pannello;
            return true;
        },
        [&](std::int64_t x, std::int64_t y) {
            // A mark ending exactly on 20000 or 28700 is still inside.
            const bool dentro =
                x >= 0 && y >= 0 && x + t.LarghezzaSegno <= 20000 && y + t.AltezzaSegno <= 28700;
            // Panels come in ascending order, so comparing with the last entry is enough to list
            // each once.
            if (!dentro && (fuori.empty() || fuori.back() != corrente)) fuori.push_back(corrente);
            return true;
        });
    return fuori;
}

// Expects the ascending list from `pannelliFuoriPagina`: 2, 4, 5, 6 reads "2, 4-6". An empty list
// gives an empty text.
std::string avvisoPannelliFuori(const std::vector<std::int64_t>& fuori) {
    if (fuori.empty()) return {};
    std::string elenco;
    // Runs of panels as "4-6", the others one by one.
    for (std::size_t i = 0; i < fuori.size();) {
        std::size_t j = i;
        while (j + 1 < fuori.size() && fuori[j + 1] == fuori[j] + 1) ++j;
        if (!elenco.empty()) elenco += ", ";
        elenco += std::to_string(fuori[i]);
        if (j > i) elenco += "-" + std::to_string(fuori[j]);
        i = j + 1;
    }
    return (fuori.size() == 1 ? "Il pannello " + elenco + " esce"
                              : "I pannelli " + elenco + " escono") +
           " dalla pagina: ridurre i pannelli o il passo delle caselle.";
}

}  // namespace klb::print
