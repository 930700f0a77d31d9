// The digit and remainder conditions of the listing: Numero di Cifre (110),
// digits by position (88..99), Presenza Cifra (131..140), remainders
// (100..107).
#include "core/base/cost_text.h"
#include "core/conditions/values_tables.h"
#include "core/print/listing_sections.h"

namespace klb::print {

namespace {

// An empty valori means there is nothing to print. livelli is filled even when no value is in
// recovery, so callers must look at recupero before using it.
struct Linea {
    std::string valori, livelli;
    bool recupero = false;
};

// The value line of a condition in play (empty when nothing is marked) and
// its letters under the values.
Linea lineaValori(const std::string& nome, const TabelleCondizioni& t, int codice, int ultimo) {
    // Gathers the values as rigaConteggi does, but returns the line instead of printing it,
    // because the remainders place their level differently from the other conditions.
    Linea l;
    bool accettati = false;
    std::string a, r;
    for (int v = 0; v <= ultimo; ++v) {
        EsitoValore e = statoDelValore(codice, v, t);
        accettati |= e.stato == kStatoAccettato;
        l.recupero |= e.stato == kStatoRecupero;
        a += e.stato == kStatoAccettato ? conSegno(v) : " -";
        r += e.stato == kStatoRecupero ? conSegno(v) : " -";
        l.livelli += lettereSottoValori(e.livello);
    }
    if (accettati) l.valori = "  " + nome + a + "|";
    if (l.recupero) l.valori = riempi(l.valori.empty() ? "  " + nome : l.valori, 42) + r;
    return l;
}

}  // namespace

void stampaCifreResti(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi) {
    const auto& on = t.CondAttiva;
    // rientro is the number of blanks that brings the letters under the recovery digits.
    // vuotaSenza prints an empty line in their place, so that each digit position that prints
    // takes two lines with or without recovery.
    auto conLivelli = [&](int codice, int ultimo, std::size_t rientro, bool vuotaSenza) {
        Linea l = lineaValori(nomi[static_cast<std::size_t>(codice)], t, codice, ultimo);
        if (l.valori.empty()) return;
        tab.riga(l.valori);
        if (l.recupero)
            tab.riga(std::string(rientro, ' ') + l.livelli);
        else if (vuotaSenza)
            tab.riga("");
    };
    if (on[110] == 1) {
        tab.separatore();
        conLivelli(110, 10, 46, false);
    }
    tab.separatore();
    for (int c = 88; c <= 99; ++c)
        if (on[static_cast<std::size_t>(c)] == 1) conLivelli(c, 9, 44, true);

    // A first pass over the group avoids a separator with nothing under it when no condition is
    // active; the remainders below do the same.
    bool presenze = false;
    for (int c = 131; c <= 140; ++c) presenze |= on[static_cast<std::size_t>(c)] == 1;
    if (presenze) {
        tab.separatore();
        for (int c = 131; c <= 140; ++c)
            if (on[static_cast<std::size_t>(c)] == 1) conLivelli(c, 7, 43, false);
    }

    bool resti = false;
    for (int c = 100; c <= 107; ++c) resti |= on[static_cast<std::size_t>(c)] == 1;
    if (resti) {
        tab.separatore();
        for (int c = 100; c <= 107; ++c) {
            if (on[static_cast<std::size_t>(c)] != 1) continue;
            // Remainders 9 and 10 cannot occur for these divisors; their
            // slots are listed all the same.
            Linea l = lineaValori(nomi[static_cast<std::size_t>(slotNome(c))], t, c, 10);
            if (l.valori.empty()) continue;
            // A remainder condition has one level for all its values, so it is written once at the
            // end of the line and l.livelli is left unused. The index is the code less 100:
            // condition 103 reads entry 3.
            if (l.recupero)
                l.valori = riempi(l.valori, 61) +
                           "Liv=" + lettere(t.LivelliCondValore[static_cast<std::size_t>(c - 100)]);
            tab.riga(l.valori);
        }
    }
}

}  // namespace klb::print
