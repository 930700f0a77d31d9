#pragma once
// The roads of one development, decided in a fixed order:
//  1. no condition in play and a reduced development asked for: the system
//     of the built-in catalogue becomes the system as it is;
//  2. a reduced development: the catalogue columns are tested against every
//     condition in play and the survivors stay (thinned for the guarantee
//     codes 1 to 4);
//  3. every catalogue column survived: they are the system;
//  4. otherwise the engine enumerates every combination, starting from the
//     survivors, which are never tested again.
// Everything runs on the run's snapshot, off the UI thread; the result is
// applied by `applicaSviluppo` like any run of the engine.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stop_token>
#include <vector>

#include "core/develop/catalogue_key.h"
#include "core/develop/engine.h"
#include "core/develop/engine_plan.h"

namespace klb {

// The whole development: the road, the run and the distribution counts.
EsitoSviluppo sviluppaSistema(const DatiSviluppo& r, const CercaCatalogo& cerca,
                              const ProgressSink& sink = {}, std::stop_token stop = {});

// One column (six numbers ascending) judged by the compiled conditions of a
// run exactly as the enumeration judges a candidate.
class GiudiceColonne {
public:
    GiudiceColonne(const PianoSviluppo& piano, const std::array<std::int32_t, 91>& stati);
    ~GiudiceColonne();
    GiudiceColonne(const GiudiceColonne&) = delete;
    GiudiceColonne& operator=(const GiudiceColonne&) = delete;
    bool accetta(const Colonna& c) {
        // The common case of a saved system in order: the first five
        // numbers as in the column before, and the prefix decides.
        if (deciso_ && validi_ >= 5 && std::memcmp(posti_.data(), c.data(), 5) == 0)
            return c[5] > c[4] && c[5] <= 90 && ammessi_.ha(c[5]);
        return accettaAltra(c);
    }

private:
    bool accettaAltra(const Colonna& c);
    const PianoSviluppo& piano_;
    std::array<std::uint8_t, 91> fisso_{};
    Accumulatori acc_;
    std::unique_ptr<ValoriIncrementali> valori_;
    // The numbers last placed, and the features of their first 1..6: a
    // column sharing its first numbers with the one before (a saved system
    // in order) places only the rest.
    struct Prefisso {
        TrattiColonna tratti;
        std::int32_t fisse = 0;
        Bit90 insieme{};
    };
    std::array<Prefisso, 6> prefissi_{};
    Colonna posti_{};
    int validi_ = 0;
    // With the parity, gap or sixth-number tables in play, the sixth numbers
    // they accept after the five placed, as the enumeration judges them.
    bool tabelle_ = false, sesto_ = false;
    // Everything in play is decided by the five numbers placed (as the
    // enumeration writes such prefixes by mask): `ammessi_` then also holds
    // the fixed numbers' rule, and the sixth number is judged by it alone.
    bool deciso_ = false;
    Bit90 fissi_{};
    int numeriFissi_ = 0;
    Bit90 ammessi_{};
};

// The catalogue columns that pass every condition of the run, in order.
// False when stopped.
bool colonneCheSuperano(const DatiSviluppo& r, const std::vector<Colonna>& catalogo,
                        std::vector<Colonna>& superstiti, const std::stop_token& stop = {});

// The distribution counts of a run's kept columns: store rows 1..numColonne,
// then the first `righeFile` lines of the working file. None when stopped or
// when the working file cannot be read back.
std::unique_ptr<TabelleSviluppo> contaSviluppo(const DatiSviluppo& r, const MatriceColonne& store,
                                               std::int32_t numColonne, std::int32_t righeFile,
                                               const std::stop_token& stop);

}  // namespace klb
