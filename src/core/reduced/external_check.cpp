/*
 * Decides whether a set of columns meets a "t if m" guarantee by counting, for each t-set of
 * positions, how many columns hold it. The counts sit in a flat array indexed by colex rank, built
 * from a shared binomial table, and shared bit masks list the subsets of a small set. Columns must
 * be added to the counts before a question is asked. The exhaustive check then searches
 * depth-first for an uncovered m-set, the sampled one tests pseudo-random m-sets, and the
 * indispensability test grows m-sets that depend on one column alone. The file fingerprint is
 * independent of all this.
 */
#include "core/reduced/external_check.h"

#include <algorithm>
#include <array>

#include "core/base/few_sort.h"

namespace klb {

namespace {

struct TabellaBinomiali {
    // Pascal's triangle for n up to 91 and k up to 7. Entries need 64 bits, since C(91, 7) exceeds
    // eight thousand million. Entries with k > n come out as 0, which the ranks rely on: {1, 2, 3}
    // has rank C(0,1) + C(1,2) + C(2,3) = 0.
    std::array<std::array<std::uint64_t, 8>, 92> c{};
    TabellaBinomiali() {
        for (int n = 0; n < 92; ++n) {
            c[static_cast<std::size_t>(n)][0] = 1;
            for (int k = 1; k < 8; ++k)
                c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                    n == 0 ? 0
                           : c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                                 c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
        }
    }
};

const TabellaBinomiali& binomiali() {
    static const TabellaBinomiali t;
    return t;
}

inline std::uint64_t C(int n, int k) {
    if (n < 0 || k < 0 || k > 7 || n > 91) return 0;
    return binomiali().c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// Rank of the t-set made of `scelte` (ascending, t - 1 of them picked by the
// bits of `maschera`) and a position p above all of them.
inline std::uint64_t rangoConUltima(const int* scelte, int quante, unsigned maschera, int p,
                                    int t) {
    // The position p is the largest, so it contributes the term of order t, and the chosen ones
    // take orders 1, 2 and so on. Picking 2 and 5 with p = 7 and t = 3 gives 20 + 1 + 6 = 27, the
    // same as rango on {2, 5, 7}.
    std::uint64_t r = C(p - 1, t);
    int i = 1;
    for (int j = 0; j < quante; ++j)
        if (maschera >> j & 1u) r += C(scelte[j] - 1, i++);
    return r;
}

// Masks of (t - 1) elements out of up to six, by count of elements.
const std::vector<unsigned>& maschere(int su, int prendi) {
    // Built once and returned by reference. Row s holds the masks of s bits grouped by how many
    // are set, so 4 and 2 give six masks. Both arguments must lie in 0..7; asking for more
    // elements than the set has gives an empty list.
    static std::array<std::array<std::vector<unsigned>, 8>, 8> tutte = [] {
        std::array<std::array<std::vector<unsigned>, 8>, 8> a;
        for (int s = 0; s < 8; ++s)
            for (unsigned m = 0; m < (1u << s); ++m)
                a[static_cast<std::size_t>(s)][static_cast<std::size_t>(__builtin_popcount(m))]
                    .push_back(m);
        return a;
    }();
    return tutte[static_cast<std::size_t>(su)][static_cast<std::size_t>(prendi)];
}

}  // namespace

std::uint64_t Binomiale(int n, int k) { return C(n, k); }

// One 16-bit counter per t-set, with ranks running from 0 to C(n, t) - 1: n = 90 and t = 3 need
// 117480 of them.
MolteplicitaT::MolteplicitaT(int n, int t) : n_(n), t_(t), conta_(C(n, t), 0) {}

std::uint64_t MolteplicitaT::rango(const int* p) const {
    std::uint64_t r = 0;
    for (int i = 0; i < t_; ++i) r += C(p[i] - 1, i + 1);
    return r;
}

// Greedy inverse of rango, for r below C(n, t): from the highest order down, it takes the largest
// position whose term still fits. Rank 27 with t = 3 gives 7 (27 - 20 = 7), then 5 (7 - 6 = 1),
// then 2. Lowering x after each step keeps the positions distinct.
void MolteplicitaT::posizioniDi(std::uint64_t r, int* p) const {
    int x = n_;
    for (int i = t_; i >= 1; --i) {
        while (C(x - 1, i) > r) --x;
        p[i - 1] = x;  // position x holds element x - 1
        r -= C(x - 1, i);
        --x;
    }
}

// Only the sign of delta matters. The column must be ascending, because its subsets go to rango in
// the order they are read.
void MolteplicitaT::aggiungi(const std::vector<int>& colonna, int delta) {
    const int k = static_cast<int>(colonna.size());
    if (k < t_) return;
    for (unsigned m : maschere(k, t_)) {
        int sotto[8];
        int j = 0;
        for (int i = 0; i < k; ++i)
            if (m >> i & 1u) sotto[j++] = colonna[static_cast<std::size_t>(i)];
        auto& c = conta_[rango(sotto)];
        if (delta > 0) {
            // Stopping at the limit avoids a wrap to 0, which would make a covered t-set look
            // uncovered.
            if (c < 65535) ++c;
        } else if (c > 0) {
            --c;
        }
    }
}

std::vector<int> primoInsiemeScoperto(const MolteplicitaT& coperti, int m) {
    const int n = coperti.n(), t = coperti.t();
    std::vector<int> scelte;
    // No m-set exists here, so the empty answer means the same as full coverage.
    if (m > n) return scelte;
    scelte.reserve(static_cast<std::size_t>(m));
    bool trovato = false;
    auto visita = [&](auto&& self, int da) -> void {
        const int quante = static_cast<int>(scelte.size());
        if (quante == m) {
            trovato = true;
            return;
        }
        // The upper bound leaves room for the positions still to choose: with n = 10, m = 4 and
        // one chosen, p goes no further than 8.
        for (int p = da; p <= n - (m - quante) + 1 && !trovato; ++p) {
            bool coperto = false;
            // Only t-sets that include p are new; the others were tested at earlier levels. One
            // covered t-set rules out every m-set below this branch, which is what keeps the walk
            // short.
            if (quante >= t - 1)
                for (unsigned mk : maschere(quante, t - 1))
                    if (coperti.molteplicitaRango(
                            rangoConUltima(scelte.data(), quante, mk, p, t))) {
                        coperto = true;
                        break;
                    }
            if (coperto) continue;
            scelte.push_back(p);
            self(self, p + 1);
            // Returning before the pop keeps the set that was found in scelte.
            if (trovato) return;
            scelte.pop_back();
        }
    };
    visita(visita, 1);
    if (!trovato) scelte.clear();
    return scelte;
}

bool garanziaEsaustiva(int n, int t, int m, const std::vector<std::vector<int>>& colonne,
                       std::vector<int>* controesempio) {
    MolteplicitaT coperti(n, t);
    for (const auto& c : colonne) coperti.aggiungi(c, +1);
    std::vector<int> s = primoInsiemeScoperto(coperti, m);
    if (controesempio) *controesempio = s;
    return s.empty();
}

// Passing proves nothing about m-sets that were not drawn, while a failure is a real
// counterexample. Unlike the exhaustive check, it leaves controesempio untouched on success.
bool garanziaCampione(int n, int t, int m, const std::vector<std::vector<int>>& colonne, int quanti,
                      std::uint64_t seme, std::vector<int>* controesempio) {
    MolteplicitaT coperti(n, t);
    for (const auto& c : colonne) coperti.aggiungi(c, +1);
    std::uint64_t s = seme;
    auto prossimo = [&s] {
        // A SplitMix64 step: the sample depends on the seed and on the exact order of draws.
        s += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = s;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    std::vector<int> insieme;
    for (int q = 0; q < quanti; ++q) {
        insieme.clear();
        // Repeated draws are discarded, so m must not exceed n or the loop cannot end.
        while (static_cast<int>(insieme.size()) < m) {
            const int p = static_cast<int>(prossimo() % static_cast<std::uint64_t>(n)) + 1;
            if (std::find(insieme.begin(), insieme.end(), p) == insieme.end()) insieme.push_back(p);
        }
        std::sort(insieme.begin(), insieme.end());
        bool coperto = false;
        for (unsigned mk : maschere(m, t)) {
            int sotto[8];
            int j = 0;
            for (int i = 0; i < m; ++i)
                if (mk >> i & 1u) sotto[j++] = insieme[static_cast<std::size_t>(i)];
            if (coperti.molteplicita(sotto)) {
                coperto = true;
                break;
            }
        }
        if (!coperto) {
            if (controesempio) *controesempio = insieme;
            return false;
        }
    }
    return true;
}

bool colonnaIndispensabile(const MolteplicitaT& coperti, const std::vector<int>& colonna, int m) {
    const int n = coperti.n(), t = coperti.t();
    const int k = static_cast<int>(colonna.size());
    if (k < t) return false;
    auto inColonna = [&](int p) { return std::binary_search(colonna.begin(), colonna.end(), p); };
    std::vector<int> insieme;  // ascending: the t-set of the column, then the added positions
    bool trovato = false;
    // Adding p keeps the set "held by this column alone" when each new t-set is
    // held by no column, or by this one only.
    auto ammissibile = [&](int p) {
        const int quante = static_cast<int>(insieme.size());
        for (unsigned mk : maschere(quante, t - 1)) {
            int sotto[8];
            int j = 0;
            for (int i = 0; i < quante; ++i)
                if (mk >> i & 1u) sotto[j++] = insieme[static_cast<std::size_t>(i)];
            sotto[j++] = p;
            // Added positions may be smaller than those of the starting t-set, so the subset is
            // sorted before it is ranked.
            ordinaPochi(sotto, sotto + j);
            const int molt = coperti.molteplicita(sotto);
            if (molt == 0) continue;
            if (molt > 1) return false;
            // The count is 1 and includes this column, so if all the positions are in the column,
            // it is the sole holder.
            for (int i = 0; i < j; ++i)
                if (!inColonna(sotto[i])) return false;
        }
        return true;
    };
    auto estendi = [&](auto&& self, int da) -> void {
        if (static_cast<int>(insieme.size()) == m) {
            trovato = true;
            return;
        }
        // Added positions rise among themselves, so no combination is tried in two orders. The
        // start at 1 allows them below the starting t-set.
        for (int p = da; p <= n && !trovato; ++p) {
            if (std::find(insieme.begin(), insieme.end(), p) != insieme.end()) continue;
            if (!ammissibile(p)) continue;
            insieme.push_back(p);
            self(self, p + 1);
            insieme.pop_back();
        }
    };
    for (unsigned mk : maschere(k, t)) {
        int sotto[8];
        int j = 0;
        for (int i = 0; i < k; ++i)
            if (mk >> i & 1u) sotto[j++] = colonna[static_cast<std::size_t>(i)];
        // A t-set held elsewhere too cannot make the column necessary; two identical columns
        // therefore both answer false.
        if (coperti.molteplicita(sotto) != 1) continue;
        insieme.assign(sotto, sotto + j);
        estendi(estendi, 1);
        if (trovato) return true;
    }
    return false;
}

std::uint64_t improntaFile(std::string_view byte) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Reading bytes as unsigned keeps values from 128 up from being sign-extended before the xor.
    for (unsigned char c : byte) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace klb
