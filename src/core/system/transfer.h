#pragma once
// Carrying saved systems (klb\<name>.qdf with klb\<name>.cna) and crossword
// grids (andor\<name>.sck) between the program's folders and another folder
// (a memory stick, a shared folder), either way.
#include <filesystem>
#include <string>
#include <vector>

namespace klb {

class DataRoot;

enum class ModoTrasferimento { Esporta = 0, Importa = 1 };

struct VoceTrasferimento {
    std::string tipo;            // "Sistema" or "Cruciverba"
    std::string nome;            // lower case, without extension
    std::filesystem::path file;  // the file as found
};

// Export: klb\*.qdf then andor\*.sck of the program, each alphabetically.
// Import: the *.qdf and *.sck files of `cartella`, together alphabetically.
std::vector<VoceTrasferimento> elencoTrasferimento(const DataRoot& root, ModoTrasferimento modo,
                                                   const std::filesystem::path& cartella);

struct EsitoTrasferimento {
    bool ok = false;
    bool esiste = false;              // the destination holds that file: ask, then call again
    std::vector<std::string> errori;  // one line per file that could not be copied
};

// Copies the entry's file (and for a system its column file when there is
// one) to the other side. Without `sovrascrivi`, an existing destination is
// left alone and reported as `esiste`. Imports take the lower-cased name.
EsitoTrasferimento trasferisci(const DataRoot& root, ModoTrasferimento modo,
                               const std::filesystem::path& cartella, const VoceTrasferimento& v,
                               bool sovrascrivi);

}  // namespace klb
