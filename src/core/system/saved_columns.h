#pragma once
// The column file of a saved system (klb\<name>.cna) read against its
// header, the one reader every road that reads a saved system goes through
// (open, the column view, the scrutiny of every system, combine and merge,
// the imports, the recalculation), so that they all take the same columns:
// - the header counts the file's lines (its ninth value): those are read,
//   one column a line, and whatever follows them is passed over;
// - a file with fewer lines than its header counts is refused
//   ("ha 2 colonne, ne servono 3");
// - a counted line that is not six numbers of 1..90 is refused ("riga 2 non
//   valida"), but for the empty draws of "archivio" (`colonnaVuota`), which
//   are passed over and are no column;
// - CR LF, LF and a lone CR each end a line.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/column_store.h"

namespace klb {

class DataRoot;
class LineReader;

// The lines of klb\<nome>.cna its header counts (the ninth value of the
// definition's first line); nullopt when the definition cannot be read or
// holds no count.
std::optional<std::int64_t> righeSistemaSalvato(const DataRoot& root, const std::string& nome);

class LettoreSistemaSalvato {
public:
    // `sistema` is the system's name (whether a blank line is an empty
    // draw); `righe` the lines its header counts. `daByte` and `daRiga`: go
    // on from there, the start of line `daRiga` (a reader that read the
    // lines before on its own).
    LettoreSistemaSalvato(const std::filesystem::path& cna, std::string_view sistema,
                          std::int64_t righe, std::int64_t daByte = 0, std::int64_t daRiga = 1);
    ~LettoreSistemaSalvato();
    LettoreSistemaSalvato(const LettoreSistemaSalvato&) = delete;
    LettoreSistemaSalvato& operator=(const LettoreSistemaSalvato&) = delete;

    bool aperto() const;
    enum class Esito { Colonna, Fine, Errore };
    // The next column of the counted lines; `Fine` once they are all read.
    Esito prossima(Colonna& c);
    // The line of the last column as stored, and its number (1 the first).
    const std::string& riga() const { return riga_; }
    std::int64_t numeroRiga() const { return numero_; }
    // Empty draws passed over so far.
    std::int64_t vuote() const { return vuote_; }
    // What is wrong: "riga 2 non valida", "ha 2 colonne, ne servono 3" or,
    // when it did not open, "non esiste o non si può leggere".
    const std::string& errore() const { return errore_; }
    // The same naming the file: "klb\mio.cna: riga 2 non valida".
    std::string messaggio() const;
    // The error is a file shorter than its header.
    bool corto() const { return corto_; }
    // Bytes read so far.
    std::int64_t byteLetti() const;
    const std::filesystem::path& percorso() const { return path_; }

private:
    std::filesystem::path path_;
    std::string sistema_;
    std::int64_t righe_ = 0, numero_ = 0, vuote_ = 0;
    std::unique_ptr<LineReader> in_;
    std::string riga_, errore_;
    bool corto_ = false;
};

}  // namespace klb
