/*
 * Moves one quadro between its sheet and the condition tables and keeps its limits consistent.
 * Both ways into the tables end in scriviQuadro: costruisciQuadro validates the rows first,
 * copiaQuadroDaGriglia does not; riempiGrigliaQuadro makes the way back. The limits are reached
 * through cella, while chiudiQuadri settles which quadri and accepted OR counts remain in force.
 * Quadri and columns are numbered from 1, but entry 0 of QuadriOrAccettati is a real count.
 */
#include "core/filter_windows/quadri_sheet.h"

#include <algorithm>

#include "core/base/textfile.h"
#include "core/system/system_state.h"

namespace klb {

namespace {

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

// Writes rows 1..n of the sheet as the quadro's filter columns.
void scriviQuadro(const FoglioFiltro& foglio, QuadriAndOr& q, int quadro, int n) {
    auto& punti = q.QuadroColPunti[ix(quadro)];
    // The loop below fills only rows 1..n, so points of a longer earlier quadro would otherwise
    // remain.
    for (auto& p : punti) p.fill(0);
    TabellaQuadro& tab = q.ColonneQuadro[ix(quadro)];
    // With no filter column the table is the 2 by 2 placeholder.
    tab.assign(ix(std::max(n, 1)) + 1, {});
    for (int c = 1; c <= n; ++c) {
        tab[ix(c)] = leggiNumeri(foglio[c].campo[1]);
        const Stati7 s = leggiStati(foglio[c].campo[2], "");
        for (std::size_t h = 0; h <= 6; ++h) punti[ix(c)][h] = s[h] != 0 ? 1 : 0;
    }
    q.QuadroNumColonne[ix(quadro)] = n;
}

}  // namespace

EsitoFoglio costruisciQuadro(const FoglioFiltro& foglio, QuadriAndOr& q, int quadro) {
    if (quadro < 1 || quadro > kMaxQuadri) return {};
    const int cap = std::min(foglio.capacita(), kMaxColQuadro);
    int n = cap;
    for (int r = 1; r <= cap; ++r) {
        if (!foglio[r].vuota()) {
            if (ltrim(foglio[r].campo[2], " ").empty()) return {ProblemaFoglio::PuntiMancanti, r};
            continue;
        }
        // The first empty row must end the sheet. With rows 1, 2 and 4 filled, row 3 is reported;
        // with only 1 and 2 filled, n becomes 2. Nothing is written to q before these checks pass.
        for (int k = r + 1; k <= cap; ++k)
            if (!foglio[k].vuota()) return {ProblemaFoglio::ColonnaMancante, r};
        n = r - 1;
        break;
    }
    scriviQuadro(foglio, q, quadro, n);
    return {};
}

void copiaQuadroDaGriglia(const FoglioFiltro& foglio, QuadriAndOr& q, int quadro) {
    if (quadro < 1 || quadro > kMaxQuadri) return;
    // Gaps are kept: an empty row before the last filled one becomes a column without numbers.
    scriviQuadro(foglio, q, quadro, std::min(foglio.ultimaPiena(), kMaxColQuadro));
}

FoglioFiltro riempiGrigliaQuadro(const QuadriAndOr& q, int quadro) {
    FoglioFiltro f(TipoFoglio::Quadro);
    if (quadro < 1 || quadro > kMaxQuadri) return f;
    const TabellaQuadro& tab = q.ColonneQuadro[ix(quadro)];
    const int n = std::min<int>(
        {q.QuadroNumColonne[ix(quadro)], kMaxColQuadro, static_cast<int>(tab.size()) - 1});
    for (int c = 1; c <= n; ++c) {
        f[c].campo[1] = testoNumeri(tab[ix(c)]);
        Stati7 s{};
        for (std::size_t h = 0; h <= 6; ++h)
            s[h] = q.QuadroColPunti[ix(quadro)][ix(c)][h] == 1 ? 1 : 0;
        f[c].campo[2] = testoStati(s, 1);
    }
    return f;
}

ChiusuraQuadri chiudiQuadri(QuadriAndOr& q) {
    ChiusuraQuadri c;
    for (int k = 1; k <= kMaxQuadri; ++k) {
        if (q.QuadroNumColonne[ix(k)] < 1)
            q.QuadroAttivo[ix(k)] = 0;
        else if (q.QuadroAttivo[ix(k)] == 1 && q.QuadroModo[ix(k)] != 1)
            ++c.quadriOr;
    }
    // Counts above the number of active OR quadri cannot occur. With 3 of them, entries 0..3 keep
    // their choice and the rest are cleared.
    for (int k = c.quadriOr + 1; k <= kMaxQuadri; ++k) q.QuadriOrAccettati[ix(k)] = 0;
    if (c.quadriOr > 0)
        c.accettabile =
            std::any_of(q.QuadriOrAccettati.begin(), q.QuadriOrAccettati.begin() + c.quadriOr + 1,
                        [](std::uint8_t x) { return x == 1; });
    return c;
}

LimitiQuadro limitiQuadro(const FoglioFiltro& foglio) {
    LimitiQuadro l;
    // Counts the leading rows by their accepted hits, not by their numbers, and stops at the first
    // blank one. Four such rows allow up to 24 points.
    while (l.colonne < foglio.capacita() && !ltrim(foglio[l.colonne + 1].campo[2], " ").empty())
        ++l.colonne;
    l.punti = 6 * l.colonne;
    return l;
}

namespace {
// Minimum and maximum sit side by side (0 and 1 for columns, 2 and 3 for points); the tests on
// lista in adattaLimiti and scegliLimite depend on this numbering.
std::int16_t& cella(QuadriAndOr& q, int quadro, int lista) {
    switch (lista) {
        case 0:
            return q.QuadroColMin[ix(quadro)];
        case 1:
            return q.QuadroColMax[ix(quadro)];
        case 2:
            return q.QuadroPuntiMin[ix(quadro)];
        default:
            return q.QuadroPuntiMax[ix(quadro)];
    }
}
}  // namespace

std::int16_t limite(const QuadriAndOr& q, int quadro, int lista) {
    // The cast only lets the reader share cella; the value is copied out and q is not changed.
    return cella(const_cast<QuadriAndOr&>(q), quadro, lista);
}

void adattaLimiti(QuadriAndOr& q, int quadro, const LimitiQuadro& l) {
    if (quadro < 1 || quadro > kMaxQuadri) return;
    for (int lista = 0; lista < 4; ++lista) {
        const int top = lista < 2 ? l.colonne : l.punti;
        std::int16_t& x = cella(q, quadro, lista);
        // Limits are only lowered. Both of a pair meet the same top, so a minimum not above its
        // maximum stays so.
        if (x > top) x = static_cast<std::int16_t>(top);
    }
}

void scegliLimite(QuadriAndOr& q, int quadro, int lista, int valore) {
    if (quadro < 1 || quadro > kMaxQuadri || lista < 0 || lista > 3) return;
    const auto v = static_cast<std::int16_t>(std::clamp(valore, 0, 6 * kMaxColQuadro));
    cella(q, quadro, lista) = v;
    const int partner = lista ^ 1;
    std::int16_t& p = cella(q, quadro, partner);
    // The partner follows the new choice. With limits 2 and 5, choosing minimum 7 also sets the
    // maximum to 7, and choosing maximum 1 sets the minimum to 1.
    if (lista % 2 == 0 ? p < v : p > v) p = v;
}

void accettaQuadriOr(QuadriAndOr& q, SistemaCorrente& sistema, int c, bool accettato) {
    if (c < 0 || c > kMaxQuadri) return;
    q.QuadriOrAccettati[static_cast<std::size_t>(c)] = accettato ? 1 : 0;
    sistema.SistemaModificato = 1;
}

void commutaQuadriOr(QuadriAndOr& q, SistemaCorrente& sistema, int c) {
    // Needed here as well, because the entry is read before accettaQuadriOr makes its own check.
    if (c < 0 || c > kMaxQuadri) return;
    accettaQuadriOr(q, sistema, c, q.QuadriOrAccettati[static_cast<std::size_t>(c)] != 1);
}

}  // namespace klb
