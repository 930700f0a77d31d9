#pragma once
// The column debug window's data: the 90 properties of a marked column (the
// shared condition values, nothing judged), the marked column's file
// vrel\colonnadebug.txt, the text export and the printed page.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/conditions/values_context.h"

namespace klb {

class DataRoot;

inline constexpr int kRigheValoriDebug = 90;

// Names of rows 1..90 (`nomiRigheDebug``; entry 0 empty).
const std::array<std::string, kRigheValoriDebug + 1>& nomiRigheDebug();
// The condition code whose value row r (1..90) shows.
int codiceRigaValori(int riga);
// The 90 values of a column, entries 1..90, from the shared evaluator: row 51
// reads the delays `ctx.RitardoNumeri`, row 90 `ctx.RitardoAmbate`.
std::array<std::int64_t, kRigheValoriDebug + 1> valoriColonnaDebug(const Colonna& c,
                                                                   const ContestoValori& ctx);

// `ColonnaDebug`: index 1..90, 1 = marked. A missing or short file marks
// nothing past what it holds; a value other than 1 reads as 0.
using ColonnaDebug = std::array<std::int32_t, 91>;
inline constexpr const char* kFileColonnaDebug = "vrel\\colonnadebug.txt";
ColonnaDebug leggiColonnaDebug(const std::filesystem::path& file);
// 90 lines " 1 " or " 0 ", saved atomically; false (and `errore`) on failure.
bool salvaColonnaDebug(const std::filesystem::path& file, const ColonnaDebug& c,
                       std::string* errore = nullptr, bool* sostituito = nullptr);
// The same on vrel\colonnadebug.txt of the data root.
ColonnaDebug leggiColonnaDebug(const DataRoot& root);
bool salvaColonnaDebug(const DataRoot& root, const ColonnaDebug& c, std::string* errore = nullptr,
                       bool* sostituito = nullptr);
// The marked numbers, ascending.
std::vector<int> numeriSegnati(const ColonnaDebug& c);

// The export: 90 lines, name in 35 characters and value in 8 (43 in all).
std::vector<std::string> lineeEsportaDebug(
    const std::array<std::int64_t, kRigheValoriDebug + 1>& valori);
// The printed page: "DEBUG", the column ("- 5 - 12 ... -") and rows 1..90 in
// three columns of 30 (name 25, value 6).
std::vector<std::string> paginaStampaDebug(
    const std::vector<int>& numeri, const std::array<std::int64_t, kRigheValoriDebug + 1>& valori);

}  // namespace klb
