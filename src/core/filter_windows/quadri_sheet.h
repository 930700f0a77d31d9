#pragma once
// One AND/OR quadro as the quadri window edits it: a sheet of up to 1000
// rows (`FoglioFiltro` of `TipoFoglio::Quadro`: field 1 the numbers, field 2
// the accepted hit counts), built into the quadro's tables on "OK" and on a
// switch of quadro, filled back from them, copied without checks before an
// immediate run; and the rules the window applies to the quadri as a whole
// (closing with "OK", the bounds offered for a quadro).
#include <cstdint>
#include <string>

#include "core/filter_windows/filter_sheet.h"
#include "core/filters/filter_tables.h"

namespace klb {

struct SistemaCorrente;

// `costruisciQuadro``: validates the sheet (rows from the top, no empty row
// before a filled one, every filled row with its hit counts) and, when it
// passes, rebuilds quadro `quadro`'s number table, `QuadroNumColonne` and
// `QuadroColPunti` from it. Mode, switch and bounds are not touched. On a
// problem (`ColonnaMancante` or `PuntiMancanti`, with the row) nothing is
// written.
EsitoFoglio costruisciQuadro(const FoglioFiltro& foglio, QuadriAndOr& q, int quadro);
// `AggiornaQuadroDaGriglia`: the copy before an immediate run, without
// checks: rows 1 to the last filled row become the quadro's filter columns
// as they stand (an empty row is an empty filter column).
void copiaQuadroDaGriglia(const FoglioFiltro& foglio, QuadriAndOr& q, int quadro);
// `CaricaQuadroInGriglia`: the sheet of quadro `quadro`'s filter columns.
FoglioFiltro riempiGrigliaQuadro(const QuadriAndOr& q, int quadro);

// Closing with "OK": quadri without filter columns are switched off, the
// accepted counts above the number K of switched-on OR quadri are cleared;
// with K > 0 at least one count 0..K must be accepted, else the close is
// refused (`accettabile` false, the window says so and stays open).
struct ChiusuraQuadri {
    int quadriOr = 0;  // K
    bool accettabile = true;
};
ChiusuraQuadri chiudiQuadri(QuadriAndOr& q);

// `RiempiColonneIndovinate` / `RiempiPuntiTra`: the rows from row 1 whose
// hit counts are set, up to the first without (`n`); the lists offer 0..n
// scored filter columns and 0..6n points, and a stored bound above its top
// is lowered to it (never raised).
struct LimitiQuadro {
    int colonne = 0;  // n
    int punti = 0;    // 6n
};
LimitiQuadro limitiQuadro(const FoglioFiltro& foglio);
void adattaLimiti(QuadriAndOr& q, int quadro, const LimitiQuadro& l);
// A bound list's choice, with its partner kept in order: `lista` 0 scored
// min, 1 scored max, 2 points min, 3 points max. Raising a Min above its
// Max raises the Max; lowering a Max below its Min lowers the Min.
void scegliLimite(QuadriAndOr& q, int quadro, int lista, int valore);
std::int16_t limite(const QuadriAndOr& q, int quadro, int lista);

// The count of OR quadri `c` (0..20) accepted or not, or switched by a
// click; either marks the current system changed. Outside 0..20 nothing.
void accettaQuadriOr(QuadriAndOr& q, SistemaCorrente& sistema, int c, bool accettato);
void commutaQuadriOr(QuadriAndOr& q, SistemaCorrente& sistema, int c);

}  // namespace klb
