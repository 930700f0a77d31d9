#pragma once
// The logic of the one condition-dialog frame, without windows: what a
// condition window edits (its rows, their value states, levels and in-play
// flags), the copy taken at opening and put back on "Annulla", the checks
// and the change detection of "OK", the switching-off of empty rows around
// an immediate run, the marking rules of the value grid, and the archive
// statistics of one row. Every condition window describes itself with a
// `DescrizioneCondizione`; the window class in gui/conditions does the rest.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/currency.h"
#include "core/conditions/tables.h"
#include "core/stats/table_export.h"

namespace klb {

class DataRoot;

struct Estrazione;
namespace preview {
class EasyPrint;
}

// The level list of every level control: item i is level i, item 0 "----".
const std::array<const char*, 41>& vociLivello();

// How a window keeps its recovery levels: one per row (value conditions,
// `LivelliCondValore`) or one per value (count conditions,
// `LivelliCondStruttura`).
enum class LivelloDi : std::uint8_t { Riga, Valore };

struct RigaCondizione {
    std::string testo;  // as the window lists it ("Somma totale")
    int codice = 0;     // condition code (111)
};

// A state cell of a condition table, used like a pointer (`*cella = 1`,
// `int s = *cella`): most tables keep a state in a byte, `StatoAmbata` in
// 32 bits. Assigning one cell to another copies the value.
class CellaStato {
public:
    CellaStato(std::uint8_t* p) : p8_(p) {}
    CellaStato(std::int32_t* p) : p32_(p) {}
    CellaStato(const CellaStato&) = default;
    CellaStato& operator*() { return *this; }
    CellaStato& operator=(std::int32_t v) {
        if (p32_)
            *p32_ = v;
        else
            *p8_ = static_cast<std::uint8_t>(v);
        return *this;
    }
    CellaStato& operator=(const CellaStato& o) { return *this = static_cast<std::int32_t>(o); }
    operator std::int32_t() const { return p32_ ? *p32_ : std::int32_t{*p8_}; }

private:
    std::uint8_t* p8_ = nullptr;
    std::int32_t* p32_ = nullptr;
};

// What one condition window edits. Row i is `IndiceCondizione` i + 1.
struct DescrizioneCondizione {
    std::string finestra;  // window name ("CondizioneDue")
    std::string titolo;    // caption ("Somma")
    std::vector<RigaCondizione> righe;
    int minValore = 0, maxValore = 0;  // values that hold a state
    // The last value of a row when rows differ (tens 0..6 beside a total
    // 0..12); empty: every row runs to maxValore.
    std::function<int(int riga)> ultimoDi;
    // `IndiceCondizione` of row 0 (row r is primoIndice + r).
    int primoIndice = 1;
    LivelloDi livelli = LivelloDi::Riga;
    // The state cell of a value of a row (never null for minValore..maxValore).
    std::function<CellaStato(TabelleCondizioni&, int riga, int valore)> stato;
    // A row's level (LivelloDi::Riga: `valore` is ignored) or a value's level.
    std::function<std::int32_t(const TabelleCondizioni&, int riga, int valore)> livello;
    std::function<void(TabelleCondizioni&, int riga, int valore, std::int32_t)> impostaLivello;
    // Further tables the window edits (pattern definitions, ...): copied at
    // opening and put back with the rest; compared by `cambiata`.
    std::function<void(TabelleCondizioni& dst, const TabelleCondizioni& src)> copiaAltro;
    std::function<bool(const TabelleCondizioni& a, const TabelleCondizioni& b)> altroUguale;
    std::uint8_t codiceAvvio = 0;  // `FinestraDiAvvio` code of the window
    int slotPosizione = 0;         // `ParametriQuadri` element of the stored Left
    int aiuto = 0;                 // help context

    std::int32_t leggiStato(const TabelleCondizioni& t, int riga, int v) const {
        return *stato(const_cast<TabelleCondizioni&>(t), riga, v);
    }
    int numeroRighe() const { return static_cast<int>(righe.size()); }
    int ultimoValore(int riga) const { return ultimoDi ? ultimoDi(riga) : maxValore; }
};

// A row of a value condition: states in `(t.*tabella)[primaRiga + riga]`,
// one level per row in `LivelliCondValore[codice - 100]`.
template <std::size_t A, std::size_t B>
void impostaTabellaValori(DescrizioneCondizione& d,
                          Tabella2<std::uint8_t, A, B> TabelleCondizioni::*tabella, int primaRiga) {
    d.livelli = LivelloDi::Riga;
    d.stato = [tabella, primaRiga](TabelleCondizioni& t, int riga, int v) {
        return &(t.*
                 tabella)[static_cast<std::size_t>(primaRiga + riga)][static_cast<std::size_t>(v)];
    };
    auto codici = std::make_shared<std::vector<int>>();
    for (const auto& r : d.righe) codici->push_back(r.codice);
    d.livello = [codici](const TabelleCondizioni& t, int riga, int) {
        return t.LivelliCondValore[static_cast<std::size_t>((*codici)[riga] - 100)];
    };
    d.impostaLivello = [codici](TabelleCondizioni& t, int riga, int, std::int32_t l) {
        t.LivelliCondValore[static_cast<std::size_t>((*codici)[riga] - 100)] = l;
    };
}

// A row of a count condition: states in `StatoCondStruttura[codice]`,
// a level per value in `LivelliCondStruttura[codice]`.
void impostaTabellaStruttura(DescrizioneCondizione& d);

// Has the row a value in state 1 or 2?
bool haValori(const DescrizioneCondizione& d, const TabelleCondizioni& t, int riga);
bool haRecuperi(const DescrizioneCondizione& d, const TabelleCondizioni& t, int riga);

// Copies the window's part of `src` into `dst`: every state, level and
// in-play flag of its rows and the further tables. Used for the copy taken
// at opening, for "Annulla", and to write a working copy back.
void copiaCondizione(const DescrizioneCondizione& d, TabelleCondizioni& dst,
                     const TabelleCondizioni& src);

// Opening: a row not in play and without values is switched on, so that it
// shows ticked while the window is open ("OK" switches it off again).
void attivaRigheVuote(const DescrizioneCondizione& d, TabelleCondizioni& t);

// The first value in recovery of a row without a level, from (riga, valore)
// on in row order; nullopt when there is none. With one level per value a
// value in recovery without its own level counts.
struct PosizioneValore {
    int riga = 0, valore = 0;
};
std::optional<PosizioneValore> cercaRecuperoSenzaLivello(const DescrizioneCondizione& d,
                                                         const TabelleCondizioni& t, int daRiga = 0,
                                                         int daValore = -1);

// "OK" after the recovery check: rows without values leave play, levels
// without a recovery value become 0. Returns true when the window's part
// now differs from `copia` (states, then levels, then the in-play flag of
// the rows that have values): the conditions are to be marked changed.
bool confermaCondizione(const DescrizioneCondizione& d, TabelleCondizioni& t,
                        const TabelleCondizioni& copia);
// The comparison alone.
bool cambiata(const DescrizioneCondizione& d, const TabelleCondizioni& t,
              const TabelleCondizioni& copia);

// Around an immediate run: rows in play without values leave play for the
// run; `ripristinaAttive` puts the flags back afterwards.
std::vector<std::uint8_t> spegniRigheVuote(const DescrizioneCondizione& d, TabelleCondizioni& t);
void ripristinaAttive(const DescrizioneCondizione& d, TabelleCondizioni& t,
                      const std::vector<std::uint8_t>& attive);

// " Azzera condizione ": every value of the row off, its levels 0, in play.
void azzeraRiga(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga);

// --- The value grid -----------------------------------------------------

// The white range: the values from the smallest to the largest that a column
// of the current forecast can have. `massimo` 0 means there is none.
struct IntervalloBianco {
    int minimo = 0, massimo = 0;
    bool contiene(int v) const { return massimo != 0 && minimo <= v && v <= massimo; }
};

// What the white ranges read.
struct ContestoBianco {
    const std::array<std::int32_t, 91>* StatoNumeriPronostico = nullptr;
    const std::array<std::int32_t, 91>* RitardoNumeri = nullptr;
    // The numbers in play (state above 0), ascending.
    std::vector<int> inGioco() const;
};

// The grid of a value condition: R rows of C value cells after a header row
// and a header column; value of cell (r, c) = first + (r - 1) C + c - 1.
struct GrigliaValori {
    int righe = 0, colonne = 0;                // R, C
    int larghezza = 0, altezza = 0;            // the grid's size in twips
    int divLarghezza = 0, divAltezza = 0;      // a cell is width / w by height / h
    std::function<int(int riga)> primoValore;  // first value shown for a row
    std::function<IntervalloBianco(int riga, const ContestoBianco&)> bianco;
    // The white range does not depend on the forecast (it is given even with
    // fewer than six numbers in play).
    bool biancoFisso = false;
    // The marking buttons shown: `comConRec`` 0..ultimoComando.
    int ultimoComando = 7;
    // A value shown in a cell of its own below the grid (the even
    // baricentre's 90), -1 for none; header actions on the last row and the
    // last column reach it under the white-cell rule.
    std::function<int(int riga)> valoreExtra;
    // Value of cell (r, c), r and c from 1; -1 outside the grid.
    int valoreCella(int riga, int r, int c) const;
};

// `modoMarcatura``: 11 "Presenze" marks accepted, 12 "Recupero" in recovery.
constexpr int kModoPresenze = 11, kModoRecupero = 12;
// `AzioneCella`: 1 mark, 2 unmark.
constexpr int kSegna = 1, kTogli = 2;

// May a bulk action change v? Always with "TC"; with "SB" only inside the
// white range.
inline bool modificabile(const IntervalloBianco& b, bool soloBianche, int v) {
    return !soloBianche || b.contiene(v);
}
// One value: mark with the mode's state, or clear.
void segnaValore(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga, int v, int azione,
                 int modo);
// A header click: every value of a grid row (r >= 1, c = 0) or column (r = 0,
// c >= 1) allowed by the white-cell rule.
void segnaIntestazione(const DescrizioneCondizione& d, const GrigliaValori& g, TabelleCondizioni& t,
                       int riga, int r, int c, int azione, int modo, const IntervalloBianco& b,
                       bool soloBianche);
// `comConRec``(i) of the value windows: the mode button, the bulk buttons,
// and the "SB" / "TC" choice of the cells they change.
enum ComandoValori : int {
    kComandoPresenze = 0,      // "Presenze" / "Recupero"
    kComandoPari = 1,          // "P"
    kComandoDispari = 2,       // "D"
    kComandoCancella = 3,      // "Cancella"
    kComandoResti = 4,         // "R": the values still unmarked
    kComandoTutte = 5,         // "T"
    kComandoSoloBianche = 6,   // "SB"
    kComandoTutteCaselle = 7,  // "TC"
};
// Bulk buttons "P", "D", "Cancella", "R", "T" over the values the
// grid shows (its cells and its extra cell) allowed by the white-cell rule:
// a value the user cannot see is never changed behind his back.
void comandoMassa(const DescrizioneCondizione& d, const GrigliaValori& g, TabelleCondizioni& t,
                  int riga, int indice, int modo, const IntervalloBianco& b, bool soloBianche);
// Is v shown in the grid of the row (a cell or the extra cell)?
bool valoreMostrato(const GrigliaValori& g, int riga, int v);

// --- Archive statistics of one row --------------------------------------

// The value of a row on each draw, oldest first; a value outside the row's
// range may be returned (it is counted in no shown row).
using ValoriEstrazioni = std::function<std::vector<int>(int riga, std::span<const Estrazione>)>;

struct RigaStatistica {
    int valore = 0;
    std::int32_t usciti = 0, ritardo = 0, ritMax = 0;
    std::string frequenza, ciclo, percentuale;  // "###0.00"; Ciclo and % cut to 4 characters
    int livelloCiclo = 0;                       // 0 black, 1 orange, 2 red
};

// Draws of each value, year by year, and their mean per year ("Media").
struct ConteggioAnno {
    std::string anno;
    std::vector<std::int32_t> conteggi;  // one per value primo..ultimo
};

struct StatisticheCondizione {
    std::int32_t N = 0;                 // draws read
    std::vector<RigaStatistica> righe;  // one per value primo..ultimo
    std::vector<ConteggioAnno> anni;    // in file order; stops at a blank year
    std::vector<std::string> media;     // "###0.00" per value, empty without year rows
    std::string errore;                 // the archive could not be read (figures cleared)
};
// A draw that a window leaves out of its figures (e.g. the draws that only
// serve as comparison): it counts in no figure and in no year.
constexpr int kNonValutata = -2147483647 - 1;
// The year of an empty draw: it is counted in the figures as every draw is,
// but it has no date, so it is in no year row and ends no table.
constexpr int kSenzaAnno = -1;
// Adds the year rows and "Media" (each text cut to `larghezza` characters)
// to figures made from the same `valori`: a year row counts the draws of each
// value in that year, and "Media" is each value's "Usciti" over the year rows.
// A blank year (0) ends the rows without "Media"; a draw of `kSenzaAnno` is in
// no year.
void contaPerAnno(StatisticheCondizione& st, std::span<const int> valori, std::span<const int> anni,
                  int primo, int larghezza);

// Scans the first `massimo` draws of the selection file; N is the draws
// really read, so a short file never divides by the wrong count. A file that
// cannot be read, or a damaged line, clears the figures and names the fault.
// With `larghezzaMedia` above 0 the per-year table is made too, from the same
// count as the figures, and a draw whose year is blank is the last one read;
// 0 makes no table and reads every draw.
StatisticheCondizione statisticheCondizione(const std::filesystem::path& selezione,
                                            std::int32_t massimo, int riga, int primo, int ultimo,
                                            const ValoriEstrazioni& valori, int larghezzaMedia = 0);
// The same over the working selection of the data root.
StatisticheCondizione statisticheCondizione(const DataRoot& root, std::int32_t massimo, int riga,
                                            int primo, int ultimo, const ValoriEstrazioni& valori,
                                            int larghezzaMedia = 0);

struct LetturaEstrazioni;
// The same figures for a window that refreshes them often (the pointer
// crossing its grids): the selection is read again only when its file
// changed (path, size, time), and each row's values are kept until then.
// `larghezzaMedia` as `statisticheCondizione`. `dimenticaValori` drops the
// kept values when the window's own way of valuing the draws changed (a
// range, a comparison count).
class ArchivioStatistiche {
public:
    StatisticheCondizione statistiche(const std::filesystem::path& selezione, std::int32_t massimo,
                                      int riga, int primo, int ultimo,
                                      const ValoriEstrazioni& valori, int larghezzaMedia = 0);
    // The same over the working selection of the data root.
    StatisticheCondizione statistiche(const DataRoot& root, std::int32_t massimo, int riga,
                                      int primo, int ultimo, const ValoriEstrazioni& valori,
                                      int larghezzaMedia = 0);
    void dimenticaValori() { valori_.clear(); }
    // Times the file was read (tests).
    int letture() const { return letture_; }

private:
    bool aggiorna(const std::filesystem::path& selezione);
    std::filesystem::path file_;
    std::uintmax_t dimensione_ = 0;
    std::filesystem::file_time_type ora_{};
    std::shared_ptr<const LetturaEstrazioni> lettura_;
    std::vector<std::pair<std::pair<int, std::int32_t>, std::vector<int>>> valori_;
    int letture_ = 0;
};
// The figures over values already computed (one per draw).
StatisticheCondizione statisticheDaValori(std::span<const int> valori, int primo, int ultimo);

struct TabelleSviluppo;

// How a window fills its statistics table: the values listed, their value on
// a draw, the developed columns with each value ("Distr.Sistema") and the
// rows of its spreadsheet export.
struct ParametriStatistiche {
    int primo = 0, ultimo = 0;
    ValoriEstrazioni valori;
    std::function<std::int32_t(const TabelleSviluppo&, int riga, int v)> distribuzione;
    bool distribuzioneConSegno = true;  // " 5" (sums, distances) or "5" (positions)
    int righeXlsx = 0;                  // grid rows 1..N read by the spreadsheet export
    int ultimaRigaXlsx = 0;             // last formatted sheet row E
    bool conPercentuale = true;         // the "%Uscit" column (value windows)
    int righePerPagina = 92;            // table lines on a printed page
    int larghezzaMedia = 0;             // above 0: the per-year table, "Media" cut so
    // A draw's value depends only on the row: the frame keeps the values
    // between refreshes instead of reading the selection again.
    bool valoriFissi = false;
};

// The text of "Distr.Sistema" and of the counts: a blank before a number not
// below 0 when `conSegno`.
std::string testoConteggioSegno(std::int64_t n, bool conSegno);

// --- Exports of the statistics table -----------------------------------

// "KLB-Marvesoft  Versione: 1.0.0".
std::string rigaVersione();
// The text export: the version line, two empty lines, then every row with
// each cell cut or padded to its width (16, 15 x 5, 10, 10 for the value
// windows).
std::vector<std::string> righeTestoStatistiche(const TabellaTesti& t,
                                               std::span<const int> larghezze);
// Writes the text export atomically. `errore` names the file on failure.
bool salvaStatisticheTesto(const std::filesystem::path& file, const TabellaTesti& t,
                           std::span<const int> larghezze, std::string* errore,
                           bool* sostituito = nullptr);
// The spreadsheet export: titles in row 1 (fill light cyan), grid rows
// 1..`righeLette` from row 2, font "MS Sans Serif" (size 8 below row 1),
// columns B.. width 12, rows 2..`ultimaRiga` 12 points high, every cell
// centred. Written atomically.
bool salvaStatisticheXlsx(const std::filesystem::path& file, const TabellaTesti& t, int righeLette,
                          int ultimaRiga, std::string* errore);

// The printed report (A4 portrait, "Courier New" 9 bold): title, rule and
// headings, then one line per table row after the titles, `perPagina` lines
// a page (later pages with their own rule and headings), a closing rule.
void stampaStatistiche(preview::EasyPrint& ep, const TabellaTesti& t, int perPagina);
// One printed table line: the eight cells cut or padded to ten characters
// between fixed blanks, the last one trimmed and closed by " |".
std::string rigaStampaStatistiche(const std::vector<std::string>& riga);

}  // namespace klb
