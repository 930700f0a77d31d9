#pragma once
// Three small services: the shuffle of the developed columns, the count of
// the draws in the archive's working selection and the list of reduced-system
// names.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace klb {

class DataRoot;
class MatriceColonne;

// Above this many columns the shuffle is skipped.
constexpr std::int32_t kMassimoColonneRimescolate = 20000;

// `rimescolaColonne``: three passes over columns 1..numColonne, each column
// exchanged with a partner drawn uniformly. The generator is reset to the
// program's fixed state first, so the same column count always gives the
// same exchanges.
void rimescolaColonne(MatriceColonne& store, std::int32_t numColonne);

// Items of a list file: separated by commas or line ends; an item in double
// quotes is taken without them and may hold commas; blanks around an item
// are dropped.
std::vector<std::string> elementiLista(std::string_view text, std::size_t massimo);

// `leggiNomiRidotti``: fills nomi[0], nomi[1], ... with the items of
// vrel\nomir.rid (at most 1000000, and no more than `nomi` holds); elements
// past the last item keep their contents. Returns the number filled.
std::size_t leggiNomiRidotti(const DataRoot& root, std::span<std::string> nomi);
constexpr std::size_t kMassimoNomiRidotti = 1000000;

}  // namespace klb
