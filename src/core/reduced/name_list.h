#pragma once
// The list of catalogue systems that the shop windows offer: one entry per
// six-number key of the built-in indexes, in index order, laid out as the
// installed list vrel\nomir.rid lays out its entries (characters 1-13 the
// key, 15-20 the number of columns). A key whose columns are not at hand
// keeps its place with an empty entry, so the numbering of the others does
// not move, and is not listed.
#include <string>
#include <vector>

namespace klb {

// Built once on first use (every table is resolved once), then shared.
const std::vector<std::string>& elencoNomiRidotti();

// One entry: the key, a blank, the column count right-aligned in six
// characters, two blanks (22 characters).
std::string voceNomeRidotto(const std::string& codice, int colonne);

}  // namespace klb
