#include "core/develop/quadri_check.h"

namespace klb {

void QuadriCompilati::iniziaQuadro(int numero, bool obbligatorio, std::int16_t colMin,
                                   std::int16_t colMax, std::int16_t puntiMin,
                                   std::int16_t puntiMax) {
    const auto n = static_cast<std::uint32_t>(colonne_.size());
    quadri_.push_back({static_cast<std::int16_t>(numero), obbligatorio, colMin, colMax, puntiMin,
                       puntiMax, n, n});
}

void QuadriCompilati::aggiungiColonna(Insieme90 numeri, std::uint8_t hitsCheSegnano) {
    if (quadri_.empty()) return;
    colonne_.push_back(numeri);
    punti_.push_back(hitsCheSegnano);
    quadri_.back().fine = static_cast<std::uint32_t>(colonne_.size());
}

void QuadriCompilati::impostaOr(int numQuadriOr, const std::array<std::uint8_t, 21>& accettati) {
    numQuadriOr_ = numQuadriOr;
    orAccettati_ = accettati;
}

EsitoQuadri QuadriCompilati::verifica(Insieme90 colonna, const std::stop_token& stop) const {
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
            scored += (punti[k] >> hits) & 1;
            total += hits;
        }
        const bool passa =
            q.colMin <= scored && scored <= q.colMax && q.puntiMin <= total && total <= q.puntiMax;
        if (q.obbligatorio) {
            if (!passa) {
                e.verdetto = VerdettoQuadri::Scarta;
                return e;
            }
        } else if (passa) {
            ++e.quadriOrPassati;
        }
    }
    if (numQuadriOr_ > 0) {
        const int n = e.quadriOrPassati;
        if (n > 20 || orAccettati_[static_cast<std::size_t>(n)] == 0)
            e.verdetto = VerdettoQuadri::Scarta;
    }
    return e;
}

}  // namespace klb
