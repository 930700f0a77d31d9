#pragma once
// The slip hand-over record giocate\cedolina.txt and the system block of the
// counter-system files: seven lines ("***", the 90 states, the description,
// the cost, date, time, nine counts) in the print form of numbers, then, in
// a block, one line per column or panel. One writer and one reader for
// every window that hands a system over or files it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace klb {
class DataRoot;
}

namespace klb::retail {

using StatiNumeri = std::array<std::int32_t, 91>;  // index 0 unused

inline constexpr char kFileCedolina[] = "giocate\\cedolina.txt";

struct RecordCedolina {
    StatiNumeri stati{};
    std::string descrizione, costo, data, ora;
    // Counts 1..9 (index 0 unused): numbers in play (fixed included),
    // columns, fixed numbers, guarantee, 0, progressive number of the name,
    // shares, 0, 0.
    std::array<std::int32_t, 10> conteggi{};

    std::int32_t numeri() const { return conteggi[1]; }
    std::int32_t colonne() const { return conteggi[2]; }
    std::int32_t fisse() const { return conteggi[3]; }
    std::int32_t garanzia() const { return conteggi[4]; }
    std::int32_t progressivo() const { return conteggi[6]; }
    std::int32_t quote() const { return conteggi[7]; }
};

// The 90 states in print form: " 0  1  2 ...", 270 characters for one-digit
// states.
std::string rigaStati(const StatiNumeri& stati);
// Nine counts in print form.
std::string rigaConteggi(const std::array<std::int32_t, 10>& conteggi);
// The seven lines of a record.
std::vector<std::string> righeRecord(const RecordCedolina& r);

// Reads a record from `righe` starting at `da` (its marker line). A short
// record keeps zeros and empty texts in the fields it lacks; a states line
// that is not 90 numbers leaves the states it could not read at 0. Nullopt
// when there is no line at `da` (an empty file: nothing handed over).
std::optional<RecordCedolina> leggiRecord(const std::vector<std::string>& righe,
                                          std::size_t da = 0);

// The name of the handed-over system: "N" and count 6, or `nomeSistema`
// when count 6 is 0.
std::string nomeRecord(const RecordCedolina& r, const std::string& nomeSistema);

// giocate\cedolina.txt replaced atomically by the record (or by nothing);
// false with the file named in `errore`.
bool scriviCedolina(const DataRoot& root, const RecordCedolina& r, std::string* errore = nullptr);
bool svuotaCedolina(const DataRoot& root, std::string* errore = nullptr);
// `cancellaCedolina``: a missing file is no error.
void cancellaCedolina(const DataRoot& root);
// Nullopt for a missing or empty file.
std::optional<RecordCedolina> leggiCedolina(const DataRoot& root);

}  // namespace klb::retail
