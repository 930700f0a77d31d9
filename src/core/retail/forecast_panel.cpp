/*
 * Edits and fills the forecast board, where index 1..90 holds 0 for a free number, 1 for one in
 * play and 2 for a fixed one. The random functions draw from 1..90 again until they hit a number
 * in the wanted state, so each first makes sure that one exists. The statistical forecast takes
 * its counts from frequenzeSelezione and picks three bands that share one table of marks, so no
 * number is chosen twice. Fixed numbers keep their state throughout.
 */
#include "core/retail/forecast_panel.h"

#include <algorithm>
#include <string>

#include "core/base/portable_random.h"
#include "core/stats/forecast_stats.h"

namespace klb::retail {

ConteggioPronostico contaPronostico(const StatiNumeri& stati) {
    ConteggioPronostico c;
    // Place 0 is not a number and is skipped; states other than 1 and 2 count as neither.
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
    // Checked before the board is touched. It also guarantees that the draw below ends: with 5
    // fixed numbers, 85 can still be placed, 86 cannot.
    if (quanti < 1 || quanti + fisse > 90) return false;
    for (int n = 1; n <= 90; ++n)
        if (stati[static_cast<std::size_t>(n)] != 2) stati[static_cast<std::size_t>(n)] = 0;
    PortableRandom rng(seme);
    for (int k = 0; k < quanti;) {
        const int m = estrai(rng);
        // After the clearing, a state other than 0 means fixed or already drawn; such a draw is
        // repeated without counting.
        if (stati[static_cast<std::size_t>(m)] != 0) continue;
        stati[static_cast<std::size_t>(m)] = 1;
        ++k;
    }
    return true;
}

namespace {
bool cambiaUno(StatiNumeri& stati, std::uint64_t seme, std::int32_t da, std::int32_t a) {
    bool presente = false;
    // Without this check the draw below would run forever on a board with no number in state da.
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
        // Other characters are skipped rather than ending the number, so "1a2" reads as 12 and
        // "-5" as 5.
        if (ch < '0' || ch > '9') continue;
        cifre = true;
        // The cap keeps long digit strings from overflowing: "12345" goes 1, 12, 123, 1000, 1000,
        // and the result is then cut to 90.
        v = std::min<long long>(v * 10 + (ch - '0'), 1000);
    }
    if (!cifre || v < 1) return 0;
    return static_cast<int>(std::min<long long>(v, 90));
}

}  // namespace klb::retail

namespace klb::retail {

FrequenzeSelezione frequenzeSelezione(const DataRoot& dati) {
    FrequenzeSelezione out;
    const auto draws = leggiArchivioLavoro(dati);
    // Unreadable draws leave 0 draws and 0 counts, and with those pronosticoStatistico finds no
    // candidates and keeps just the fixed numbers.
    if (!draws) return out;
    const auto t = frequenzaNumeri(*draws);
    for (int n = 1; n <= 90; ++n)
        out.frequenze[static_cast<std::size_t>(n)] = t[static_cast<std::size_t>(n)].Usciti;
    out.estrazioni = static_cast<int>(draws->size());
    return out;
}

int saltoMediaFrequenza(int media) {
    // 46 - a/2 with halves to the even number: a = 9 gives 42, 11 gives 40.
    const int doppio = 92 - media;  // twice the value
    // For 9, 83/2 is cut to 41, which is odd, so it goes up to 42; for 11, 81/2 is cut to 40,
    // which is even and stays.
    int s = doppio / 2;
    if (doppio % 2 != 0 && s % 2 != 0) ++s;
    // Skipped and taken numbers together must fit in 90: 88 skips 2, but 90 would skip 1 and reach
    // 91, so it skips none.
    if (media + s > 90) s = 0;
    return s;
}

namespace {

// One pass of the most-frequent band: the unmarked number with the highest
// count above 0; 0 when none.
int piuFrequente(const std::array<std::int32_t, 91>& f, const std::array<int, 91>& segno) {
    // The strict comparison keeps the lowest number on a tie.
    int best = 0;
    for (int n = 1; n <= 90; ++n)
        if (segno[static_cast<std::size_t>(n)] == 0 && f[static_cast<std::size_t>(n)] > 0 &&
            (best == 0 || f[static_cast<std::size_t>(n)] > f[static_cast<std::size_t>(best)]))
            best = n;
    return best;
}

// One pass of the least-frequent walk: the unmarked number with the lowest
// count below `soglia`; 0 when none.
int menoFrequente(const std::array<std::int32_t, 91>& f, const std::array<int, 91>& segno,
                  int soglia) {
    // A count equal to soglia is not a candidate, which lets callers retire a number by raising
    // its count to soglia.
    int best = 0;
    for (int n = 1; n <= 90; ++n)
        if (segno[static_cast<std::size_t>(n)] == 0 && f[static_cast<std::size_t>(n)] < soglia &&
            (best == 0 || f[static_cast<std::size_t>(n)] < f[static_cast<std::size_t>(best)]))
            best = n;
    return best;
}

}  // namespace

void pronosticoStatistico(StatiNumeri& stati, const std::array<std::int32_t, 91>& frequenze,
                          int estrazioni, int piu, int media, int meno) {
    std::array<int, 91> segno{};
    for (int n = 1; n <= 90; ++n) {
        auto& s = stati[static_cast<std::size_t>(n)];
        if (s == 2)
            segno[static_cast<std::size_t>(n)] = 2;
        else
            s = 0;
    }
    const int soglia = estrazioni;
    {
        auto f = frequenze;
        const int salto = saltoMediaFrequenza(media);
        // The first salto passes only use up the least frequent numbers and the rest take: a band
        // of 9 skips 42 and takes passes 43 to 51.
        for (int k = 1; k <= std::max(media, 0) + salto; ++k) {
            const int n = menoFrequente(f, segno, soglia);
            if (n == 0) break;
            f[static_cast<std::size_t>(n)] = soglia;
            if (k > salto) segno[static_cast<std::size_t>(n)] = 1;
        }
    }
    {
        // Each band starts again from the original counts. Numbers merely skipped by the middle
        // band are therefore free for the other two, while those taken stay out through segno.
        auto f = frequenze;
        for (int k = 0; k < piu; ++k) {
            const int n = piuFrequente(f, segno);
            if (n == 0) break;
            segno[static_cast<std::size_t>(n)] = 1;
            f[static_cast<std::size_t>(n)] = 0;
        }
    }
    {
        auto f = frequenze;
        for (int k = 0; k < meno; ++k) {
            const int n = menoFrequente(f, segno, soglia);
            if (n == 0) break;
            segno[static_cast<std::size_t>(n)] = 1;
            f[static_cast<std::size_t>(n)] = soglia;
        }
    }
    for (int n = 1; n <= 90; ++n)
        if (segno[static_cast<std::size_t>(n)] == 1) stati[static_cast<std::size_t>(n)] = 1;
}

}  // namespace klb::retail
