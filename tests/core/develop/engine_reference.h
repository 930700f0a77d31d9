#pragma once
// Plain reference forms the engine tests compare the engine with: every
// column of the numbers in play, the store as a list, shared numbers, and the
// buffered reduction written straight from its description.
#include <array>
#include <vector>

#include "core/develop/engine.h"

namespace klb::riferimento {

using Col = std::array<int, 6>;

inline std::vector<Col> colonneStore(const EsitoSviluppo& e) {
    std::vector<Col> v;
    for (int j = 1; j <= e.NumColonne; ++j) {
        const auto c = e.store.leggi(j);
        v.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
    }
    return v;
}

// Every column of the numbers in play, lexicographic.
inline std::vector<Col> tutte(const DatiSviluppo& r) {
    std::vector<int> l;
    for (int n = 1; n <= 90; ++n)
        if (r.StatoNumeriPronostico[n] >= 1) l.push_back(n);
    std::vector<Col> out;
    const int n = static_cast<int>(l.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e)
                        for (int f = e + 1; f < n; ++f)
                            out.push_back({l[a], l[b], l[c], l[d], l[e], l[f]});
    return out;
}

inline int comuni(const Col& a, const Col& b) {
    int k = 0;
    for (int x : a)
        for (int y : b) k += x == y;
    return k;
}

// The buffered reduction written plainly, from the columns already kept: a
// selection starts above `soglia` waiting columns and stops at `resto`.
inline std::vector<Col> riduzioneDa(std::vector<Col> kept, const std::vector<Col>& accettate,
                                    int tipo, std::size_t soglia = 600, std::size_t resto = 400) {
    auto vicine = [&](const Col& a, const Col& b) { return comuni(a, b) >= 7 - tipo; };
    std::vector<Col> buf;
    auto riduci = [&](bool parziale) {
        std::vector<int> peso(buf.size(), 1);
        for (size_t j = 0; j < buf.size(); ++j)
            for (size_t k = j + 1; k < buf.size(); ++k)
                if (vicine(buf[j], buf[k])) ++peso[j], ++peso[k];
        for (;;) {
            size_t best = 0;
            int w = 0;
            for (size_t i = 0; i < buf.size(); ++i)
                if (peso[i] > w) w = peso[i], best = i;
            if (w == 0) return;
            int cnt = 0;
            for (const Col& c : buf) cnt += vicine(buf[best], c);
            if (cnt < w) {
                peso[best] = cnt;
                continue;
            }
            const Col scelta = buf[best];
            kept.push_back(scelta);
            for (size_t i = 0; i < buf.size();) {
                if (vicine(scelta, buf[i])) {
                    buf[i] = buf.back();
                    peso[i] = peso.back();
                    buf.pop_back();
                    peso.pop_back();
                } else {
                    ++i;
                }
            }
            if (parziale && buf.size() <= resto) return;
        }
    };
    for (const Col& c : accettate) {
        bool close = false;
        for (const Col& k : kept) close = close || vicine(c, k);
        if (close) continue;
        buf.push_back(c);
        if (buf.size() > soglia) riduci(true);
    }
    if (!buf.empty()) riduci(false);
    return kept;
}

}  // namespace klb::riferimento
