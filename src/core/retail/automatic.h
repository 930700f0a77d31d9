#pragma once
// "Ridotti Automatici": many small catalogue systems ("sistemini") made from
// one forecast. The copies asked for each catalogue entry, the drawing of
// every sistemino's numbers so that each differs from the earlier ones, the
// run that resolves each one into columns and slips, the page map of the
// run's document, the receipt hand-over, saving the run as one system and
// the window's state file piramide\NomeSalva.ris.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/column_store.h"
#include "core/develop/insieme90.h"
#include "core/reduced/lookup.h"
#include "core/retail/handover.h"
#include "core/system/system_files.h"

namespace klb {
class DataRoot;
struct Impostazioni;
}  // namespace klb

namespace klb::retail {

inline constexpr int kMassimoSistemini = 1000;
inline constexpr int kMassimoRifiuti = 25000;
inline constexpr int kMassimoMancati = 10000;
inline constexpr char kFileStatoAutomatici[] = "piramide\\NomeSalva.ris";
inline constexpr char kTipoAutomatici[] = "Ridotti Automatici";

// What an entry of the catalogue list says, by character position: the
// numbers not fixed (4-5), the fixed ones (7), the guaranteed points (9),
// the numbers drawn (10), the columns (from 15). Each is the value of its
// leading digits, 0 when there are none.
struct VoceCatalogo {
    std::string codice;  // characters 1-13
    int nonFisse = 0, fisse = 0, punti = 0, estratti = 0;
    std::int64_t colonne = 0;
    // A sistemino of this entry plays the numbers not fixed and the fixed ones.
    int numeri() const { return nonFisse + fisse; }
};
VoceCatalogo leggiVoce(std::string_view voce);
// The list's texts of an entry (at least 11 characters), cut as stored: the
// numbers not fixed, the fixed ones, "P  punti su  E  estratti", the winning
// columns guaranteed (characters 12-13), and the name (characters 1-22).
struct TestiVoce {
    std::string nonFisse, fisse, garanzia, vincite, nome;
};
TestiVoce testiVoce(std::string_view voce);
// "Garanzia 5 Punti su 6".
std::string tipoSistemaVoce(const VoceCatalogo& v);

// The copies asked for one row of the catalogue grid.
struct Richiesta {
    std::string voce;  // the entry text (its first 22 characters)
    int copie = 0;
    int riga = 0;  // the grid row that shows it
};

// The totals of the labels: "Sist.", "Sche.", "Colo.". The slips are counted
// as the print cuts them: every sistemino on slips of its own, of
// `perSchedina` columns each (1000 sistemini of 14 columns on slips of 5 are
// 3000 slips, not the 2800 of the columns put together).
struct Totali {
    std::int64_t sistemi = 0, schede = 0, colonne = 0;
};
Totali totaliRichieste(const std::vector<Richiesta>& r, int perSchedina);
// Copies asked over every entry: the limit of 1000 counts them all.
std::int64_t copieTotali(const std::vector<Richiesta>& r);

// One sistemino's numbers: played (not fixed) and fixed.
struct Sistemino {
    Insieme90 giocati, fisse;
    int richiesta = 0;  // index into the requests
    StatiNumeri stati() const;
    int numeri() const { return giocati.conta() + fisse.conta(); }
};
// Numbers of `a` whose state in `b` differs from their state in `a`.
int differenza(const Sistemino& a, const Sistemino& b);

struct Avviso {
    std::string titolo;  // empty: none
    std::vector<std::string> righe;
};

struct EsitoSistemini {
    std::vector<Sistemino> sistemini;
    bool fermato = false;     // a failure stopped the generation (the notice says why)
    bool primaCella = false;  // the forecast grid goes back to its first cell
    Avviso avviso;
};
// `generaSistemini``. The generator starts from its fixed state at every
// call, so the same forecast, requests and difference give the same
// sistemini. A difference of 0 or less accepts every candidate.
EsitoSistemini generaSistemini(const StatiNumeri& pronostico,
                               const std::vector<Richiesta>& richieste, int differenza);

// --- the run ---
// The catalogue lookup: the entry's key and its fixed numbers.
using Catalogo = std::function<RisultatoRidotto(std::string_view codice, int fisse)>;
Catalogo catalogoAutomatici(const DataRoot& dati);

// Columns per slip come from `analisi::colonneSchedina`, slips from
// `print::numeroSchedine` (core/print/slip_run.h).
// "rex" + s; "KLB" when the base is empty or only blanks.
std::string nomeSistemino(const std::string& base, int s);

struct SisteminoElaborato {
    std::string nome;
    std::string voce;
    StatiNumeri stati{};
    std::vector<Colonna> colonne;  // sorted ascending
    int schedine = 1;
};
struct EsitoElaborazione {
    std::vector<SisteminoElaborato> elaborati;
    // The columns of the run in one store, in sistemino order; stops at
    // `capienza` (never beyond): `pieno` then says the store was full.
    std::vector<Colonna> colonne;
    bool pieno = false;
    bool fermato = false;  // a failed mapping or the user stopped the run
    Avviso avviso;
};
// Resolves one sistemino: the lookup given its fixed numbers, positions
// mapped onto its numbers (a one-column entry is built from the numbers
// directly). Nullopt with the integrity notice when it does not fit.
std::optional<std::vector<Colonna>> colonneSistemino(const Sistemino& s, const std::string& voce,
                                                     const Catalogo& cerca,
                                                     Avviso* avviso = nullptr);
// `elaboraSistemini`` without the drawing: `disegna` (when given) draws the
// front page and slips of each sistemino and returns false to stop.
EsitoElaborazione elaboraSistemini(
    const std::vector<Sistemino>& sistemini, const std::vector<Richiesta>& richieste,
    const std::string& base, int perSchedina, std::int64_t capienza, const Catalogo& cerca,
    const std::function<bool(const SisteminoElaborato&)>& disegna = {});

// --- pages of the run's document ---
// The front page of sistemino s (1-based): 1 + the sum over t < s of
// (slips(t) + 1).
int paginaFrontespizio(const std::vector<int>& schedine, int s);
// Every slip page, front pages skipped ("Stampa Schedine").
std::vector<int> pagineSchedine(const std::vector<int>& schedine);
// The front pages ("Stampa Cedolina").
std::vector<int> pagineFrontespizi(const std::vector<int>& schedine);
// Slips dal..al of sistemino s; s = 0 (no name chosen) counts from page 0.
std::vector<int> pagineRistampa(const std::vector<int>& schedine, int s, int dal, int al);

// --- the receipt hand-over ---
// The record of one sistemino: its states, "Garanzia t Punti su m", the cost
// text of its columns, date, time, and N, columns, F, 90, 0, 0, 1, 0, 0.
RecordCedolina recordSistemino(const StatiNumeri& stati, const std::string& voce,
                               const std::string& costo, const std::string& data,
                               const std::string& ora);

// --- saving the run as one system ---
// klb\<nome>.qdf in the short form (header, the window's forecast, the kind
// "Ridotti Automatici") and .cna with every column of the run, as one atomic
// pair. A failure keeps the old system and names the file.
EsitoSistema salvaSistemini(const DataRoot& dati, const StatiNumeri& pronostico,
                            const std::vector<Colonna>& colonne, const std::string& nome);

// --- the window's state file ---
struct StatoAutomatici {
    std::string differenza = "3";
    int filtro = 0;  // 0 all, else 5, 4, 3, 2
    StatiNumeri pronostico{};
    // Per entry 1..5500: copies per entry, copies per grid row.
    std::vector<std::array<std::int32_t, 2>> perVoce =
        std::vector<std::array<std::int32_t, 2>>(5501, {0, 0});
    std::vector<std::int32_t> perRiga;  // copies shown on grid rows 1..
};
std::vector<std::string> righeStatoAutomatici(const StatoAutomatici& s);
// Reads what it can: line 1 is not taken (the difference keeps its design
// value); a damaged value ends the reading, what was read before it stays.
// `errore` names the line that stopped it ("" for a complete file).
StatoAutomatici leggiStatoAutomatici(const std::vector<std::string>& righe,
                                     std::string* errore = nullptr);
// The same from piramide\NomeSalva.ris; nullopt when it cannot be read.
std::optional<StatoAutomatici> leggiFileStatoAutomatici(const DataRoot& dati,
                                                        std::string* errore = nullptr);
// Saved atomically; false with `errore` naming the failure.
bool salvaFileStatoAutomatici(const DataRoot& dati, const StatoAutomatici& s,
                              std::string* errore = nullptr);

// --- the view snapshots piramide\<n>.rid, one per guarantee filter ---
// The difference and the name are kept as whole lines (commas and quotes
// come back as typed); then the forecast, the copies per entry and per row.
struct VistaAutomatici {
    std::string differenza = "3", nome = "rex";
    StatiNumeri pronostico{};
    std::vector<std::array<std::int32_t, 2>> perVoce =
        std::vector<std::array<std::int32_t, 2>>(5501, {0, 0});
    std::vector<std::int32_t> perRiga;
};
std::string fileVista(int filtro);
std::vector<std::string> righeVista(const VistaAutomatici& v);
VistaAutomatici leggiVista(const std::vector<std::string>& righe, int filtro,
                           std::string* errore = nullptr);
// The snapshot of a filter from its file; nullopt when it cannot be read.
std::optional<VistaAutomatici> leggiFileVista(const DataRoot& dati, int filtro,
                                              std::string* errore = nullptr);
bool salvaFileVista(const DataRoot& dati, int filtro, const VistaAutomatici& v,
                    std::string* errore = nullptr);

}  // namespace klb::retail
