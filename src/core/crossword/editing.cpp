/*
 * Edits the crossword grid and answers the questions an edit depends on. One walker visits the
 * cells of a single line between black cells or edges, and a second one applies it to the row, the
 * column and the diagonals in use through a cell. The checks for used, repeated and fixed numbers
 * rest on them, and inserisciNumero combines these checks before it writes. Changes that affect
 * the columns raise CruciverbaDaSviluppare, which marks the grid as needing development.
 */
#include "core/crossword/editing.h"

#include <algorithm>

#include "core/crossword/line_systems.h"

namespace klb {

namespace {

// A black cell keeps its former number on top of kNera, so the test is a threshold and not an
// equality.
bool nera(int v) { return v >= cellaCruciverba::kNera; }

// A line through (r, c) in direction (dr, dc): its start found by walking
// back at most 26 cells (stopping after a black cell or at the edge), then
// every cell forwards up to a black cell or the edge. `minimo`: the line
// counts only with that many cells before a black cell or the edge.
template <class F>
void perLinea(const StatoCruciverba& g, int r, int c, int dr, int dc, int minimo, F&& f) {
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    auto dentro = [&](int a, int b) { return a >= 0 && a < R && b >= 0 && b < C; };
    int sr = r, sc = c;
    bool trovato = false;
    // If the starting cell is itself black, the first turn steps past it and the line visited is
    // the one that follows it, without (r, c).
    for (int k = 0; k < 26; ++k) {
        if (nera(g.cellaValore(sr, sc))) {
            sr += dr, sc += dc;
            trovato = true;
            break;
        }
        // Looks before stepping back, so the start stays on the edge cell.
        if (!dentro(sr - dr, sc - dc)) {
            trovato = true;
            break;
        }
        sr -= dr, sc -= dc;
    }
    (void)trovato;
    // Happens when the black cell is the last one in this direction: no line follows it and `f` is
    // not called.
    if (!dentro(sr, sc)) return;
    // Measured before the first call, so a line that is too short is skipped whole. With a minimum
    // of 6, a diagonal stretch of 5 cells between black cells does not count.
    if (minimo > 0) {
        int n = 0;
        for (int a = sr, b = sc; dentro(a, b) && !nera(g.cellaValore(a, b)) && n < minimo;
             a += dr, b += dc)
            ++n;
        if (n < minimo) return;
    }
    for (int a = sr, b = sc; dentro(a, b) && !nera(g.cellaValore(a, b)); a += dr, b += dc) f(a, b);
}

// Every line through (r, c), in the order rows, columns, main diagonal,
// anti-diagonal, then the two secondary families.
template <class F>
void perOgniLinea(const StatoCruciverba& g, int r, int c, F&& f) {
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    const bool quadrata = R == C;
    perLinea(g, r, c, 0, 1, 0, f);
    perLinea(g, r, c, 1, 0, 0, f);
    // The two main diagonals exist only in a square grid and concern only the cells on them: in a
    // 10 by 10 grid, (2, 7) is on the anti-diagonal because 2 + 7 = 9.
    if (g.DiagPrincipali == 1 && quadrata) {
        if (r == c) perLinea(g, r, c, 1, 1, 0, f);
        if (r + c == C - 1) perLinea(g, r, c, 1, -1, 0, f);
    }
    // Leaves the main diagonals of a square grid to their own option, even when that is off. In a
    // grid that is not square every diagonal belongs here.
    if (g.DiagSecondarie == 1) {
        if (!(quadrata && r + c == C - 1)) perLinea(g, r, c, 1, -1, 6, f);
        if (!(quadrata && r == c)) perLinea(g, r, c, 1, 1, 6, f);
    }
}

}  // namespace

NumeriUsati numeriUsati(const StatoCruciverba& g, int r, int c) {
    NumeriUsati u{};
    if (r < 0 || c < 0 || r >= g.GrigliaRighe || c >= g.GrigliaColonne) return u;
    // The lines include (r, c), so the cell's own number is marked too. A 7 sets element 7 to 1
    // and a 107 sets it to 2.
    perOgniLinea(g, r, c, [&](int a, int b) {
        const int v = g.cellaValore(a, b);
        if (v >= 0 && v <= 90)
            u[static_cast<std::size_t>(v)] = 1;
        else if (v >= 101 && v <= 190)
            u[static_cast<std::size_t>(v - 100)] = 2;
    });
    return u;
}

std::optional<NumeroRipetuto> numeroRipetuto(const StatoCruciverba& g) {
    // Reduces in-play and fixed cells to the plain number, so that 7 and 107 in one line count as
    // a repetition. Other cells give 0 and are passed over.
    auto numero = [&](int r, int c) {
        const int v = g.cellaValore(r, c);
        return cellaNumero(v) ? (v > cellaCruciverba::kFissa ? v - cellaCruciverba::kFissa : v) : 0;
    };
    for (int r = 0; r < g.GrigliaRighe; ++r)
        for (int c = 0; c < g.GrigliaColonne; ++c) {
            const int n = numero(r, c);
            if (n == 0) continue;
            std::optional<NumeroRipetuto> trovato;
            perOgniLinea(g, r, c, [&](int a, int b) {
                // The walk cannot be cut short, so `trovato` keeps the first match and ignores
                // later ones.
                if (!trovato && (a != r || b != c) && numero(a, b) == n)
                    trovato = NumeroRipetuto{n, r, c, a, b};
            });
            if (trovato) return trovato;
        }
    return std::nullopt;
}

QuantitaNumeri quantitaNumeri(const StatoCruciverba& g) {
    QuantitaNumeri q;
    for (int r = 0; r < g.GrigliaRighe; ++r)
        for (int c = 0; c < g.GrigliaColonne; ++c) {
            const int v = g.cellaValore(r, c);
            if (v >= 0 && v <= 90)
                ++q.quantita[static_cast<std::size_t>(v)];
            else if (v >= 101 && v <= 190)
                ++q.quantita[static_cast<std::size_t>(v - 100)];
        }
    // Counts distinct numbers, however often each appears; starting at 1 leaves the empty cells
    // out.
    for (int n = 1; n <= 90; ++n) q.presenti += q.quantita[static_cast<std::size_t>(n)] > 0;
    return q;
}

bool troppeFisse(const StatoCruciverba& g, int r, int c) {
    const int proprio = g.cellaValore(r, c);
    bool troppe = false;
    // One count per line: perOgniLinea calls back cell by cell, so count per
    // direction by walking each line apart.
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    const bool quadrata = R == C;
    // Works on one line at a time because the limit holds per line: two fixed numbers in the row
    // and two in the column are allowed. The conditions below repeat those of perOgniLinea and
    // must change with them.
    auto conta = [&](int dr, int dc, int minimo) {
        int n = 0;
        perLinea(g, r, c, dr, dc, minimo, [&](int a, int b) {
            if (a == r && b == c) return;
            const int v = g.cellaValore(a, b);
            n += v > 100 && v < cellaCruciverba::kNera && v != proprio;
        });
        // Three others already fixed: the new one would be the fourth.
        if (n > 2) troppe = true;
    };
    conta(0, 1, 0);
    conta(1, 0, 0);
    if (g.DiagPrincipali == 1 && quadrata) {
        if (r == c) conta(1, 1, 0);
        if (r + c == C - 1) conta(1, -1, 0);
    }
    if (g.DiagSecondarie == 1) {
        if (!(quadrata && r + c == C - 1)) conta(1, -1, 6);
        if (!(quadrata && r == c)) conta(1, 1, 6);
    }
    return troppe;
}

EsitoInserimento inserisciNumero(StatoCruciverba& g, int r, int c, int n, bool fisso) {
    EsitoInserimento e;
    if (n < 1 || n > 90 || r < 0 || c < 0 || r >= g.GrigliaRighe || c >= g.GrigliaColonne) return e;
    const int v = g.cellaValore(r, c);
    // Nothing is written on a black cell, but the cursor may move on. The refusals below leave
    // both flags false.
    if (nera(v)) {
        e.avanza = true;
        return e;
    }
    if (fisso && troppeFisse(g, r, c)) return e;
    const NumeriUsati u = numeriUsati(g, r, c);
    const int nuovo = fisso ? cellaCruciverba::kFissa + n : n;
    if (v == nuovo) return e;
    // `u` also counts the cell itself, so a 7 can become 107 in place, while a 7 found in a line
    // refuses a cell that holds another number.
    if (u[static_cast<std::size_t>(n)] > 0) {
        // Only the cell's own number may change its kind.
        const int proprio = v > 100 ? v - 100 : v;
        if (proprio != n) return e;
    }
    g.imposta(r, c, nuovo);
    g.CruciverbaDaSviluppare = 1;
    e.cambiato = e.avanza = true;
    return e;
}

bool anneriscCella(StatoCruciverba& g, int r, int c) {
    const int v = g.cellaValore(r, c);
    if (nera(v)) return false;
    // In-play and fixed numbers end up alike: 7 and 107 both become 207, and an empty cell becomes
    // 200.
    g.imposta(r, c, cellaCruciverba::kNera + (v > 100 ? v - 100 : v));
    g.CruciverbaDaSviluppare = 1;
    return true;
}

void svuotaCella(StatoCruciverba& g, int r, int c) {
    g.imposta(r, c, 0);
    g.CruciverbaDaSviluppare = 1;
}

std::pair<int, int> cellaSuccessiva(const StatoCruciverba& g, int r, int c) {
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    int a = r, b = c;
    // Moves before testing, so the last of the R * C steps comes back to the starting cell. A grid
    // with one cell that is not black returns that cell.
    for (int k = 0; k < R * C; ++k) {
        if (++b >= C) {
            b = 0;
            if (++a >= R) a = 0;
        }
        if (!nera(g.cellaValore(a, b))) return {a, b};
    }
    return {r, c};  // every cell black: stay
}

bool grigliaConNumeri(const StatoCruciverba& g) {
    for (int r = 0; r < g.GrigliaRighe; ++r)
        for (int c = 0; c < g.GrigliaColonne; ++c)
            if (cellaNumero(g.cellaValore(r, c))) return true;
    return false;
}

void svuotaNumeri(StatoCruciverba& g) {
    for (int c = 0; c < g.GrigliaColonne; ++c)
        for (int r = 0; r < g.GrigliaRighe; ++r)
            if (!nera(g.cellaValore(r, c))) {
                // Clearing a grid that was already empty does not ask for a new development.
                if (g.cellaValore(r, c) != 0) g.CruciverbaDaSviluppare = 1;
                g.imposta(r, c, 0);
            }
}

void ridimensiona(StatoCruciverba& g, int righe, int colonne) {
    g.GrigliaRighe = static_cast<std::uint8_t>(std::clamp(righe, kMinLato, kMaxLato));
    g.GrigliaColonne = static_cast<std::uint8_t>(std::clamp(colonne, kMinLato, kMaxLato));
    // Runs over the full array and not just the new size, so a later enlargement shows empty cells
    // and no old numbers.
    for (int r = 0; r < kMaxGriglia; ++r)
        for (int c = 0; c < kMaxGriglia; ++c)
            if (r >= g.GrigliaRighe || c >= g.GrigliaColonne) g.imposta(r, c, 0);
    g.CruciverbaDaSviluppare = 1;
}

}  // namespace klb
