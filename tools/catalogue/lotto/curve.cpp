// Offline search for six-number lotto designs "t if m" (every m-set of
// positions 1..N has t of them in one column) with a guarantee-curve
// constraint (every pair, or every triple, whole in some column), telling
// columns fixed at their element numbers, the lexicographic window that an
// ascending table puts around its free columns, and irredundancy (every
// column is the only one holding t of some m-set). Simulated annealing over
// the free columns; every move swaps one position of one column.
//
//   klb-lotto curve <key> <seed> <seconds> [outdir] [--no-irredundant]
//
// Writes <outdir>/<key>.txt, a data-file section in stored order headed by
// the command and seed that made it. Only the 4-if-5 keys are known to it.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "write_out.h"

namespace {

using Maschera = std::uint32_t;  // bit p - 1 = position p (N <= 32)

// What one key asks of the search. Stato keeps a reference to it and takes its array sizes from n,
// count and copri, so those must be settled before a Stato is built, and the Lavoro must outlive
// it.
struct Lavoro {
    int n = 0, count = 0;
    int t = 4, m = 5;
    int copri = 2;                     // every set of this many positions whole in a column
    bool ascendente = true;            // free columns lie between the fixed head and tail
    bool spazio = false;               // a last one-digit field keeps its blank
    std::map<int, std::string> fissi;  // element number (1-based) -> column
};

// Reads fields two characters wide: atoi stops at the blank of a one-digit field, so "1 2 4 8
// 1113" gives 1, 2, 4, 8, 11, 13. A last one-digit field may lack its blank. Each field must be a
// number from 1 to 32, since p - 1 is used as a shift.
Maschera leggi(const std::string& s) {
    Maschera x = 0;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        std::string f = s.substr(i, 2);
        int p = std::atoi(f.c_str());
        x |= Maschera{1} << (p - 1);
    }
    return x;
}

// Numbers from 1, ascending; callers that go on to shift by a position, or hand it to delta(),
// take 1 off first.
std::vector<int> posizioni(Maschera x) {
    std::vector<int> v;
    for (int p = 1; p <= 32; ++p)
        if (x >> (p - 1) & 1) v.push_back(p);
    return v;
}

// Ascending order of equal-sized sets: the lowest position held by one only
// decides.
bool minore(Maschera a, Maschera b) {
    // d & (~d + 1) isolates the lowest differing bit, and whichever set holds it comes first:
    // {1,2,3} against {1,2,4} differ in 3 and 4, and 3 belongs to the first. Equal sets give false
    // both ways, as std::sort needs and as makes the window strict.
    const Maschera d = a ^ b;
    return d != 0 && (a & d & (~d + 1)) != 0;
}

// The inverse of leggi: each position takes two characters, so only a last position below 10
// leaves a blank at the end, and spazio decides whether it stays.
std::string scrivi(Maschera x, bool spazio) {
    std::string s;
    for (int p : posizioni(x)) {
        char b[4];
        std::snprintf(b, sizeof b, p < 10 ? "%d " : "%d", p);
        s += b;
    }
    if (!spazio && s.back() == ' ') s.pop_back();
    return s;
}

std::map<std::string, Lavoro> lavori() {
    std::map<std::string, Lavoro> l;
    // The argument c is the whole number of columns, fixed ones included; the keys of f are
    // element numbers counted from 1, while the search counts columns from 0.
    auto j = [&](const char* k, int n, int c, int copri, bool spazio, std::map<int, std::string> f,
                 bool asc = true) {
        Lavoro w;
        w.n = n, w.count = c, w.copri = copri, w.spazio = spazio, w.fissi = std::move(f),
        w.ascendente = asc;
        l[k] = w;
    };
    j("O6N13F0G45V01", 13, 21, 2, false,
      {{1, "1 2 3 4 9 10"},
       {2, "1 2 4 8 1113"},
       {3, "1 2 5 6 7 12"},
       {20, "3 8 9 101113"},
       {21, "4 5 9 111213"}});
    j("O6N14F0G45V01", 14, 29, 2, false,
      {{1, "1 2 3 6 7 12"},
       {2, "1 2 4 6 7 10"},
       {3, "1 2 5 9 1113"},
       {28, "5 6 7 9 1113"},
       {29, "6 7 8 9 1114"}});
    j("O6N15F0G45V01", 15, 40, 3, true,
      {{1, "1 2 3 6 7 11"},
       {2, "1 2 3 6 8 11"},
       {3, "1 2 4 6 9 15"},
       {39, "5 7 8 111314"},
       {40, "9 1012131415"}});
    j("O6N15F0G45V02", 15, 68, 3, false,
      {{1, "1 2 3 4 6 15"},
       {2, "1 2 3 5 7 9"},
       {3, "1 2 3 101213"},
       {67, "6 9 10121314"},
       {68, "7 1112131415"}});
    j("O6N16F0G45V01", 16, 52, 3, false,
      {{1, "1 2 3 5 7 10"},
       {2, "1 2 3 5 9 13"},
       {3, "1 2 3 9 1114"},
       {51, "6 8 11141516"},
       {52, "7 8 9 111316"}});
    j("O6N17F0G45V01", 17, 66, 3, true,
      {{1, "1 2 3 8 1113"},
       {2, "1 2 4 5 6 9 "},
       {3, "1 2 4 7 1015"},
       {65, "7 1113141517"},
       {66, "9 1011131416"}});
    j("O6N19F0G45V01", 19, 111, 3, false,
      {{1, "1 2 3 4 1016"},
       {2, "1 2 3 7 1114"},
       {3, "1 2 3 111516"},
       {110, "111316171819"},
       {111, "121314151619"}});
    j("O6N20F0G45V01", 20, 139, 3, true,
      {{1, "1 2 3 5 1518"},
       {2, "1 2 3 6 1113"},
       {3, "1 2 3 6 1218"},
       {138, "101112151920"},
       {139, "101315181920"}});
    j("O6N21F0G45V01", 21, 169, 3, true,
      {{1, "1 2 3 4 9 13"},
       {2, "1 2 3 5 1217"},
       {3, "1 2 3 9 1920"},
       {168, "101314151621"},
       {169, "121516181920"}});
    // The fixed columns here are scattered and out of order (column 6 starts "1 6", column 34
    // starts "1 4"), so the last argument turns off both the window and the final sort.
    j("O6N22F0G45V01", 22, 189, 3, true,
      {{1, "1 2 9 101112"},
       {2, "1 2 14151618"},
       {3, "1 3 4 9 1419"},
       {4, "1 3 8 121622"},
       {5, "1 5 7 9 1522"},
       {6, "1 6 11131422"},
       {34, "1 4 10171822"},
       {46, "1 2 19202122"},
       {54, "1 2 4 6 7 8 "},
       {187, "4 6 10131417"},
       {188, "4 1017192021"},
       {189, "2 1113142021"}},
      false);
    return l;
}

// Rank of an ascending set in the combinatorial number system.
struct Binomiali {
    // b[n][k] is n choose k by Pascal's rule, and 0 when k > n. Ranking and unranking both lean on
    // those zeros. The largest entry, 32 choose 6 = 906192, fits an int with ease.
    int b[33][7]{};
    Binomiali() {
        for (int n = 0; n <= 32; ++n) {
            b[n][0] = 1;
            for (int k = 1; k <= 6; ++k) b[n][k] = n == 0 ? 0 : b[n - 1][k - 1] + b[n - 1][k];
        }
    }
};
const Binomiali B;

// Sums C(e[i], i + 1), which numbers the k-sets from 0 without gaps: {0,1,2,3,4} is 0, {0,1,2,3,5}
// is C(5,5) = 1, and for n = 13 the last set {8,...,12} is 8 + 36 + 120 + 330 + 792 = 1286, one
// below C(13,5). An unsorted e would give the rank of some other set, so callers sort first.
int rango(const int* e, int k) {  // e ascending, 0-based positions
    int r = 0;
    for (int i = 0; i < k; ++i) r += B.b[e[i]][i + 1];
    return r;
}

// The table with running counts, so that a move costs only the sets it touches and costo() needs
// no scan. metti() fills an empty slot; after that a column changes by delta() followed by
// applica(). Each counter (scoperti, inutili, subScoperti, doppie) must stay in step with the
// arrays it sums up, so change those arrays only through the helpers below.
struct Stato {
    const Lavoro& w;
    int n, c;
    std::vector<Maschera> col;
    std::vector<char> fisso;
    // m-sets: columns holding t of them, and the xor of their indices.
    std::vector<int> ncol, xr;
    // dove[r] is the index of r in scoperti, or -1 when r is covered. The pair gives a random
    // uncovered set, an insertion and a removal in constant time each.
    std::vector<int> scoperti, dove;  // uncovered m-sets, indexable
    std::vector<int> unici;           // per column: m-sets it alone holds t of
    int inutili = 0;                  // columns with no such set
    std::vector<int> nsub;            // per covering set (pairs or triples)
    int subScoperti = 0;
    // How many columns hold each mask. applica() lowers a count to 0 without erasing the entry, so
    // once moves have begun, finding a mask here does not mean it is in the table.
    std::unordered_map<Maschera, int> conta;
    // Copies beyond the first: a mask held by three columns counts 2.
    int doppie = 0;
    bool irr = true;
    std::vector<int> buf;

    // Starts from a table with no columns: every m-set and every pair or triple is uncovered, and
    // all c columns are idle. The counters must begin at those totals because metti() only adjusts
    // them.
    explicit Stato(const Lavoro& w_) : w(w_), n(w_.n), c(w_.count) {
        ncol.assign(static_cast<std::size_t>(B.b[n][5]), 0);
        xr.assign(ncol.size(), 0);
        dove.assign(ncol.size(), -1);
        for (int r = 0; r < static_cast<int>(ncol.size()); ++r) aggiungiScoperto(r);
        nsub.assign(static_cast<std::size_t>(B.b[n][w.copri]), 0);
        subScoperti = static_cast<int>(nsub.size());
        unici.assign(static_cast<std::size_t>(c), 0);
        inutili = c;
        col.assign(static_cast<std::size_t>(c), 0);
        fisso.assign(static_cast<std::size_t>(c), 0);
    }
    void aggiungiScoperto(int r) {
        dove[static_cast<std::size_t>(r)] = static_cast<int>(scoperti.size());
        scoperti.push_back(r);
    }
    // Fills the gap with the last entry, so the order of scoperti is not kept. When r is itself
    // the last entry, dove[u] = i writes to r's own slot, which is why the -1 has to come last.
    void togliScoperto(int r) {
        int i = dove[static_cast<std::size_t>(r)];
        int u = scoperti.back();
        scoperti[static_cast<std::size_t>(i)] = u;
        dove[static_cast<std::size_t>(u)] = i;
        scoperti.pop_back();
        dove[static_cast<std::size_t>(r)] = -1;
    }
    // Takes the column out of the idle count before the change and puts it back after if it ends
    // at 0, so inutili is right for a step in either direction.
    void unico(int j, int d) {
        int& u = unici[static_cast<std::size_t>(j)];
        if (u == 0) --inutili;
        u += d;
        if (u == 0) ++inutili;
    }
    // The 5-sets holding at least 4 positions of x.
    void insiemi(Maschera x, std::vector<int>& out) {
        // For n = 13 the list has 6 + 15 * 7 = 111 ranks: the 5-sets inside x, then each four of x
        // with each position outside. None comes twice, as a set with just four positions in x
        // fixes both the four and the outsider. x must have exactly six positions.
        out.clear();
        int e[6], k = 0;
        for (int p = 0; p < n; ++p)
            if (x >> p & 1) e[k++] = p;
        int s[5];
        for (int d = 0; d < 6; ++d) {
            int q = 0;
            for (int i = 0; i < 6; ++i)
                if (i != d) s[q++] = e[i];
            out.push_back(rango(s, 5));
        }
        for (int d1 = 0; d1 < 6; ++d1)
            for (int d2 = d1 + 1; d2 < 6; ++d2) {
                int f[4], q = 0;
                for (int i = 0; i < 6; ++i)
                    if (i != d1 && i != d2) f[q++] = e[i];
                for (int y = 0; y < n; ++y) {
                    if (x >> y & 1) continue;
                    int g[5], a = 0, b = 0;
                    // Merges y into the ascending four, a marking that y is placed: f = 0 2 5 9
                    // with y = 4 gives 0 2 4 5 9. When y is above all four, b reaches 4 and y goes
                    // last.
                    for (int z = 0; z < 5; ++z)
                        g[z] = (b < 4 && (a == 1 || f[b] < y)) ? f[b++] : (a = 1, y);
                    out.push_back(rango(g, 5));
                }
            }
    }
    // Adds d to each of the 15 pairs, or 20 triples, of a column. Any copri other than 2 is
    // treated as triples.
    void sub(Maschera x, int d) {
        int e[6], k = 0;
        for (int p = 0; p < n; ++p)
            if (x >> p & 1) e[k++] = p;
        if (w.copri == 2) {
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b) {
                    int s[2] = {e[a], e[b]};
                    tocca(rango(s, 2), d);
                }
        } else {
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b)
                    for (int g = b + 1; g < 6; ++g) {
                        int s[3] = {e[a], e[b], e[g]};
                        tocca(rango(s, 3), d);
                    }
        }
    }
    // d is +1 or -1. The test before the change catches a set gaining its first column, the one
    // after it a set losing its last.
    void tocca(int r, int d) {
        int& v = nsub[static_cast<std::size_t>(r)];
        if (v == 0 && d > 0) --subScoperti;
        v += d;
        if (v == 0) ++subScoperti;
    }
    // Column j stops, or starts, holding four of m-set r.
    void perde(int r, int j) {
        // Both tests read the count and the xor before j is taken out. With two holders the xor
        // names the one that stays: columns 3 and 7 give z = 4, and 4 ^ 7 = 3, which now holds r
        // alone.
        int& k = ncol[static_cast<std::size_t>(r)];
        int& z = xr[static_cast<std::size_t>(r)];
        if (k == 1) unico(j, -1);
        if (k == 2) unico(z ^ j, +1);
        --k;
        z ^= j;
        if (k == 0) aggiungiScoperto(r);
    }
    void guadagna(int r, int j) {
        int& k = ncol[static_cast<std::size_t>(r)];
        int& z = xr[static_cast<std::size_t>(r)];
        // The mirror of perde(): with no holder yet, j becomes the only one; with one holder, z is
        // that column's index and it loses r from its own sets. k is raised after both tests so
        // that only one of them can apply.
        if (k == 0) togliScoperto(r), unico(j, +1);
        if (k == 1) unico(z, -1);
        ++k;
        z ^= j;
    }
    // For a slot not filled before: it adds the counts of x but takes none away for an earlier
    // column.
    void metti(int j, Maschera x) {
        col[static_cast<std::size_t>(j)] = x;
        if (conta[x]++ >= 1) ++doppie;
        sub(x, +1);
        insiemi(x, buf);
        for (int r : buf) guadagna(r, j);
    }
    // Zero exactly when every m-set and every pair or triple is covered, no column is repeated
    // and, if irr is set, no column is idle. The search takes that as success, so a new constraint
    // needs a term here and the same change in delta().
    double costo() const {
        return static_cast<double>(scoperti.size()) + 3.0 * subScoperti + 20.0 * doppie +
               (irr ? 2.0 * inutili : 0.0);
    }

    // Swapping position x of column j for y only touches the m-sets made of
    // x or y, three positions of the other five, and one outside position:
    // the sets holding four of the five stay held by the column.
    std::vector<int> vecchi, nuovi, toccate;
    std::vector<int> dU, visto;
    int timbro = 0;
    // Lists in vs the m-sets column x stops holding four of, and in ns those it starts to. For n =
    // 13 each has 10 triples * 6 outsiders = 60 ranks, against 111 for a whole column. via and
    // dentro count from 0; via must be in x and dentro outside it.
    void giro(Maschera x, int via, int dentro, std::vector<int>& vs, std::vector<int>& ns) {
        vs.clear(), ns.clear();
        int b[5], k = 0;
        for (int p = 0; p < n; ++p)
            if ((x >> p & 1) && p != via) b[k++] = p;
        for (int i = 0; i < 5; ++i)
            for (int i2 = i + 1; i2 < 5; ++i2)
                for (int i3 = i2 + 1; i3 < 5; ++i3)
                    for (int z = 0; z < n; ++z) {
                        // A set of three kept positions with both via and dentro has four in the
                        // old column and four in the new, so its count does not change and it is
                        // left out.
                        if ((x >> z & 1) || z == dentro) continue;
                        for (int lato = 0; lato < 2; ++lato) {
                            int e[5] = {b[i], b[i2], b[i3], lato ? dentro : via, z};
                            // Insertion sort: via, dentro and z can fall anywhere among the kept
                            // three, and rango() needs them ascending.
                            for (int a = 1; a < 5; ++a)
                                for (int q = a; q > 0 && e[q] < e[q - 1]; --q)
                                    std::swap(e[q], e[q - 1]);
                            (lato ? ns : vs).push_back(rango(e, 5));
                        }
                    }
    }
    // The pairs or triples of the column that hold x (or y).
    void subGiro(Maschera x, int via, int dentro, std::vector<int>& vs, std::vector<int>& ns) {
        vs.clear(), ns.clear();
        int b[5], k = 0;
        for (int p = 0; p < n; ++p)
            if ((x >> p & 1) && p != via) b[k++] = p;
        // Each side gives 5 pairs or 10 triples, those joining the moved position to the five that
        // stay; the rest of the column's pairs or triples are the same before and after.
        for (int lato = 0; lato < 2; ++lato) {
            const int v = lato ? dentro : via;
            auto& out = lato ? ns : vs;
            if (w.copri == 2) {
                for (int i = 0; i < 5; ++i) {
                    int e[2] = {std::min(v, b[i]), std::max(v, b[i])};
                    out.push_back(rango(e, 2));
                }
            } else {
                for (int i = 0; i < 5; ++i)
                    for (int i2 = i + 1; i2 < 5; ++i2) {
                        int e[3] = {b[i], b[i2], v};
                        for (int a = 1; a < 3; ++a)
                            for (int q = a; q > 0 && e[q] < e[q - 1]; --q)
                                std::swap(e[q], e[q - 1]);
                        out.push_back(rango(e, 3));
                    }
            }
        }
    }
    std::vector<int> sv, sn;
    // The change in costo() if column j swapped via for dentro, with the counts left untouched.
    // The doppie term is not in it, so the caller must first rule out a swap that repeats a
    // column. The four lists it fills stay behind for applica().
    double delta(int j, int via, int dentro) {
        const Maschera x = col[static_cast<std::size_t>(j)];
        giro(x, via, dentro, vecchi, nuovi);
        subGiro(x, via, dentro, sv, sn);
        if (dU.empty()) dU.assign(static_cast<std::size_t>(c), 0), visto.assign(dU.size(), 0);
        int du = 0, ds = 0;
        toccate.clear();
        // A new stamp makes every mark in visto stale at once, so nothing is cleared between
        // calls; dU is set back to 0 only for the columns listed in toccate.
        ++timbro;
        auto segna = [&](int q, int d) {
            if (visto[static_cast<std::size_t>(q)] != timbro) {
                visto[static_cast<std::size_t>(q)] = timbro;
                toccate.push_back(q);
            }
            dU[static_cast<std::size_t>(q)] += d;
        };
        // A lost set with one holder becomes uncovered and leaves j's own sets; with two, the
        // other holder becomes its only one. No set is in both vecchi and nuovi, so the present
        // counts serve for both loops.
        for (int r : vecchi) {
            const int k = ncol[static_cast<std::size_t>(r)];
            if (k == 1) ++du, segna(j, -1);
            if (k == 2) segna(xr[static_cast<std::size_t>(r)] ^ j, +1);
        }
        for (int r : nuovi) {
            const int k = ncol[static_cast<std::size_t>(r)];
            // A gained set with no holder becomes covered by j alone; with one holder, that column
            // loses it. With two or more, neither the cover nor the own sets change.
            if (k == 0) --du, segna(j, +1);
            if (k == 1) segna(xr[static_cast<std::size_t>(r)], -1);
        }
        for (int r : sv) ds += nsub[static_cast<std::size_t>(r)] == 1;
        for (int r : sn) ds -= nsub[static_cast<std::size_t>(r)] == 0;
        int di = 0;
        for (int q : toccate) {
            const int u = unici[static_cast<std::size_t>(q)];
            // Changes are summed per column before this test, since one swap can both take own
            // sets from a column and give it others: from 1 with -1 and +1 it never becomes idle.
            // Each term is +1 for a column becoming idle, -1 for one ceasing to be, else 0.
            di += (u + dU[static_cast<std::size_t>(q)] == 0) - (u == 0);
            dU[static_cast<std::size_t>(q)] = 0;
        }
        return du + 3.0 * ds + (irr ? 2.0 * di : 0.0);
    }
    // Applies the swap evaluated last by delta().
    void applica(int j, int via, int dentro) {
        // The arguments must be those of the last delta() call: the lists come from that call,
        // while the old and new masks are worked out here. With any other arguments the counts and
        // col would part ways.
        const Maschera x = col[static_cast<std::size_t>(j)];
        const Maschera y = (x & ~(Maschera{1} << via)) | (Maschera{1} << dentro);
        for (int r : vecchi) perde(r, j);
        for (int r : nuovi) guadagna(r, j);
        for (int r : sv) tocca(r, -1);
        for (int r : sn) tocca(r, +1);
        if (--conta[x] >= 1) --doppie;
        if (conta[y]++ >= 1) ++doppie;
        col[static_cast<std::size_t>(j)] = y;
    }
};

}  // namespace

// Reads the options, places the fixed and random columns, anneals until the cost is 0 or the time
// is up, then orders and writes the table. Returns 0 with a table written, 1 when none was found
// or the file could not be written, 2 for a bad command line or an unknown key.
int lottoCurve(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <key> <seed> <seconds> [outdir] [--no-irredundant]\n",
                     argv[0]);
        return 2;
    }
    const std::string chiave = argv[1];
    const unsigned seme = static_cast<unsigned>(std::atoi(argv[2]));
    const double secondi = std::atof(argv[3]);
    std::string cartella = "tools/catalogue/out";
    bool irr = true;
    bool migliorMossa = false;
    bool libero = false;
    int conteggio = 0;           // aimed moves take the best swap, not a random one
    double T0 = 0.6, T1 = 0.05;  // each round cools from T0 to T1
    long giroPassi = 2000000;
    std::string opzioni;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-irredundant") == 0) {
            irr = false;
        } else if (std::strcmp(argv[i], "--free") == 0) {
            libero = true;  // calibration: no telling columns, no window
        } else if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc) {
            conteggio = std::atoi(argv[++i]);
            opzioni += std::string(" --count ") + argv[i];
            continue;
        } else if (std::strcmp(argv[i], "--best") == 0) {
            migliorMossa = true;
        } else if (std::strcmp(argv[i], "--cool") == 0 && i + 3 < argc) {
            T0 = std::atof(argv[i + 1]), T1 = std::atof(argv[i + 2]);
            giroPassi = std::atol(argv[i + 3]);
            i += 3;
            continue;
        } else {
            cartella = argv[i];
            continue;
        }
        // Gathers the plain flags for the made-by line, so that the command shown there repeats
        // the run. Options with values skip this and are added on their own; the output directory
        // is left out.
        opzioni += std::string(" ") + argv[i];
    }
    for (int i = 4; i < argc; ++i)
        if (std::strcmp(argv[i], "--cool") == 0 && i + 3 < argc)
            opzioni +=
                std::string(" --cool ") + argv[i + 1] + " " + argv[i + 2] + " " + argv[i + 3];
    auto tutti = lavori();
    auto it = tutti.find(chiave);
    if (it == tutti.end()) {
        std::fprintf(stderr, "unknown key %s\n", chiave.c_str());
        return 2;
    }
    Lavoro& w = it->second;
    // With no fixed columns, basso and alto stay 0 below and ammessa() lets every column through.
    // Both overrides come before Stato is built, as it sizes its arrays from w.count.
    if (libero) w.fissi.clear();
    if (conteggio > 0) w.count = conteggio;
    Stato s(w);
    s.irr = irr;
    std::mt19937_64 rng(seme);
    auto caso = [&](int k) { return static_cast<int>(rng() % static_cast<std::uint64_t>(k)); };

    // The window of the free columns: above the last fixed head column and
    // below the first fixed tail column (ascending tables).
    Maschera basso = 0, alto = 0;
    {
        // Follows the unbroken run of fixed columns from element 1, and below it the run ending at
        // the last element. For O6N13F0G45V01 the runs are 1 to 3 and 20 to 21, so free columns
        // lie strictly between columns 3 and 20. A mask of 0 stands for no bound on that side.
        int testa = 0;
        while (w.fissi.count(testa + 1)) ++testa;
        if (testa > 0) basso = leggi(w.fissi.at(testa));
        int coda = w.count + 1;
        while (w.fissi.count(coda - 1)) --coda;
        if (coda <= w.count) alto = leggi(w.fissi.at(coda));
    }
    auto ammessa = [&](Maschera x) {
        if (!w.ascendente) return true;
        if (basso && !minore(basso, x)) return false;
        if (alto && !minore(x, alto)) return false;
        return true;
    };
    std::vector<int> liberi;
    for (int j = 0; j < w.count; ++j) {
        auto f = w.fissi.find(j + 1);
        if (f != w.fissi.end()) {
            s.fisso[static_cast<std::size_t>(j)] = 1;
            s.metti(j, leggi(f->second));
            continue;
        }
        liberi.push_back(j);
        Maschera x;
        do {
            // Draws six random positions until the column is in the window and new. count() is
            // enough here, as metti() alone has touched conta so far and every entry is at least
            // 1.
            x = 0;
            while (__builtin_popcount(x) < 6) x |= Maschera{1} << caso(w.n);
        } while (!ammessa(x) || s.conta.count(x));
        s.metti(j, x);
    }

    const auto inizio = std::chrono::steady_clock::now();
    auto trascorsi = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    };
    double T = T0;
    // T is multiplied by this once every 20000 moves, so that it falls from T0 to T1 over
    // giroPassi moves. With the defaults there are 100 such steps of (0.05 / 0.6)^(1/100), about
    // 0.975.
    const double fattore = std::pow(T1 / T0, 20000.0 / static_cast<double>(giroPassi));
    double migliore = s.costo();
    long passi = 0;
    int giro = 0;
    while (s.costo() > 0 && trascorsi() < secondi) {
        ++passi;
        // Pick a move: half the time aim at an uncovered set.
        int j = -1;
        int via = -1, dentro = -1;
        const Maschera vecchia = 0;
        (void)vecchia;
        if (!s.scoperti.empty() && caso(2) == 0) {
            int r = s.scoperti[static_cast<std::size_t>(caso(static_cast<int>(s.scoperti.size())))];
            // Unrank r into a mask.
            Maschera S = 0;
            {
                // Undoes rango() greedily: for k from 5 down to 1, takes the largest p with C(p,
                // k) <= rr. Rank 1 gives p = 5, as C(5,5) = 1 and C(6,5) = 6, then 3, 2, 1, 0 from
                // the remainder 0, which is {0,1,2,3,5} again.
                int rr = r;
                for (int k = 5; k >= 1; --k) {
                    int p = k - 1;
                    while (B.b[p + 1][k] <= rr) ++p;
                    rr -= B.b[p][k];
                    S |= Maschera{1} << p;
                }
            }
            int cand[400], nc = 0;
            // No column holds four of an uncovered set, so those with three are the ones a single
            // swap can bring to cover it.
            for (int q : liberi)
                if (__builtin_popcount(s.col[static_cast<std::size_t>(q)] & S) == 3) cand[nc++] = q;
            if (nc > 0 && migliorMossa) {
                // The least harmful of the swaps that cover this set.
                double meglio = 1e18;
                int pari = 0;
                for (int ci = 0; ci < nc; ++ci) {
                    const int q = cand[ci];
                    const Maschera x = s.col[static_cast<std::size_t>(q)];
                    // Three positions of x lie outside S and two of S are missing from x, so each
                    // candidate has six swaps to weigh.
                    for (int a : posizioni(x & ~S))
                        for (int b : posizioni(S & ~x)) {
                            const Maschera y =
                                (x & ~(Maschera{1} << (a - 1))) | (Maschera{1} << (b - 1));
                            if (!ammessa(y)) continue;
                            auto f = s.conta.find(y);
                            if (f != s.conta.end() && f->second > 0) continue;
                            const double d = s.delta(q, a - 1, b - 1);
                            // Ties are settled by reservoir sampling: the first swap at a new best
                            // is always taken, as caso(1) is 0, the second with chance 1/2, the
                            // third with 1/3, which leaves each equally likely without keeping a
                            // list.
                            if (d < meglio) meglio = d, pari = 0;
                            if (d == meglio && caso(++pari) == 0)
                                j = q, via = a - 1, dentro = b - 1;
                        }
                }
            } else if (nc > 0) {
                j = cand[caso(nc)];
                Maschera x = s.col[static_cast<std::size_t>(j)];
                std::vector<int> fuori = posizioni(x & ~S), manca = posizioni(S & ~x);
                via = fuori[static_cast<std::size_t>(caso(static_cast<int>(fuori.size())))] - 1;
                dentro = manca[static_cast<std::size_t>(caso(static_cast<int>(manca.size())))] - 1;
            }
        }
        // Reached when no aim was taken, no column held three of the set, or every swap weighed
        // was ruled out: a random free column and a random swap. This also keeps the search moving
        // when only pairs, triples or idle columns are left to mend.
        if (j < 0) {
            j = liberi[static_cast<std::size_t>(caso(static_cast<int>(liberi.size())))];
            Maschera x = s.col[static_cast<std::size_t>(j)];
            do via = caso(w.n);
            while (!(x >> via & 1));
            do dentro = caso(w.n);
            while (x >> dentro & 1);
        }
        const Maschera prima = s.col[static_cast<std::size_t>(j)];
        const Maschera dopo = (prima & ~(Maschera{1} << via)) | (Maschera{1} << dentro);
        if (!ammessa(dopo)) continue;
        {
            auto f = s.conta.find(dopo);
            if (f != s.conta.end() && f->second > 0) continue;  // no column twice
        }
        // Needed even when the best-swap branch has already weighed this move: the lists then
        // belong to the last swap it tried, which may not be the chosen one, and applica() works
        // from them.
        const double d = s.delta(j, via, dentro);
        // Metropolis rule: a move that costs nothing is always taken, a worse one with chance
        // exp(-d / T). For d = 1 that is about 0.19 at T = 0.6 and about 2e-9 at T = 0.05.
        if (d <= 0 || std::generate_canonical<double, 53>(rng) < std::exp(-d / T))
            s.applica(j, via, dentro);
        if (s.costo() < migliore) migliore = s.costo();
        if (passi % 20000 == 0) {
            T *= fattore;
            if (T < T1) {
                T = T0;
                ++giro;
                std::fprintf(stderr,
                             "%.0fs round %d cost %.0f (uncovered %zu sub %d idle %d) best %.0f\n",
                             trascorsi(), giro, s.costo(), s.scoperti.size(), s.subScoperti,
                             s.inutili, migliore);
            }
        }
    }
    if (s.costo() > 0) {
        std::fprintf(stderr, "no table: cost %.0f after %.0fs\n", s.costo(), trascorsi());
        return 1;
    }
    // Free columns have no set slot during the search; the sorted list now fills the unfixed slots
    // from first to last. It has one entry for each such slot, so k stays in range. For a key that
    // is not ascending they keep the order of the search.
    std::vector<Maschera> liste;
    for (int q : liberi) liste.push_back(s.col[static_cast<std::size_t>(q)]);
    if (w.ascendente) std::sort(liste.begin(), liste.end(), minore);
    std::vector<Maschera> fin(static_cast<std::size_t>(w.count));
    std::size_t k = 0;
    for (int q = 0; q < w.count; ++q)
        fin[static_cast<std::size_t>(q)] =
            s.fisso[static_cast<std::size_t>(q)] ? s.col[static_cast<std::size_t>(q)] : liste[k++];
    std::string percorso = cartella + "/" + chiave + ".txt";
    std::ostringstream out;
    out << "# made by: klb-lotto curve " << chiave << " " << seme << " " << argv[3] << opzioni
        << " (seed " << seme << ", " << passi << " moves, " << static_cast<int>(trascorsi())
        << " s)\n";
    out << "[" << chiave << "]\n";
    for (Maschera x : fin) {
        std::string str = scrivi(x, w.spazio);
        // Fixed columns keep their own literal form.
        for (const auto& [e, f] : w.fissi)
            if (leggi(f) == x) str = f;
        out << '"' << str << "\"\n";
    }
    if (!klb::catalogue::tools::writeOut(cartella, chiave + ".txt", out.str())) return 1;
    std::fprintf(stderr, "found after %.0fs, %ld moves: %s\n", trascorsi(), passi,
                 percorso.c_str());
    return 0;
}
