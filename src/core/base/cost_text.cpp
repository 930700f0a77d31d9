/*
 * Computes the price of a number of columns and turns amounts into text. The sum is done in
 * checked fixed-point money, and an overflow at any step travels on as nullopt until the text
 * functions show it as out of range.
 */
#include "core/base/cost_text.h"

namespace klb {

std::optional<Currency> importoColonne(std::int64_t n, Currency costoColonna, int giocaSuperStar,
                                       int superStarPerSchedina) {
    const std::optional<Currency> amount = costoColonna.checkedTimes(n);
    if (!amount || giocaSuperStar != 2) return amount;
    // Half a euro a SuperStar number of every column.
    const std::int64_t t = superStarPerSchedina == 0 ? 1 : superStarPerSchedina;
    // With t = 2 and n = 4 the supplement is 5000 * 2 * 4 = 40000 units, or 4 euros.
    const std::optional<Currency> mezzo = Currency::fromUnits(Currency::kScale / 2).checkedTimes(t);
    if (!mezzo) return std::nullopt;
    return checkedSum(amount, mezzo->checkedTimes(n));
}

std::string testoSemplice(Currency amount) {
    if (!amount.inRange()) return kFuoriMisura;
    std::int64_t u = amount.units();
    bool neg = u < 0;
    if (neg) u = -u;
    std::int64_t whole = u / Currency::kScale, frac = u % Currency::kScale;
    std::string s = neg ? "-" : "";
    if (whole != 0 || frac == 0) s += std::to_string(whole);
    if (frac) {
        // Adding the scale keeps the leading zeros: 500 becomes 10500, then "0500", and trimming
        // leaves "05".
        std::string f = std::to_string(frac + Currency::kScale).substr(1);
        while (f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return s;
}

std::string testoCosto(std::optional<Currency> importo) {
    if (!importo || !importo->inRange()) return kFuoriMisura;
    const Currency amount = *importo;
    std::int64_t u = amount.units();
    // Negative amounts take this branch too, so the grouping below never meets a sign.
    if (u <= 900) return testoSemplice(amount);  // at most 0.09
    std::int64_t whole = u / Currency::kScale, frac = u % Currency::kScale;
    std::string w = std::to_string(whole);
    if (w.size() > 9) return testoSemplice(amount);
    std::string grouped;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // A dot goes in wherever a multiple of three digits remains: 1234567 becomes 1.234.567.
        if (i && (w.size() - i) % 3 == 0) grouped += '.';
        grouped += w[i];
    }
    std::string f = std::to_string(frac + Currency::kScale).substr(1, 2);  // cut, not rounded
    return grouped + "," + f;
}

std::string costoColonne(std::int64_t n, Currency costoColonna, int giocaSuperStar,
                         int superStarPerSchedina) {
    return testoCosto(importoColonne(n, costoColonna, giocaSuperStar, superStarPerSchedina));
}

std::string conSegno(long long v) { return (v >= 0 ? " " : "") + std::to_string(v); }

}  // namespace klb
