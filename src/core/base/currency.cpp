#include "core/base/currency.h"

#include <cassert>
#include <cmath>
#include <cstdlib>

namespace klb {

std::int64_t roundHalfEven(double value) {
    double fl = std::floor(value);
    double diff = value - fl;
    std::int64_t r = static_cast<std::int64_t>(fl);
    if (diff > 0.5 + 1e-9) return r + 1;
    if (diff < 0.5 - 1e-9) return r;
    return (r % 2 == 0) ? r : r + 1;
}

std::int64_t divideHalfEven(std::int64_t num, std::int64_t den) {
    assert(den > 0);
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    // r > den - r rather than 2 * r > den: no overflow for a den above 0.
    if (r > den - r || (r == den - r && (q % 2 != 0))) ++q;
    return q;
}

std::optional<Currency> Currency::fromDoubleChecked(double value) {
    // 2^63 / 10000, the largest whole amount the units hold, with margin for rounding.
    constexpr double kLimite = 922337203685477.0;
    if (!(value > -kLimite && value < kLimite)) return std::nullopt;
    return fromUnits(roundHalfEven(value * kScale));
}

std::optional<Currency> Currency::rounded(int decimals) const {
    if (!inRange()) return std::nullopt;
    if (decimals >= 4) return *this;
    std::int64_t step = 1;
    for (int i = decimals; i < 4; ++i) step *= 10;
    return fromUnits(divideHalfEven(units_, step)).checkedTimes(step);
}

std::optional<Currency> Currency::checkedDividedBy(std::int64_t n) const {
    if (n == 0 || !inRange()) return std::nullopt;
    // The quotient's magnitude is at most the amount's, so it stays inside;
    // the range is symmetric, so a negative count turns positive by negating
    // both.
    if (n > 0) return fromUnits(divideHalfEven(units_, n));
    if (n == std::numeric_limits<std::int64_t>::min()) {
        // -n has no 64-bit value; the quotient lies below 1 in magnitude and
        // rounds to 0, or to 1 past the half.
        constexpr std::int64_t kMeta = std::int64_t{1} << 62;
        return fromUnits(units_ > kMeta ? -1 : units_ < -kMeta ? 1 : 0);
    }
    return fromUnits(divideHalfEven(-units_, -n));
}

std::string Currency::format(int decimals, bool thousands) const {
    const std::optional<Currency> r = rounded(decimals);
    if (!r) return kFuoriMisura;
    std::int64_t u = r->units_;
    bool neg = u < 0;
    if (neg) u = -u;  // inside the range: every amount has its negation
    std::int64_t whole = u / kScale;
    std::int64_t frac = u % kScale;
    std::string w = std::to_string(whole);
    if (thousands) {
        std::string t;
        int n = 0;
        for (auto it = w.rbegin(); it != w.rend(); ++it) {
            if (n && n % 3 == 0) t.insert(t.begin(), '.');
            t.insert(t.begin(), *it);
            ++n;
        }
        w = t;
    }
    std::string s = (neg ? "-" : "") + w;
    if (decimals > 0) {
        std::string f = std::to_string(frac + kScale).substr(1);  // four digits
        s += "," + f.substr(0, static_cast<std::size_t>(decimals));
    }
    return s;
}

}  // namespace klb
