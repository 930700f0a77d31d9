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
struct FilePannelli;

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
bool scriviOpzioniStampa(const DataRoot& root, const TaraturaStampa& t,
                         std::string* errore = nullptr, bool* sostituito = nullptr);
// A calibration whose marks have no size would print white pages: it is
// never written.
bool scriviTaraturaNazionale(const DataRoot& root, const TaraturaStampa& t,
                             std::string* errore = nullptr, bool* sostituito = nullptr);
bool scriviTaraturaEstera(const DataRoot& root, const std::string& nomeTaratura,
                          const TaraturaStampa& t, std::string* errore = nullptr,
                          bool* sostituito = nullptr);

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
// The other way: the window's values from what the files gave (the offsets
// are not in these files and stay as they are in `v`).
void taraturaSchedineDa(const TaraturaStampa& t, TaraturaSchedine& v);
// The national slip's starting calibration (the options at their defaults).
TaraturaStampa taraturaIniziale();

// The marks of the calibration picture, in page units: (area 1..7, box
// 0..90). Left is a real number: the skew moves marks by halves.
struct SegniTaratura {
    std::array<std::array<double, 91>, 8> sinistra{};
    std::array<std::array<std::int64_t, 91>, 8> alto{};
};
// `posizionaSegniVerticale`: the top of every placed mark (area 6 box 0 is
// not placed).
void posizionaSegniVerticale(const TaraturaSchedine& v, SegniTaratura& s);
// `posizionaSegniOrizzontale`: the left of every placed mark, then the skew
// when there is one.
void posizionaSegniOrizzontale(const TaraturaSchedine& v, SegniTaratura& s);
// `correggiDiscrepanza`: adds skew x the factor of each mark's slip row (half
// the row for the plays, 18..20.5 for SuperStar, 22 for "Quante Estraz.").
// Runs once after each complete horizontal placement.
void correggiDiscrepanza(std::int16_t discrepanza, SegniTaratura& s);
// `copiaPosizioniSegni`: the marks become the print positions (left rounded
// half to even, top less 400: the picture shows a mark 400 below where it
// prints). All or nothing: a position beyond 16 bits changes no entry and
// the answer names the box; "" when captured. Area 6 box 0 and area 7 boxes
// 0 and 9..90 keep their entries.
std::string copiaPosizioniSegni(const SegniTaratura& s, LayoutStampa& l);
// The same from the values, both directions placed first.
std::string copiaPosizioniSegni(const TaraturaSchedine& v, LayoutStampa& l);

// The ranges of the national calibration window: a value outside gets its
// default (positions 1, distances 30, mark height 280, comment 1, ink 1).
void controllaTaraturaSchedine(TaraturaSchedine& v);

// What the national calibration window read from its three files.
struct LetturaSchedine {
    LetturaTaratura file;  // vrel\variestampa.txt and vrel\generic.txt
    StatoFileTaratura posizioni = StatoFileTaratura::Mancante;  // vrel\stampaver.txt
    // The offsets as the file holds them: one outside -1000..1000 is shown
    // but not applied, and named in `avvisi`.
    std::array<long long, 13> scostamentiFile{};
    std::vector<std::string> avvisi;  // damaged files, refused offsets
};
// `leggiTaraturaSchedine` (file part): the options into `opzioni` (the stored
// `StampaCommento` is `opzioni.StampaNumeroSchedina`, the second value
// `opzioni.OpzioneCedola`), generic.txt, the ink and the twelve offsets into
// `v`. Each file applies on its own; a damaged one leaves its values as they
// were.
LetturaSchedine leggiTaraturaSchedine(const DataRoot& root, TaraturaStampa& opzioni,
                                      TaraturaSchedine& v);
// `salvaTaraturaSchedine`: the three files from the window's values and the
// box positions in `l`. One message per file that could not be written, or
// that is in place though the disk reported an error after its rename;
// `sostituiti` tells whether every file is in place.
std::vector<std::string> salvaTaraturaSchedine(const DataRoot& root, const TaraturaStampa& opzioni,
                                               const TaraturaSchedine& v, const LayoutStampa& l,
                                               bool* sostituiti = nullptr);
// The universal calibration's three files, the options, vrel\<nome>.txx and
// its panels' vrel\<nome>.txr, reported as `salvaTaraturaSchedine` reports.
std::vector<std::string> salvaTaraturaUniversale(const DataRoot& root, const std::string& nome,
                                                 const TaraturaStampa& t,
                                                 const FilePannelli& pannelli,
                                                 bool* sostituiti = nullptr);

// The ranges of the universal calibration window (values in the .txx order:
// `TaraturaB` vertical position, `TaraturaA` horizontal, `PassoCaselle`
// horizontal distance, `PassoRighe` vertical; `TonoSegni` the ink): a value
// outside gets its default.
void controllaTaraturaUniversale(TaraturaStampa& t);
// A name a universal calibration may be saved under: not empty, not
// "Taratura", no folder or reserved characters. "" or why not.
std::string nomeTaraturaNonValido(const std::string& nome);
// The saved universal calibrations: the names of vrel\*.txx in lower case,
// in alphabetical order.
std::vector<std::string> elencaTarature(const DataRoot& root);
// Deletes vrel\<name>.txx and vrel\<name>.txr; false when a file that
// exists could not be deleted.
bool eliminaTaratura(const DataRoot& root, const std::string& nome);
// Whether vrel\<name>.txx is there (a save under that name replaces it).
bool taraturaEsiste(const DataRoot& root, const std::string& nome);

// Why slips printed with this calibration would show no mark ("" when they
// would): marks without size, national boxes never placed (all on one
// point) or all off the page, custom panels without a number.
std::string segniInvisibili(const TaraturaStampa& t, const LayoutStampa& l, bool schedinaEstera,
                            bool centrale);

}  // namespace print
}  // namespace klb
