#pragma once
// Checks of a catalogue table against what its key and its member table
// promise: string form, positions, count, order, the t-if-m guarantee and the
// figures (pair multiplicities, position degrees, columns in common). Bit-set
// based, so a pass over every built table takes well under a second.
#include <array>
#include <cstdint>
#include <functional>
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

// h(1..6): for each m the largest t the table guarantees "t if m" (index m - 1;
// sets larger than n read as n).
std::array<int, 6> CurvaGaranzia(const TabellaLetta& t);
// "No column can be dropped": every column is the only one holding t of some
// m-set. Returns the 0-based index of the first column that can go, or -1.
int ColonnaSuperflua(const TabellaLetta& t, int punti, int su);
// How many columns hold the positions of `insieme` (the multiplicity of a set).
int Molteplicita(const TabellaLetta& t, const std::vector<int>& insieme);
// Calls `f` on every set of m positions of 1..n, in ascending order.
void PerOgniInsieme(int n, int m, const std::function<void(const std::vector<int>&)>& f);
// Score of a set: the most of its positions that one column holds.
int Punteggio(const TabellaLetta& t, const std::vector<int>& insieme);
// How many sets of m positions of 1..n score exactly `punteggio` (with the
// score h(m) of the curve: the worst sets of size m).
long long InsiemiConPunteggio(const TabellaLetta& t, int m, int punteggio);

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
