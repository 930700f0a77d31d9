#pragma once
// The condition values kept position by position while a walk places the
// numbers of each candidate in lexicographic order: the features of positions
// 1..k are computed once when the k-th number is placed and shared by every
// candidate below it, and the values that depend only on the parities or on
// the pattern of gaps are read from tables built once from the plain
// functions. After position 6, valore(code) equals valoreCondizione(code).
#include <array>
#include <cstdint>
#include <memory>

#include "core/base/column_store.h"
#include "core/base/currency.h"
#include "core/conditions/values_context.h"

namespace klb {

class ValoriIncrementali {
public:
    // The context's tables are borrowed and must outlive this object.
    explicit ValoriIncrementali(const ContestoValori& ctx);
    ~ValoriIncrementali();
    ValoriIncrementali(const ValoriIncrementali&) = delete;
    ValoriIncrementali& operator=(const ValoriIncrementali&) = delete;

    // Places number n (1..90) at position k (1..6); positions 1..k-1 keep the
    // numbers placed last.
    void poni(int k, int n);

    Colonna colonna() const;
    // The value of a code with one value per column, once all six numbers
    // are placed (kNessunValore for any other code).
    std::int64_t valore(int codice) const;
    // Codes 78 and 142 and the filter columns of 143, as in values_delays.h.
    std::array<Currency, 6> valoriRitardiVari() const;
    std::int64_t ritardoTotaleAmbi() const;
    std::array<std::int64_t, 16> ritardiAmbi() const;
    std::int64_t valorePicchetto(int k) const;
    // `fisseInColonna`` of the numbers placed.
    std::int32_t fisse() const;

    // Codes whose value on a column is the value of its first five numbers,
    // or one more when the sixth brings something new: different gaps (12),
    // decades (45) and units (62).
    static bool codiceDelSesto(int codice);
    // After positions 1..5 are placed: the value of such a code without the
    // sixth number's novelty (`base`), and the sixth numbers that leave it
    // so (`uguale`, bit n-1 of the pair for number n; every other number
    // 1..90 raises it by one).
    struct SestoNumero {
        std::int64_t base = 0;
        std::uint64_t uguale[2] = {};
    };
    SestoNumero sestoNumero(int codice) const;

private:
    struct Tabelle;
    struct Livello;
    const ContestoValori* ctx_;
    std::unique_ptr<Tabelle> tab_;
    std::unique_ptr<Livello[]> liv_;  // 0 (nothing placed) .. 6
};

}  // namespace klb
