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
// twice (unless `ripetute`: a table that holds some column twice on purpose).
// Errors name the column.
TabellaLetta LeggiTabella(const std::vector<std::string>& stringhe, int n, int k,
                          EsitoVerifica& esito, bool ripetute = false);

// Every m-set of positions 1..n has at least t of them in one column.
bool garanziaTSeM(const TabellaLetta& t, int punti, int su);

// h(1..6): for each m the largest t the table guarantees "t if m" (index m - 1;
// sets larger than n read as n).
std::array<int, 6> curvaGaranzia(const TabellaLetta& t);
// "No column can be dropped": every column is the only one holding t of some
// m-set. Returns the 0-based index of the first column that can go, or -1.
int colonnaSuperflua(const TabellaLetta& t, int punti, int su);
// How many sets of m positions have at most s of them in any one column (with
// s = h(m), the worst sets of size m).
long long insiemiConAlPiu(const TabellaLetta& t, int m, int s);
// Per column: true when it alone holds t of some m-set (it cannot be dropped
// without losing "t if m").
std::vector<bool> colonneNecessarie(const TabellaLetta& t, int punti, int su);
// How many columns hold the positions of `insieme` (the multiplicity of a set).
int Molteplicita(const TabellaLetta& t, const std::vector<int>& insieme);
// The score of a set: the most of its positions one column holds.
int Punteggio(const TabellaLetta& t, const std::vector<int>& insieme);
// How many m-sets have exactly that score (the worst sets when it is h(m)).
long long insiemiConPunteggio(const TabellaLetta& t, int m, int punteggio);

// How many columns hold each pair (index a * 91 + b, a < b).
std::vector<int> molteplicitaCoppie(const TabellaLetta& t);
// Sum over pairs of (columns holding it - 1) for pairs held at least once.
int incidenzeOltreUna(const TabellaLetta& t);
// Columns holding each position (index = position, 0 unused).
std::vector<int> gradiPosizioni(const TabellaLetta& t);
bool inOrdineLessicografico(const TabellaLetta& t);
int colonneInComune(const TabellaLetta& a, const TabellaLetta& b);
// Schönheim bound of a pair covering with six-position columns.
int limiteSchonheim(int n, int k = 6);

}  // namespace klb
