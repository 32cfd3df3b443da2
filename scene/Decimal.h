#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An exact decimal number: a sign, decimal digits and a power of ten. Sums, differences and
// products are exact and rounding is decimal, half away from zero, so that a sum worked out
// here from numbers shown on the screen comes out as it does by hand, to the last digit
// (binary floating point gives 0.5 × 1.15 as 0.57 to two decimals, by hand it is 0.58).
class Decimal {
public:
    Decimal() = default;  // zero

    // A number written in decimal with "." as the point: an optional sign, digits with an
    // optional point, an optional exponent ("-1.85", "3E+37", "1.401298E-45"). None for any
    // other text, and for an exponent beyond ±100000.
    static std::optional<Decimal> Read(std::string_view text);

    bool IsZero() const { return digits_.empty(); }
    bool IsNegative() const { return negative_; }
    // The power of ten of the leading digit, 10^Order() <= |x| < 10^(Order() + 1); 0 for zero.
    int Order() const;

    // Rounded to a whole multiple of 10^power, half away from zero.
    Decimal Rounded(int power) const;
    // Rounded to this many significant digits (at least 1), half away from zero.
    Decimal RoundedToDigits(int digits) const;

    // Exactly `decimals` digits after the separator (at least one before it), rounded half
    // away from zero; never a minus before a zero.
    std::string FixedText(int decimals, const std::string& separator) const;
    // As the program's plain number text writes a number of at most 7 significant digits in
    // its scientific form: the digits without trailing zeros and the exponent with a sign and
    // at least two digits ("1.234568E+30", "-5E-07"); rounded to 7 digits first.
    std::string ScientificText(const std::string& separator) const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a);
    friend bool operator==(const Decimal& a, const Decimal& b) = default;

private:
    // Drops zeros at both ends of the digits; zero has no digits, no sign and exponent 0.
    void Normalise();

    bool negative_ = false;
    std::vector<std::uint8_t> digits_;  // least significant first, the last one not 0
    int exponent_ = 0;                  // the number is digits × 10^exponent
};
