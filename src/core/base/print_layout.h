#pragma once
// The print layout files that slip printing needs from the start: the panels
// of the current calibration (vrel\<NomeTaratura>.txr), the vertical slip
// layout (vrel\stampaver.txt), the slip factors (vrel\<NomeTaratura>.txx)
// and the SuperStar choice (vrel\superstar.txt). The windows that write them
// own the meaning of the values skipped here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace klb {

class DataRoot;

struct LayoutStampa {
    std::int32_t PannelliVoci = 0;    // how far the second index is in use
    std::int32_t PannelliNumero = 0;  // how far the first index is in use
    // (a, b) for a, b = 1..22; index 0 of either dimension unused.
    std::array<std::array<std::int32_t, 23>, 23> PannelliValori{};
    // (area, box) for area 1..7, box 0..90; area 0 unused.
    std::array<std::array<std::int16_t, 91>, 8> CaselleStampaX{}, CaselleStampaY{};
    std::int32_t SchedinaFattore1 = 0, SchedinaFattore2 = 0;
    std::array<std::uint8_t, 91> NumeriSuperStar{};  // 1 = among the chosen numbers
    std::int16_t SuperStarPerSchedina = 0;
};

// The panels file vrel\<name>.txr as it stands: the two extents, then 484
// pairs (row i, cell j) of the panel number and the exclusion flag (200 = no
// box), then the count of numbers, the writing orientation and direction.
// One value a line.
struct FilePannelli {
    bool estensioni = false;               // the first two lines were read
    std::int32_t colonne = 0, numero = 0;  // `PannelliColonne`, `PannelliNumero`
    int coppie = 0;                        // pairs read, in file order (i outer, j inner)
    std::array<std::array<std::int32_t, 22>, 22> valori{}, escluse{};
    bool coda = false;  // the last three lines were read
    std::int32_t numeri = 0, orientamento = 0, direzione = 0;
};
// The one reader of the panels file: stops at the first value it cannot
// read, keeping what came before. nullopt when the file is missing or the
// name is empty ("vrel\.txr" is no calibration).
std::optional<FilePannelli> leggiFilePannelli(const DataRoot& root,
                                              const std::string& nomeTaratura);
// The one writer: 973 lines; false when it could not be written (the old
// file stays).
bool scriviFilePannelli(const DataRoot& root, const std::string& nomeTaratura,
                        const FilePannelli& f, std::string* errore = nullptr,
                        bool* sostituito = nullptr);

// `leggiPannelliTaratura``: the extents and the panel numbers (the first value
// of each pair) of the panels file; what the file does not give keeps its
// previous value.
void leggiPannelliTaratura(const DataRoot& root, const std::string& nomeTaratura, LayoutStampa& l);

// vrel\stampaver.txt as it stands: twelve area offsets, then for area 1..7
// and box 0..90 the print position X then Y, one value a line.
struct FileStampaVerticale {
    int scostamentiLetti = 0;                 // offsets read, from the first
    std::array<long long, 13> scostamenti{};  // [1..12] as written, even beyond 16 bits
    int posizioniLette = 0;                   // boxes whose X and Y were both read, in file order
    // "Il file vrel\stampaver.txt è incompleto o manomesso (riga N)." when
    // the file stops short of its 1286 values, N the first line not read;
    // empty when whole.
    std::string avviso;
};
// The one reader: the offsets into the result, the box positions into `l`
// (their values kept within 16 bits). nullopt when the file is missing.
std::optional<FileStampaVerticale> leggiFileStampaVerticale(const DataRoot& root, LayoutStampa& l);
// `leggiStampaVerticale``: the box positions at start-up (the offsets are the
// calibration window's); a missing or short file leaves the rest as it was.
// The message of a short file, empty otherwise.
std::string leggiStampaVerticale(const DataRoot& root, LayoutStampa& l);
// `leggiSuperStar``: stops at the first value it cannot read.
void leggiSuperStar(const DataRoot& root, LayoutStampa& l);
// The start-up readers in order: panels, box positions, the slip factors of
// the custom calibration, SuperStar. Defined beside the calibration readers
// (core/print/slip_calibration.cpp), whose reader of the ".txx" it uses.
// Returns a message for each damaged file, naming it.
std::vector<std::string> leggiLayoutStampa(const DataRoot& root, const std::string& nomeTaratura,
                                           LayoutStampa& l);

// A number of the print settings files: a minus sign or a blank, the digits,
// a blank (" 1 ", "-120 ").
std::string numeroStampa(long v);
// Writes vrel\stampaver.txt: the twelve area offsets (`scostamenti`[1..12]),
// then the box positions of areas 1..7, boxes 0..90, X then Y, one value a
// line. False when the file could not be written (the old one stays).
bool scriviStampaVerticale(const DataRoot& root, const std::array<std::int16_t, 13>& scostamenti,
                           const LayoutStampa& l, std::string* errore = nullptr,
                           bool* sostituito = nullptr);

}  // namespace klb
