#pragma once
// The progressive number that printed systems and slips carry ("N" and the
// number), kept per contest in giocate\c<n>.txt so that numbering goes on
// where it stopped.
#include <cstdint>
#include <string>

namespace klb {

class DataRoot;

// The counter file's name: "giocate\c<n>.txt". Reader and writer use this
// one name (matched without regard to case on disk), so a file written as
// "C5.txt" elsewhere is the same counter.
std::string fileProgressivoConcorso(std::int32_t concorso);
// `leggiProgressivoConcorso``: 1 when the file is missing, empty or holds no
// number.
std::int32_t leggiProgressivoConcorso(const DataRoot& root, std::int32_t concorso);
// `salvaProgressivoConcorso``: replaces the file atomically; false on failure
// (`errore` naming the file, `sostituito` whether it is in place all the same).
bool salvaProgressivoConcorso(const DataRoot& root, std::int32_t concorso, std::int32_t progressivo,
                              std::string* errore = nullptr, bool* sostituito = nullptr);

}  // namespace klb
