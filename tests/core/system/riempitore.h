/*
 * Gives each field the definition layout visits a repeatable pseudo-random value, so that a system
 * can be written, read back and compared. riempiSistema passes layoutDefinizione a Riempitore in
 * the place of a file reader; the layout picks the callback for the kind of field, and the
 * callback stores through the reference it gets. Values follow the order of the visits, so a field
 * added to the layout changes those after it, even with the same seed.
 */
#pragma once
// Test helper: fills every stored field of a system with values that fit
// their widths, walking the same description the definition file uses.
#include <random>
#include <string>

#include "core/system/definition_layout.h"

namespace klb::test {

class Riempitore {
public:
    static constexpr bool lettura = true;
    Riempitore(VistaDefinizione d, unsigned seed) : d_(d), rng_(seed) {}

    template <class T>
    void num(T& v) {
        // Fields are told apart by address, so the view given to the constructor must be the one
        // the layout walks.
        if (static_cast<void*>(&v) == &d_.f.colonne.NumColFiltro) {
            v = 3;
        } else if (static_cast<void*>(&v) == &d_.t.NumColPicchetto) {
            v = 2;
        } else if (static_cast<void*>(&v) == &d_.s.GiocaSuperStar) {
            v = 2;
        } else if (static_cast<const void*>(&v) >= d_.f.quadri.QuadroNumColonne.data() &&
                   static_cast<const void*>(&v) < d_.f.quadri.QuadroNumColonne.data() + 21) {
            v = static_cast<T>(rng_() % 4);
        } else if constexpr (sizeof(T) == 1) {
            v = static_cast<T>(rng_() % 256);
        } else if constexpr (sizeof(T) == 2) {
            v = static_cast<T>(static_cast<int>(rng_() % 60000) - 30000);
        } else {
            // Never 0: a 0 maximum of the equal-points bounds reads as 11111.
            v = static_cast<T>(static_cast<int>(rng_() % 2000000) - 1000000);
            if (v == 0) v = 1;
        }
    }
    void conto(std::int32_t& v) { v = static_cast<std::int32_t>(rng_() % 100000); }
    void filler(long long) {}
    bool testo(std::string& s) {
        s = "Sistema " + std::to_string(rng_() % 1000) + " è";
        return true;
    }
    // Fixed, because testoPercentuale and leggiPercentuale turn some values into 100.
    void percentuale(float& p) { p = 12.5f; }
    void centesimi(Currency& c) { c = Currency::fromUnits((rng_() % 100000) * 100); }
    void lista(std::array<std::uint8_t, 91>& row) {
        for (int n = 1; n <= 90; ++n) row[n] = rng_() % 3 == 0;
        if (rng_() % 5 == 0) row.fill(1);
        // Cleared last, since fill(1) sets entry 0 too.
        row[0] = 0;
    }
    void riga() {}
    bool fine() const { return false; }
    bool ok() const { return true; }
    void fallisci(const std::string&) {}

private:
    VistaDefinizione d_;
    std::mt19937 rng_;
};

inline void riempiSistema(VistaDefinizione d, unsigned seed) {
    Riempitore r(d, seed);
    layoutDefinizione(r, d, VersioneDefinizione::Corrente);
}

}  // namespace klb::test
