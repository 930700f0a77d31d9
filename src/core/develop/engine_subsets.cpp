#include "core/develop/engine_subsets.h"

#include "core/base/binomial.h"

namespace klb {

namespace {

struct Binomi {
    std::uint32_t c[91][7]{};
    constexpr Binomi() {
        for (int n = 0; n <= 90; ++n)
            for (int k = 0; k <= 6; ++k) c[n][k] = static_cast<std::uint32_t>(binomiale(n, k));
    }
};
constexpr Binomi kBinomi;

// The index patterns of the k-subsets of six places, k = 0..6.
struct Schemi {
    std::vector<std::array<std::uint8_t, 6>> di[7];
    Schemi() {
        for (int mask = 0; mask < 64; ++mask) {
            std::array<std::uint8_t, 6> p{};
            int k = 0;
            for (int i = 0; i < 6; ++i)
                if (mask & (1 << i))
                    p[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(i);
            di[k].push_back(p);
        }
    }
};
const Schemi& schemi() {
    static const Schemi s;
    return s;
}

}  // namespace

std::uint32_t rangoSottoinsieme90(const std::uint8_t* a, int t) {
    std::uint32_t r = 0;
    for (int i = 0; i < t; ++i) r += kBinomi.c[a[i] - 1][i + 1];
    return r;
}

IndiceSottoinsiemi::IndiceSottoinsiemi(int t) : t_(t < 1 ? 1 : (t > 6 ? 6 : t)) {
    bits_.assign((kBinomi.c[90][t_] >> 6) + 1, 0);
}

void IndiceSottoinsiemi::aggiungi(const std::uint8_t* c) {
    std::uint8_t sotto[6];
    for (const auto& p : schemi().di[t_]) {
        for (int i = 0; i < t_; ++i) sotto[i] = c[p[static_cast<std::size_t>(i)]];
        const std::uint32_t r = rangoSottoinsieme90(sotto, t_);
        std::atomic_ref<std::uint64_t>(bits_[r >> 6])
            .fetch_or(std::uint64_t{1} << (r & 63), std::memory_order_relaxed);
    }
}

bool IndiceSottoinsiemi::tuttiContenuti(const std::vector<std::uint8_t>& numeri) const {
    const int n = static_cast<int>(numeri.size());
    if (n < t_) return true;
    // Every t-subset of places, in lexicographic order.
    int p[6];
    for (int i = 0; i < t_; ++i) p[i] = i;
    std::uint8_t sotto[6];
    for (;;) {
        for (int i = 0; i < t_; ++i) sotto[i] = numeri[static_cast<std::size_t>(p[i])];
        if (!contiene(sotto)) return false;
        int i = t_ - 1;
        while (i >= 0 && p[i] == n - t_ + i) --i;
        if (i < 0) return true;
        ++p[i];
        for (int j = i + 1; j < t_; ++j) p[j] = p[j - 1] + 1;
    }
}

bool IndiceSottoinsiemi::qualcuno(const std::uint8_t* c) const {
    std::uint8_t sotto[6];
    for (const auto& p : schemi().di[t_]) {
        for (int i = 0; i < t_; ++i) sotto[i] = c[p[static_cast<std::size_t>(i)]];
        if (contiene(sotto)) return true;
    }
    return false;
}

bool IndiceCopertura90::coperta(const std::uint8_t* c, int m) const {
    const int t = indice_.t();
    if (m < t || m > 6) return false;
    std::uint8_t gruppo[6], sotto[6];
    for (const auto& pm : schemi().di[m]) {
        for (int i = 0; i < m; ++i) gruppo[i] = c[pm[static_cast<std::size_t>(i)]];
        bool coperto = false;
        for (const auto& pt : schemi().di[t]) {
            if (pt[static_cast<std::size_t>(t - 1)] >= m) continue;  // places beyond the group
            for (int i = 0; i < t; ++i) sotto[i] = gruppo[pt[static_cast<std::size_t>(i)]];
            if (indice_.contiene(sotto)) {
                coperto = true;
                break;
            }
        }
        if (!coperto) return false;
    }
    return true;
}

}  // namespace klb
