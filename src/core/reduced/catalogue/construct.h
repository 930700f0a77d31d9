#pragma once
// Building blocks of the ruled catalogue tables: finite fields, transversal
// designs, cyclic developments, and the column helpers they share.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace klb::catalogue {

using Colonna = std::vector<int>;  // ascending positions
using Colonne = std::vector<Colonna>;

// Sorted copy of the positions.
Colonna col(std::initializer_list<int> p);
// Positions of a column string ("1 2 6 144458").
Colonna col(std::string_view s);
Colonne cols(std::initializer_list<std::string_view> s);

// Lexicographic order of the positions compared as numbers.
void ordinaLessicografico(Colonne& c);
// A copy in that order.
Colonne lex(Colonne c);
// A copy in colexicographic order (the largest positions compared first).
Colonne colex(Colonne c);
// Column strings; `spazio` keeps the blank of a last one-digit field.
std::vector<std::string> formatta(const Colonne& c, bool spazio);

// A table's key: l, k, "N", nn, "F", f, "G", tm, "V", vv ("O6N12F0G34V01").
std::string Chiave(char l, int k, int nn, int f, const char* tm, const char* vv = "01");

// The tables of one file that differ only in their count of numbers, such as
// {'O', 5, "24"} for "O5NnnF0G24V01" (variante 1; "V02" for 2).
struct Famiglia {
    char l;
    int k;
    const char* tm;
    std::string Chiave(int nn, int variante = 1) const;
};

// Finite field of order q (4, 7, 8, 9, 11, 13), elements 0..q-1 by label.
class Campo {
public:
    explicit Campo(int q);
    int q() const { return q_; }
    int somma(int a, int b) const;
    int meno(int a) const;
    int prodotto(int a, int b) const;
    int differenza(int a, int b) const { return somma(a, meno(b)); }

private:
    int q_;
    int p_;  // characteristic
    int grado_;
    std::vector<int> mul_;
};

// T(q): for every (x0, x1) the column of label x0 in group 0, x1 in group 1 and
// x1 - e(g-1)·x0 in group g = 2..5; groups of q consecutive positions from 1.
// In (x0, x1) order.
Colonne Trasversali(int q);

// The shifts s = 0..quante-1 of a base column over cycles: every position p of
// a cycle (a, b) becomes a + (p - a + s) mod (b - a + 1), the others stay.
Colonne sviluppoCicli(const Colonna& base, const std::vector<std::pair<int, int>>& cicli,
                      int quante);
// The projective plane of order 4 on 1..21: 1..5 the five directions, 6..21
// the points (g, j) of the affine plane over GF(4) at 6 + 4g + j; the 21 lines
// in lexicographic order, every pair of positions in exactly one.
Colonne pianoProiettivo4();
// The cyclic covering of 19 positions q0..q18: column j holds q_j, q_j+1,
// q_j+2, q_j+6 and q_j+9 (indices modulo 19), every two positions in one.
Colonne ciclica19(const std::vector<int>& q);
// The affine plane of order 5 on 1..25 (point (r, c) at 5r + c + 1): the six
// parallel classes of slopes 1, 4, 0, the rows, then 3 and 2, each line b = 0..4.
Colonne pianoAffine5();
// S(2, 4, 25): the translates over Z5 x Z5 of the base columns (0,0) (0,1)
// (1,0) (2,2) and (0,0) (0,2) (1,3) (3,2), whose differences meet every
// non-zero element once ((a, b) is position 5a + b + 1); lexicographic order.
Colonne steiner25();
// A table renumbered: position i of every column becomes x[i - 1], and the
// column is sorted again ("that table renumbered (x1 x2 ... xn)").
Colonne Rinumera(const Colonne& c, const std::vector<int>& x);
// Every position raised by d (position p becomes p + d).
Colonne Alza(const Colonne& c, int d);
// The columns of the catalogue table named `nome`, as built (empty when the
// program does not have it). Tables built from others take them through here.
Colonne ColonneDi(std::string_view nome);
// The key of the six-number table on n numbers with guarantee digits `tm`
// ("24" gives "O6NnnF0G24V01").
std::string chiaveO6(int n, const char* tm, const char* vv = "01");
// The six-number 2-if-2 table on n numbers (O6NnnF0G22V01); for n of 6 or
// fewer the one column 1..n.
Colonne coperturaCoppie(int n);
// The columns of `b` appended to `a`.
void Accoda(Colonne& a, const Colonne& b);
// The parts one after another (in lexicographic order when `ordina`); empty
// when a part is empty (a table it needs is not available).
Colonne Unisci(std::initializer_list<Colonne> parti, bool ordina = true);

// One group of a table made of groups: `dimensione` positions, either the
// given `posizioni` or, when those are empty, dealt in turn with the other
// dealt groups over the positions no given group holds (so no dealt group is a
// run). Each group holds a pair covering of its size renumbered onto it.
struct Gruppo {
    int dimensione = 0;
    std::vector<int> posizioni;
};
// Positions a..b.
std::vector<int> Intervallo(int a, int b);
// The numbers of a line, separated by blanks ("12 16 2 19").
std::vector<int> Numeri(std::string_view s);
// The positions of each group of `gruppi` over 1..n (see Gruppo).
std::vector<std::vector<int>> posizioniGruppi(int n, const std::vector<Gruppo>& gruppi);
// The columns of the groups over 1..n, each group covered by `coppie(size)`
// renumbered onto its positions, in lexicographic order. Empty when a covering
// is not available or a group's positions do not fit.
Colonne componiGruppi(int n, const std::vector<Gruppo>& gruppi,
                      Colonne (*coppie)(int) = coperturaCoppie);

// The shifts of a base column modulo m on positions 1..m (positions above m
// stay); `quante` shifts (m when 0).
Colonne Sviluppo(const Colonna& base, int m, int quante = 0);

}  // namespace klb::catalogue
