#pragma once
// The listing ("tabulato") of a system as lines of a fixed-pitch font on A4
// pages of a picture-per-page document: the line and page model every
// section prints through (`stampaRiga``, `stampaSeparatore`), the character
// size kept in andor\caratt.txt, and the column pages (`stampaColonne`).
#include <array>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"
#include "core/preview/printer_preview.h"

namespace klb {

class DataRoot;

namespace print {

// The state one listing run shares between its sections.
struct StatoTabulato {
    std::string TestoRiga;
    std::int32_t StileRiga = 0;
    std::int32_t PosizioneRiga = 0;  // mm, top of the last line drawn on the page
    std::int32_t AltezzaRiga = 4;
    std::uint8_t DimensioneCarattere = 12;
    std::int32_t RigheRiservate = 0;
    std::int32_t NumeroFoglio = 0;
    bool TagliaTreCaratteri = false;
    std::int32_t ColonnePerRiga = 25;
    // A run off the UI thread: every new page is reported as "N° Foglio",
    // and a stop asked is honoured between bands and between sections.
    ProgressSink progresso;
    std::stop_token stop;
    bool fermato() const { return stop.stop_requested(); }
};

// "Piccolo" (0), "Normale" (1), "Grande" (2): size 9/12/14, line step 3/4/5,
// 35/25/20 columns a band. Other indices count as "Normale".
void impostaCarattere(StatoTabulato& st, int indice);
// andor\caratt.txt: the index kept there, "Normale" when missing or bad.
int leggiCarattereTabulato(const DataRoot& root);
bool scriviCarattereTabulato(const DataRoot& root, int dimensione, std::string* errore = nullptr,
                             bool* sostituito = nullptr);

// Opens the document: portrait, millimetres on A4, Courier New at the size.
bool avviaTabulato(preview::cPrinterPreview& doc, const preview::InfoStampante& stampante,
                   const StatoTabulato& st);
// Prints `TestoRiga` in style `StileRiga` as the next line, starting a new
// page first when the page is full.
void stampaRiga(preview::cPrinterPreview& doc, StatoTabulato& st);
void stampaSeparatore(preview::cPrinterPreview& doc, StatoTabulato& st);

// How many columns the listing prints for the counts of the system.
std::int32_t colonneDaStampare(std::int32_t tipoSviluppo, std::int32_t differenzaColonne,
                               std::int32_t colonneTrovate, std::int32_t colonneFinali);

// "Troppe Colonne...!": more columns asked than the store holds.
struct AvvisoColonne {
    bool mostra = false;
    std::string titolo;
    std::array<std::string, 4> righe;
};

// `stampaColonne`: the column pages of `n` columns (1..n of `colonna`),
// at most `numColonne`, under the title with the system's name.
AvvisoColonne stampaColonne(preview::cPrinterPreview& doc, StatoTabulato& st,
                            const std::string& nomeSistema, std::int32_t n, std::int32_t numColonne,
                            const std::function<Colonna(std::int32_t)>& colonna,
                            const std::string& sito);

// `stampaColonneSchedine`: the column pages in the slips' layout, always at
// 9 points, six slips of five columns a band, with each slip's SuperStar
// numbers when the system plays them. The size is this call's own: the
// state's size is as it was afterwards.
struct ColonneSchedine {
    std::string nomeSistema;
    std::int32_t n = 0;           // columns asked
    std::int32_t numColonne = 0;  // columns the store holds: never more are read
    std::function<Colonna(std::int32_t)> colonna;
    int giocaSuperStar = 1;
    int superStarPerSchedina = 0;
    std::array<std::uint8_t, 91> numeriSuperStar{};
};
AvvisoColonne stampaColonneSchedine(preview::cPrinterPreview& doc, StatoTabulato& st,
                                    const ColonneSchedine& d, const std::string& sito);
// The SuperStar field of one slip in its two rows (without the leading
// " |"), for the numbers drawn for it, ascending.
std::array<std::string, 2> campiSuperStar(const std::vector<int>& numeri, int perSchedina);

// Horizontal factor of the listing's fixed-pitch font at a size: the widest
// line of each size (118, 83, 74 characters at 9, 12, 14 points) ends inside
// an A4 page's printable area.
double fattoreCondensato(int dimensioneCarattere);

// The program's name at the end of the title line (no web address is
// invented for it).
inline constexpr char kSitoTabulato[] = "KLB-Estralia";

}  // namespace print
}  // namespace klb
