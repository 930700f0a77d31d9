/*
 * Turns the quadri in play into flat arrays once, then judges candidate columns against them.
 * compilaQuadri walks the active list and, for each quadro, opens a range with iniziaQuadro and
 * fills it with aggiungiColonna; impostaOr then stores the rule for the OR quadri. verifica only
 * reads that state: a failed AND quadro rejects at once, while OR quadri are counted and the count
 * is looked up at the end.
 */
#include "core/develop/quadri_check.h"

#include <algorithm>

#include "core/base/popcount.h"

namespace klb {

void QuadriCompilati::iniziaQuadro(int numero, bool obbligatorio, std::int16_t colMin,
                                   std::int16_t colMax, std::int16_t puntiMin,
                                   std::int16_t puntiMax) {
    const auto n = static_cast<std::uint32_t>(colonne_.size());
    // The range starts empty, inizio equal to fine, and grows as columns are added. A quadro left
    // without columns is judged on 0 scored and 0 total.
    quadri_.push_back({static_cast<std::int16_t>(numero), obbligatorio, colMin, colMax, puntiMin,
                       puntiMax, n, n});
}

void QuadriCompilati::aggiungiColonna(Insieme90 numeri, std::uint8_t hitsCheSegnano) {
    // Without an open quadro there is no range to extend, and back() on an empty vector is
    // undefined.
    if (quadri_.empty()) return;
    colonne_.push_back(numeri);
    punti_.push_back(hitsCheSegnano);
    quadri_.back().fine = static_cast<std::uint32_t>(colonne_.size());
}

void QuadriCompilati::impostaOr(int numQuadriOr, const std::array<std::uint8_t, 21>& accettati) {
    numQuadriOr_ = numQuadriOr;
    orAccettati_ = accettati;
}

// The popcount instruction, when the processor has it, makes each filter
// column a handful of instructions.
EsitoQuadri QuadriCompilati::verifica(Insieme90 colonna, const std::stop_token& stop) const {
    return withPopcount([&] {
        EsitoQuadri e;
        const Insieme90* cols = colonne_.data();
        const std::uint8_t* punti = punti_.data();
        for (const Quadro& q : quadri_) {
            if (stop.stop_requested()) {
                e.verdetto = VerdettoQuadri::Interrotto;
                return e;
            }
            if (q.numero < 1 || q.numero > 20) continue;
            int scored = 0, total = 0;
            for (std::uint32_t k = q.inizio; k < q.fine; ++k) {
                const int hits = Insieme90::comuni(colonna, cols[k]);
                // Bit h of the mask answers for h hits: with mask 56 (bits 3, 4, 5), 4 hits give
                // 56 >> 4 = 3, low bit 1, scored; 2 hits give 14, low bit 0.
                scored += (punti[k] >> hits) & 1;
                total += hits;
            }
            const bool passa = q.colMin <= scored && scored <= q.colMax && q.puntiMin <= total &&
                               total <= q.puntiMax;
            if (q.obbligatorio) {
                if (!passa) {
                    e.verdetto = VerdettoQuadri::Scarta;
                    return e;
                }
            } else if (passa) {
                ++e.quadriOrPassati;
            }
        }
        // With OR quadri in play, even a count of 0 must be marked accepted in the table. The
        // bound is tested first because the table ends at index 20.
        if (numQuadriOr_ > 0) {
            const int n = e.quadriOrPassati;
            if (n > 20 || orAccettati_[static_cast<std::size_t>(n)] == 0)
                e.verdetto = VerdettoQuadri::Scarta;
        }
        return e;
    });
}
}  // namespace klb

#include "core/develop/active_conditions.h"
#include "core/filters/filter_tables.h"

namespace klb {

QuadriCompilati compilaQuadri(const QuadriAndOr& q) {
    QuadriCompilati c;
    const QuadriAttivi attivi = elencoQuadriAttivi(q);
    // Entry 0 of the list holds its length; the quadro numbers follow from 1.
    for (int i = 1; i <= attivi.elenco[0]; ++i) {
        const auto n = static_cast<std::size_t>(attivi.elenco[static_cast<std::size_t>(i)]);
        c.iniziaQuadro(static_cast<int>(n), q.QuadroModo[n] == 1, q.QuadroColMin[n],
                       limiteAperto(q.QuadroColMax[n]), q.QuadroPuntiMin[n],
                       limiteAperto(q.QuadroPuntiMax[n]));
        const TabellaQuadro& tab = q.ColonneQuadro[n];
        const std::int32_t colonne = std::min<std::int32_t>(q.QuadroNumColonne[n], kMaxColQuadro);
        for (std::int32_t k = 1; k <= colonne; ++k) {
            Insieme90 numeri;
            // A column past the end of the table stays an empty set but is still added: it has 0
            // hits, and scores only if bit 0 is set.
            if (static_cast<std::size_t>(k) < tab.size())
                for (int x = 1; x <= 90; ++x)
                    if (tab[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)] == 1)
                        numeri.aggiungi(x);
            std::uint8_t punti = 0;
            if (n < q.QuadroColPunti.size())
                for (int h = 0; h <= 6; ++h)
                    if (q.QuadroColPunti[n][static_cast<std::size_t>(k)]
                                        [static_cast<std::size_t>(h)] == 1)
                        punti |= static_cast<std::uint8_t>(1u << h);
            c.aggiungiColonna(numeri, punti);
        }
    }
    c.impostaOr(attivi.facoltativi, q.QuadriOrAccettati);
    return c;
}

}  // namespace klb
