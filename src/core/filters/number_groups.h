#pragma once
// The fixed catalogue of 386 named groups of numbers ("Cadenze 0" ..
// "Vertibili 28"): cadences, figures, decades, twins, groups built on digit
// pairs, symmetric and polygonal sets. Constant data, no state.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace klb {

constexpr int kGruppiCabala = 386;

// `elencoCabala`: entry 0 "Inser. Cabala" (no group), then the 386 names in
// list order.
const std::array<std::string, kGruppiCabala + 1>& elencoCabala();
// `numeriCabala`: the numbers line of a group (two-character fields joined
// by one blank), or `risultato` unchanged when the name is no group (the
// name must match exactly, case and blanks included).
void numeriCabala(std::string_view nome, std::string& risultato);
// The numbers of a group in line order; empty when the name is no group.
std::vector<int> numeriGruppo(std::string_view nome);

}  // namespace klb
