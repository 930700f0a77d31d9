#pragma once
// Condition sheets of the archive profile: named sets of the property
// switches, one file each, giocate\<name>.cne. Lines 1..28 hold the switch
// of each property (0 on, 1 off); lines 29 and 30 are carried as read.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/backtest/profile.h"

namespace klb {

class DataRoot;
struct TabelleCondizioni;

inline constexpr int kRigheScheda = 30;  // values a sheet file holds
inline constexpr const char* kNomeSchedaIniziale = "Scheda";

// `FlagScheda`: entries 1..40, 0 on, 1 off; 1..28 are the properties.
using FlagScheda = std::array<std::uint8_t, 41>;

// The properties a sheet switches off, as the profile takes them.
std::array<bool, kProprietaProfilo + 1> proprietaSpente(const FlagScheda& f);

// The sheet's file: giocate\<nome>.cne, found without regard to case.
std::filesystem::path fileScheda(const DataRoot& root, const std::string& nome);
bool esisteScheda(const DataRoot& root, const std::string& nome);

// `caricaScheda``: what cannot be read stays switched on (0): a missing or
// short file, a line that is not a number 0..255. A value of 2 or more is 1.
FlagScheda leggiScheda(const DataRoot& root, const std::string& nome);
// `salvaScheda``: entries 1..30, one a line, saved atomically. False with the
// reason when the file cannot be written (or the name is not a plain name).
bool salvaScheda(const DataRoot& root, const std::string& nome, const FlagScheda& f,
                 std::string* errore = nullptr, bool* sostituito = nullptr);
// `nuovoNomeScheda``: the first of scheda0, scheda1, ... with no file.
std::string nuovoNomeScheda(const DataRoot& root);
// The saved sheets: names in lower case without ".cne", alphabetical.
std::vector<std::string> elencaSchede(const DataRoot& root);
// Deletes the sheet's file. True when no file of that name is left (a
// missing file is no failure); false with the reason otherwise.
bool eliminaScheda(const DataRoot& root, const std::string& nome, std::string* errore = nullptr);

// `inserisciCondizioni`` on the tables: the values of profile `p` become
// accepted values (state 1) of the property codes, which are put in play.
// Other values, and every recovery level, are left as they were; a value
// outside its table is skipped.
void inserisciProfilo(TabelleCondizioni& t, const ProfiloArchivio& r, std::size_t p);

}  // namespace klb
