#pragma once
// Checks of a catalogue table against what its key and its member table
// promise: string form, positions, count, order, the t-if-m guarantee and the
// figures (pair multiplicities, position degrees, columns in common). Bit-set
// based, so a pass over every built table takes well under a second.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace klb {

struct TabellaLetta {
    int n = 0;  // positions 1..n
    std::vector<std::vector<int>> colonne;
    std::vector<std::array<std::uint64_t, 2>> maschere;  // bit p = position p
};

struct EsitoVerifica {
    bool ok = true;
    std::vector<std::string> errori;
    void errore(std::string e) {
        ok = false;
        if (errori.size() < 20) errori.push_back(std::move(e));
    }
};

// Reads the strings: each must have exactly k two-character fields (the last
// may be one character), positions ascending, distinct, within 1..n; no column
// twice. Errors name the column.
TabellaLetta LeggiTabella(const std::vector<std::string>& stringhe, int n, int k,
                          EsitoVerifica& esito);

// Every m-set of positions 1..n has at least t of them in one column.
bool GaranziaTSeM(const TabellaLetta& t, int punti, int su);

// How many columns hold each pair (index a * 91 + b, a < b).
std::vector<int> MolteplicitaCoppie(const TabellaLetta& t);
// Sum over pairs of (columns holding it - 1) for pairs held at least once.
int IncidenzeOltreUna(const TabellaLetta& t);
// Columns holding each position (index = position, 0 unused).
std::vector<int> GradiPosizioni(const TabellaLetta& t);
bool InOrdineLessicografico(const TabellaLetta& t);
int ColonneInComune(const TabellaLetta& a, const TabellaLetta& b);
// Schönheim bound of a pair covering with six-position columns.
int LimiteSchonheim(int n, int k = 6);

}  // namespace klb
