// The value-range conditions of the listing: each condition in play as its
// name, its accepted values as runs, a recovery heading with its level and
// its recovery values as runs.
#include "core/conditions/values_tables.h"
#include "core/print/listing_sections.h"

namespace klb::print {

namespace {

struct Famiglia {
    int primo, ultimo;  // codes
    int lo, hi;         // values listed
    int rottura;        // break weight
};

void stampaFamiglia(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi,
                    const Famiglia& f) {
    for (int c = f.primo; c <= f.ultimo; ++c) {
        if (t.CondAttiva[static_cast<std::size_t>(c)] != 1) continue;
        tab.separatore();
        const std::string nome = "  " + nomi[static_cast<std::size_t>(c)];
        tab.riga(nome);
        auto nello = [&t, c](StatoValore s) {
            return [&t, c, s](int v) { return statoDelValore(c, v, t).stato == s; };
        };
        for (const std::string& r : elencoValori(f.lo, f.hi, f.rottura, nello(kStatoAccettato)))
            tab.riga(r);
        tab.riga(nome + ", recupero livello =" +
                 lettere(t.LivelliCondValore[static_cast<std::size_t>(c - 100)]));
        for (const std::string& r : elencoValori(f.lo, f.hi, f.rottura, nello(kStatoRecupero)))
            tab.riga(r);
    }
}

}  // namespace

void stampaSomme(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi) {
    // Every sum the tables hold, 525 included.
    stampaFamiglia(tab, t, nomi, {111, 114, 0, 525, 10});
    stampaFamiglia(tab, t, nomi, {128, 130, 0, 94, 13});
}

void stampaIntervalliValori(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi) {
    static constexpr Famiglia famiglie[] = {{108, 109, 0, 84, 13},
                                            {125, 127, 0, 90, 13},
                                            {115, 118, 1, 90, 13},
                                            {119, 124, 1, 90, 13},
                                            {145, 159, 1, 90, 13}};
    for (const Famiglia& f : famiglie) stampaFamiglia(tab, t, nomi, f);
}

}  // namespace klb::print
