#pragma once
// Fixed-point money: int64 in units of 1/10000, as the stored files and the
// cost texts expect. Conversions from floating point round half to even.
#include <cstdint>
#include <optional>
#include <string>

namespace klb {

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t units) {
        Currency c;
        c.units_ = units;
        return c;
    }
    static Currency fromDouble(double value);  // banker's rounding to 1/10000
    // The same for a value read from a file: nullopt when it lies outside the
    // range of the type (or is not a number), never undefined behaviour.
    static std::optional<Currency> fromDoubleChecked(double value);
    static constexpr Currency fromWhole(std::int64_t whole) { return fromUnits(whole * kScale); }

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / kScale; }

    // Rounds half to even at `decimals` places (0 to 4).
    Currency rounded(int decimals) const;

    friend constexpr Currency operator+(Currency a, Currency b) {
        return fromUnits(a.units_ + b.units_);
    }
    friend constexpr Currency operator-(Currency a, Currency b) {
        return fromUnits(a.units_ - b.units_);
    }
    friend constexpr Currency operator*(Currency a, std::int64_t n) {
        return fromUnits(a.units_ * n);
    }
    // The same two operations for amounts read from files: nullopt where the
    // result leaves the type's range, so a damaged value never wraps.
    static std::optional<Currency> checkedSum(Currency a, Currency b);
    std::optional<Currency> checkedTimes(std::int64_t n) const;
    // Multiplication by a ratio, rounded half to even to 1/10000.
    Currency times(double factor) const;
    // Division by a whole number, rounded half to even to 1/10000.
    Currency dividedBy(std::int64_t n) const;
    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

    // "1234,56" with `decimals` decimals (comma separator), optional
    // thousands dots ("1.234.567,00").
    std::string format(int decimals, bool thousands = false) const;

private:
    std::int64_t units_ = 0;
};

// Round half to even of a double to the nearest integer.
std::int64_t roundHalfEven(double value);
// Integer division rounding half to even.
std::int64_t divideHalfEven(std::int64_t num, std::int64_t den);

}  // namespace klb
