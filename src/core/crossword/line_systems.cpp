/*
 * Cuts the grid into lines, the lines into unbroken runs of number cells, and counts the runs that
 * hold at least six distinct numbers. contaSistemi drives the chain: it checks that the grid is
 * complete, walks the sections from sezioniGriglia, passes their lines to runLinea and files each
 * system by direction and class. No state is kept between calls, so the counts must be taken again
 * after the grid changes.
 */
#include "core/crossword/line_systems.h"

namespace klb {

std::vector<SezioneGriglia> sezioniGriglia(const StatoCruciverba& g) {
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    const bool quadrata = R == C;
    std::vector<SezioneGriglia> v;
    // Steps from the start cell until it leaves the grid, so the length follows from the start and
    // the direction.
    auto linea = [&](int record, int r0, int c0, int dr, int dc) {
        LineaGriglia l;
        l.record = record;
        for (int r = r0, c = c0; r >= 0 && r < R && c >= 0 && c < C; r += dr, c += dc)
            l.celle.push_back({r, c});
        return l;
    };
    SezioneGriglia s1{1000, 2, {}};
    for (int c = 0; c < C; ++c) s1.linee.push_back(linea(c + 1, 0, c, 1, 0));
    SezioneGriglia s2{2000, 1, {}};
    for (int r = 0; r < R; ++r) s2.linee.push_back(linea(r + 1, r, 0, 0, 1));
    SezioneGriglia s3{3000, 3, {}}, s4{4000, 3, {}};
    // Only a square grid has diagonals joining opposite corners; otherwise both sections stay in
    // the list without lines.
    if (g.DiagPrincipali == 1 && quadrata) {
        s3.linee.push_back(linea(R + 1, 0, 0, 1, 1));
        s4.linee.push_back(linea(C + 1, 0, C - 1, 1, -1));
    }
    SezioneGriglia s5{5000, 4, {}};
    v.push_back(std::move(s1));
    v.push_back(std::move(s2));
    v.push_back(std::move(s3));
    v.push_back(std::move(s4));
    if (g.DiagSecondarie != 1) {
        v.push_back(std::move(s5));
        return v;
    }
    // Starts at row R - 6 because a lower start has fewer than six cells: 10 rows give starts 4,
    // 3, 2 and 1. On a square grid start 0 is the main diagonal and is left out, or it would be
    // counted twice.
    for (int s = R - 6; s >= 0; --s)
        if (!(s == 0 && quadrata)) s5.linee.push_back(linea(s, s, 0, 1, 1));
    SezioneGriglia s6{6000, 4, {}}, s7{7000, 4, {}}, s8{8000, 4, {}};
    // Short diagonals are kept here and in section 8000; runLinea finds no run of six in them.
    for (int s = 1; s < C; ++s) s6.linee.push_back(linea(s, 0, s, 1, 1));
    // Column 5 is the first start with room for six cells down to column 0; on a square grid the
    // last column starts the other main diagonal.
    for (int s = 5; s < C; ++s)
        if (!(s == C - 1 && quadrata)) s7.linee.push_back(linea(s + 2, 0, s, 1, -1));
    for (int s = 1; s < R; ++s) s8.linee.push_back(linea(s - 1, s, C - 1, 1, -1));
    v.push_back(std::move(s5));
    v.push_back(std::move(s6));
    v.push_back(std::move(s7));
    v.push_back(std::move(s8));
    return v;
}

std::vector<RunLinea> runLinea(const StatoCruciverba& g, const LineaGriglia& l) {
    std::vector<RunLinea> out;
    RunLinea cur;
    // The distinct numbers are counted only at the end, when stati is final. Cells 5, 105, 7, 8,
    // 9, 10 make a run of six with numeri 5 and fisse 1: it is returned, but sistema() is false.
    auto chiudi = [&]() {
        if (cur.celle >= 6) {
            for (int n = 1; n <= 90; ++n) {
                cur.numeri += cur.stati[static_cast<std::size_t>(n)] != 0;
                cur.fisse += cur.stati[static_cast<std::size_t>(n)] == 2;
            }
            out.push_back(cur);
        }
        cur = RunLinea{};
    };
    for (auto [r, c] : l.celle) {
        const int v = g.cellaValore(r, c);
        if (!cellaNumero(v)) {
            chiudi();
            continue;
        }
        ++cur.celle;
        if (v > 100) {
            ++cur.celleFisse;
            cur.stati[static_cast<std::size_t>(v - 100)] = 2;
        } else {
            cur.stati[static_cast<std::size_t>(v)] = 1;
        }
    }
    // Closes a run that reaches the edge, which no black or empty cell has ended.
    chiudi();
    return out;
}

bool grigliaCompleta(const StatoCruciverba& g) {
    for (int c = 0; c < g.GrigliaColonne; ++c)
        for (int r = 0; r < g.GrigliaRighe; ++r)
            if (g.cellaValore(r, c) == 0) return false;
    return true;
}

ConteggioLinee contaSistemi(const StatoCruciverba& g) {
    ConteggioLinee k;
    if (!grigliaCompleta(g)) return k;
    k.completa = true;
    for (const SezioneGriglia& s : sezioniGriglia(g))
        for (const LineaGriglia& l : s.linee)
            for (const RunLinea& run : runLinea(g, l)) {
                if (!run.sistema()) continue;
                const auto d = static_cast<std::size_t>(s.direzione);
                ++k.totale[d];
                ++k.totale[0];
                // Must come before the indexing below, as the arrays end at 28 numbers and 3
                // fixed; the line is already in totale.
                if (run.numeri > 28 || run.fisse > 3) {
                    k.altre.push_back({s.direzione, run.numeri, run.fisse});
                    continue;
                }
                const auto n = static_cast<std::size_t>(run.numeri),
                           f = static_cast<std::size_t>(run.fisse);
                ++k.perDirezione[d][n][f];
                ++k.classi[n][f];
            }
    return k;
}

std::array<std::string, 5> testiSistemi(const StatoCruciverba& g, const ConteggioLinee& c) {
    auto t = [&](int d) { return std::to_string(c.totale[static_cast<std::size_t>(d)]); };
    // Without a square grid section 3000 and 4000 have no lines, so the caption is a plain zero.
    return {t(1) + " Sist. Orizzontali:", t(2) + " Sist. Verticali:",
            g.GrigliaRighe == g.GrigliaColonne ? t(3) + "  Diagonali" : std::string("0  Diagonali"),
            t(4) + " Diagonali sec.", t(0) + " Sistemi"};
}

std::array<std::int32_t, 91> numeriCruciverba(const StatoCruciverba& g) {
    std::array<std::int32_t, 91> stati{};
    for (int c = 0; c < g.GrigliaColonne; ++c)
        for (int r = 0; r < g.GrigliaRighe; ++r) {
            const int v = g.cellaValore(r, c);
            // Empty and black cells fall in neither range and leave no mark.
            if (v >= 1 && v <= 90)
                stati[static_cast<std::size_t>(v)] = 1;
            else if (v >= 101 && v <= 190)
                stati[static_cast<std::size_t>(v - 100)] = 2;
        }
    return stati;
}

}  // namespace klb
