#pragma once
// The check of a developed crossword against one draw: every column of the
// crossword's store scored by class, and per grid line (through the index
// andor\nomecruc.s2k that the development wrote) the columns of 3, 4, 5, 5+
// and 6 hits. 5+ is apart from 5 here, and the Jolly is never a hit.
#include <array>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/scrutiny.h"
#include "core/base/column_store.h"

namespace klb {

class DataRoot;

// One entry of the index: a section marker (1000 .. 8000, second value 0)
// or a grid line (its number, and the store index of the first column after
// its own columns).
struct VoceSistemaCruciverba {
    std::int32_t primo = 0;
    std::int32_t secondo = 0;
    std::int32_t riga = 0;  // the file's line where the entry starts (from 1)
    bool marcatore() const { return primo >= 1000; }
};

struct SistemaCruciverba {
    std::vector<VoceSistemaCruciverba> voci;  // file order, markers included
    // The description line of each grid-line entry, in order (`DescrizioniLinee`).
    std::vector<std::string> descrizioni;
    bool trovato = false;   // the file could be read
    bool troncato = false;  // a value that is no number, or an entry cut short
    // What stopped the reading ("file vuoto", "valore non numerico ...")
    // and on which line of the file (0: none); empty when read to its end.
    std::string errore;
    std::int32_t rigaErrore = 0;
};

// `LeggiSistemaCruciverba`: the index from its bytes, and from the file.
SistemaCruciverba leggiSistemaCruciverba(std::string_view testo);
SistemaCruciverba LeggiSistemaCruciverba(const DataRoot& root);

// The file of the index, as its messages name it.
inline constexpr const char* kFileIndiceCruciverba = "andor\\nomecruc.s2k";

// Why the grid-line entries do not cover the columns 1..colonne exactly,
// one line after the other, each with a column at least: the message names
// the file and what is wrong; empty when they do.
std::string erroreIndice(const SistemaCruciverba& s, std::int32_t colonne);
inline bool indiceCopreColonne(const SistemaCruciverba& s, std::int32_t colonne) {
    return erroreIndice(s, colonne).empty();
}

// One row of the grid-line table.
struct RigaLineaSpoglio {
    std::array<std::int64_t, 5> punti{};  // columns with 3, 4, 5, 5+, 6 hits
    std::int32_t linea = 0;               // line number within its section
    std::int32_t sezione = 0;             // 1 for the "1000" section .. 8 for "8000"
};

struct EsitoSpoglioCruciverba {
    analysis::Totali totali{};  // classes 0..4, 5, 5+, 6
    std::vector<RigaLineaSpoglio> righe;
    std::int64_t colonne = 0;  // columns scored
    bool fermato = false;
    // The index does not match the columns: totals only, no rows, and why.
    bool indiceErrato = false;
    std::string motivoIndice;
};

struct RichiestaSpoglioCruciverba {
    const MatriceColonne* store = nullptr;
    std::int32_t colonne = 0;  // columns 1..colonne of the store
    const SistemaCruciverba* indice = nullptr;
    analysis::ColonnaSpoglio estrazione;
    // Seconds to wait on each column (read again while waiting, so a change
    // takes effect at once); none when empty.
    std::function<double()> rallentamento;
    // The results so far: after every column while slowed down, otherwise
    // every so many columns.
    std::function<void(const EsitoSpoglioCruciverba&)> avanzamento;
};

// `eseguiSpoglio`. A stop keeps what was reached: the partly scored grid
// line gets no row.
EsitoSpoglioCruciverba eseguiSpoglio(const RichiestaSpoglioCruciverba& r,
                                     std::stop_token stop = {});

}  // namespace klb
