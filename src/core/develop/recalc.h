#pragma once
// Recalculation of a saved or imported system (`ricalcolaColonne``): instead
// of enumerating the numbers in play, the columns the system already has
// (klb\<name>.cna) are read one by one and judged by the conditions now in
// play, exactly as the engine judges a candidate; the survivors go through
// the engine's acceptance step (column difference, buffered selection of a
// guarantee, store or working file) and become the system's columns.
//
// Like the engine it works on a snapshot and fills its own result, which
// `applicaSviluppo` applies on the UI thread; a failed or stopped run keeps
// no column and leaves the working file empty.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"
#include "core/develop/engine.h"

namespace klb {

// Columns between progress reports and stop checks.
constexpr std::int64_t kPassoRicalcolo = 2500;
// Buffered selection of a recalculation: a selection starts when 2001
// columns wait and leaves at most 1000 of them.
constexpr std::int32_t kSogliaAttesaRicalcolo = 2000;
constexpr std::int32_t kRestoAttesaRicalcolo = 1000;

// Reads the columns of a working column file (klb\klb.klb, klb\klb2.klb,
// written by the engines): numbers separated by blanks, commas, tabs or
// line ends, six to a column; lines with no number are passed over. Every
// column must hold six different numbers 1..90; they are given in ascending
// order. A saved system's column file is read by `LettoreSistemaSalvato`,
// as every reader of saved systems reads it.
class LettoreColonne {
public:
    explicit LettoreColonne(const std::filesystem::path& file);
    ~LettoreColonne();
    LettoreColonne(const LettoreColonne&) = delete;
    LettoreColonne& operator=(const LettoreColonne&) = delete;

    bool aperto() const { return f_ != nullptr; }
    enum class Esito { Colonna, Fine, Errore };
    Esito prossima(Colonna& c);
    // What was wrong, with the line: "riga 3: il numero 91 non è tra 1 e 90".
    const std::string& errore() const { return errore_; }
    // The error is a column cut short by the end of the file.
    bool troncata() const { return troncata_; }
    std::int64_t byteLetti() const { return letti_; }
    std::int64_t byteTotali() const { return totali_; }

private:
    int carattere();  // -1 at the end of the file
    FILE* f_ = nullptr;
    std::vector<char> buf_;
    std::size_t pos_ = 0, len_ = 0;
    std::int64_t letti_ = 0, totali_ = 0, riga_ = 1;
    std::string errore_;
    bool troncata_ = false;
};

// The whole run on the snapshot: the lines of `r.fileSistema` its header
// counts (`r.RigheSistema`), read as every reader of saved systems reads
// them.
EsitoSviluppo ricalcolaColonne(const DatiSviluppo& r, const ProgressSink& sink = {},
                               std::stop_token stop = {});

}  // namespace klb
