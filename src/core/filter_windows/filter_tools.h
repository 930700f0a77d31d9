#pragma once
// The tools that change ranges of filter columns in the sheet: appending
// columns (draws of the archive, a saved system) with chosen points and
// consecutives, rewriting those settings over a range, deleting a range,
// replacing a number; and the bounds on equal points.
#include <optional>
#include <string>
#include <vector>

#include "core/filter_windows/filter_files.h"
#include "core/filter_windows/filter_sheet.h"

namespace klb {

// The points and consecutives chosen in a settings dialog (states 0 off,
// 1 accepted, 2 recovery; levels 0..40), the same for every row written.
struct ImpostazioniPresenze {
    Stati7 punti{}, consecutivi{};
    Livelli7 livelliPunti{}, livelliConsecutivi{};
    // `VerificaPresenze`: at least one value is not off.
    bool valida() const;
};
// Fields 2..7 of a row from the settings (a quadro's row: field 2, the
// accepted hit counts, only).
void scriviImpostazioni(RigaFiltro& r, const ImpostazioniPresenze& imp,
                        TipoFoglio tipo = TipoFoglio::Filtro);
// "Colonne filtro And:" / "Inserisci le presenze da voler conseguire  grazie..!"
// (a quadro: "Colonne filtro:" / "Inserisci le Colonne filtro da voler" ...)
AvvisoFiltro avvisoPresenzeMancanti(TipoFoglio tipo = TipoFoglio::Filtro);

struct EsitoImportazione {
    int righeScritte = 0;  // rows actually appended
    int ultimaRiga = 0;    // the last row written (0 when none)
    std::optional<AvvisoFiltro> avviso;
};
// Appends the columns `da`..`a` (1-based; `da` 0 means 1) of `sorgente` after
// the rows in use, each with the settings. More rows in all than the sheet
// holds (10000, a quadro 1000) is refused whole ("Troppe colonne  N°="). Numbers outside 1..90 are skipped.
EsitoImportazione importaColonne(FoglioFiltro& f, const std::vector<std::vector<int>>& sorgente,
                                 int da, int a, const ImpostazioniPresenze& imp);
// `modificaPunteggi``: fields 2..7 of rows `da`..`a` (`da` 0 means 1).
void modificaPunteggi(FoglioFiltro& f, int da, int a, const ImpostazioniPresenze& imp);

// Deletes rows `da`..`a` (`da` 0 means 1, a range given backwards is the one
// row `da`); the rows below move up and the sheet keeps 10000 rows. Returns
// how many of the deleted rows held a filter column.
int eliminaRighe(FoglioFiltro& f, int da, int a);

struct EsitoSostituzione {
    bool eseguita = false;  // false: nothing changed
    int rifiutate = 0;      // rows that already held the new number
    std::optional<AvvisoFiltro> avviso;
};
// `sostituisciNumero`` over rows `da`..`a`: both numbers must be whole numbers
// 1..90 and every row of the range readable, else nothing changes; a row that
// already holds the new number is left as it is and counted.
EsitoSostituzione sostituisciNumero(FoglioFiltro& f, int da, int a, const std::string& ricerca,
                                    const std::string& sostituto);

// --- bounds on equal points ---
struct Inseribili {
    std::array<std::int32_t, 7> punti{}, consecutivi{};  // filter columns with the value not off
};
Inseribili contaInseribili(const ColonneFiltro& t);
// In the dialog 0 stands for no limit; the tables hold 11111.
void limitiPerDialogo(ColonneFiltro& t);  // 11111 -> 0
void limitiPerTabelle(ColonneFiltro& t);  // 0 -> 11111
// `verificaLimitiUguali``: the first minimum above its insertable count or
// above its maximum (as the dialog holds it, 0 for none): (misura, valore).
struct LimiteErrato {
    int misura = 0;  // 0 points, 1 consecutives
    int valore = 0;
};
std::optional<LimiteErrato> verificaLimitiUguali(const ColonneFiltro& t, const Inseribili& ins);
AvvisoFiltro avvisoLimiteErrato();

}  // namespace klb
