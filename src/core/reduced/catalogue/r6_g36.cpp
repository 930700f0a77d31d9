// Six-number reduced 3-if-6 family, 20 to 31 numbers: a part with every three
// positions in a column and a part with three of every four in a column, side
// by side. Six positions put three into the first or four into the second.
// The tables on 10 to 19 numbers are stored data.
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

}  // namespace

Colonne R6G36Colonne(int n) {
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
    for (const Parti& p : kParti) {
        const int n = p.n;
        auto cache = std::make_shared<std::pair<std::once_flag, std::vector<std::string>>>();
        regole.emplace(chiave(n), [n, cache] {
            std::call_once(cache->first, [&] { cache->second = formatta(R6G36Colonne(n), true); });
            return cache->second;
        });
    }
}

}  // namespace klb::catalogo
