#pragma once
// The system definition file klb\<name>.qdf and the AND/OR quadri block as
// text: the writer and the readers of the current and previous layout, all
// driven by the one description in definition_layout.h.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/system/definition_layout.h"

namespace klb {

class DataRoot;

// The lines of a definition file for the given tables. Header positions 5,
// 8 and 9 hold the column counts only when `colonneConSistema`. A value the
// readers would refuse (too wide for its field, a count out of its range)
// gives no lines and `errore` says which.
std::vector<std::string> scriviDefinizione(const SistemaCorrente& s, const TabelleCondizioni& t,
                                           const FiltriSistema& f, bool colonneConSistema,
                                           std::string* errore = nullptr);

struct EsitoDefinizione {
    EsitoLayout esito = EsitoLayout::Fallito;
    std::string errore;  // what is wrong and on which line, when Fallito
};

// Reads a definition into the given tables (which should start as the
// caller wants the untouched entries to be). The tables are partly filled
// on failure: read into a copy. A read in one layout refuses a file whose
// values do not end where that layout ends, so a file of the other layout is
// not taken out of place.
EsitoDefinizione leggiDefinizione(const std::vector<std::string>& lines, VistaDefinizione d,
                                  VersioneDefinizione ver, bool soloIntestazione = false);

// The first records of a definition as every reader of a saved system takes
// them, the opener, the lists and the column view included: the header's 20
// values, then the forecast's 90, then the kind text, then the flag of
// record 4 when the file goes on. Values are read as the layout reads them
// (blanks, commas and line ends between, a "+" allowed), so the header and
// the forecast may each lie on one line or on several; the last value of
// each ends its line, since a line holding more would move every later
// record, and the kind text is the whole line after the forecast's last.
// Each header value is a whole number within its 32-bit field; the ninth
// (`ColonneCaricate`), from 0, counts the lines of the column file. The
// eighth (`NumColonne`) only says how many of them were in the store when
// the system was saved. Each forecast value is within its 32-bit field too
// (the states 0, 1 and 2 are the forecast window's business). The file
// may end after the forecast or after the kind text; what follows the kind
// text is a value of 0 to 255. `errore`, when not empty, says in the user's
// words what is wrong instead, naming its line ("riga 1: numero di colonne
// non valido", "riga 3: intestazione non valida, più di 20 valori", "riga 2:
// stato del numero 7 non valido", "riga 5: testo fuori posto, il tipo del
// sistema è alla riga 3"), or "il file è vuoto" for a file with no value.
struct RigheDefinizione {
    std::int64_t righe = 0;
    std::array<std::int32_t, 21> valori{};  // header positions 1..20
    std::string errore;
    bool vuoto = false;  // the file holds no value at all
    // The forecast's 90 values in order; none when the file is refused.
    std::vector<std::int32_t> pronostico;
    // The line after the forecast, leading blanks dropped, as the opener
    // takes it; none when the file ends with the forecast or is refused.
    std::optional<std::string> tipo;
};
RigheDefinizione righeDefinizione(const std::vector<std::string>& lines);

// Which layout a definition reads in completely (Precedente when only the
// previous one fits; Corrente when both or neither do).
VersioneDefinizione rilevaVersione(const std::vector<std::string>& lines);

// The quadri block alone (andor\AndOr.txt).
std::vector<std::string> scriviQuadri(const QuadriAndOr& q, std::string* errore = nullptr);
EsitoDefinizione leggiQuadri(const std::vector<std::string>& lines, QuadriAndOr& q);
// `scriviQuadriAndOr`` / `leggiQuadriAndOr`` on andor\AndOr.txt. The read
// changes `q` only when the whole block was read.
bool scriviQuadriAndOr(const DataRoot& root, const QuadriAndOr& q, std::string* errore = nullptr);
bool leggiQuadriAndOr(const DataRoot& root, QuadriAndOr& q, std::string* errore = nullptr);

// The percentage of record 6 as written ("100", "12.5") and as read back.
std::string testoPercentuale(float p);
float leggiPercentuale(const std::string& text);

}  // namespace klb
