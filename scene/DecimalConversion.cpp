#include "scene/DecimalConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// An unsigned integer of any size, least significant 32-bit limb first, without leading
// zero limbs. Only what the conversions need.
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value = 0)
    {
        while (value != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    bool IsZero() const { return limbs_.empty(); }

    int BitLength() const
    {
        if (limbs_.empty()) return 0;
        int bits = static_cast<int>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
        return bits;
    }

    // The lowest 64 bits.
    std::uint64_t Low64() const
    {
        std::uint64_t low = 0;
        if (!limbs_.empty()) low = limbs_[0];
        if (limbs_.size() > 1) low |= static_cast<std::uint64_t>(limbs_[1]) << 32;
        return low;
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    void MultiplyPowerOfTen(int exponent)
    {
        for (; exponent >= 9; exponent -= 9) MultiplyAdd(1000000000U);
        static constexpr std::uint32_t kSmallPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        if (exponent > 0) MultiplyAdd(kSmallPowers[exponent]);
    }

    void ShiftLeft(int bits)
    {
        if (limbs_.empty() || bits == 0) return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0U);
    }

    friend int Compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // *this -= other; precondition: *this >= other.
    void Subtract(const BigUnsigned& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow;
            if (i < other.limbs_.size()) difference -= other.limbs_[i];
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// Whether 2 * remainder is above, at or below the divisor: the rounding of a quotient.
int CompareHalf(BigUnsigned remainder, const BigUnsigned& divisor)
{
    remainder.ShiftLeft(1);
    return Compare(remainder, divisor);
}

// Rounded decimal digits of a positive finite value: digits d0 d1 ... with the value
// about d0.d1d2... x 10^exponent, d0 not zero (or the single digit 0 when the value rounds
// to zero at that place).
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

// The value's exact binary fraction as numerator / denominator, scaled by a power of ten
// so that 1 <= numerator / denominator < 10; exponent is that power.
void ScaledFraction(double value, BigUnsigned& numerator, BigUnsigned& denominator, int& exponent)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    // value = mantissa * 2^(binaryExponent - 53), the mantissa a whole number
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    binaryExponent -= 53;
    numerator = BigUnsigned(mantissa);
    denominator = BigUnsigned(1);
    if (binaryExponent > 0)
        numerator.ShiftLeft(binaryExponent);
    else
        denominator.ShiftLeft(-binaryExponent);
    exponent = static_cast<int>(std::floor(std::log10(value)));
    if (exponent > 0)
        denominator.MultiplyPowerOfTen(exponent);
    else
        numerator.MultiplyPowerOfTen(-exponent);
    // the estimate may be one off either way
    for (;;) {
        BigUnsigned tenTimes = denominator;
        tenTimes.MultiplyAdd(10);
        if (Compare(numerator, tenTimes) < 0) break;
        denominator = tenTimes;
        ++exponent;
    }
    while (Compare(numerator, denominator) < 0) {
        numerator.MultiplyAdd(10);
        --exponent;
    }
}

// The value rounded half to even to `significant` digits, or, with significant < 0, to
// `decimals` places after the point.
RoundedDigits RoundDigits(double value, int significant, int decimals)
{
    BigUnsigned numerator;
    BigUnsigned denominator;
    RoundedDigits out;
    ScaledFraction(value, numerator, denominator, out.exponent);
    const int count = significant >= 0 ? significant : out.exponent + 1 + decimals;
    if (count <= 0) {
        // below the last place kept: 0, or one unit of that place when above its half
        // (at exactly half, 0 is the even one)
        const int unitExponent = out.exponent + 1 - count;  // the place of the one digit
        bool up = false;
        if (count == 0) {
            BigUnsigned tenTimes = denominator;
            tenTimes.MultiplyAdd(10);
            up = CompareHalf(numerator, tenTimes) > 0;
        }
        out.digits.assign(1, up ? '1' : '0');
        out.exponent = unitExponent;
        return out;
    }
    out.digits.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0) numerator.MultiplyAdd(10);
        char digit = '0';
        while (Compare(numerator, denominator) >= 0) {
            numerator.Subtract(denominator);
            ++digit;
        }
        out.digits += digit;
    }
    const int half = CompareHalf(numerator, denominator);
    const bool up = half > 0 || (half == 0 && (out.digits.back() - '0') % 2 == 1);
    if (up) {
        std::size_t i = out.digits.size();
        while (i > 0 && out.digits[i - 1] == '9') out.digits[--i] = '0';
        if (i > 0) {
            ++out.digits[i - 1];
        } else {
            // 99.9 became 100.0: one place more in front
            out.digits.insert(out.digits.begin(), '1');
            ++out.exponent;
            if (significant >= 0) out.digits.pop_back();
        }
    }
    return out;
}

// d.ddd with `decimals` places after the point, from digits whose first one stands at
// 10^exponent and whose last one at 10^-decimals.
std::string FixedText(const RoundedDigits& rounded, int decimals)
{
    std::string text;
    const int integerDigits = rounded.exponent + 1;
    // digits of the integer part, then those after the point; missing places are zeros
    std::string all = rounded.digits;
    const int wanted = std::max(integerDigits, 1) + decimals;
    if (integerDigits <= 0) all.insert(0, static_cast<std::size_t>(1 - integerDigits), '0');
    all.resize(static_cast<std::size_t>(wanted), '0');
    const auto pointAt = static_cast<std::size_t>(std::max(integerDigits, 1));
    text = all.substr(0, pointAt);
    if (decimals > 0) text += '.' + all.substr(pointAt);
    return text;
}

std::string ExponentText(int exponent)
{
    std::string text = exponent < 0 ? "e-" : "e+";
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2) text += '0';
    return text + digits;
}

std::string ScientificText(const RoundedDigits& rounded)
{
    std::string text(1, rounded.digits[0]);
    if (rounded.digits.size() > 1) text += '.' + rounded.digits.substr(1);
    return text + ExponentText(rounded.exponent);
}

// The text of a positive finite value, or of zero.
std::string MagnitudeText(double magnitude, std::chars_format format, int precision)
{
    if (format == std::chars_format::fixed) {
        if (magnitude == 0) return FixedText({"0", 0}, precision);
        return FixedText(RoundDigits(magnitude, -1, precision), precision);
    }
    if (format == std::chars_format::scientific) {
        if (magnitude == 0) return ScientificText({std::string(static_cast<std::size_t>(precision) + 1, '0'), 0});
        return ScientificText(RoundDigits(magnitude, precision + 1, 0));
    }
    // general: P significant digits; fixed where the exponent X has P > X >= -4, else
    // scientific; then no trailing zeros after the point, and no point without them
    const int significant = precision == 0 ? 1 : precision;
    RoundedDigits rounded = magnitude == 0 ? RoundedDigits{"0", 0} : RoundDigits(magnitude, significant, 0);
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0') rounded.digits.pop_back();
    if (rounded.exponent < significant && rounded.exponent >= -4) {
        const int decimals = std::max(0, static_cast<int>(rounded.digits.size()) - 1 - rounded.exponent);
        return FixedText(rounded, decimals);
    }
    return ScientificText(rounded);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Enough significant digits to round any decimal number correctly to a double: the exact
// half-way point between two doubles has at most 767 of them; what follows matters only
// as being zero or not.
constexpr int kKeptDigits = 800;

// The double nearest to digits x 10^exponent (digits a whole number, not zero), half to
// even; infinity beyond the range, 0 below its half smallest value.
double NearestDouble(const BigUnsigned& digits, int exponent)
{
    BigUnsigned numerator = digits;
    BigUnsigned denominator(1);
    if (exponent > 0)
        numerator.MultiplyPowerOfTen(exponent);
    else
        denominator.MultiplyPowerOfTen(-exponent);
    // place of the last bit kept: 53 bits for a normal number, fewer below 2^-1022
    int place = std::max(numerator.BitLength() - denominator.BitLength() - 53, -1074);
    for (;;) {
        BigUnsigned dividend = numerator;
        BigUnsigned divisor = denominator;
        if (place >= 0)
            divisor.ShiftLeft(place);
        else
            dividend.ShiftLeft(-place);
        // quotient bit by bit; it has at most 55 bits
        std::uint64_t quotient = 0;
        for (int bit = 56; bit >= 0; --bit) {
            BigUnsigned shifted = divisor;
            shifted.ShiftLeft(bit);
            if (Compare(dividend, shifted) >= 0) {
                dividend.Subtract(shifted);
                quotient |= std::uint64_t{1} << bit;
            }
        }
        if (quotient >= (std::uint64_t{1} << 53)) {
            ++place;
            continue;
        }
        const int half = CompareHalf(dividend, divisor);
        if (half > 0 || (half == 0 && (quotient & 1) == 1)) ++quotient;
        if (place > 1023) return std::numeric_limits<double>::infinity();
        return std::ldexp(static_cast<double>(quotient), place);
    }
}

// Whether the text at p starts with word, in any case.
bool StartsWithWord(const char* p, const char* last, std::string_view word)
{
    if (last - p < static_cast<std::ptrdiff_t>(word.size())) return false;
    for (char c : word) {
        if ((*p >= 'A' && *p <= 'Z' ? static_cast<char>(*p - 'A' + 'a') : *p) != c) return false;
        ++p;
    }
    return true;
}

// "inf", "infinity" or "nan", optionally "nan(" letters, digits and "_" ")", in any case.
std::from_chars_result ReadInfinityOrNan(const char* first, const char* p, const char* last, bool negative,
                                         double& value)
{
    if (StartsWithWord(p, last, "inf")) {
        p += StartsWithWord(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return {p, std::errc()};
    }
    if (StartsWithWord(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        const double nan = std::numeric_limits<double>::quiet_NaN();
        value = negative ? -nan : nan;
        return {p, std::errc()};
    }
    return {first, std::errc::invalid_argument};
}

}  // namespace

std::to_chars_result DecimalToChars(char* first, char* last, double value, std::chars_format format, int precision)
{
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else {
        if (std::signbit(value)) text = "-";
        text += std::isinf(value) ? "inf" : MagnitudeText(std::fabs(value), format, std::max(precision, 0));
    }
    if (static_cast<std::ptrdiff_t>(text.size()) > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

std::from_chars_result DecimalFromChars(const char* first, const char* last, double& value)
{
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;

    // the significant digits, the first kept ones exactly, and whether any after them is
    // not zero; the power of ten of the last one kept
    std::string kept;
    bool nonzeroBeyond = false;
    long long placeOfLast = 0;  // relative to the point, before the exponent
    long long dropped = 0;
    long long droppedBeforePoint = 0;
    long long afterPoint = 0;
    bool anyDigit = false;
    auto takeDigit = [&](char c) {
        anyDigit = true;
        if (kept.empty() && c == '0') return;
        if (static_cast<int>(kept.size()) < kKeptDigits)
            kept += c;
        else {
            ++dropped;
            if (c != '0') nonzeroBeyond = true;
        }
    };
    while (p != last && IsDigit(*p)) takeDigit(*p++);
    droppedBeforePoint = dropped;
    if (p != last && *p == '.') {
        const char* point = p++;
        while (p != last && IsDigit(*p)) {
            takeDigit(*p++);
            // a digit after the point moves the last kept one down a place, unless it is
            // itself beyond the kept ones
            if (dropped == 0) ++afterPoint;
        }
        if (!anyDigit) p = point;
    }
    if (!anyDigit) return ReadInfinityOrNan(first, p, last, negative, value);
    placeOfLast = droppedBeforePoint - afterPoint;

    // the exponent, when digits follow its letter (and sign); far beyond any double, it
    // stops counting
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool negativeExponent = false;
        if (q != last && (*q == '+' || *q == '-')) negativeExponent = *q++ == '-';
        if (q != last && IsDigit(*q)) {
            long long exponent = 0;
            for (; q != last && IsDigit(*q); ++q) {
                if (exponent < 1000000000LL) exponent = exponent * 10 + (*q - '0');
            }
            placeOfLast += negativeExponent ? -exponent : exponent;
            p = q;
        }
    }

    if (kept.empty()) {
        value = negative ? -0.0 : 0.0;
        return {p, std::errc()};
    }
    if (nonzeroBeyond) {
        // any non-zero tail rounds as one more digit 1 does
        kept += '1';
        --placeOfLast;
    }
    // the number lies in [10^(order - 1), 10^order)
    const long long order = placeOfLast + static_cast<long long>(kept.size());
    if (order > 310 || order < -330) return {p, std::errc::result_out_of_range};

    BigUnsigned digits;
    for (char c : kept) digits.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    const double magnitude = NearestDouble(digits, static_cast<int>(placeOfLast));
    if (std::isinf(magnitude) || magnitude == 0) return {p, std::errc::result_out_of_range};
    value = negative ? -magnitude : magnitude;
    return {p, std::errc()};
}
