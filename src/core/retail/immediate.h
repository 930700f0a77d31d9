#pragma once
// Selling a catalogue system at once ("Ridotti Immediati"): the list of
// catalogue entries that fit the window's forecast, the chosen entry
// resolved and fitted onto the forecast's numbers, and what the window
// writes for it (the hand-over record, the contest block, the current
// system's settings).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/binomial.h"
#include "core/base/column_store.h"
#include "core/base/currency.h"
#include "core/retail/forecast_panel.h"
#include "core/retail/handover.h"

namespace klb {
class DataRoot;
struct SistemaConFile;
struct StatoPronostico;
}  // namespace klb

namespace klb::retail {

// One parsed entry: the eight list columns ("Numeri In Gioco", "Fisse",
// "Vincite Garantite", "Punti", "N° Colonne", the name, the count again,
// the kind word).
using RigaRidotto = std::array<std::string, 8>;
enum ColonnaRidotto : std::size_t { ColNome = 5, ColTipo = 7 };
// The row's column count and whether it is an orthogonal system (its kind word).
int colonneRiga(const RigaRidotto& r);
bool rigaOrtogonale(const RigaRidotto& r);

// `caricaElencoRidotti``: entries longer than 10 characters, in order.
std::vector<RigaRidotto> caricaElencoRidotti(const std::vector<std::string>& nomi);

// The forecast part of the key: "N07F1".
std::string parteChiave(const ConteggioPronostico& c);

// `ElencaRidottiCompatibili`: the rows whose name has the digit 6 second and
// `parte` as characters 3-7. With nothing fitting and an empty forecast every
// row is listed (browsing only): `adatti` then is false.
struct Compatibili {
    std::vector<std::size_t> righe;  // indexes into the parsed list
    bool adatti = false;             // `EsitoRicerca` 100
};
Compatibili ridottiCompatibili(const std::vector<RigaRidotto>& elenco, const std::string& parte,
                               bool pronosticoVuoto);

// Numeric sort of list rows on column c (columns 5-7 sort on 4); stable,
// texts that do not begin with a number count as 0.
void ordinaRighe(std::vector<RigaRidotto>& righe, int colonna, bool discendente);

// Orthogonal guarantee code of t if m (1 = 5 if 5 ... 14 = 1 if 2), 0 when
// the pair has none.
std::int32_t codiceOrtogonaleDi(int t, int m);

// The chosen entry resolved and fitted onto the forecast.
struct RidottoCaricato {
    enum class Esito {
        Ok,
        NonCompatibile,
        NonDisponibile,
        Manomesso
    } esito = Esito::NonDisponibile;
    std::string titolo;              // the message when not Ok
    std::vector<std::string> righe;  // its lines
    std::string codice;              // characters 1-13 of the entry
    std::vector<Colonna> colonne;    // numbers, each column ascending
    int t = 0, m = 0, vincenti = 0;  // from the key
    bool ortogonale = false;         // first letter "O" (or kind "Ortogonale")
};
// `parte` is the window's forecast part; `stati` its forecast.
RidottoCaricato caricaRidotto(const std::string& nome, bool ortogonale, const std::string& parte,
                              const StatiNumeri& stati, const DataRoot& dati);

// "Ridotto Gar. di 1 '5' con 6 N°".
std::string descrizioneRidotto(int vincenti, int t, int m);
// "Ridotto Garanzia 5" / "Ortogonale Garanzia 4".
std::string descrizioneBlocco(bool ortogonale, int t);

struct DatiVendita {
    StatiNumeri stati{};
    int nome = 1;  // the n of "N<n>"
    int quote = 1;
    std::string costo, data, ora;
};
// `ScriviCedolinaRidotto`'s record.
RecordCedolina recordCedolinaRidotto(const RidottoCaricato& r, const DatiVendita& d);
// `AccodaRidottoConcorso`'s block: kind line, shares 0, one column line per
// column with a blank before each number.
struct BloccoSistema;
BloccoSistema bloccoRidotto(const RidottoCaricato& r, const DatiVendita& d);

// "&Adatta al pronostico": the fitted system becomes the current system
// (forecast, columns, counts, description, guarantee, orthogonal code,
// development kind, shares); the name stays.
void adottaRidotto(const SistemaConFile& s, StatoPronostico& p, const RidottoCaricato& r,
                   const StatiNumeri& stati, int quote);

}  // namespace klb::retail
