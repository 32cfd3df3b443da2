#include "scene/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include "scene/DecimalConversion.h"
#endif

namespace {

// The standard library's exact conversions where it has them for floating point, else the
// stand-in that gives the same texts and numbers.
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision)
{
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, format, precision);
#else
    return DecimalToChars(first, last, value, format, precision);
#endif
}

std::from_chars_result FromChars(const char* first, const char* last, double& value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return DecimalFromChars(first, last, value);
#endif
}

// Puts the locale's separator in place of the point of a number formatted by to_chars.
std::string WithSeparator(std::string_view text, const std::string& separator)
{
    std::string out;
    out.reserve(text.size() + separator.size());
    for (char c : text) {
        if (c == '.')
            out += separator;
        else
            out += c;
    }
    return out;
}

// A number's text written with "." and 0 to 9 and "-", in a number style.
std::string InStyle(std::string_view text, const NumberStyle& style)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c == '.')
            out += style.separator;
        else if (c == '-')
            out += style.minus;
        else if (c >= '0' && c <= '9')
            out += style.digits[static_cast<std::size_t>(c - '0')];
        else
            out += c;
    }
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the binary value lies exactly half-way between two hundredths. Only values whose
// eighths are odd can do that (k + 1/2 hundredths = (2k + 1) / 200 is exact in binary only
// when 25 divides 2k + 1).
bool IsExactHundredthTie(double magnitude)
{
    if (magnitude >= 0x1p50) return false;
    const double eighths = magnitude * 8.0;
    return eighths == std::floor(eighths) && std::fmod(eighths, 2.0) == 1.0;
}

// Roughly the power of ten of a decimal number's text (sign, digits, point, exponent):
// positive for large magnitudes, zero or negative for small ones.
long long DecimalOrder(std::string_view number)
{
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    long long order = 0;
    bool significant = false;
    while (i < number.size() && IsDigit(number[i])) {
        if (number[i] != '0') significant = true;
        if (significant) ++order;
        ++i;
    }
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (!significant && i < number.size() && number[i] == '0') --order, ++i;
    }
    while (i < number.size() && number[i] != 'e' && number[i] != 'E') ++i;
    if (i < number.size()) {
        ++i;
        bool negative = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
        long long exponent = 0;
        for (; i < number.size(); ++i) {
            if (exponent < 1000000000) exponent = exponent * 10 + (number[i] - '0');
        }
        order += negative ? -exponent : exponent;
    }
    return order;
}

}  // namespace

std::string PlainNumberText(double value, const std::string& separator)
{
    if (!std::isfinite(value)) return "0";
    std::array<char, 64> buffer{};
    auto [end, ec] = ToChars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    std::string text(buffer.data(), end);
    if (text == "-0") return "0";
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return WithSeparator(text, separator);
}

double RoundTwoDecimals(double value)
{
    if (!std::isfinite(value)) return value;
    const double magnitude = std::fabs(value);
    double rounded = 0;
    if (IsExactHundredthTie(magnitude)) {
        // half away from zero
        rounded = (std::floor(magnitude * 100.0) + 1.0) / 100.0;
    } else {
        // correctly rounded from the exact binary value
        std::array<char, 400> buffer{};
        auto [end, ec] =
            ToChars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, 2);
        if (ec != std::errc()) return value;
        FromChars(buffer.data(), end, rounded);
    }
    if (rounded == 0.0) return 0.0;
    return value < 0 ? -rounded : rounded;
}

std::string TwoDecimalText(double value, const std::string& separator)
{
    const double rounded = RoundTwoDecimals(value);
    if (!std::isfinite(rounded)) return "0" + separator + "00";
    std::array<char, 400> buffer{};
    auto [end, ec] = ToChars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, 2);
    if (ec != std::errc()) return "0" + separator + "00";
    return WithSeparator(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())), separator);
}

std::string TwoDecimalTextOrDash(Num value, const std::string& separator)
{
    return value.HasValue() ? TwoDecimalText(value.Value(), separator) : std::string(kNoValueText);
}

std::string PlainNumberText(double value, const NumberStyle& style)
{
    return InStyle(PlainNumberText(value, std::string(".")), style);
}

std::string TwoDecimalText(double value, const NumberStyle& style)
{
    return InStyle(TwoDecimalText(value, std::string(".")), style);
}

std::string StyledNumberText(std::string_view text, const NumberStyle& style) { return InStyle(text, style); }

std::string TwoDecimalTextOrDash(Num value, const NumberStyle& style)
{
    return value.HasValue() ? TwoDecimalText(value.Value(), style) : std::string(kNoValueText);
}

namespace {

// Where the leading number of an input text lies: from its sign or first digit to the end of
// its digits or exponent; empty when the text starts with no number.
struct NumberSpan {
    std::size_t start = 0;
    std::size_t end = 0;
};

NumberSpan LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return {};
    std::size_t end = i;
    // an exponent counts only when digits follow it
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentDigits = j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        if (j > exponentDigits) end = j;
    }
    return {start, end};
}

}  // namespace

Num InputNumber(std::string_view text)
{
    const NumberSpan number = LeadingNumber(text);
    if (number.end == number.start) return Num(0.0);
    // from_chars takes no leading '+'
    std::size_t from = number.start;
    if (text[from] == '+') ++from;
    double value = 0;
    auto [ptr, ec] = FromChars(text.data() + from, text.data() + number.end, value);
    if (ec == std::errc::result_out_of_range) {
        // beyond the double range: too large has no value, too small reads as zero
        return DecimalOrder(text.substr(from, number.end - from)) > 0 ? Num() : Num(0.0);
    }
    if (ec != std::errc()) return Num(0.0);
    return Num(value);
}

std::size_t InputNumberLength(std::string_view text) { return LeadingNumber(text).end; }
