#include "core/retail/forecast_panel.h"

#include <algorithm>
#include <string>

#include "core/base/portable_random.h"

namespace klb::retail {

ConteggioPronostico contaPronostico(const StatiNumeri& stati) {
    ConteggioPronostico c;
    for (int n = 1; n <= 90; ++n) {
        const auto s = stati[static_cast<std::size_t>(n)];
        if (s == 2)
            ++c.fisse;
        else if (s == 1)
            ++c.inGioco;
    }
    return c;
}

namespace {
int estrai(PortableRandom& rng) { return static_cast<int>(rng.nextDouble() * 90.0) + 1; }
}  // namespace

bool pronosticoCasuale(StatiNumeri& stati, int quanti, std::uint64_t seme) {
    const int fisse = contaPronostico(stati).fisse;
    if (quanti < 1 || quanti + fisse > 90) return false;
    for (int n = 1; n <= 90; ++n)
        if (stati[static_cast<std::size_t>(n)] != 2) stati[static_cast<std::size_t>(n)] = 0;
    PortableRandom rng(seme);
    for (int k = 0; k < quanti;) {
        const int m = estrai(rng);
        if (stati[static_cast<std::size_t>(m)] != 0) continue;
        stati[static_cast<std::size_t>(m)] = 1;
        ++k;
    }
    return true;
}

namespace {
bool cambiaUno(StatiNumeri& stati, std::uint64_t seme, std::int32_t da, std::int32_t a) {
    bool presente = false;
    for (int n = 1; n <= 90; ++n) presente = presente || stati[static_cast<std::size_t>(n)] == da;
    if (!presente) return false;
    PortableRandom rng(seme);
    for (;;) {
        const int m = estrai(rng);
        if (stati[static_cast<std::size_t>(m)] == da) {
            stati[static_cast<std::size_t>(m)] = a;
            return true;
        }
    }
}
}  // namespace

bool aggiungiCasuale(StatiNumeri& stati, std::uint64_t seme) {
    return cambiaUno(stati, seme, 0, 1);
}
bool togliCasuale(StatiNumeri& stati, std::uint64_t seme) { return cambiaUno(stati, seme, 1, 0); }

int quantitaDaTesto(const std::string& testo) {
    long long v = 0;
    bool cifre = false;
    for (char ch : testo) {
        if (ch < '0' || ch > '9') continue;
        cifre = true;
        v = std::min<long long>(v * 10 + (ch - '0'), 1000);
    }
    if (!cifre || v < 1) return 0;
    return static_cast<int>(std::min<long long>(v, 90));
}

}  // namespace klb::retail
