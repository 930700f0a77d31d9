#pragma once
// The prize poster ("Prospetto Montepremio"): the fourteen texts kept in
// vrel\montepremi.txt between uses of its window, and the A4 page drawn
// from them on the recording print surface.
#include <array>
#include <string>

#include "core/preview/printer_preview.h"

namespace klb {
class DataRoot;
struct Impostazioni;
}  // namespace klb

namespace klb::print {

// The fields in file order: date, banner, slogan, winning combination, the
// amounts of the categories 6, 5+, 5, 4, 3, then their numbers of wins.
enum CampoProspetto {
    kData = 0,
    kStriscione = 1,
    kSlogan = 2,
    kCombinazione = 3,
    kImporti = 4,  // 4..8
    kVincite = 9,  // 9..13
};
inline constexpr int kCampiProspetto = 14;
using TestiProspetto = std::array<std::string, kCampiProspetto>;

// The window's defaults (`data` is the sample date shown).
TestiProspetto testiProspettoPredefiniti(const std::string& data);
// Most characters a field takes (the date 10, the banner 39, the slogan and
// the combination 36, an amount 20, a number of wins 6).
inline constexpr int kMassimoImporto = 20;
inline constexpr int kMassimoVincite = 6;
int lunghezzaMassimaCampo(int campo);
// The size of a category row ("6   " & wins & "    €." & amount) on a page
// `larghezzaPaginaMm` wide: 72 points, less when the row would otherwise
// run off the sheet's right edge.
int puntiRigaCategoria(const std::string& riga, double larghezzaPaginaMm);

// Reads vrel\montepremi.txt over `t`: each line whole, its outer double
// quotes dropped (quotes inside survive); an empty item keeps the default.
// False when the file is missing or unreadable (`t` untouched).
bool leggiMontepremi(const DataRoot& dati, TestiProspetto& t);
// Writes the fourteen texts, one a line in double quotes; false with the
// reason in `errore` when the file could not be written.
bool scriviMontepremi(const DataRoot& dati, const TestiProspetto& t, std::string* errore,
                      bool* sostituito = nullptr);

// `testo` padded to `n` characters: a blank before, then one after, in
// turn, while shorter.
std::string riempiCentrato(std::string testo, std::size_t n);
// The shop's header lines at y = 80, 115, 150, 185, 220; empty when there
// is no shop name.
std::array<std::string, 5> intestazioneProspetto(const Impostazioni& imp);

// Draws the poster on one page of `doc` (a document already started).
void disegnaProspetto(preview::cPrinterPreview& doc, const TestiProspetto& t,
                      const Impostazioni& imp, const std::string& versione);

}  // namespace klb::print
