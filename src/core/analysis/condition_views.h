#pragma once
// The texts of the condition distribution window: the views over the tables
// the engines fill while counting is on (`DistrSistema...`). Nothing here
// reads the columns.
#include <array>
#include <cstdint>
#include <string>

namespace klb {
struct TabelleSviluppo;
}

namespace klb::analysis {

// "3 = 120": a value label and its count (the count with its sign blank).
std::string testoConteggio(int valore, std::int64_t conto);

// Header of an even/odd position pattern: per position "D" odd (0), "P"
// even (1), " - " any (2), trimmed at both ends.
std::string intestazionePattern(const std::array<std::uint8_t, 7>& pattern);
// Header of an even/odd sequence: "D" (0), "P" (1), " * " either (2), " - "
// unused (3), trimmed.
std::string intestazioneSequela(const std::array<std::uint8_t, 7>& sequela);

// The sums view: 26 rows by 7 columns of "v =" texts from the first sum
// `inizio` (0..350) of measure `scelta` (0 total, 1 even, 2 odd, 3 delays).
using GrigliaSomme = std::array<std::array<std::string, 7>, 26>;
GrigliaSomme vistaSomme(const TabelleSviluppo& t, int scelta, int inizio);
std::string titoloSomma(int scelta);

// Title of a chart row of `DistrSistemaCondizioni` (0..29).
std::string titoloGrafico(int riga);

// The count label: "Col.Elaborate = n" (the kept columns, else those found).
std::string colonneElaborate(std::int32_t colonneFinali, std::int32_t colonneTrovate);

// What a view shows (`TipoVistaValori`): the small count grids, the sums,
// or a chart of the positions, the baricentres, the distances or the
// distances between numbers.
enum TipoVistaValori : int {
    kVistaConteggi = 0,
    kVistaSomme = 1,
    kVistaCaselle = 2,
    kVistaBaricentri = 3,
    kVistaDistanze = 4,
    kVistaDistanzeNumeri = 5,
};
// The condition window a right click on grid `griglia` (`MSFlexN`) opens:
// its name ("" none) and `IndiceCondizione` (-1: left as it is). `codice`
// is the view's `codiceVista`` (for the count grids, the view button),
// `somma` the sum chosen.
struct CondizioneDaAprire {
    std::string nome;
    int indice = -1;
};
CondizioneDaAprire condizioneDellaGriglia(int tipoVista, int codice, int griglia, int somma);

}  // namespace klb::analysis
