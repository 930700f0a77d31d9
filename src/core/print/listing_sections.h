#pragma once
// The sections of the full listing after the summary: numbers in play, every
// condition in play with its accepted and recovery values and levels, delay
// and picchetto tables, links and points, AND filter columns, AND/OR quadri
// and the level settings. Every section reads the tables it is given and
// prints line by line through `stampaRiga``; none of them writes a table.
// States and levels come from the one evaluator's table lookup
// (`statoDelValore`), so the listing shows what the engine judges.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/print/listing_columns.h"

namespace klb::print {

// One listing being written: the document and the line state.
struct Tabulato {
    preview::cPrinterPreview& doc;
    StatoTabulato& st;
    // `TestoRiga` := testo, `StileRiga` := stile, `stampaRiga``.
    void riga(std::string testo, int stile = 0);
    // A separator with `RigheRiservate` = riservate for it, then 0 again.
    void separatore(int riservate = 0);
};

// Text in characters (the listing's texts are UTF-8: "°", "à").
std::size_t caratteri(const std::string& s);
// Blanks on the right up to n characters; a longer text stays whole.
std::string riempi(std::string s, std::size_t n);
// Exactly n characters: filled with blanks or cut.
std::string campo(const std::string& s, std::size_t n);
// The plain number form of a currency or a hundredths value: "12.25", ".5", "3".
std::string formaSemplice(Currency v);
// A recovery level's two letters ("--" for 0); in a line of letters under
// values level 0 is written "- ".
std::string lettere(std::int64_t livello);
std::string lettereSottoValori(std::int64_t livello);

// The pattern texts of the eleven parity sequele (codes 23..33) and of the
// eleven even/odd patterns (codes 51..61).
std::array<std::string, 11> testoSequele(const TabelleCondizioni& t);
std::array<std::string, 11> testoSchemiPariDispari(const TabelleCondizioni& t);

// `nomiCondizioni`: the listing's condition names, slots 0..200, each exactly
// 20 characters (blank slots hold 20 blanks).
using NomiTabulato = std::array<std::string, 201>;
NomiTabulato nomiCondizioni(const TabelleCondizioni& t);
// The slot of a condition code as a member of a link or points quadro:
// code 79 is slot 80, the remainders 100..107 slots 70..77.
int slotNome(int codice);

// The run-list format: the values lo..hi in `stato`, as "[v]" and "(v-e)"
// items, a line of two blanks and items printed as soon as its weight
// (1 a single value, 2 a run) passes `rottura`.
std::vector<std::string> elencoValori(int lo, int hi, int rottura,
                                      const std::function<bool(int)>& stato);

// The sections, in the order the listing prints them.
void stampaNumeriInGioco(Tabulato& tab, const std::array<std::int32_t, 91>& StatoNumeriPronostico,
                         std::int32_t numeriFissi);
// Count conditions (1..50, 62..64), code 79, even/odd patterns, code 141.
void stampaCondizioniConteggio(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi);
// Ritardo Ambi (142) and Ritardi Vari (78).
void stampaRitardoAmbi(Tabulato& tab, const TabelleCondizioni& t);
void stampaRitardiVari(Tabulato& tab, const TabelleCondizioni& t);
// Numero di Cifre, digits by position, Presenza Cifra, remainders.
void stampaCifreResti(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi);
// The value-range families: sums and sums of tens and units (before the
// picchetto sums), then differences, baricentres, distances, positions and
// distances between numbers.
void stampaSomme(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi);
void stampaIntervalliValori(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi);
// Somma + Somma Picchetto (143).
void stampaSommaPicchetto(Tabulato& tab, const TabelleCondizioni& t);
// Links, then points quadri.
void stampaLinkPunti(Tabulato& tab, const TabelleCondizioni& t, const NomiTabulato& nomi);
// The AND filter columns (code 0).
void stampaColonneFiltro(Tabulato& tab, const TabelleCondizioni& t, const ColonneFiltro& f);
// The AND/OR quadri; `larghezza` receives the width limit of the last quadro.
void stampaQuadriAndOr(Tabulato& tab, const QuadriAndOr& q, int& larghezza);
// "Impostazioni Livelli" and "Livelli Mescolati".
void stampaLivelli(Tabulato& tab, const TabelleCondizioni& t, const ColonneFiltro& f);

// The width limit of side-by-side blocks at a character size: 64, 78, 107.
int larghezzaBlocchi(int dimensioneCarattere);

// The rows of side-by-side blocks (quadri, filter columns): rows 0..6 the
// counts, row 9 the heading.
using RigheBlocco = std::array<std::string, 11>;
// Block width of a filter column of n numbers: 4 up to six, then 3 for each
// started six.
std::size_t larghezzaBlocco(int n);
void riempiBlocco(int n, RigheBlocco& blocco);
void accodaBlocco(Tabulato& tab, RigheBlocco& blocco, RigheBlocco& gruppo, int larghezza);
void stampaBlocchi(Tabulato& tab, RigheBlocco& gruppo);

}  // namespace klb::print
