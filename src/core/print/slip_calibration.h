#pragma once
// The print options and the slip calibration of the slip printers:
// vrel\variestampa.txt (options), vrel\generic.txt (national slips) and
// vrel\<NomeTaratura>.txx (custom slips). Each number is written as a minus
// sign or a blank, its digits and a blank; lines end with CR LF. One reader
// and one writer per file live here; every window that keeps these files
// goes through them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace klb {

class DataRoot;
struct LayoutStampa;

namespace print {

struct TaraturaStampa {
    std::int32_t StampaNumeroSchedina = 0;  // 1 = a caption on every slip
    std::int32_t OpzioneCedola = 0;         // 0 slips only, 1 with receipt, 2 receipt on paper
    std::uint8_t TonoSegni = 0;             // 1 black, 2 dark grey, 3 light grey
    std::int32_t TaraturaB = 0, TaraturaA = 0, PassoCaselle = 0, PassoRighe = 0;
    std::int32_t AltezzaSegno = 0, DidascaliaX = 0, DidascaliaY = 0, LarghezzaSegno = 0;
    std::int32_t TaraturaValore1 = 0, TaraturaValore2 = 0;
    std::int32_t SchedinaFattore1 = 0, SchedinaFattore2 = 0;
    std::int16_t DiscrepanzaStampante = 0;
};

// " 1 ", "-120 ".
std::string numeroTaratura(long v);

// How a file fared when it was read.
enum class StatoFileTaratura { Mancante, Letto, Danneggiato };

struct LetturaTaratura {
    StatoFileTaratura opzioni = StatoFileTaratura::Mancante;   // vrel\variestampa.txt
    StatoFileTaratura taratura = StatoFileTaratura::Mancante;  // generic.txt or the .txx
    std::vector<std::string> errori;  // one line for each damaged file, naming it
};

// One reader per file: a missing file leaves its values as they were and
// answers Mancante; a file whose line is short or holds something else is
// Danneggiato, with its values unchanged and a message naming it.
StatoFileTaratura leggiOpzioniStampa(const DataRoot& root, TaraturaStampa& t, std::string& errore);
StatoFileTaratura leggiTaraturaNazionale(const DataRoot& root, TaraturaStampa& t,
                                         std::string& errore);
StatoFileTaratura leggiTaraturaEstera(const DataRoot& root, const std::string& nomeTaratura,
                                      TaraturaStampa& t, std::string& errore);

// One writer per file; false when it was not written (the old file stays).
bool scriviOpzioniStampa(const DataRoot& root, const TaraturaStampa& t);
// A calibration whose marks have no size would print white pages: it is
// never written.
bool scriviTaraturaNazionale(const DataRoot& root, const TaraturaStampa& t);
bool scriviTaraturaEstera(const DataRoot& root, const std::string& nomeTaratura,
                          const TaraturaStampa& t);

// `LeggiTaratura`: the options, then the calibration file in use, each
// applied on its own: a damaged file does not keep the other from counting.
LetturaTaratura LeggiTaratura(const DataRoot& root, bool schedinaEstera,
                              const std::string& nomeTaratura, TaraturaStampa& t);
// `SalvaTaratura` as a window's close runs it: the options unless their file
// was damaged, the calibration file only when it was read whole. A file the
// window could not read, or a calibration no file gave, is never written.
// False when a file that was to be written could not be.
bool SalvaTaratura(const DataRoot& root, bool schedinaEstera, const std::string& nomeTaratura,
                   const TaraturaStampa& t, const LetturaTaratura& letta);

// The values of the national slip calibration ("Taratura Schedine:"), in
// page units of 20000 by 28700. The defaults are the original settings the
// calibration window starts from, and the calibration the program ships.
struct TaraturaSchedine {
    std::int32_t PosizioneStampaOrizzontale = 884, PosizioneStampaVerticale = 2937;
    std::int32_t DistanzaNumeriVerticale = 349, DistanzaNumeriOrizzontale = 394;
    std::int32_t MarcatoreAltezza = 150, MarcatoreLarghezza = 200;
    std::int32_t CommentoOrizzontale = 1500, CommentoVerticale = 1;
    std::int32_t ConsumoInchiostro = 1;  // 1 black, 2 grey, 3 light grey
    std::int16_t DiscrepanzaStampante = 0;
    // [1..6] move "Giocata 2".."Giocata 5", "SuperStar", "Quante Estraz."
    // down, [7..12] the same areas right; [0] unused.
    std::array<std::int16_t, 13> ScostamentiAree{};
};

// The values of generic.txt and the ink level, as the slip printers hold them.
void applicaTaraturaSchedine(const TaraturaSchedine& v, TaraturaStampa& t);
// The national slip's starting calibration (the options at their defaults).
TaraturaStampa taraturaIniziale();
// `CopiaPosizioniSegni`: the print position of every box the calibration
// places (areas 1..6 boxes 0..90, area 6 box 0 excepted; area 7 boxes 1..8),
// skew included; the other entries stay as they are.
void CopiaPosizioniSegni(const TaraturaSchedine& v, LayoutStampa& l);

// Why slips printed with this calibration would show no mark ("" when they
// would): marks without size, national boxes never placed (all on one
// point) or all off the page, custom panels without a number.
std::string segniInvisibili(const TaraturaStampa& t, const LayoutStampa& l, bool schedinaEstera,
                            bool centrale);

}  // namespace print
}  // namespace klb
