#pragma once
// The pyramid slip ("Ridotti a Piramide"): a catalogue reduced system whose
// numbers are written into a shape drawn on a 9 x 9 grid of slip cells. This
// module holds the scheme (shape, numbers, colours, texts, quotas, chosen
// system), every handler of the window as a plain function, the one state
// machine of the "Inserisci" button and the link group, the list of the
// catalogue systems that fit the numbers picked, the scheme file
// piramide\<name>.psc and the lookup that turns the chosen system into
// columns of the pyramid's numbers.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/currency.h"
#include "core/retail/handover.h"

namespace klb {
class DataRoot;
}

namespace klb::retail {

inline constexpr int kCellePiramide = 81;
inline constexpr std::uint32_t kColoreNascosto = 0xF7F7F7;  // hides a cell on the slip
inline constexpr std::uint32_t kColoreFisso = 0x00C0C0;     // a cell holding a fixed number
inline constexpr int kMassimoFissePiramide = 3;
inline constexpr int kRighePsc = 360;
inline constexpr char kSelezionaRidotto[] = "Seleziona Ridotto";
inline constexpr char kTitoloPiramide[] = "Ridotti a Piramide  -  Nome Sistema   = ";

// The slip elements a palette colour can paint, in the order of the options.
enum class ElementoColore {
    Numeri,
    Scritta,
    Pubblicita,
    Convalida,
    DatiSistema,
    Costo,
    QuotaNumeri,
    QuotaLinea,
    QuotaScritta,
    QuotaTotale,
    Estralia
};
inline constexpr int kElementiColore = 11;

// The 8 x 5 palette; black is 0x000001 so that it differs from "no colour".
std::uint32_t coloreTavolozza(int riga, int colonna);

struct ColoriPiramide {
    std::uint32_t convalida = 0;
    std::array<std::uint32_t, 4> datiSistema{};  // the system lines 0..3
    std::uint32_t costo = 0x0000FF;              // red as designed
    std::uint32_t quota1 = 0, quota2 = 0, linea = 0, scrittaQuota = 0, totale = 0;
    std::uint32_t estralia = 0, scritta = 0, pubblicita = 0;
};

// What a scheme file holds (and the window shows). Cells and numbers are
// indexed from 1; index 0 is unused.
struct SchemaPiramide {
    std::array<std::int32_t, kCellePiramide + 1> CelleForma{};  // 0 out, 1 number, 2 fixed
    std::array<std::string, kCellePiramide + 1> testi;          // the cell captions, "0" for none
    std::array<float, kCellePiramide + 1> sinistra{};           // left edges, mm
    StatiNumeri StatoGriglia{};                                 // the picker, by number
    std::uint32_t ColoreNumeri = 0;
    ColoriPiramide colori;
    std::string quote = "1";         // the caption of the quota denominator
    std::int32_t indiceRidotto = 0;  // the chosen list item (0 "Seleziona Ridotto")
    std::string scritta;             // the heading
    std::array<std::string, 3> pubblicita{"Spazio Pubblicitario:", "", ""};

    SchemaPiramide();
    // The text colour a cell shows.
    std::uint32_t coloreCella(int cella) const;
};

// Design geometry, mm.
float sinistraProgettata(int colonna);
float altoProgettato(int riga);
inline constexpr float kLarghezzaCella = 12.312f, kAltezzaCella = 8.908f;

// The window's flags: the one state machine of "Inserisci" and the links.
struct StatoPiramide {
    bool PronosticoModificato = false;
    bool SistemaCalcolato = false;
    bool inserisci = false;     // "Inserisci" enabled (green)
    bool collegamenti = false;  // the link group enabled
    std::int32_t ColonneRidotto = 0;
};

struct ConteggiPiramide {
    int celle = 0, fisse = 0;          // the shape, and its cells of state 2
    int inGioco = 0, fisseNumeri = 0;  // the picker: P and F
};
ConteggiPiramide contaPiramide(const SchemaPiramide& s);

// `azzeraPiramide``: every cell out of the shape with "0", rows back in
// place, picker cleared, system "Seleziona Ridotto".
void azzeraPiramide(SchemaPiramide& s, StatoPiramide& st);
// `LabNumeri_Click`: a cell in or out of the shape.
void clickCella(SchemaPiramide& s, StatoPiramide& st, int cella);
// `inserisciNumeri``: the picked numbers into the shape's cells, ascending.
void inserisciNumeri(SchemaPiramide& s);
// `commInserisci_Click`; true when the focus should go to the system list.
bool premiInserisci(SchemaPiramide& s, StatoPiramide& st);
// `ComSinDest_Click`: row 1..9 moves half a cell sideways, or back.
void spostaRiga(SchemaPiramide& s, int riga);
// `applicaColore``.
void applicaColore(SchemaPiramide& s, ElementoColore e, std::uint32_t colore);

// The picker. `ModoSegno` values: 0 toggle in play, 1 set in play, 2 toggle
// fixed, 3 clear, 4 set fixed.
enum class EsitoSegno { Fatto, FormaVuota };
EsitoSegno segnaNumero(SchemaPiramide& s, StatoPiramide& st, int numero, int modo);
// The key table of the picker: the mode of a character, or -1 for a key
// that only moves the cursor.
int modoDaTasto(int carattere);
// The next number after a key: right, wrapping 90 to 1.
int numeroSeguente(int numero);
// "Azzera": the picker cleared; a change of numbers like any other.
void azzeraNumeri(SchemaPiramide& s, StatoPiramide& st);

// The catalogue list. A name is a fixed-position text (characters 2-3
// numbers per column, 4-5 numbers in play, 7 fixed, 9, 10 and 12-13 the
// guarantee, 15-21 the column count).
// The list item of a name (characters counted, "N°" being one).
std::string voceRidottoPiramide(const std::string& nome);
// Whether a name fits P numbers in play and F fixed in columns of six.
bool nomeAdatto(const std::string& nome, int inGioco, int fisse);
// Characters from..to (1-based, inclusive) of a UTF-8 text.
std::string caratteri(const std::string& testo, std::size_t da, std::size_t a);
// The leading number of a text (blanks skipped, 0 when there is none).
double valoreTesto(const std::string& testo);
// The guarantee a chosen code names (its ninth character).
int garanziaCodice(const std::string& codice);

// Where the names come from: vrel\nomir.rid when it exists (read once,
// at most 5500 names), else the built-in catalogue's keys and their twins
// with fixed numbers, whose counts are looked up only for the keys that fit.
class NomiRidottiPiramide {
public:
    explicit NomiRidottiPiramide(const DataRoot& dati);
    // The names that fit, in list order.
    std::vector<std::string> adatti(int inGioco, int fisse);
    bool daFile() const { return daFile_; }

private:
    const DataRoot& dati_;
    bool daFile_ = false;
    std::vector<std::string> nomi_;
    std::map<std::string, int> conteggi_;
};

// `elencaRidottiPiramide``: the list items ("Seleziona Ridotto" first) and
// the flags after a change of numbers.
std::vector<std::string> elencaRidottiPiramide(const SchemaPiramide& s, StatoPiramide& st,
                                               NomiRidottiPiramide& nomi);

// `CombRid_Click`: the texts the choice writes.
struct SceltaRidotto {
    std::string descrizione;   // item 0 of the system lines
    std::string numeri;        // " 10 Numeri Con 2 Fisse"
    std::string colonneTesto;  // "Colonne     = 84"
    std::string nome;          // "Nome          = klb0"
    std::string codice;        // characters 43-72 trimmed
    std::int32_t colonne = 0;
};
SceltaRidotto scegliRidotto(SchemaPiramide& s, StatoPiramide& st,
                            const std::vector<std::string>& voci, int indice,
                            const std::string& nomePiramide);

// `CalcolaCostoQuota`: "€ " and the shown total divided by the quotas with
// two decimals; the total's own caption when either is not above 0, "€ fuori
// misura" for a total past the money type (nullopt).
std::string costoQuota(std::optional<Currency> totale, const std::string& quote,
                       const std::string& totaleTesto);
// A quota count as the scroll bar takes it: 1..1000, anything else 1.
int quoteValide(const std::string& testo);

// The scheme file.
std::vector<std::string> righePsc(const SchemaPiramide& s);
struct LetturaPsc {
    std::optional<SchemaPiramide> schema;
    std::string errore;  // what is wrong, naming the line
};
LetturaPsc leggiPsc(const std::vector<std::string>& righe);
// Reads and checks the whole file before anything is used.
LetturaPsc leggiFilePsc(const std::filesystem::path& file);
bool salvaPsc(const std::filesystem::path& file, const SchemaPiramide& s, std::string* errore,
              bool* sostituito = nullptr);
// The two counts of line 1 (cells of the shape, fixed cells); {0, 0} when
// missing.
std::array<int, 2> contiPsc(const std::string& riga1);
std::filesystem::path filePiramide(const DataRoot& dati, const std::string& nome);
// A name the user typed can only name a file of the folder: no separators,
// no drive, no "..", no control characters.
bool nomeSchemaValido(const std::string& nome);
// `nuovoNomePiramide``: "klb<N>" for the first N without a scheme file.
std::string nuovoNomePiramide(const DataRoot& dati);

// The saved schemes: lower-case names of piramide\*.psc, alphabetical.
struct VoceSchema {
    std::string nome;
    std::array<int, 2> conti{};
};
std::vector<VoceSchema> elencaSchemi(const DataRoot& dati);
// A scheme's file whatever the case of its stored name.
std::filesystem::path trovaSchema(const DataRoot& dati, const std::string& nome);
bool schemaEsiste(const DataRoot& dati, const std::string& nome);
// Saved under its own name, atomically; false with `errore` naming the failure.
bool salvaSchemaPiramide(const DataRoot& dati, const std::string& nome, const SchemaPiramide& s,
                         std::string* errore, bool* sostituito = nullptr);
// The scheme's file removed (a missing one is no failure); "" or the reason.
std::string eliminaSchema(const DataRoot& dati, const std::string& nome);

// The chosen system's columns in the pyramid's numbers, sorted. Not ok:
// a message for the user (title and up to four lines).
struct ColonnePiramide {
    bool ok = false;
    std::vector<Colonna> colonne;
    std::string titolo;
    std::vector<std::string> righe;
    bool manomesso = false;  // the message is about a damaged reduced system
};
ColonnePiramide calcolaColonnePiramide(const std::string& codice, const StatiNumeri& stati,
                                       const DataRoot& dati);

}  // namespace klb::retail
