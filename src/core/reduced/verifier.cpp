#include "core/reduced/verifier.h"

#include <algorithm>
#include <set>

#include "core/reduced/lookup.h"

namespace klb {

TabellaLetta LeggiTabella(const std::vector<std::string>& stringhe, int n, int k,
                          EsitoVerifica& esito) {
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
        if (!PosizioniColonna(s, p) || static_cast<int>(p.size()) != k) {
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
        if (!viste.insert(p).second) esito.errore(dove + ": ripetuta");
        std::array<std::uint64_t, 2> m{0, 0};
        for (int x : p) m[static_cast<std::size_t>(x / 64)] |= std::uint64_t{1} << (x % 64);
        t.colonne.push_back(p);
        t.maschere.push_back(m);
    }
    return t;
}

bool GaranziaTSeM(const TabellaLetta& t, int punti, int su) {
    if (punti <= 0) return true;
    if (punti == 2 && su == 2) {
        const auto mult = MolteplicitaCoppie(t);
        for (int a = 1; a <= t.n; ++a)
            for (int b = a + 1; b <= t.n; ++b)
                if (mult[static_cast<std::size_t>(a * 91 + b)] == 0) return false;
        return true;
    }
    if (su > t.n) su = t.n;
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
            auto& nxt = conta[static_cast<std::size_t>(scelti) + 1];
            for (std::size_t j = 0; j < c; ++j)
                nxt[j] =
                    cur[j] + static_cast<int>(
                                 (t.maschere[j][static_cast<std::size_t>(p / 64)] >> (p % 64)) & 1);
            self(self, p + 1, scelti + 1);
        }
    };
    visita(visita, 1, 0);
    return ok;
}

std::array<int, 6> CurvaGaranzia(const TabellaLetta& t) {
    std::array<int, 6> h{};
    int prec = 0;
    for (int m = 1; m <= 6; ++m) {
        // h(m) is h(m - 1) or one more.
        const int su = m > t.n ? t.n : m;
        h[static_cast<std::size_t>(m - 1)] = GaranziaTSeM(t, prec + 1, su) ? prec + 1 : prec;
        prec = h[static_cast<std::size_t>(m - 1)];
    }
    return h;
}

int ColonnaSuperflua(const TabellaLetta& t, int punti, int su) {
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
            auto& nxt = conta[static_cast<std::size_t>(scelti) + 1];
            for (std::size_t j = 0; j < c; ++j)
                nxt[j] =
                    cur[j] + static_cast<int>(
                                 (t.maschere[j][static_cast<std::size_t>(p / 64)] >> (p % 64)) & 1);
            self(self, p + 1, scelti + 1);
        }
    };
    visita(visita, 1, 0);
    for (std::size_t j = 0; j < c; ++j)
        if (!necessaria[j]) return static_cast<int>(j);
    return -1;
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
    int meglio = 0;
    for (const auto& m : t.maschere) {
        int dentro = 0;
        for (int p : insieme) dentro += (m[static_cast<std::size_t>(p / 64)] >> (p % 64)) & 1;
        meglio = std::max(meglio, dentro);
    }
    return meglio;
}

void PerOgniInsieme(int n, int m, const std::function<void(const std::vector<int>&)>& f) {
    if (m < 0 || m > n) return;
    std::vector<int> insieme;
    auto visita = [&](auto&& self, int da) -> void {
        if (static_cast<int>(insieme.size()) == m) {
            f(insieme);
            return;
        }
        for (int p = da; p <= n - (m - static_cast<int>(insieme.size())) + 1; ++p) {
            insieme.push_back(p);
            self(self, p + 1);
            insieme.pop_back();
        }
    };
    visita(visita, 1);
}

long long InsiemiConPunteggio(const TabellaLetta& t, int m, int punteggio) {
    long long quanti = 0;
    PerOgniInsieme(t.n, m, [&](const std::vector<int>& s) { quanti += Punteggio(t, s) == punteggio; });
    return quanti;
}

std::vector<int> MolteplicitaCoppie(const TabellaLetta& t) {
    std::vector<int> m(91 * 91, 0);
    for (const auto& c : t.colonne)
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = i + 1; j < c.size(); ++j)
                ++m[static_cast<std::size_t>(c[i] * 91 + c[j])];
    return m;
}

int IncidenzeOltreUna(const TabellaLetta& t) {
    int s = 0;
    for (int x : MolteplicitaCoppie(t))
        if (x > 1) s += x - 1;
    return s;
}

std::vector<int> GradiPosizioni(const TabellaLetta& t) {
    std::vector<int> g(91, 0);
    for (const auto& c : t.colonne)
        for (int p : c) ++g[static_cast<std::size_t>(p)];
    return g;
}

bool InOrdineLessicografico(const TabellaLetta& t) {
    return std::is_sorted(t.colonne.begin(), t.colonne.end());
}

int ColonneInComune(const TabellaLetta& a, const TabellaLetta& b) {
    std::set<std::vector<int>> sa(a.colonne.begin(), a.colonne.end());
    int n = 0;
    for (const auto& c : b.colonne) n += static_cast<int>(sa.count(c));
    return n;
}

int LimiteSchonheim(int n, int k) {
    const int interno = (n - 1 + k - 2) / (k - 1);
    return (n * interno + k - 1) / k;
}

}  // namespace klb
