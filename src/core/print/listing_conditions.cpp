// The numbers in play and the first condition sections of the listing: the
// count conditions, the different tens and units, the even/odd patterns and
// the ambata delay sum.
#include "core/base/cost_text.h"
#include "core/conditions/values_tables.h"
#include "core/print/listing_sections.h"

namespace klb::print {

namespace {

std::string numero(long long v) { return conSegno(v); }

// A count line: accepted part, recovery part from column 43, and the line
// of level letters under the recovery digits (`inizioLivelli` blanks first).
void rigaConteggi(Tabulato& tab, const std::string& prefisso, const TabelleCondizioni& t,
                  int codice, int ultimo, const std::string& chiusura, std::size_t inizioLivelli) {
    // The three strings grow side by side, one entry for each value. A value not in the wanted
    // state adds " -" to hold its place, and the level letters are added for every value so that
    // they keep step with the recovery digits.
    bool accettati = false, recuperi = false;
    std::string a, r, l;
    for (int v = 0; v <= ultimo; ++v) {
        EsitoValore e = statoDelValore(codice, v, t);
        accettati |= e.stato == kStatoAccettato;
        recuperi |= e.stato == kStatoRecupero;
        a += e.stato == kStatoAccettato ? numero(v) : " -";
        r += e.stato == kStatoRecupero ? numero(v) : " -";
        l += lettereSottoValori(e.livello);
    }
    // With recovery values alone, the prefix is padded so that they still start in their own
    // column. With neither kind marked, nothing is printed, even though the condition is active.
    std::string riga;
    if (accettati) riga = prefisso + a + chiusura;
    if (recuperi) riga = riempi(riga.empty() ? prefisso : riga, 42) + r;
    if (riga.empty()) return;
    tab.riga(riga);
    if (recuperi) tab.riga(std::string(inizioLivelli, ' ') + l);
}

}  // namespace

// Each row holds ten numbers: d = 3 prints 31 to 40. A state below 1 prints dashes. Fixed numbers,
// state 2, appear in the grid and again in their own list; numeriFissi decides whether that list
// is shown, not what is in it.
void stampaNumeriInGioco(Tabulato& tab, const std::array<std::int32_t, 91>& stato,
                         std::int32_t numeriFissi) {
    tab.separatore();
    tab.riga("      <<--  Numeri in gioco  -->>", 1);
    for (int d = 0; d < 9; ++d) {
        std::string riga = "    ";
        for (int n = d * 10 + 1; n <= d * 10 + 10; ++n)
            riga +=
                stato[static_cast<std::size_t>(n)] < 1 ? std::string(" --") : campo(numero(n), 3);
        tab.riga(riga);
    }
    if (numeriFissi > 0) {
        tab.riga("");
        tab.riga("     <<--  Fisse  -->>", 1);
        std::string riga = "    Fisse: ";
        for (int n = 1; n <= 90; ++n)
            if (stato[static_cast<std::size_t>(n)] == 2) riga += numero(n);
        tab.riga(riga);
    }
}

void stampaCondizioniConteggio(Tabulato& tab, const TabelleCondizioni& t,
                               const NomiTabulato& nomi) {
    const auto& on = t.CondAttiva;
    tab.separatore();
    tab.riga("                    <<-- Condizioni -->>   <<- Recupero condizioni-->>", 1);
    // Inactive conditions are skipped here, so the loops below can run over whole ranges of codes.
    // These conditions share the values 0 to 6.
    auto conteggio = [&](int c) {
        if (on[static_cast<std::size_t>(c)] == 1)
            rigaConteggi(tab, "  " + nomi[static_cast<std::size_t>(c)], t, c, 6, "   |", 43);
    };
    for (int c = 1; c <= 50; ++c) conteggio(c);
    for (int c = 62; c <= 64; ++c) conteggio(c);

    // Kept apart from the loops because its values run to 12 and its name stands in slot 80, not
    // 79.
    if (on[79] == 1) {
        tab.separatore();
        rigaConteggi(tab, "  " + nomi[80], t, 79, 12, "|", 46);
    }

    // Looks through the group first, so that its separator and heading appear only if at least one
    // of its conditions is active.
    bool schemi = false;
    for (int c = 51; c <= 61; ++c) schemi |= on[static_cast<std::size_t>(c)] == 1;
    if (schemi) {
        tab.separatore();
        tab.riga("Pari Dispari", 2);
        for (int c = 51; c <= 61; ++c)
            if (on[static_cast<std::size_t>(c)] == 1)
                rigaConteggi(tab, "  " + nomi[static_cast<std::size_t>(c)], t, c, 6, " |", 43);
    }

    if (on[141] == 1) {
        tab.separatore();
        const std::string nome = "  " + nomi[141];
        tab.riga(nome);
        // Builds the filter for one state. The inner function copies s, which ends with this call,
        // and refers to t, which outlives the listing of the values.
        auto nello = [&](StatoValore s) {
            return [&t, s](int v) { return statoDelValore(141, v, t).stato == s; };
        };
        for (const std::string& r : elencoValori(0, 300, 13, nello(kStatoAccettato))) tab.riga(r);
        // The recovery level belongs to the whole condition here, not to each value, so it goes in
        // the heading. Index 41 is the code less 100, the same offset stampaCifreResti uses.
        tab.riga(nome + ", recupero livello =" + lettere(t.LivelliCondValore[41]));
        for (const std::string& r : elencoValori(0, 300, 13, nello(kStatoRecupero))) tab.riga(r);
    }
}

}  // namespace klb::print
