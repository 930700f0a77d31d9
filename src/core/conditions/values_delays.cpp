/*
 * Sums borrowed per-number and per-pair tables over the six numbers of a column, then judges the
 * sums against interval bounds. The functions taking a column compute the values and pass them to
 * the overloads taking precomputed ones, so both routes decide alike. Rows and filter columns are
 * tried in order and the first failure ends the check. Recoveries are added to the caller's span
 * along the way, so a rejected column may leave there those of the rows that came before.
 */
#include "core/conditions/values_delays.h"

#include "core/conditions/values_distances.h"

namespace klb {

std::array<Currency, 6> valoriRitardiVari(const Colonna& c, const ContestoValori& ctx) {
    // Counts of draws: six 32-bit counts fit 64 bits, and as whole euros the type.
    auto conteggi = [&](std::span<const std::int32_t> t) {
        std::int64_t s = 0;
        for (auto n : c) s += leggiTabella(t, n);
        return Currency::checkedFromWhole(s).value_or(Currency::pastRange());
    };
    // Amounts: an operand past the type, or a sum leaving 64 bits or the
    // type, gives a sum past it, beyond every bound.
    auto importi = [&](std::span<const Currency> t) {
        // |u| above kMaxUnits in one comparison, with no branch a number.
        auto fuori = [](std::int64_t u) {
            // The unsigned shift maps -kMaxUnits..kMaxUnits onto 0..2 * kMaxUnits; anything lower
            // wraps to a huge value and anything higher exceeds the limit, so one test covers both
            // ends.
            return static_cast<std::uint64_t>(u) + std::uint64_t{Currency::kMaxUnits} >
                   2 * std::uint64_t{Currency::kMaxUnits};
        };
        std::int64_t s = 0;
        bool oltre = false;
        for (auto n : c) {
            const std::int64_t u = leggiTabella(t, n).units();
            oltre |= fuori(u);
            // On overflow s holds a wrapped sum, but oltre stays set and the result below ignores
            // s.
            oltre |= __builtin_add_overflow(s, u, &s);
        }
        return oltre || fuori(s) ? Currency::pastRange() : Currency::fromUnits(s);
    };
    return {conteggi(ctx.RitVariUsciti),  importi(ctx.RitVariIntervallo),
            conteggi(ctx.RitVariRitardo), conteggi(ctx.RitVariRitardoMax),
            importi(ctx.RitVariRapporto), importi(ctx.RitVariPercUscita)};
}

std::int64_t sommaRitardoAmbate(const Colonna& c, std::span<const std::int32_t> r) {
    std::int64_t s = 0;
    for (auto n : c) s += leggiTabella(r, n);
    return s;
}

std::array<std::int64_t, 16> ritardiAmbi(const Colonna& c, std::span<const std::int32_t> r) {
    std::array<std::int64_t, 16> x{};
    for (int k = 1; k <= 15; ++k) {
        const auto p = kCoppiePosizioni[k - 1];
        // With 5 and 12 at the pair's positions the index is 512. The table is filled for a < b,
        // so the column must be ascending.
        x[k] = leggiTabella(r, 100 * c[p.i - 1] + c[p.j - 1]);
        x[0] += x[k];
    }
    return x;
}

std::int64_t valorePicchetto(const Colonna& c, const ContestoValori& ctx, int k) {
    if (k < 1 || k > 50) return 0;
    // A column past the end of the table reads as 0 and so sums the numbers; a value above 10 adds
    // nothing.
    const int p = leggiTabella(ctx.PicchettoDellaColonna, k);
    std::int64_t x = 0;
    for (auto n : c) {
        if (n < 1 || n > 90) continue;
        if (leggiTabella(ctx.NumeriColPicchetto, k, n) != 1) continue;
        if (p == 0)
            x += 100 * n;  // compared with bounds kept in hundredths
        else if (p <= 10)
            x += leggiTabella(ctx.ValoriPicchetto, p, n);
    }
    return x;
}

namespace {

template <class T>
bool applicaRiga(T x, const T (&b)[8], std::int32_t livello, std::span<std::int32_t> recuperi) {
    switch (regolaIntervalli(x, b)) {
        case EsitoIntervallo::Accettato:
            return true;
        case EsitoIntervallo::Recupero:
            aggiungiRecupero(recuperi, livello);
            return true;
        case EsitoIntervallo::Rifiutato:
            return false;
    }
    // Reached only if the result is none of the three cases; it then counts as a rejection.
    return false;
}

}  // namespace

bool verificaRitardiVari(const std::array<Currency, 6>& x, RigheLimitiRitVari limiti,
                         std::span<const std::int32_t> livelli, std::span<std::int32_t> recuperi) {
    for (int row = 0; row < 6; ++row) {
        Currency b[8];
        // Cells 1..8 of the row become b[0..7]; cell 0 is not read, and a missing row gives eight
        // zeros.
        for (int v = 1; v <= 8; ++v) b[v - 1] = leggiTabella(limiti, row, v);
        if (!applicaRiga(x[row], b, leggiTabella(livelli, row), recuperi)) return false;
    }
    return true;
}

bool verificaRitardoAmbi(const std::array<std::int64_t, 16>& x, RigheLimitiAmbo limiti,
                         std::span<const std::int32_t> livelli, std::span<std::int32_t> recuperi) {
    for (int row = 0; row < 16; ++row) {
        std::int64_t b[8];
        // The 32-bit bounds widen to 64 bits, because the bounds and x must share the template's
        // type T.
        for (int v = 1; v <= 8; ++v) b[v - 1] = leggiTabella(limiti, row, v);
        if (!applicaRiga(x[row], b, leggiTabella(livelli, row), recuperi)) return false;
    }
    return true;
}

bool verificaColonnaPicchetto(std::int64_t x, int k, IntervalliPicchetto intervalli,
                              LivelliPicchetto livelli, std::span<std::int32_t> recuperi) {
    if (k < 1 || static_cast<std::size_t>(k) >= intervalli.size()) return false;
    const auto& riga = intervalli[static_cast<std::size_t>(k)];
    auto bound = [&](int r, int v) { return static_cast<std::int64_t>(riga[r][v]); };
    // An interval is in use only when its upper bound is above 0, so 0..0 does not accept a sum of
    // 0, while 0..500 does.
    for (int r = 1; r <= 5; ++r) {
        if (bound(r, 2) > 0 && bound(r, 1) <= x && x <= bound(r, 2)) return true;
    }
    // Runs only after all five accepted intervals have missed: 1200 inside both recovery interval
    // 1 and accepted interval 4 passes without a recovery.
    for (int r = 1; r <= 5; ++r) {
        if (bound(r, 4) > 0 && bound(r, 3) <= x && x <= bound(r, 4)) {
            aggiungiRecupero(recuperi, leggiTabella(livelli, k, r));
            return true;
        }
    }
    return false;
}

bool verificaRitardiVari(const Colonna& c, const ContestoValori& ctx, RigheLimitiRitVari limiti,
                         std::span<const std::int32_t> livelli, std::span<std::int32_t> recuperi) {
    return verificaRitardiVari(valoriRitardiVari(c, ctx), limiti, livelli, recuperi);
}

bool verificaRitardoAmbi(const Colonna& c, const ContestoValori& ctx, RigheLimitiAmbo limiti,
                         std::span<const std::int32_t> livelli, std::span<std::int32_t> recuperi) {
    return verificaRitardoAmbi(ritardiAmbi(c, ctx.RitardoAmbi), limiti, livelli, recuperi);
}

bool verificaPicchetto(const Colonna& c, const ContestoValori& ctx, IntervalliPicchetto intervalli,
                       LivelliPicchetto livelli, std::span<std::int32_t> recuperi) {
    // Filter columns stop at 50, the last one valorePicchetto sums; a count of 0 or less skips the
    // loop and accepts the column.
    const int n = ctx.NumColPicchetto < 50 ? ctx.NumColPicchetto : 50;
    for (int k = 1; k <= n; ++k) {
        if (!verificaColonnaPicchetto(valorePicchetto(c, ctx, k), k, intervalli, livelli, recuperi))
            return false;
    }
    return true;
}

}  // namespace klb
