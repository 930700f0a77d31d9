#include "core/develop/engine_subsets.h"

#include <bit>

#include "core/base/popcount.h"

namespace klb {

namespace {

// The k-subsets of six places as place masks, k = 0..6.
struct Schemi {
    std::vector<std::uint8_t> di[7];
    Schemi() {
        for (unsigned mask = 0; mask < 64; ++mask)
            di[bits6(mask)].push_back(static_cast<std::uint8_t>(mask));
    }
};
const Schemi& schemi() {
    static const Schemi s;
    return s;
}

}  // namespace

IndiceSottoinsiemi::IndiceSottoinsiemi(int t) : t_(t < 1 ? 1 : (t > 6 ? 6 : t)) {
    bits_.assign((kBinomi90[90][t_] >> 6) + 1, 0);
}

void IndiceSottoinsiemi::aggiungi(const std::uint8_t* c) {
    for (std::uint8_t posti : schemi().di[t_]) {
        const std::uint32_t r = rangoMaschera(c, posti);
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
    for (std::uint8_t posti : schemi().di[t_])
        if (contieneRango(rangoMaschera(c, posti))) return true;
    return false;
}

namespace {

// For a guarantee of t points with m numbers: the groups of m of the six
// places and the t-subsets of the places (both as place masks) and, per
// group, the t-subsets inside it (bit i = t-subset i).
struct SchemaCopertura {
    int ng = 0, nt = 0;
    std::uint8_t gruppo[20]{};
    std::uint32_t dentro[20]{};
    std::uint8_t sotto[20]{};
};

constexpr auto kSchemiCopertura = [] {
    std::array<std::array<SchemaCopertura, 7>, 7> a{};
    for (int m = 1; m <= 6; ++m)
        for (int t = 1; t <= m; ++t) {
            SchemaCopertura& s = a[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)];
            for (unsigned mask = 0; mask < 64; ++mask) {
                if (bits6(mask) == t) s.sotto[s.nt++] = static_cast<std::uint8_t>(mask);
                if (bits6(mask) == m) s.gruppo[s.ng++] = static_cast<std::uint8_t>(mask);
            }
            for (int g = 0; g < s.ng; ++g)
                for (int i = 0; i < s.nt; ++i)
                    if ((s.sotto[i] & s.gruppo[g]) == s.sotto[i]) s.dentro[g] |= 1u << i;
        }
    return a;
}();

}  // namespace

bool IndiceCopertura90::coperta(const std::uint8_t* c, int m, std::uint8_t fisse) const {
    const int t = indice_.t();
    if (m < t || m > 6) return false;
    const SchemaCopertura& s =
        kSchemiCopertura[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)];
    // Each t-subset of the column is looked up once, when a group first needs it.
    std::uint32_t noti = 0, colpiti = 0;
    for (int g = 0; g < s.ng; ++g) {
        if (fisse != 0 && !gruppoContato(s.gruppo[g], fisse)) continue;
        const std::uint32_t dentro = s.dentro[g];
        if (dentro & colpiti) continue;
        bool coperto = false;
        for (std::uint32_t x = dentro & ~noti; x != 0 && !coperto; x &= x - 1) {
            const int i = std::countr_zero(x);
            noti |= 1u << i;
            if (indice_.contieneRango(rangoMaschera(c, s.sotto[i]))) {
                colpiti |= 1u << i;
                coperto = true;
            }
        }
        if (!coperto) return false;
    }
    return true;
}

bool CoperturaPrefisso::prepara(const IndiceCopertura90& indice, const std::uint8_t* c, int m,
                                std::uint8_t fisse) {
    indice_ = &indice.sottoinsiemi();
    t_ = indice.t();
    aperti_ = 0;
    if (m < t_ || m > 6) return false;
    const SchemaCopertura& s =
        kSchemiCopertura[static_cast<std::size_t>(m)][static_cast<std::size_t>(t_)];
    constexpr std::uint8_t kSesto = 0x20;
    // The t-subsets within the five, looked up once each when first needed.
    std::uint32_t noti = 0, colpiti = 0;
    auto colpito = [&](int i) {
        if (!(noti >> i & 1)) {
            noti |= 1u << i;
            if (indice_->contieneRango(rangoMaschera(c, s.sotto[i]))) colpiti |= 1u << i;
        }
        return (colpiti >> i & 1) != 0;
    };
    // Bit i: t-subset i holds the sixth place (it is its last place).
    std::uint32_t colSesto = 0;
    for (int i = 0; i < s.nt; ++i)
        if (s.sotto[i] & kSesto) colSesto |= 1u << i;
    for (int g = 0; g < s.ng; ++g) {
        if (fisse != 0 && !gruppoContato(s.gruppo[g], fisse)) continue;
        bool coperto = false;
        for (std::uint32_t x = s.dentro[g] & ~colSesto; x != 0 && !coperto; x &= x - 1)
            coperto = colpito(std::countr_zero(x));
        if (coperto) continue;
        if (!(s.gruppo[g] & kSesto)) return false;
        auto& parziali = parziali_[static_cast<std::size_t>(aperti_)];
        std::uint8_t q = 0;
        for (std::uint32_t x = s.dentro[g] & colSesto; x != 0; x &= x - 1) {
            // The rank without the sixth number, which `coperta` adds: the
            // sixth is the subset's last number, so the others keep their terms.
            parziali[q++] =
                rangoMaschera(c, static_cast<std::uint8_t>(s.sotto[std::countr_zero(x)] & ~kSesto));
        }
        quanti_[static_cast<std::size_t>(aperti_++)] = q;
    }
    return true;
}

bool CoperturaPrefisso::coperta(std::uint8_t sesto) const {
    const std::uint32_t ultimo = kBinomi90[sesto - 1][t_];
    for (int g = 0; g < aperti_; ++g) {
        const auto& parziali = parziali_[static_cast<std::size_t>(g)];
        bool coperto = false;
        for (int i = 0; i < quanti_[static_cast<std::size_t>(g)] && !coperto; ++i)
            coperto = indice_->contieneRango(parziali[static_cast<std::size_t>(i)] + ultimo);
        if (!coperto) return false;
    }
    return true;
}

}  // namespace klb
