#pragma once
// The picture catalogue of the printed slips a shop hands out (the receipt
// slip now, the pyramid and crossword slips later): sixteen categories, each
// the folder immagini\<category>\ with its pictures and its settings file
// cartac.txt (the picture policy, the chosen picture and a personal text per
// picture), the current category in Immagini\Cartella.txt, how a picture is
// sized on a slip and how the picture of the next slip is chosen.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace klb {
class DataRoot;
}

namespace klb::print {

inline constexpr int kMassimoFoto = 150;

// "Calcio" .. "Varie5", in the order of the category list.
const std::array<std::string, 16>& categorieFoto();
// The category's folder name as held (`CartellaFoto`): the category and a
// backslash; "" for a name that is no category (a file cannot point the
// catalogue at any other folder).
std::string cartellaCategoria(const std::string& categoria);

// A category's picture settings (`FotoScelta`, `ModoDisegno`, `NomiFoto`,
// `TestiFoto` 0..150); names and texts held without trailing blanks.
struct ImpostazioniFoto {
    std::int32_t FotoScelta = 0;
    std::int32_t ModoDisegno = 0;  // 0 a new picture every slip, 1 always `FotoScelta`
    std::array<std::string, kMassimoFoto + 1> NomiFoto, TestiFoto;
};

// Immagini\Cartella.txt: the category shown last ("" when missing or when it
// names no category).
std::string leggiCartellaFoto(const DataRoot& root);
bool scriviCartellaFoto(const DataRoot& root, const std::string& cartella,
                        std::string* errore = nullptr, bool* sostituito = nullptr);
// immagini\<cartella>cartac.txt: false when missing (values untouched); a
// short file gives what it holds.
bool leggiCartac(const DataRoot& root, const std::string& cartella, ImpostazioniFoto& f);
// Writes the whole file (155 lines); false when it could not be written.
bool scriviCartac(const DataRoot& root, const std::string& cartella, const ImpostazioniFoto& f,
                  std::string* errore = nullptr, bool* sostituito = nullptr);
// Keeps a category's settings and makes it the current one: cartac.txt only
// when the category's folder exists (one without it holds no pictures),
// Cartella.txt always; false when a file could not be written.
bool salvaImpostazioniFoto(const DataRoot& root, const std::string& cartella,
                           const ImpostazioniFoto& f, std::string* errore = nullptr,
                           bool* sostituito = nullptr);

// The bytes of the picture `nome` of a category's folder (nullopt when it
// cannot be read).
std::optional<std::string> leggiFoto(const DataRoot& root, const std::string& cartella,
                                     const std::string& nome);

// `elencaFoto``: the files of the folder ending in "gif" or "bmp" with names
// of at most 20 characters, in lower case and alphabetical order, the first
// 150 of them.
std::vector<std::string> elencaFoto(const DataRoot& root, const std::string& cartella);
// The file of picture `nome` of a category folder (`cartellaCategoria`).
std::filesystem::path fileFoto(const DataRoot& root, const std::string& cartella,
                               const std::string& nome);
// The two rules drawn on the slips, vrel\Na_line20.gif (0) and vrel\Na_line2.gif (1).
std::filesystem::path fileLineaSchedina(const DataRoot& root, int i);

// The size of a picture on the slip, in twips, from its own size: enlarged
// by tenths up to 2940 high, reduced by twentieths down to 3175, narrowed by
// tenths down to 3600 wide (each step at least one twip).
std::array<std::int32_t, 2> dimensionaFoto(std::int32_t larghezza, std::int32_t altezza);
// The same rule with its limits: grown by tenths while lower than
// `altezzaMin`, shrunk by twentieths while higher than `altezzaMax`, then by
// tenths while wider than `larghezzaMax`.
std::array<std::int32_t, 2> scalaFoto(std::int32_t larghezza, std::int32_t altezza,
                                      std::int32_t altezzaMin, std::int32_t altezzaMax,
                                      std::int32_t larghezzaMax);

// The pyramid slip's record of a category, immagini\<cartella>cartpir.txt:
// the remembered picture and 0, three lines of four zeros, then the 151
// picture names (an empty line for none).
bool scriviCartpir(const DataRoot& root, const std::string& cartella, std::int32_t fotoScelta,
                   const std::array<std::string, kMassimoFoto + 1>& nomi,
                   std::string* errore = nullptr, bool* sostituito = nullptr);

// The size of a picture on the pyramid slip, in millimetres, from its own
// size: grown by fifths while lower than 55, shrunk by fifths while higher
// than 65, then narrowed by fifths while wider than 65. A step is at least
// 1 mm, so a tiny picture grows too. {width, height}.
std::array<double, 2> dimensionaFotoPiramide(double larghezza, double altezza);
// The picture's axis on the pyramid slip, mm.
inline constexpr double kAsseFotoPiramide = 155.0;

// `scegliFoto``: applies the policy (a value other than 0 or 1 is 0) and gives
// the picture to show among `voci` (at least 1): policy 1 the chosen one (0
// when it is past the list, which then becomes the chosen one), policy 0 the
// picture `caso` in [0, 1) draws, which becomes the chosen one.
int scegliFoto(ImpostazioniFoto& f, int voci, double caso);

}  // namespace klb::print
