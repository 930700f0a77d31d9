#pragma once
// Lookup of a compiled-in catalogue system (reduced "R" or orthogonal "O") by
// its key `CodiceRidotto` ("R6N30F0G56V01": L k N nn F f G t m V vv).
//
// The answer distinguishes three cases that callers must tell apart:
//  - Trovato: the catalogue has the system; its column strings are returned.
//  - NonDisponibile: the key is one the catalogue knows, but its columns are
//    not at hand (a table not built into this program yet, or an external
//    file ridotti\<core key>.cna that is missing or damaged). `messaggio`
//    says why, in words for the user. Never "found with zero columns".
//  - NonTrovato: no index holds the key.
// No Qt here; no state survives a call.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/datapaths.h"

namespace klb {

enum class EsitoRidotto { Trovato, NonDisponibile, NonTrovato };

struct RisultatoRidotto {
    EsitoRidotto esito = EsitoRidotto::NonTrovato;
    // Column strings (`stringaColonna`: two-character position fields, "1 2 7 8 9 10"),
    // in the catalogue's order. Element 0 is column 1 (the stored table's element 1).
    // After apriRidProgramma with fixed numbers these are already the full columns:
    // positions 1..F are the fixed numbers, F+1.. the numbers in play.
    std::vector<std::string> TabellaRidotto;
    // Number of columns (== TabellaRidotto.size() when Trovato, 0 otherwise).
    std::int32_t conteggio = 0;
    // The 13-character key that answered (the "R" form when the second pass
    // found it), or the key asked for when nothing answered.
    std::string codice;
    // NonDisponibile: why, for the user. Also set when `nonCompatibile`.
    std::string messaggio;
    // More than five fixed numbers with a found system: the forecast is refused
    // ("Ridotto non compatibile al" / "pronostico inserito!"). The columns are
    // not shifted then and `conteggio` still carries the catalogue's count.
    bool nonCompatibile = false;

    bool trovato() const { return esito == EsitoRidotto::Trovato; }
};

// Where a lookup reads its external files: `dati.resolve("ridotti\\<core key>.cna")`.
// The lookup of a development: the key as built by `chiaveRidotto` (10 or 13
// characters; shorter than 11 gets "V01"; only the first 13 count), the count
// of fixed numbers of the forecast (`NumFisseRidotto`). Asks the six indexes in
// order, then retries with the first letter turned into "R" (without the first
// six-number index), then prefixes the fixed positions and shifts the core
// positions by F. An empty key answers NonTrovato with no lookup at all.
RisultatoRidotto apriRidProgramma(std::string_view NomeOrigine, int NumFisseRidotto,
                                  const DataRoot& dati);

// One pass over the six indexes with the key exactly as given (13 characters,
// no completion, no second pass, no shift): the core columns as stored.
RisultatoRidotto cercaRidottoCatalogo(std::string_view codice, const DataRoot& dati);

// Core key of a key with fixed numbers: L, k - f, "N", nn, "F0", "G", t - f,
// m - f, "V", vv ("O6N06F1G33V01" -> "O5N06F0G22V01"). Keys with f outside 1..4
// come back unchanged (cut to 13 characters).
std::string codiceNucleo(std::string_view codice);

// Positions of a column string, read two characters per field by value
// ("1 2 7 8 9 10" -> 1 2 7 8 9 10; "0102" -> 1 2). Returns false (with the
// fields read so far in `posizioni`) when a field is not a position 1..90.
bool posizioniColonna(std::string_view colonna, std::vector<int>& posizioni);

// The column string of positions, two characters per field, a position below
// 10 as digit and blank; `spazioFinale` keeps the last field's blank.
std::string stringaColonna(const std::vector<int>& posizioni, bool spazioFinale = false);

}  // namespace klb
