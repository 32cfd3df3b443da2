/*
 * Holds an exact decimal as a sign, a vector of digits stored least significant first, and a power
 * of ten, and implements reading, rounding, text output and exact arithmetic on it. Read, Rounded
 * and every operator finish with Normalise, which strips zeros from both ends of the digits, so
 * the helpers always get magnitudes whose top digit is not zero. Addition first aligns both
 * operands to the lower exponent with Shifted, then adds or subtracts the magnitudes digit by
 * digit. The text functions round first and then write out the digits.
 */
#include "scene/Decimal.h"

#include <algorithm>
#include <cstddef>

namespace {

using Digits = std::vector<std::uint8_t>;

// Limits the written exponent; Read also uses it to bound the combined exponent, so the result
// fits in an int.
constexpr long long kLargestExponent = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a magnitude given at the exponent `from`, at the lower exponent `to`.
Digits Shifted(const Digits& digits, int from, int to)
{
    // Needs from >= to, which operator+ ensures by picking the lower exponent. Zeros go in at the
    // low end: {5} at 0 shifted to -2 becomes {0,0,5}, which is 500 × 10^-2.
    Digits shifted(static_cast<std::size_t>(from - to), 0);
    shifted.insert(shifted.end(), digits.begin(), digits.end());
    return shifted;
}

// -1, 0 or 1 as a is below, equal to or above b; both at the same exponent, without leading
// zeros.
int Compare(const Digits& a, const Digits& b)
{
    // A longer vector is the larger number only because neither has zeros at its top.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

Digits Add(const Digits& a, const Digits& b)
{
    Digits sum;
    int carry = 0;
    // Keeps going while a carry is left, so 5 + 5 gives {0,1}.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        const int digit = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
        sum.push_back(static_cast<std::uint8_t>(digit % 10));
        carry = digit / 10;
    }
    return sum;
}

// a - b, for a not below b.
Digits Subtract(const Digits& a, const Digits& b)
{
    Digits difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = a[i] - (i < b.size() ? b[i] : 0) - borrow;
        borrow = digit < 0 ? 1 : 0;
        // The result can have zeros at its top: 10 - 9 gives {1,0}. The caller's Normalise removes
        // them.
        difference.push_back(static_cast<std::uint8_t>(digit + 10 * borrow));
    }
    return difference;
}

// The magnitude one unit of its last digit larger.
void Increment(Digits& digits)
{
    for (std::uint8_t& digit : digits) {
        if (digit < 9) {
            ++digit;
            return;
        }
        digit = 0;
    }
    // Reached only when every digit was 9: {9,9} (99) becomes {0,0,1} (100).
    digits.push_back(1);
}

}  // namespace

std::optional<Decimal> Decimal::Read(std::string_view text)
{
    std::size_t i = 0;
    Decimal number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative_ = text[i++] == '-';
    Digits mostSignificantFirst;
    long long exponent = 0;
    while (i < text.size() && IsDigit(text[i]))
        mostSignificantFirst.push_back(static_cast<std::uint8_t>(text[i++] - '0'));
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            mostSignificantFirst.push_back(static_cast<std::uint8_t>(text[i++] - '0'));
            // Each digit after the point lowers the exponent by one: "1.25" reads as 125 × 10^-2.
            --exponent;
        }
    }
    // At least one digit is needed on one side of the point, so "-" and "." alone are rejected.
    if (mostSignificantFirst.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        // An exponent letter with nothing after it fails. Text such as "1ex" is caught by the
        // end-of-text check below.
        if (i == text.size()) return std::nullopt;
        long long written = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            written = written * 10 + (text[i] - '0');
            // Checked after each digit, so the accumulated value cannot overflow.
            if (written > kLargestExponent) return std::nullopt;
        }
        exponent += negative ? -written : written;
    }
    // Many digits after the point can push the exponent below -100000; anything below -200000 is
    // rejected.
    if (i != text.size() || exponent < -2 * kLargestExponent) return std::nullopt;
    number.digits_.assign(mostSignificantFirst.rbegin(), mostSignificantFirst.rend());
    number.exponent_ = static_cast<int>(exponent);
    number.Normalise();
    return number;
}

void Decimal::Normalise()
{
    while (!digits_.empty() && digits_.back() == 0) digits_.pop_back();
    // Zeros at the low end move into the exponent: {0,0,5} at -2 becomes {5} at 0.
    const auto zeros = std::find_if(digits_.begin(), digits_.end(), [](std::uint8_t d) { return d != 0; });
    exponent_ += static_cast<int>(zeros - digits_.begin());
    digits_.erase(digits_.begin(), zeros);
    // Zero gets one canonical form, so the defaulted == treats every zero as equal.
    if (digits_.empty()) {
        negative_ = false;
        exponent_ = 0;
    }
}

int Decimal::Order() const { return IsZero() ? 0 : exponent_ + static_cast<int>(digits_.size()) - 1; }

Decimal Decimal::Rounded(int power) const
{
    if (IsZero() || exponent_ >= power) return *this;
    // This is the count of low digits below 10^power. For 1.25 ({5,2,1} at -2) with power -1, it
    // is 1.
    const auto dropped = static_cast<std::size_t>(static_cast<long long>(power) - exponent_);
    // Below half a unit of 10^power rounds to zero.
    if (dropped > digits_.size()) return {};
    Decimal rounded;
    rounded.negative_ = negative_;
    rounded.exponent_ = power;
    rounded.digits_.assign(digits_.begin() + static_cast<std::ptrdiff_t>(dropped), digits_.end());
    // half away from zero: the first digit dropped decides
    if (digits_[dropped - 1] >= 5) Increment(rounded.digits_);
    rounded.Normalise();
    return rounded;
}

Decimal Decimal::RoundedToDigits(int digits) const
{
    if (IsZero()) return *this;
    // For 123456789 (order 8) and 7 digits, this gives power 2 and the result 123456800.
    return Rounded(Order() - std::max(digits, 1) + 1);
}

std::string Decimal::FixedText(int decimals, const std::string& separator) const
{
    decimals = std::max(decimals, 0);
    const Decimal rounded = Rounded(-decimals);
    // the magnitude in units of 10^-decimals, most significant digit first
    std::string units;
    if (!rounded.IsZero()) {
        // Rounded left the exponent at -decimals or above, so this count of zeros is never
        // negative.
        units.assign(static_cast<std::size_t>(rounded.exponent_ + decimals), '0');
        for (std::uint8_t digit : rounded.digits_) units.push_back(static_cast<char>('0' + digit));
        std::reverse(units.begin(), units.end());
    }
    // Pads so there is at least one digit before the separator: 0.05 with 2 decimals gives "5",
    // padded to "005", then "0" and "05".
    if (units.size() < static_cast<std::size_t>(decimals) + 1)
        units.insert(0, static_cast<std::size_t>(decimals) + 1 - units.size(), '0');
    // Normalise clears the sign of a zero, so no "-0" appears.
    std::string text = rounded.negative_ ? "-" : "";
    text += units.substr(0, units.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) text += separator + units.substr(units.size() - static_cast<std::size_t>(decimals));
    return text;
}

std::string Decimal::ScientificText(const std::string& separator) const
{
    const Decimal rounded = RoundedToDigits(7);
    if (rounded.IsZero()) return "0";
    std::string text = rounded.negative_ ? "-" : "";
    text.push_back(static_cast<char>('0' + rounded.digits_.back()));
    if (rounded.digits_.size() > 1) {
        text += separator;
        for (std::size_t i = rounded.digits_.size() - 1; i-- > 0;)
            text.push_back(static_cast<char>('0' + rounded.digits_[i]));
    }
    // The order is taken after rounding, so 9999999.5 prints as 1E+07.
    const int order = rounded.Order();
    const std::string exponent = std::to_string(order < 0 ? -order : order);
    text += order < 0 ? "E-" : "E+";
    text += (exponent.size() < 2 ? "0" : "") + exponent;
    return text;
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    const int exponent = std::min(a.exponent_, b.exponent_);
    const Digits x = Shifted(a.digits_, a.exponent_, exponent);
    const Digits y = Shifted(b.digits_, b.exponent_, exponent);
    Decimal sum;
    sum.exponent_ = exponent;
    // With equal signs the magnitudes add. With different signs the smaller is subtracted from the
    // larger, which keeps the precondition of Subtract. Equal magnitudes leave only zeros, which
    // Normalise turns into an unsigned zero.
    if (a.negative_ == b.negative_) {
        sum.digits_ = Add(x, y);
        sum.negative_ = a.negative_;
    } else if (Compare(x, y) >= 0) {
        sum.digits_ = Subtract(x, y);
        sum.negative_ = a.negative_;
    } else {
        sum.digits_ = Subtract(y, x);
        sum.negative_ = b.negative_;
    }
    sum.Normalise();
    return sum;
}

Decimal operator-(const Decimal& a)
{
    Decimal negated = a;
    // Negating zero keeps it non-negative.
    negated.negative_ = !a.negative_ && !a.IsZero();
    return negated;
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }

Decimal operator*(const Decimal& a, const Decimal& b)
{
    if (a.IsZero() || b.IsZero()) return {};
    std::vector<int> columns(a.digits_.size() + b.digits_.size(), 0);
    for (std::size_t i = 0; i < a.digits_.size(); ++i)
        for (std::size_t j = 0; j < b.digits_.size(); ++j) columns[i + j] += a.digits_[i] * b.digits_[j];
    Decimal product;
    int carry = 0;
    for (int column : columns) {
        const int digit = column + carry;
        product.digits_.push_back(static_cast<std::uint8_t>(digit % 10));
        carry = digit / 10;
    }
    // Flushes any carry left above the top column, one digit at a time.
    for (; carry != 0; carry /= 10) product.digits_.push_back(static_cast<std::uint8_t>(carry % 10));
    product.exponent_ = a.exponent_ + b.exponent_;
    product.negative_ = a.negative_ != b.negative_;
    product.Normalise();
    return product;
}
