#pragma once
// The filter-column sheet: the window's working form of the filter columns,
// one row of text fields per filter column (rows 1..10000). The matrix files,
// the imports and the tool dialogs all write rows in this text form, and the
// builders turn the sheet into the condition tables (`ColonneFiltro`).
//
// Fields of a row (index = column of the sheet; 0 is the row number and is
// not stored):
//   1 numbers: "" or a blank, then each number ascending, 1..9 as the digit
//     and four blanks, 10..90 as the two digits and two blanks
//   2 points accepted, 3 points in recovery: digits 0..6 (blanks allowed)
//   4 points levels: seven two-character `lettereLiv` codes, values 0..6
//   5, 6, 7: the same three fields for the consecutives
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/filters/filter_tables.h"

namespace klb {

constexpr int kRigheFoglio = 10000;

// Whose sheet it is: the AND filter columns (10000 rows, fields 1..7) or one
// AND/OR quadro (1000 rows, fields 1 numbers and 2 accepted hit counts).
enum class TipoFoglio : std::uint8_t { Filtro, Quadro };

using Appartenenza = std::array<std::uint8_t, 91>;  // [number 1..90]: 1 = belongs
using Stati7 = std::array<std::uint8_t, 7>;         // [value 0..6]: 0 off, 1, 2
using Livelli7 = std::array<std::int32_t, 7>;       // [value 0..6]: level 0..40

struct RigaFiltro {
    std::array<std::string, 8> campo;  // 1..7 used
    bool vuota() const;                // no number in field 1
    friend bool operator==(const RigaFiltro&, const RigaFiltro&) = default;
};

struct FoglioFiltro {
    TipoFoglio tipo = TipoFoglio::Filtro;
    std::vector<RigaFiltro> righe = std::vector<RigaFiltro>(kRigheFoglio + 1);  // [1..capacita()]

    FoglioFiltro() = default;
    explicit FoglioFiltro(TipoFoglio t)
        : tipo(t), righe(static_cast<std::size_t>(capacitaDi(t)) + 1) {}
    static int capacitaDi(TipoFoglio t) {
        return t == TipoFoglio::Quadro ? kMaxColQuadro : kRigheFoglio;
    }
    int capacita() const { return capacitaDi(tipo); }
    bool quadro() const { return tipo == TipoFoglio::Quadro; }

    RigaFiltro& operator[](int r) { return righe[static_cast<std::size_t>(r)]; }
    const RigaFiltro& operator[](int r) const { return righe[static_cast<std::size_t>(r)]; }
    // Rows before the first row without numbers (capacita() when all are used).
    int righeInUso() const;
    // The last row with numbers (0 when none): appends go after it.
    int ultimaPiena() const;
    friend bool operator==(const FoglioFiltro&, const FoglioFiltro&) = default;
};

// --- the text form of one field ---
// Field 1 from a membership table ("" when it holds no number).
std::string testoNumeri(const Appartenenza& membri);
// Field 1 from numbers in a given order (as read from a file), leading blank
// included; "" for none.
std::string testoNumeriInOrdine(const std::vector<int>& numeri);
// Reads field 1 from its second character: two characters a number, the next
// 5 characters on after a one-digit number and 4 after a two-digit one; a
// value of 0 ends the field, values outside 1..90 are skipped.
Appartenenza leggiNumeri(std::string_view campo);
// The numbers as read, in order (values outside 1..90 included as read).
std::vector<int> numeriLetti(std::string_view campo, std::size_t inizio);
int contaNumeri(const Appartenenza& membri);

// Digits of the values whose state is `stato`, ascending ("024").
std::string testoStati(const Stati7& stati, std::uint8_t stato);
// Fields accepted/recovery into states (a digit in both ends as 2); any
// character that is not a digit 0..6 is skipped.
Stati7 leggiStati(std::string_view accettati, std::string_view recupero);
// Seven codes, values 0..6.
std::string testoLivelli(const Livelli7& livelli);
// The seven two-character cells, each trimmed and read with `livelloDaCodice`.
Livelli7 leggiLivelli(std::string_view campo);

// --- builders of the condition tables ---
enum class ProblemaFoglio {
    Nessuno,
    ColonnaMancante,    // "Colonna filtro mancante:": an empty row before a filled one
    LivelloDaInserire,  // the user chose to give a recovery value its level
    PuntiMancanti,      // "Punti o consecutivi mancanti:": a row without any state
};
struct EsitoFoglio {
    ProblemaFoglio problema = ProblemaFoglio::Nessuno;
    int riga = 0;    // the row concerned
    int misura = 0;  // LivelloDaInserire: 0 points, 1 consecutives
    int valore = 0;  // LivelloDaInserire: the value 0..6
    bool ok() const { return problema == ProblemaFoglio::Nessuno; }
};

// Asked for a recovery value whose level cell reads "--": true (Sì) keeps
// the window open so the user can choose the level.
using DomandaLivello = std::function<bool(int riga, int misura, int valore)>;

// `costruisciColonneFiltro``: validates the whole sheet; when it passes the
// tables are rebuilt (levels kept only for values in recovery, `NumColFiltro`
// the first empty row, or 10000). On a problem the tables stay as they were.
EsitoFoglio costruisciColonneFiltro(FoglioFiltro& foglio, ColonneFiltro& t,
                                    const DomandaLivello& chiedi);
// `preparaColonneFiltro``: the quick transfer with only the gap check.
EsitoFoglio preparaColonneFiltro(FoglioFiltro& foglio, ColonneFiltro& t);
// `riempiGrigliaFiltro``: the sheet of the tables' filter columns.
FoglioFiltro riempiGrigliaFiltro(const ColonneFiltro& t);
// Row height in twips by the count of numbers.
int altezzaRiga(int numeri);

// --- the filter column being edited (the window's editors) ---
struct ColonnaInModifica {
    Appartenenza numeri{};
    Stati7 punti{}, consecutivi{};
    std::array<Livelli7, 2> livelli{};  // [0 points, 1 consecutives]

    // `MostraColonnaFiltro`: loads a row (missing or bad pieces read as off).
    static ColonnaInModifica da(const RigaFiltro& r);
    Stati7& stati(int misura) { return misura == 0 ? punti : consecutivi; }
    const Stati7& stati(int misura) const { return misura == 0 ? punti : consecutivi; }
};

// `scriviRigaFiltro``: writes the editors into the sheet. A filter column
// edited on a row past the first free one goes into the first free row;
// `rigaCorrente` and `ultimaRiga` follow.
void scriviRigaFiltro(FoglioFiltro& foglio, const ColonnaInModifica& c, int& rigaCorrente,
                      int& ultimaRiga);

// `cambiaStatoValore`` on count `valore` of `misura`: mode 1 accepts, 3 turns
// off, anything else toggles (accepted -> off, off or recovery -> accepted).
// A recovery value loses its level first.
void cambiaStatoValore(ColonnaInModifica& c, int misura, int valore, int modo);
// A level chosen in a level list: 0 turns the value off, 1..40 puts it in
// recovery at that level.
void sceltaLivello(ColonnaInModifica& c, int misura, int valore, int livello);

}  // namespace klb
