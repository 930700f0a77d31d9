/*
 * Describes the window of the four sum conditions (codes 111..114) as data plus small functions:
 * its rows and layout, the range of sums the numbers in play can reach, and the value of a row on
 * each draw of a scan. The range comes from adding the smallest or largest entries of sorted
 * lists, and the scan reuses the column-side sum functions. Window rows count from 0, while the
 * state table counts from 1.
 */
#include "core/conditions/value_windows.h"

#include <algorithm>
#include <numeric>

#include "core/archive/archive_file.h"
#include "core/conditions/draw_values.h"
#include "core/conditions/values_state.h"
#include "core/conditions/values_sums.h"
#include "core/develop/distribution.h"

namespace klb {

namespace {
template <class F>
ValoriEstrazioni perEstrazione(F f) {
    return [f](int riga, std::span<const Estrazione> e) {
        std::vector<int> v;
        v.reserve(e.size());
        for (const Estrazione& x : e) v.push_back(f(riga, x.numeri));
        return v;
    };
}
// Adds at most n entries from position da, fewer when the list ends sooner; da must not exceed the
// size of the list.
int somma(std::span<const int> v, std::size_t da, std::size_t n) {
    n = std::min(n, v.size() - std::min(da, v.size()));
    return std::accumulate(v.begin() + static_cast<std::ptrdiff_t>(da),
                           v.begin() + static_cast<std::ptrdiff_t>(da + n), 0);
}
int minimi(const std::vector<int>& v, std::size_t n) { return somma(v, 0, n); }
int massimi(const std::vector<int>& v, std::size_t n) {
    // Clamped before the subtraction, which is unsigned and would wrap on a list shorter than n.
    n = std::min(n, v.size());
    return somma(v, v.size() - n, n);
}
}  // namespace

IntervalloBianco biancoSomme(int riga, const std::vector<int>& f,
                             const std::array<std::int32_t, 91>& ritardi) {
    std::vector<int> pari, dispari;
    // The split keeps the order of f, which must be ascending for the first and last entries to be
    // the smallest and largest.
    for (int n : f) (numeroPari(n) ? pari : dispari).push_back(n);
    switch (riga) {
        case 0:
            return {minimi(f, 6), massimi(f, 6)};
        case 1:
        case 2: {
            const auto& e = riga == 1 ? pari : dispari;
            const auto& o = riga == 1 ? dispari : pari;
            if (e.empty()) return {};
            // Six or more numbers of the other parity can fill a column alone, so the least sum is
            // 0. Otherwise the shortfall must come from this parity: with 2 4 6 8 and three odd
            // numbers in play, at least three evens are needed, giving 12, and the largest sum is
            // 20.
            const int min = o.size() >= 6 ? 0 : minimi(e, 6 - o.size());
            return {min, massimi(e, 6)};
        }
        default: {
            std::vector<int> r;
            for (int n : f) r.push_back(ritardi[static_cast<std::size_t>(n)]);
            std::vector<int> capped = r;
            for (int& x : capped) x = std::min(x, 1000);
            // The delays follow the order of the numbers, not their own size, so they are sorted
            // before the ends are taken.
            std::sort(r.begin(), r.end());
            std::sort(capped.begin(), capped.end());
            return {minimi(capped, 6), massimi(r, 6)};
        }
    }
}

FinestraValori finestraSomme() {
    FinestraValori f;
    DescrizioneCondizione& d = f.d;
    d.finestra = "CondizioneDue";
    d.titolo = "Somma";
    d.righe = {{"Somma totale", 111}, {"Somma pari", 112}, {"Somma dispari", 113}, {"Somma Ritardi", 114}};
    d.minValore = 0;
    d.maxValore = kSommaRitardiMassima;
    impostaTabellaValori(d, &TabelleCondizioni::StatoCondSomme, 1);
    d.codiceAvvio = 6;
    d.slotPosizione = 49;
    d.aiuto = 2058;

    f.g.righe = 25;
    f.g.colonne = 21;
    f.g.larghezza = 7620;
    f.g.altezza = 5500;
    f.g.divLarghezza = 22;
    f.g.divAltezza = 27;
    f.g.primoValore = [](int riga) { return riga == 0 ? 1 : 0; };
    f.g.bianco = [](int riga, const ContestoBianco& c) {
        return biancoSomme(riga, c.inGioco(), *c.RitardoNumeri);
    };

    f.st.primo = 0;
    f.st.ultimo = kSommaRitardiMassima;
    f.st.valori = [](int riga, std::span<const Estrazione> e) {
        std::vector<int> v;
        v.reserve(e.size());
        // The table passes from one draw to the next, so row 3 depends on the order of the draws;
        // rows 0 to 2 do not.
        RitardiGriglia ritardi{};  // every counter starts at 0 with the scan
        for (const Estrazione& x : e) {
            switch (riga) {
                case 0: v.push_back(sommaColonna(x.numeri)); break;
                case 1: v.push_back(sommaPari(x.numeri)); break;
                case 2: v.push_back(sommaDispari(x.numeri)); break;
                default: v.push_back(classeSommaRitardi(sommaRitardiGriglia(x.numeri, ritardi)));
            }
        }
        return v;
    };
    // Indexed by the window row itself, without the shift by one of StatoCondSomme, and without a
    // bounds check on v.
    f.st.distribuzione = [](const TabelleSviluppo& t, int riga, int v) {
        return t.DistrSistemaSomme[static_cast<std::size_t>(riga)][static_cast<std::size_t>(v)];
    };
    f.st.righeXlsx = 526;
    f.st.ultimaRigaXlsx = 527;
    return f;
}

}  // namespace klb
