#pragma once
// Checks of the large catalogue systems kept in files (ridotti\<key>.cna):
// "t if m" over every m-set or over a sample, whether a column can be dropped,
// and the fingerprint the shipped list records for each file. Columns are
// ascending positions 1..n; sets of positions are indexed by their colex rank,
// so a table of counts per t-set stays small up to 90 positions.
#include <cstdint>
#include <string_view>
#include <vector>

namespace klb {

// How many columns hold each t-set of positions 1..n.
class MolteplicitaT {
public:
    MolteplicitaT(int n, int t);
    int n() const { return n_; }
    int t() const { return t_; }
    // Adds (delta = +1) or takes away (-1) every t-subset of a column.
    void aggiungi(const std::vector<int>& colonna, int delta);
    // Colex rank of t ascending positions 1..n.
    std::uint64_t rango(const int* posizioni) const;
    int molteplicita(const int* posizioni) const { return conta_[rango(posizioni)]; }
    int molteplicitaRango(std::uint64_t r) const { return conta_[r]; }
    std::uint64_t quante() const { return conta_.size(); }
    // The t ascending positions of a rank.
    void posizioniDi(std::uint64_t r, int* posizioni) const;

private:
    int n_, t_;
    std::vector<std::uint16_t> conta_;
};

// Binomial coefficient as the checks use it (0 outside the triangle).
std::uint64_t Binomiale(int n, int k);

// Depth-first walk over m-sets that hold no covered t-set: the first such set
// (ascending positions), or an empty vector when every m-set has t positions
// in some column ("t if m" holds).
std::vector<int> primoInsiemeScoperto(const MolteplicitaT& coperti, int m);
// Every m-set of positions 1..n has t of them in one column.
bool garanziaEsaustiva(int n, int t, int m, const std::vector<std::vector<int>>& colonne,
                       std::vector<int>* controesempio = nullptr);
// The same over `quanti` m-sets drawn from a fixed stream of `seme`.
bool garanziaCampione(int n, int t, int m, const std::vector<std::vector<int>>& colonne, int quanti,
                      std::uint64_t seme, std::vector<int>* controesempio = nullptr);
// The column is the only one holding t positions of some m-set (with the
// counts of every column, this one included, in `coperti`).
bool colonnaIndispensabile(const MolteplicitaT& coperti, const std::vector<int>& colonna, int m);

// FNV-1a, 64 bits, of a file's bytes: the fingerprint of the shipped list.
std::uint64_t improntaFile(std::string_view byte);

}  // namespace klb
