#include "core/reduced/verifier.h"

#include <algorithm>
#include <bit>
#include <set>
#include <unordered_set>

#include "core/base/binomial.h"
#include "core/reduced/lookup.h"

namespace klb {

TabellaLetta LeggiTabella(const std::vector<std::string>& stringhe, int n, int k,
                          EsitoVerifica& esito, bool ripetute) {
    TabellaLetta t;
    t.n = n;
    std::set<std::vector<int>> viste;
    std::vector<int> p;
    for (std::size_t i = 0; i < stringhe.size(); ++i) {
        const std::string& s = stringhe[i];
        const std::string dove = "colonna " + std::to_string(i + 1) + " \"" + s + "\"";
        const std::size_t campi = (s.size() + 1) / 2;
        if (static_cast<int>(campi) != k || s.size() < static_cast<std::size_t>(2 * k - 1)) {
            esito.errore(dove + ": non ha " + std::to_string(k) + " campi");
            continue;
        }
        if (!posizioniColonna(s, p) || static_cast<int>(p.size()) != k) {
            esito.errore(dove + ": campo non valido");
            continue;
        }
        bool buona = true;
        for (std::size_t j = 0; j < p.size(); ++j)
            if (p[j] < 1 || p[j] > n || (j > 0 && p[j] <= p[j - 1])) buona = false;
        if (!buona) {
            esito.errore(dove + ": posizioni non crescenti o fuori da 1.." + std::to_string(n));
            continue;
        }
        if (!viste.insert(p).second && !ripetute) esito.errore(dove + ": ripetuta");
        std::array<std::uint64_t, 2> m{0, 0};
        for (int x : p) m[static_cast<std::size_t>(x / 64)] |= std::uint64_t{1} << (x % 64);
        t.colonne.push_back(p);
        t.maschere.push_back(m);
    }
    return t;
}

namespace {

// Some `su` positions pairwise apart (no column holds two of them)? A search
// over sets of positions pairwise apart on bit sets of the positions, so a
// two-point guarantee costs a few bit operations per such set, whatever the
// number of columns.
bool distantiACoppie(const TabellaLetta& t, int su) {
    using Bit = std::array<std::uint64_t, 2>;
    std::vector<Bit> lontane(static_cast<std::size_t>(t.n) + 1);
    for (int p = 1; p <= t.n; ++p) {
        Bit insieme{0, 0};
        for (const auto& m : t.maschere)
            if ((m[static_cast<std::size_t>(p / 64)] >> (p % 64)) & 1)
                insieme[0] |= m[0], insieme[1] |= m[1];
        // Apart from p: the later positions no column shares with it.
        Bit& l = lontane[static_cast<std::size_t>(p)];
        for (int q = p + 1; q <= t.n; ++q)
            if (!((insieme[static_cast<std::size_t>(q / 64)] >> (q % 64)) & 1))
                l[static_cast<std::size_t>(q / 64)] |= std::uint64_t{1} << (q % 64);
    }
    auto conta = [](const Bit& b) { return std::popcount(b[0]) + std::popcount(b[1]); };
    auto cerca = [&](auto&& self, Bit candidate, int scelti) -> bool {
        if (scelti == su) return true;
        if (conta(candidate) < su - scelti) return false;
        for (int w = 0; w < 2; ++w)
            while (candidate[static_cast<std::size_t>(w)]) {
                const int p = 64 * w + std::countr_zero(candidate[static_cast<std::size_t>(w)]);
                candidate[static_cast<std::size_t>(w)] &=
                    candidate[static_cast<std::size_t>(w)] - 1;
                const Bit& l = lontane[static_cast<std::size_t>(p)];
                if (self(self, Bit{candidate[0] & l[0], candidate[1] & l[1]}, scelti + 1))
                    return true;
            }
        return false;
    };
    Bit tutte{0, 0};
    for (int p = 1; p <= t.n; ++p)
        tutte[static_cast<std::size_t>(p / 64)] |= std::uint64_t{1} << (p % 64);
    return cerca(cerca, tutte, 0);
}

}  // namespace

namespace {
// The positions each column holds of a set, after adding position p.
void conPosizione(const TabellaLetta& t, const std::vector<int>& prima, std::vector<int>& dopo,
                  int p) {
    for (std::size_t j = 0; j < prima.size(); ++j)
        dopo[j] = prima[j] + static_cast<int>(
                                 (t.maschere[j][static_cast<std::size_t>(p / 64)] >> (p % 64)) & 1);
}
}  // namespace

namespace {
// 3 if m through the triples: for every pair the positions that some column
// holds with it. A set fails when none of its triples is held; a branch ends
// as soon as one is. Much faster than counting per column on large tables.
bool ternePerInsiemi(const TabellaLetta& t, int su) {
    const int n = t.n;
    using Maschera = std::array<std::uint64_t, 2>;
    std::vector<Maschera> con(static_cast<std::size_t>((n + 1) * (n + 1)), Maschera{0, 0});
    for (std::size_t j = 0; j < t.colonne.size(); ++j) {
        const auto& c = t.colonne[j];
        for (std::size_t a = 0; a < c.size(); ++a)
            for (std::size_t b = a + 1; b < c.size(); ++b) {
                auto& m = con[static_cast<std::size_t>(c[a] * (n + 1) + c[b])];
                m[0] |= t.maschere[j][0];
                m[1] |= t.maschere[j][1];
            }
    }
    std::vector<int> scelte;
    bool ok = true;
    auto visita = [&](auto&& self, int da) -> void {
        if (static_cast<int>(scelte.size()) == su) {
            ok = false;
            return;
        }
        for (int p = da; p <= n - (su - static_cast<int>(scelte.size())) + 1 && ok; ++p) {
            bool tenuta = false;
            for (std::size_t a = 0; a < scelte.size() && !tenuta; ++a)
                for (std::size_t b = a + 1; b < scelte.size() && !tenuta; ++b) {
                    const auto& m = con[static_cast<std::size_t>(scelte[a] * (n + 1) + scelte[b])];
                    tenuta = (m[static_cast<std::size_t>(p >> 6)] >> (p & 63)) & 1;
                }
            if (tenuta) continue;
            scelte.push_back(p);
            self(self, p + 1);
            scelte.pop_back();
        }
    };
    visita(visita, 1);
    return ok;
}
}  // namespace

bool garanziaTSeM(const TabellaLetta& t, int punti, int su) {
    if (punti <= 0) return true;
    if (punti == 2) return !distantiACoppie(t, su > t.n ? t.n : su);
    if (su > t.n) su = t.n;
    if (punti == 3 && t.n < 128 && t.maschere.size() == t.colonne.size())
        return ternePerInsiemi(t, su);
    // Depth-first over m-sets; a branch is settled as soon as one column
    // already holds t of the chosen positions.
    const std::size_t c = t.colonne.size();
    std::vector<std::vector<int>> conta(static_cast<std::size_t>(su) + 1, std::vector<int>(c, 0));
    bool ok = true;
    auto visita = [&](auto&& self, int da, int scelti) -> void {
        if (!ok) return;
        const auto& cur = conta[static_cast<std::size_t>(scelti)];
        for (std::size_t j = 0; j < c; ++j)
            if (cur[j] >= punti) return;
        if (scelti == su) {
            ok = false;
            return;
        }
        // Even taking every later position, some column must be able to reach t.
        for (int p = da; p <= t.n - (su - scelti) + 1 && ok; ++p) {
            conPosizione(t, cur, conta[static_cast<std::size_t>(scelti) + 1], p);
            self(self, p + 1, scelti + 1);
        }
    };
    visita(visita, 1, 0);
    return ok;
}

std::array<int, 6> curvaGaranzia(const TabellaLetta& t) {
    std::array<int, 6> h{};
    int prec = 0;
    for (int m = 1; m <= 6; ++m) {
        // h(m) is h(m - 1) or one more.
        const int su = m > t.n ? t.n : m;
        h[static_cast<std::size_t>(m - 1)] = garanziaTSeM(t, prec + 1, su) ? prec + 1 : prec;
        prec = h[static_cast<std::size_t>(m - 1)];
    }
    return h;
}

std::vector<bool> colonneNecessarie(const TabellaLetta& t, int punti, int su) {
    const std::size_t c = t.colonne.size();
    if (su > t.n) su = t.n;
    std::vector<char> necessaria(c, 0);
    std::vector<std::vector<int>> conta(static_cast<std::size_t>(su) + 1, std::vector<int>(c, 0));
    // Depth-first over m-sets; once two columns already hold t of the chosen
    // positions no set below can make either the only one.
    auto visita = [&](auto&& self, int da, int scelti) -> void {
        const auto& cur = conta[static_cast<std::size_t>(scelti)];
        int raggiunte = 0;
        std::size_t unica = 0;
        for (std::size_t j = 0; j < c && raggiunte < 2; ++j)
            if (cur[j] >= punti) ++raggiunte, unica = j;
        if (raggiunte >= 2) return;
        if (raggiunte == 1 && necessaria[unica]) return;
        if (scelti == su) {
            if (raggiunte == 1) necessaria[unica] = 1;
            return;
        }
        for (int p = da; p <= t.n - (su - scelti) + 1; ++p) {
            conPosizione(t, cur, conta[static_cast<std::size_t>(scelti) + 1], p);
            self(self, p + 1, scelti + 1);
        }
    };
    visita(visita, 1, 0);
    return std::vector<bool>(necessaria.begin(), necessaria.end());
}

int colonnaSuperflua(const TabellaLetta& t, int punti, int su) {
    const auto necessaria = colonneNecessarie(t, punti, su);
    for (std::size_t j = 0; j < necessaria.size(); ++j)
        if (!necessaria[j]) return static_cast<int>(j);
    return -1;
}

long long insiemiConAlPiu(const TabellaLetta& t, int m, int s) {
    if (s < 0 || m > t.n) return 0;
    if (s >= m) return binomiale(t.n, m);  // every m-set
    // A set scores at most s exactly when none of its (s + 1)-subsets lies in a
    // column; those subsets are packed seven bits a position.
    std::vector<int> sotto;
    // Calls f once for every k-subset of `da` (held in `sotto`) until f says stop.
    auto ognuno = [&](const std::vector<int>& da, int k, auto&& f) {
        bool avanti = true;
        auto scegli = [&](auto&& self, std::size_t i) -> void {
            if (static_cast<int>(sotto.size()) == k) {
                avanti = f();
                return;
            }
            for (; i < da.size() && avanti; ++i) {
                sotto.push_back(da[i]);
                self(self, i + 1);
                sotto.pop_back();
            }
        };
        scegli(scegli, 0);
        return avanti;
    };
    auto pacca = [](const std::vector<int>& p, int extra) {
        std::uint64_t k = 0;
        for (int x : p) k = (k << 7) | static_cast<std::uint64_t>(x);
        return extra ? (k << 7) | static_cast<std::uint64_t>(extra) : k;
    };
    std::unordered_set<std::uint64_t> tenuti;
    for (const auto& c : t.colonne)
        ognuno(c, s + 1, [&] { return tenuti.insert(pacca(sotto, 0)), true; });
    long long quanti = 0;
    std::vector<int> scelti;
    // Adding p (above every chosen one) keeps the set good when no s-subset of
    // the chosen ones lies in a column together with p.
    auto visita = [&](auto&& self, int da) -> void {
        if (static_cast<int>(scelti.size()) == m) {
            ++quanti;
            return;
        }
        for (int p = da; p <= t.n - (m - static_cast<int>(scelti.size())) + 1; ++p) {
            if (!ognuno(scelti, s, [&] { return !tenuti.count(pacca(sotto, p)); })) continue;
            scelti.push_back(p);
            self(self, p + 1);
            scelti.pop_back();
        }
    };
    visita(visita, 1);
    return quanti;
}

int Molteplicita(const TabellaLetta& t, const std::vector<int>& insieme) {
    int n = 0;
    for (const auto& m : t.maschere) {
        bool tutte = true;
        for (int p : insieme)
            if (!((m[static_cast<std::size_t>(p / 64)] >> (p % 64)) & 1)) tutte = false;
        n += tutte;
    }
    return n;
}

int Punteggio(const TabellaLetta& t, const std::vector<int>& insieme) {
    int migliore = 0;
    for (const auto& m : t.maschere) {
        int n = 0;
        for (int p : insieme)
            n += static_cast<int>((m[static_cast<std::size_t>(p / 64)] >> (p % 64)) & 1);
        migliore = std::max(migliore, n);
    }
    return migliore;
}

long long insiemiConPunteggio(const TabellaLetta& t, int m, int punteggio) {
    // Exactly p = at most p less at most p - 1, on the one walk of bad sets.
    if (m > t.n || punteggio > m || punteggio < 0) return 0;
    const long long finoA = punteggio == m ? binomiale(t.n, m) : insiemiConAlPiu(t, m, punteggio);
    return finoA - (punteggio > 0 ? insiemiConAlPiu(t, m, punteggio - 1) : 0);
}

std::vector<int> molteplicitaCoppie(const TabellaLetta& t) {
    std::vector<int> m(91 * 91, 0);
    for (const auto& c : t.colonne)
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = i + 1; j < c.size(); ++j)
                ++m[static_cast<std::size_t>(c[i] * 91 + c[j])];
    return m;
}

int incidenzeOltreUna(const TabellaLetta& t) {
    int s = 0;
    for (int x : molteplicitaCoppie(t))
        if (x > 1) s += x - 1;
    return s;
}

std::vector<int> gradiPosizioni(const TabellaLetta& t) {
    std::vector<int> g(91, 0);
    for (const auto& c : t.colonne)
        for (int p : c) ++g[static_cast<std::size_t>(p)];
    return g;
}

bool inOrdineLessicografico(const TabellaLetta& t) {
    return std::is_sorted(t.colonne.begin(), t.colonne.end());
}

int colonneInComune(const TabellaLetta& a, const TabellaLetta& b) {
    std::set<std::vector<int>> sa(a.colonne.begin(), a.colonne.end());
    int n = 0;
    for (const auto& c : b.colonne) n += static_cast<int>(sa.count(c));
    return n;
}

int limiteSchonheim(int n, int k) {
    const int interno = (n - 1 + k - 2) / (k - 1);
    return (n * interno + k - 1) / k;
}

}  // namespace klb
