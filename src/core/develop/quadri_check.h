#pragma once
// `VerificaQuadri`: a column against the AND/OR quadri switched on. The
// quadri are compiled once per run into bit sets of the 90 numbers, so a
// filter column costs two ANDs and two popcounts per candidate, and the
// check allocates nothing.
#include <array>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "core/develop/insieme90.h"

namespace klb {

// The verdict of one check. `Interrotto` is its own value: the run was asked
// to stop before every quadro was judged, so the column has neither passed
// nor failed and no caller may keep it.
enum class VerdettoQuadri : std::uint8_t { Passa, Scarta, Interrotto };

struct [[nodiscard]] EsitoQuadri {
    VerdettoQuadri verdetto = VerdettoQuadri::Passa;
    std::int32_t quadriOrPassati = 0;  // OR quadri that passed (0..20)

    bool passa() const { return verdetto == VerdettoQuadri::Passa; }
    bool scarta() const { return verdetto == VerdettoQuadri::Scarta; }
    bool interrotto() const { return verdetto == VerdettoQuadri::Interrotto; }
};

// A limit of 0 on the upper bounds means "no limit" for the duration of a run.
constexpr std::int16_t kLimiteQuadroAperto = 10000;
constexpr std::int16_t limiteAperto(std::int16_t massimo) {
    return massimo == 0 ? kLimiteQuadroAperto : massimo;
}

class QuadriCompilati {
public:
    // Starts the next listed quadro (`numero` 1..20; others are skipped as the
    // list says). `obbligatorio` is `QuadroModo` = 1 (AND). Bounds inclusive.
    void iniziaQuadro(int numero, bool obbligatorio, std::int16_t colMin, std::int16_t colMax,
                      std::int16_t puntiMin, std::int16_t puntiMax);
    // A filter column of the current quadro: its numbers and, bit h, whether
    // h hits score it (`QuadroColPunti` = 1 for h = 0..6).
    void aggiungiColonna(Insieme90 numeri, std::uint8_t hitsCheSegnano);
    // `numQuadriOr`` and `QuadriOrAccettati`(0..20).
    void impostaOr(int numQuadriOr, const std::array<std::uint8_t, 21>& accettati);

    int quadri() const { return static_cast<int>(quadri_.size()); }
    bool vuoto() const { return quadri_.empty(); }
    int numQuadriOr() const { return numQuadriOr_; }

    // Judges a column (the set of its six numbers). The stop token is looked
    // at before each quadro, as often as the user can expect a stop to act.
    EsitoQuadri verifica(Insieme90 colonna, const std::stop_token& stop = {}) const;

private:
    struct Quadro {
        std::int16_t numero;
        bool obbligatorio;
        std::int16_t colMin, colMax, puntiMin, puntiMax;
        std::uint32_t inizio, fine;  // filter columns [inizio, fine) of the flat arrays
    };
    std::vector<Quadro> quadri_;
    std::vector<Insieme90> colonne_;
    std::vector<std::uint8_t> punti_;
    int numQuadriOr_ = 0;
    std::array<std::uint8_t, 21> orAccettati_{};
};

}  // namespace klb

namespace klb {
struct QuadriAndOr;
// The quadri in play (`elencoQuadriAttivi`), compiled for a run. Upper bounds
// of 0 are read as "no limit" (`limiteAperto`) on the compiled copy: the
// stored tables are never touched, so nothing has to be put back after a run.
QuadriCompilati compilaQuadri(const QuadriAndOr& q);
}  // namespace klb
