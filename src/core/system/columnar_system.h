#pragma once
// A columnar system: a system defined by its columns alone. Its definition
// klb\<name>.qdf holds exactly three records (the 20-number header, the 90
// number states, "Sistema Colonnare") and its column file klb\<name>.cna one
// line of six 3-character fields a column. Both files are written under
// temporary names and replaced together.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/column_store.h"

namespace klb {

class DataRoot;

inline constexpr char kTipoColonnare[] = "Sistema Colonnare";

// One 3-character field: a blank, the digits, blanks to 3 (" 7 ", " 23").
std::string campoColonnare(int n);
// The 18-character line of a column.
std::string rigaColonnare(const Colonna& c);

// The header of a columnar system of `n` columns: the old header's values
// (positions 1..20; missing ones are 0), position 5 (`ColonneFinali`) 0 and
// positions 6, 8 and 9 (`ColonneTrovate`, `NumColonne`, `ColonneCaricate`) n.
std::vector<long long> testataColonnare(const std::vector<long long>& vecchia, long long n);

// The bytes of the definition (Windows-1252, CRLF): header, states 1..90 and
// the kind line.
std::string definizioneColonnare(const std::vector<long long>& testata,
                                 const std::array<std::int32_t, 91>& stati);
// The bytes of a column file of `righe` lines (CRLF after each).
std::string colonneColonnari(const std::vector<std::string>& righe);
std::string colonneColonnari(std::span<const Colonna> colonne);

// Replaces klb\<nome>.qdf and klb\<nome>.cna as one step; on failure both
// stay as they were and `errore` names the file at fault.
bool scriviSistemaColonnare(const DataRoot& root, const std::string& nome, const std::string& qdf,
                            const std::string& cna, std::string* errore = nullptr);

// The 20 header values of klb\<nome>.qdf as every reader takes them
// (`righeDefinizione`): none for an empty file or a header refused, nullopt
// when the file is missing or unreadable.
std::optional<std::vector<long long>> leggiTestataSistema(const DataRoot& root,
                                                          const std::string& nome);

}  // namespace klb
