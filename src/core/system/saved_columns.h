#pragma once
// The column file of a saved system (klb\<name>.cna) read against its
// header, the one reader every road that reads a saved system goes through
// (open, the column view, the scrutiny of every system, combine and merge,
// the imports, the recalculation), so that they all take the same columns:
// - the header counts the file's lines: its ninth value, a whole number from
//   0, of the 20 that open the definition, on one line or several
//   (`righeDefinizione`); any other header is
//   refused ("riga 1: numero di colonne non valido", "riga 1: intestazione
//   non valida, più di 20 valori"). Those lines are read, one column a line,
//   and whatever follows them is passed over;
// - a file with fewer lines than its header counts is refused
//   ("ha 2 colonne, ne servono 3");
// - a counted line that is not six different numbers of 1..90 is refused
//   ("riga 2 non valida", "riga 2 non valida: il numero 5 è ripetuto"), but
//   for the empty draws of "archivio" (`colonnaVuota`), which are passed over
//   and are no column;
// - CR LF, LF and a lone CR each end a line, and CR CR LF ends one.
#include <algorithm>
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
// definition's first record), or why there is no such count, naming the
// definition ("klb\mio.qdf: non esiste o non si può leggere", "klb\mio.qdf:
// riga 1: numero di colonne non valido").
struct RigheSalvate {
    std::optional<std::int64_t> righe;
    std::string errore;
};
RigheSalvate righeSistemaSalvato(const DataRoot& root, const std::string& nome);

class LettoreSistemaSalvato {
public:
    // klb\<nome>.cna (found without regard to case) with the lines its
    // header counts; a header without such a count is the reader's error.
    LettoreSistemaSalvato(const DataRoot& root, const std::string& nome);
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
    // Every column left to `f` (which returns false to stop there); false
    // when the file is at fault (`errore()` says why).
    template <class F>
    bool perOgniColonna(F&& f) {
        Colonna c;
        for (;;) {
            const Esito e = prossima(c);
            if (e != Esito::Colonna) return e == Esito::Fine;
            if (!f(c)) return true;
        }
    }
    // `prossima` gives `Fine` once line `riga` is read, as if the header
    // counted no more (the header's count still names a file that is short);
    // a later call with a further line goes on.
    void fermaDopo(std::int64_t riga) { fine_ = std::min(riga, righe_); }
    // The line of the last column as stored, and its number (1 the first).
    std::string_view riga() const { return riga_; }
    std::int64_t numeroRiga() const { return numero_; }
    // Empty draws passed over so far.
    std::int64_t vuote() const { return vuote_; }
    // What is wrong: "riga 2 non valida", "ha 2 colonne, ne servono 3" or,
    // when it did not open, "non esiste o non si può leggere".
    const std::string& errore() const { return errore_; }
    // The same naming the file at fault: "klb\mio.cna: riga 2 non valida",
    // "klb\mio.qdf: riga 1: numero di colonne non valido".
    std::string messaggio() const;
    // The error is a file shorter than its header.
    bool corto() const { return corto_; }
    // The error is a line of six numbers one of which is out of 1..90 or
    // twice.
    bool numeroSbagliato() const { return numeroSbagliato_; }
    // Bytes read so far.
    std::int64_t byteLetti() const;
    const std::filesystem::path& percorso() const { return path_; }

private:
    std::filesystem::path path_, colpevole_;
    std::string sistema_;
    std::int64_t righe_ = 0, fine_ = 0, numero_ = 0, vuote_ = 0;
    std::unique_ptr<LineReader> in_;
    std::string_view riga_;  // the reader's own line, until the next one
    std::string errore_;
    bool corto_ = false, numeroSbagliato_ = false;
};

// The columns among the `righe` counted lines of a saved system: all of
// them but in "archivio", whose file is then read through to pass over its
// empty draws (up to a line that is no column).
std::int64_t colonneSistemaSalvato(const std::filesystem::path& cna, std::string_view sistema,
                                   std::int64_t righe);

}  // namespace klb
