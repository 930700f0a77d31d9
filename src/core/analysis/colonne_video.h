#pragma once
// Columns on screen: the list of a system's columns that the columns window
// shows and edits (the current system's, or a saved system's), keeping the
// changes in the current system or saving them as a columnar system, the
// prepared range the analyses work on, the in-window scrutiny and the
// entries on the 90-number grid.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/scrutiny.h"
#include "core/base/column_store.h"
#include "core/base/progress.h"

namespace klb {

class DataRoot;
struct SistemaCorrente;
struct SistemaConFile;

namespace analysis {

struct DistribuzioneVinciteSalvata;
struct GraficoSalvato;

// The list holds at most this many columns (the limit itself is accepted).
inline constexpr std::int32_t kMaxColonneVideo = 100000;

// --- the column text -------------------------------------------------------

// The row text of a column: two blanks, then for each number a blank, its
// digits and four blanks (one digit) or two (two digits).
std::string testoColonnaVideo(const Colonna& c);
// Its six numbers: two characters from the 4th (1-based), the next six
// further after a one-digit number and five after a two-digit one. An empty
// or short text gives zeros.
Colonna leggiTestoColonnaVideo(std::string_view testo);

// --- the list ------------------------------------------------------------------

struct ListaColonne {
    std::vector<Colonna> colonne;  // in the shown order; duplicates allowed
    // `PresenzeNumeri`: for each number, the columns holding it.
    std::array<std::int32_t, 91> PresenzeNumeri{};

    std::int32_t numero() const { return static_cast<std::int32_t>(colonne.size()); }
    // The numbers held by every column, ascending (none for an empty list).
    std::vector<int> capogiochi() const;
    // Deletes the rows `da`..`a` (1-based, either order, clamped to the list).
    void elimina(std::int32_t da, std::int32_t a);
    // Appends a column (its numbers sorted); false at `kMaxColonneVideo`.
    bool inserisci(Colonna c);
    // Replaces row `riga` (1-based) with a column (sorted).
    void modifica(std::int32_t riga, Colonna c);
    void aggiungi(const Colonna& c);  // while loading: as it is, counted
    void ricalcola();
};

// --- loading -------------------------------------------------------------------

struct EsitoCaricamento {
    enum class Stato { Caricato, Fermato, TroppeColonne, Errore };
    Stato stato = Stato::Caricato;
    ListaColonne lista;
    std::int64_t conteggio = 0;  // the count the system gives
    // The shown system's number states (`PronosticoVideo`).
    std::array<std::int32_t, 91> pronostico{};
    std::string TipoSistema;  // the saved system's kind line
    std::string errore;       // a failure, naming the file
};

// The current system's columns (working file first, then the store).
EsitoCaricamento caricaColonneCorrenti(const DataRoot& root, const SistemaCorrente& sys,
                                       const MatriceColonne& store,
                                       const ProgressSink& progress = {},
                                       std::stop_token stop = {});
// A saved system: the header, states and kind line of klb\<nome>.qdf, then
// as many lines of klb\<nome>.cna as its header position 9 says. A
// definition that cannot be read, an empty one included, is an error naming
// it.
EsitoCaricamento caricaColonneSalvate(const DataRoot& root, const std::string& nome,
                                      const ProgressSink& progress = {}, std::stop_token stop = {});

// --- saving --------------------------------------------------------------------

// Keeps the list as the current system's columns: the store and the counts
// (`ColonneFinali` only when it was above 0), klb\klb.klb emptied, the kept
// win distribution and win graph dropped, `ColonneNuove`, `SistemaModificato`
// set and `FlagStatoSistema` cleared. The system becomes a columnar one (its
// kind line), so that every save writes its columns. False (nothing changed)
// when the store cannot hold the list.
bool conservaNelSistemaCorrente(const ListaColonne& lista, const SistemaConFile& s,
                                DistribuzioneVinciteSalvata& vincite, GraficoSalvato& grafico,
                                std::string* errore = nullptr);

// Writes the list as the columnar system `nome`: with `testataVecchia` the
// old definition's header values stay (an unreadable or empty one gives
// zeros). Both files are replaced together; on failure neither changes.
bool salvaListaColonnare(const DataRoot& root, const std::string& nome, const ListaColonne& lista,
                         const std::array<std::int32_t, 91>& pronostico, bool testataVecchia,
                         std::string* errore = nullptr);

// --- the range for the analyses ------------------------------------------------

// Rows from the current row to the selection end (either order); one row,
// or none, means the whole list.
struct Intervallo {
    std::int32_t prima = 1, ultima = 0;
    std::int32_t righe() const { return ultima >= prima ? ultima - prima + 1 : 0; }
    friend bool operator==(const Intervallo&, const Intervallo&) = default;
};
Intervallo intervalloScelto(std::int32_t riga, std::int32_t fine, std::int32_t numero);

// `ColonneLavoro`: the columns of the range, their presences and the shown
// system's states.
struct ColonneLavoro {
    Intervallo intervallo;
    std::vector<Colonna> colonne;
    std::array<std::int32_t, 91> PresenzeNumeri{};
    std::array<std::int32_t, 91> PronosticoVideo{};
    // Numbers held by every prepared column (the graph's and the
    // distribution's capogiochi), ascending.
    std::vector<int> capogiochi() const;
    // The system's numbers (state 1 or 2), ascending.
    std::vector<int> numeri() const;
};
ColonneLavoro preparaColonneLavoro(const ListaColonne& lista, Intervallo r,
                                   const std::array<std::int32_t, 91>& pronostico);

// --- entries on the number grid ------------------------------------------------

// A column entry: a click toggles a number; a seventh is refused. True when
// something changed.
bool commutaEvidenziato(std::array<std::uint8_t, 91>& evidenziati, int n);
int contaEvidenziati(const std::array<std::uint8_t, 91>& evidenziati);
// The highlighted numbers as a column when there are exactly six.
std::optional<Colonna> colonnaEvidenziata(const std::array<std::uint8_t, 91>& evidenziati);

// A draw entry on the scrutiny's draw: toggle (mouse), mark, unmark, Jolly.
// Unlike the scrutiny window's board, a toggle clears the Jolly; marking the
// Jolly makes it drawn even with six drawn; at most one Jolly.
enum class AzioneNumero { Commuta, Segna, Togli, Jolly };
void segnaNumeroVideo(ColonnaSpoglio& c, int n, AzioneNumero azione);
// "Can.": every number cleared; element 0 (the last Jolly) stays.
void cancellaEstrazioneVideo(ColonnaSpoglio& c);

// --- the in-window scrutiny ----------------------------------------------------

struct EsitoSpoglioVideo {
    Totali conti{};  // columns by class 0..7
    std::int64_t esaminate = 0;
    bool fermato = false;
};
// Every column against the drawn numbers (flag 1) and the Jolly (the number
// flagged 2). `avanzamento` gets the counts every few thousand columns.
EsitoSpoglioVideo spoglioVideo(
    std::span<const Colonna> colonne, const ColonnaSpoglio& estrazione,
    const std::function<void(const Totali&, std::int64_t)>& avanzamento = {},
    std::stop_token stop = {});

// --- the sign distribution -----------------------------------------------------

// `ConteggioSegni`: columns holding each number.
std::array<std::int32_t, 91> contaSegni(std::span<const Colonna> colonne,
                                        std::stop_token stop = {});

// --- bars ------------------------------------------------------------------------

// The height in twips of a bar for `conto` of `totale`: conto x fattore /
// totale x 1000, halves to even (2.08 the graph and the scrutiny, 2.06 the
// signs). 0 for an empty total.
int altezzaBarra(std::int64_t conto, std::int64_t totale, double fattore);

}  // namespace analysis
}  // namespace klb
