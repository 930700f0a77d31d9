/*
 * Fills the empty cells of a crossword grid by drawing numbers until none is left empty or the
 * draws run out, and builds a choice of numbers from how often they occur in a list of columns.
 * Both work on a 9 by 10 table whose entries are 0 for out, 1 for chosen and 2 for fixed.
 * riempiGriglia reads that table from the grid's state, and in the frequency mode also a second
 * one such as sceltaPerFrequenza returns.
 */
#include "core/crossword/filling.h"

#include <cmath>

#include "core/base/portable_random.h"
#include "core/crossword/editing.h"

namespace klb {

namespace {
// Number n, 1 to 90, sits at row (n - 1) / 10 and column (n - 1) % 10, so 25 is at row 2, column
// 4; 0 or 91 would index outside the table.
std::uint8_t& at(SelezioneNumeri& s, int n) {
    return s[static_cast<std::size_t>((n - 1) / 10)][static_cast<std::size_t>((n - 1) % 10)];
}
std::uint8_t at(const SelezioneNumeri& s, int n) {
    return s[static_cast<std::size_t>((n - 1) / 10)][static_cast<std::size_t>((n - 1) % 10)];
}
}  // namespace

int fisseSelezione(const SelezioneNumeri& s) {
    int n = 0;
    for (const auto& r : s)
        for (auto v : r) n += v == 2;
    return n;
}

EsitoRiempimento riempiGriglia(StatoCruciverba& g, ModoRiempimento modo,
                               const SelezioneNumeri& frequenze, PortableRandom& rnd) {
    EsitoRiempimento e;
    const SelezioneNumeri& sel = g.SelezioneCasuale;
    if (modo != ModoRiempimento::Vuote) svuotaNumeri(g);
    const bool freq = modo == ModoRiempimento::Frequenza;
    std::vector<int> fissi;
    // Takes the three lowest fixed numbers; a further one marked 2 gets no turn of its own but can
    // still be drawn, and is then placed as fixed.
    for (int n = 1; n <= 90 && fissi.size() < 3; ++n)
        if (at(sel, n) == 2) fissi.push_back(n);
    const int nf = static_cast<int>(fissi.size());
    auto bersaglio = [&](int& tr, int& tc) {
        for (int r = 0; r < g.GrigliaRighe; ++r)
            for (int c = 0; c < g.GrigliaColonne; ++c)
                if (g.cellaValore(r, c) == 0) {
                    tr = r, tc = c;
                    return true;
                }
        return false;
    };
    int tr = 0, tc = 0;
    if (!bersaglio(tr, tc)) {
        e.completo = true;
        return e;
    }
    std::array<std::int32_t, 91> uso{};
    std::int32_t livello = 1, turno = 0;
    for (;;) {
        // Both draws are made even when a fixed number then replaces N, so a round always advances
        // the generator by two calls. Row 2 and column 4 give 25.
        const int colonna = static_cast<int>(rnd.below(10));
        const int riga = static_cast<int>(rnd.below(9));
        if (turno > 3) turno = 0;
        int N = 10 * riga + colonna + 1;
        // turno rises when a candidate is refused for its use or for the cell: with two fixed
        // numbers, turns 0 and 1 try those, 2 and 3 take random ones, and 4 wraps to 0.
        if (turno < nf && turno <= 2) N = fissi[static_cast<std::size_t>(turno)];
        ++e.estrazioni;
        // A number whose uses equal the level is refused. Once more than 1250 draws are counted,
        // such a refusal also raises the level and restarts the count; beyond level 25 the number
        // goes through in spite of its use.
        if (uso[static_cast<std::size_t>(N)] == livello) {
            bool deroga = false;
            if (e.estrazioni > 1250) {
                e.estrazioni = 0;
                if (++livello > 25) deroga = true;
            }
            if (!deroga) {
                ++turno;
                continue;
            }
        }
        // With nothing selected no number ever reaches the level, so draw 1301 ends here with
        // completo still false.
        if (e.estrazioni > 1300) return e;
        const bool idoneo = freq ? (at(sel, N) == 2 || at(frequenze, N) != 0) : at(sel, N) != 0;
        if (!idoneo) continue;
        if (!bersaglio(tr, tc)) {
            e.completo = true;
            return e;
        }
        if (numeriUsati(g, tr, tc)[static_cast<std::size_t>(N)] > 0) {
            ++turno;
            continue;
        }
        if (inserisciNumero(g, tr, tc, N, at(sel, N) == 2).cambiato) ++e.piazzati;
        // A placing made in a fixed turn does not count as use, so it never holds that number back
        // at later cells.
        if (turno >= nf) ++uso[static_cast<std::size_t>(N)];
        turno = 0;
    }
}

bool sceltaAmmessa(const SelezioneNumeri& s, int piu, int media, int meno) {
    return piu + media + meno + fisseSelezione(s) < 91;
}

SelezioneNumeri sceltaPerFrequenza(const std::vector<Colonna>& estrazioni, std::int32_t M,
                                   const SelezioneNumeri& selezione, int piu, int media, int meno) {
    std::array<std::int32_t, 92> conta{}, segni{};
    std::int32_t letti = 0;
    for (const Colonna& c : estrazioni) {
        if (++letti > M) break;
        for (auto n : c)
            if (n >= 1 && n <= 90) ++conta[n];
    }
    // The searches overwrite counts in conta so as not to find a number twice; the second and
    // third therefore start again from this copy.
    const auto copia = conta;
    for (int n = 1; n <= 90; ++n)
        if (at(selezione, n) == 2) segni[static_cast<std::size_t>(n)] = 2;
    // One pass of the least-frequent search: the lowest free number of the
    // smallest count below M; 0 when none.
    auto menoFrequente = [&]() {
        std::int32_t best = M;
        int preso = 0;
        for (int n = 1; n <= 90; ++n)
            if (segni[static_cast<std::size_t>(n)] == 0 &&
                conta[static_cast<std::size_t>(n)] < best)
                best = conta[static_cast<std::size_t>(n)], preso = n;
        if (preso) conta[static_cast<std::size_t>(preso)] = M;
        return preso;
    };
    const int salto = saltoMediaFrequenza(media);
    // The first salto passes only strike out the rarest numbers and the following media passes
    // mark theirs: with salto 10 and media 5, passes 10 to 14 mark.
    for (int k = 0; k < media + salto; ++k) {
        const int p = menoFrequente();
        if (p && k >= salto) segni[static_cast<std::size_t>(p)] = 1;
    }
    conta = copia;
    for (int k = 0; k < piu; ++k) {
        std::int32_t best = 0;
        int preso = 0;
        // The strict comparison gives ties to the lower number, and starting from 0 means a number
        // that never occurred is not chosen.
        for (int n = 1; n <= 90; ++n)
            if (segni[static_cast<std::size_t>(n)] == 0 &&
                conta[static_cast<std::size_t>(n)] > best)
                best = conta[static_cast<std::size_t>(n)], preso = n;
        if (preso)
            segni[static_cast<std::size_t>(preso)] = 1, conta[static_cast<std::size_t>(preso)] = 0;
    }
    conta = copia;
    for (int k = 0; k < meno; ++k) {
        const int p = menoFrequente();
        if (p) segni[static_cast<std::size_t>(p)] = 1;
    }
    SelezioneNumeri out{};
    for (int n = 1; n <= 90; ++n)
        at(out, n) = static_cast<std::uint8_t>(segni[static_cast<std::size_t>(n)]);
    return out;
}

void modificaCellaCasuale(SelezioneNumeri& s, int r, int c, int azione) {
    if (r < 0 || r > 8 || c < 0 || c > 9) return;
    auto& v = s[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    // Counted before the change and with this cell included: when three are fixed, action 2 clears
    // even a fixed cell, while action 4 leaves it as it is.
    const int fisse = fisseSelezione(s);
    switch (azione) {
        case 0:
            v = v == 0 ? 1 : 0;
            break;
        case 1:
            v = 1;
            break;
        case 2:
            v = fisse > 2 ? 0 : 2;
            break;
        case 3:
            v = 0;
            break;
        case 4:
            if (fisse < 3) v = 2;
            break;
        default:
            break;
    }
}

}  // namespace klb
