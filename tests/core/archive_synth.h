#pragma once
// Deterministic SYNTHETIC archives of draws for tests and benchmarks. The
// draws are made up by klb::PortableRandom: they are not real results. Dates
// start on Tuesday 02-01-1990 and follow Tuesday, Thursday, Saturday.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/base/column_store.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"

namespace klb::test {

inline std::string dueCifre(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// `n` archive lines, oldest first. Lines get a SuperStar from `conSuperStarDa`
// on (0-based; earlier lines are old 29-character lines).
inline std::vector<std::string> archivioSintetico(std::size_t n, std::uint64_t seed = 1,
                                                  std::size_t conSuperStarDa = 0) {
    PortableRandom rng(seed);
    std::vector<std::string> out;
    out.reserve(n);
    int d = 2, m = 1, y = 1990, weekday = 0;  // 0 Tue, 1 Thu, 2 Sat
    auto daysIn = [](int mm, int yy) {
        static const int t[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        bool leap = (yy % 4 == 0 && yy % 100 != 0) || yy % 400 == 0;
        return mm == 2 && leap ? 29 : t[mm];
    };
    for (std::size_t i = 0; i < n; ++i) {
        std::array<bool, 91> used{};
        std::array<int, 6> nums{};
        for (int k = 0; k < 6;) {
            int v = 1 + static_cast<int>(rng.below(90));
            if (!used[v]) used[v] = true, nums[k++] = v;
        }
        std::sort(nums.begin(), nums.end());
        int jolly;
        do jolly = 1 + static_cast<int>(rng.below(90));
        while (used[jolly]);
        std::string line;
        for (int k = 0; k < 6; ++k) line += (k ? "-" : "") + dueCifre(nums[k]);
        line += dueCifre(jolly) + dueCifre(d) + "-" + dueCifre(m) + "-" + std::to_string(y);
        if (i >= conSuperStarDa) line += dueCifre(1 + static_cast<int>(rng.below(90)));
        out.push_back(line);
        d += weekday == 2 ? 3 : 2;
        weekday = (weekday + 1) % 3;
        while (d > daysIn(m, y)) {
            d -= daysIn(m, y);
            if (++m > 12) m = 1, ++y;
        }
    }
    return out;
}

inline bool scriviArchivioSintetico(const std::filesystem::path& file, std::size_t n,
                                    std::uint64_t seed = 1) {
    return writeTextLines(file, archivioSintetico(n, seed));
}

// The six numbers of each line of `archivioSintetico(n, seed)`.
inline std::vector<Colonna> colonneSintetiche(std::size_t n, std::uint64_t seed = 1) {
    std::vector<Colonna> v;
    v.reserve(n);
    for (const std::string& line : archivioSintetico(n, seed)) {
        Colonna c{};
        for (std::size_t k = 0; k < 6; ++k)
            c[k] = static_cast<std::uint8_t>(std::stoi(line.substr(3 * k, 2)));
        v.push_back(c);
    }
    return v;
}

// The draws of `archivioSintetico(n, seed)`, parsed as the archive reader does.
inline std::vector<Estrazione> estrazioniSintetiche(std::size_t n, std::uint64_t seed = 1) {
    std::vector<Estrazione> out;
    out.reserve(n);
    for (const std::string& l : archivioSintetico(n, seed))
        if (auto e = analizzaRiga(l)) out.push_back(*e);
    return out;
}

}  // namespace klb::test
