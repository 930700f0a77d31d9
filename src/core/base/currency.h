#pragma once
// Fixed-point money: int64 in units of 1/10000, as the stored files and the
// cost texts expect. Conversions from floating point round half to even.
//
// The arithmetic never wraps: sum, difference, product with a count,
// quotient and negation give nullopt when the result leaves the range, and
// there are no unchecked operators, so every caller decides what an amount
// past the type means where it happens. The range is symmetric and leaves
// the ends of the 64-bit units outside: every amount inside has its negation,
// and an amount read at an end is refused like one beyond it.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace klb {

// How the windows and prints show an amount past the money type.
inline constexpr char kFuoriMisura[] = "fuori misura";

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;
    static constexpr std::int64_t kMaxUnits = std::numeric_limits<std::int64_t>::max() - 1;
    static constexpr std::int64_t kMinUnits = -kMaxUnits;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t units) {
        Currency c;
        c.units_ = units;
        return c;
    }
    // The same for units read from a file or computed: nullopt outside the range.
    static constexpr std::optional<Currency> checkedFromUnits(std::int64_t units) {
        if (units < kMinUnits || units > kMaxUnits) return std::nullopt;
        return fromUnits(units);
    }
    // Banker's rounding to 1/10000: nullopt when the value lies outside the
    // range of the type (or is not a number), never undefined behaviour.
    static std::optional<Currency> fromDoubleChecked(double value);
    // Whole euros: a 32-bit count always fits; a wider one goes through
    // `checkedFromWhole`.
    static constexpr Currency fromWhole(std::int32_t whole) {
        return fromUnits(std::int64_t{whole} * kScale);
    }
    template <class T>
    static Currency fromWhole(T) = delete;
    static constexpr std::optional<Currency> checkedFromWhole(std::int64_t whole) {
        return fromUnits(kScale).checkedTimes(whole);
    }

    // An amount past the type where a table or a row holds amounts: the
    // highest unit lies outside the range, so every checked operation refuses
    // it again and the texts show `kFuoriMisura`.
    static constexpr Currency pastRange() {
        return fromUnits(std::numeric_limits<std::int64_t>::max());
    }

    constexpr std::int64_t units() const { return units_; }
    constexpr bool inRange() const { return units_ >= kMinUnits && units_ <= kMaxUnits; }
    double toDouble() const { return static_cast<double>(units_) / kScale; }

    // Rounds half to even at `decimals` places (0 to 4); nullopt when the
    // rounded amount leaves the range.
    std::optional<Currency> rounded(int decimals) const;

    static constexpr std::optional<Currency> checkedSum(Currency a, Currency b) {
        std::int64_t u = 0;
        if (!a.inRange() || !b.inRange() || __builtin_add_overflow(a.units_, b.units_, &u))
            return std::nullopt;
        return checkedFromUnits(u);
    }
    static constexpr std::optional<Currency> checkedDifference(Currency a, Currency b) {
        std::int64_t u = 0;
        if (!a.inRange() || !b.inRange() || __builtin_sub_overflow(a.units_, b.units_, &u))
            return std::nullopt;
        return checkedFromUnits(u);
    }
    constexpr std::optional<Currency> checkedTimes(std::int64_t n) const {
        std::int64_t u = 0;
        if (!inRange() || __builtin_mul_overflow(units_, n, &u)) return std::nullopt;
        return checkedFromUnits(u);
    }
    // Division by a whole number, rounded half to even to 1/10000; nullopt
    // for a count of 0.
    std::optional<Currency> checkedDividedBy(std::int64_t n) const;
    constexpr std::optional<Currency> checkedNegation() const {
        if (!inRange()) return std::nullopt;
        return checkedFromUnits(-units_);
    }
    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

    // "1234,56" with `decimals` decimals (comma separator), optional
    // thousands dots ("1.234.567,00"); `kFuoriMisura` past the range.
    std::string format(int decimals, bool thousands = false) const;

private:
    std::int64_t units_ = 0;
};

// The same operations on an amount that may have left the range already:
// once out, it stays out.
inline std::optional<Currency> checkedSum(std::optional<Currency> a, std::optional<Currency> b) {
    if (!a || !b) return std::nullopt;
    return Currency::checkedSum(*a, *b);
}
inline std::optional<Currency> checkedTimes(std::optional<Currency> a, std::int64_t n) {
    if (!a) return std::nullopt;
    return a->checkedTimes(n);
}
inline std::optional<Currency> checkedDividedBy(std::optional<Currency> a, std::int64_t n) {
    if (!a) return std::nullopt;
    return a->checkedDividedBy(n);
}

// Round half to even of a double to the nearest integer.
std::int64_t roundHalfEven(double value);
// Integer division rounding half to even; `den` must be above 0.
std::int64_t divideHalfEven(std::int64_t num, std::int64_t den);

}  // namespace klb
