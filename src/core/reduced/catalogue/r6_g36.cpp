// Six-number reduced 3-if-6 family, 20 to 31, 33, 52 and 57 numbers: a part with
// every three positions in a column and a part with three of every four in a
// column, side by side. Six positions put three into the first or four into
// the second. The tables on 10 to 19 numbers are stored data.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/r6_g36.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogo {

namespace {

std::string chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "R6N%02dF0G36V01", n);
    return b;
}

struct Parti {
    int n, b;        // positions, of which b in the 3-if-3 part
    int colonne;     // the table's count
};

const Parti kParti[] = {{20, 8, 10},  {21, 8, 13},  {22, 8, 15},  {23, 11, 17},
                        {24, 11, 20}, {25, 11, 22}, {26, 11, 25}, {27, 11, 27},
                        {28, 12, 31}, {29, 12, 35}, {31, 14, 45}};

// 52 and 57: a Steiner system S(3,6,22) or S(3,6,26) (the 3-if-3 tables on
// 22 and 26) and the 3-if-4 table on 30 or 31, on runs of positions. On 57 the
// S(3,6,26) is renamed so that its columns through 1 2 open with "1 2 3 171821",
// "1 2 4 9 2324" and "1 2 5 6 1319", as the table shows them.
Colonne DueParti(int n) {
    if (n == 52) {
        Colonne c = ColonneDi(ChiaveO6(30, "34"));
        const Colonne s = ColonneDi(ChiaveO6(22, "33"));
        if (c.size() != 123 || s.size() != 77) return {};
        Accoda(c, Alza(s, 30));
        return c;
    }
    if (n == 57) {
        const Colonne s = ColonneDi(ChiaveO6(26, "33"));
        const Colonne q = ColonneDi(ChiaveO6(31, "34"));
        if (s.size() != 130 || q.size() != 139) return {};
        Colonne c = lex(Rinumera(s, {1, 2, 3, 4, 5, 17, 7, 9, 8, 23, 24, 10, 11,
                                     6, 18, 12, 14, 15, 16, 20, 22, 25, 13, 21, 26, 19}));
        Accoda(c, Alza(q, 26));
        return c;
    }
    return {};
}

const int kDueParti[] = {52, 57};

// Tables whose 3-if-4 part is a design of their own, stored under the key
// with "/parte", beside the catalogue's 3-if-3 table on b positions. The
// 3-if-3 part takes every other position from 2 on, so that its columns stay
// clear of the tables that hold the same 3-if-3 table on a run.
struct Propria {
    int n, b, colonne;
};
const Propria kProprie[] = {{33, 14, 55}};

Colonne ParteDiSe(const Propria& p) {
    const Colonne a = ColonneDi(ChiaveO6(p.b, "33"));
    const Colonne q = ColonneDi(chiave(p.n) + "/parte");
    if (a.empty() || static_cast<int>(a.size() + q.size()) != p.colonne) return {};
    std::vector<int> prima, resto;
    for (int x = 1; x <= p.n; ++x)
        ((x % 2 == 0 && static_cast<int>(prima.size()) < p.b) ? prima : resto).push_back(x);
    Colonne c = Rinumera(a, prima);
    Accoda(c, Rinumera(q, resto));
    return lex(c);
}

}  // namespace

Colonne R6G36Colonne(int n) {
    if (n == 52 || n == 57) return DueParti(n);
    for (const Propria& p : kProprie)
        if (p.n == n) return ParteDiSe(p);
    for (const Parti& p : kParti) {
        if (p.n != n) continue;
        // The catalogue's own tables: the 3-if-3 part on 1..b, the 3-if-4 part
        // on the rest; on 23 numbers the 3-if-3 part takes its stated
        // positions, which keeps the table clear of the 4-if-6 one.
        const Colonne a = ColonneDi(ChiaveO6(p.b, "33"));
        const Colonne q = ColonneDi(ChiaveO6(n - p.b, "34"));
        if (a.empty() || q.empty()) return {};
        std::vector<int> prima = Intervallo(1, p.b);
        if (n == 23) prima = {6, 7, 8, 9, 11, 13, 14, 15, 18, 19, 23};
        std::vector<int> resto;
        for (int x = 1; x <= n; ++x)
            if (std::find(prima.begin(), prima.end(), x) == prima.end()) resto.push_back(x);
        Colonne c = Rinumera(a, prima);
        Accoda(c, Rinumera(q, resto));
        if (static_cast<int>(c.size()) != p.colonne) return {};
        return lex(c);
    }
    return {};
}

void RegistraRegoleR6G36(std::map<std::string, Regola, std::less<>>& regole) {
    std::vector<int> chiavi;
    for (const Parti& p : kParti) chiavi.push_back(p.n);
    chiavi.insert(chiavi.end(), std::begin(kDueParti), std::end(kDueParti));
    for (const Propria& p : kProprie) chiavi.push_back(p.n);
    for (const int n : chiavi) {
        auto cache = std::make_shared<std::pair<std::once_flag, std::vector<std::string>>>();
        regole.emplace(chiave(n), [n, cache] {
            std::call_once(cache->first, [&] { cache->second = formatta(R6G36Colonne(n), true); });
            return cache->second;
        });
    }
}

}  // namespace klb::catalogo
