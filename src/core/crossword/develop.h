#pragma once
// Development of a crossword: every line system of the grid, walked section
// by section, is developed as its kind says (integral through the column
// engine, reduced or orthogonal through the catalogue) and its columns are
// appended to the crossword's own store, columns equal to those of earlier
// line systems dropped when asked. The index of the columns by grid line is
// the developed-crossword file andor\nomecruc.s2k, written after a complete
// run. The current system is not touched: adoption is a step of its own.
#include <array>
#include <cstdint>
#include <stop_token>
#include <string>

#include "core/base/column_store.h"
#include "core/base/progress.h"
#include "core/crossword/crossword_state.h"
#include "core/develop/catalogue_key.h"

namespace klb {

class DataRoot;

struct RichiestaCruciverba {
    StatoCruciverba schema;
    std::int32_t MaxColonne = 0;      // the store's capacity
    std::int64_t totalePrevisto = 0;  // `TotaleColonneCruciverba`
    CercaCatalogo cerca;              // the catalogue lookup
    unsigned thread = 0;              // engine workers; 0 = every core
};

enum class EsitoCruciverba {
    Completato,
    Interrotto,  // "Annulla Sviluppo:"
    Capacita,    // more columns expected than the store holds: nothing developed
    Mancante,    // a catalogue system missing or refused
    Fallito,     // the store filled up, or the engine failed
};

struct RisultatoCruciverba {
    EsitoCruciverba esito = EsitoCruciverba::Fallito;
    MatriceColonne store;  // columns 1..NumColonne
    std::int32_t NumColonne = 0;
    std::int32_t ContaUguali = 0;   // columns dropped as equal
    std::int32_t ContaSistemi = 0;  // line systems developed
    std::string s2k;                // the index file's bytes
    // The message of a run that did not complete (caption and lines).
    std::string titolo;
    std::array<std::string, 4> righe;
    bool completo() const { return esito == EsitoCruciverba::Completato; }
};

// The label of a kind, padded to 45 characters (`etichettaSistema``).
std::string etichettaSistema(int tipo);
// The catalogue key of a line of n numbers in play and f fixed, of kind 1..6.
std::string chiaveLinea(int tipo, int n, int f);

RisultatoCruciverba sviluppaCruciverba(const RichiestaCruciverba& r, const ProgressSink& sink = {},
                                       std::stop_token stop = {});

// Writes andor\nomecruc.s2k atomically; "" or the failure.
std::string scriviIndiceCruciverba(const DataRoot& dati, const std::string& s2k);
// Keeps the columns of a complete run as the crossword's (the run's store
// moves into them) and marks the scheme developed as it is.
void conservaSviluppo(RisultatoCruciverba& r, ColonneCruciverba& cc, StatoCruciverba& g);

}  // namespace klb
