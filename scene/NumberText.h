#pragma once

#include <array>
#include <string>
#include <string_view>

#include "scene/Failure.h"

// Plain number text: shortest form with at most 7 significant digits, no trailing zeros,
// "-" before a negative value, the given decimal separator; a value that shows as zero
// shows as "0", never "-0".
std::string PlainNumberText(double value, const std::string& separator);

// The number that the two-decimal text of value shows: rounded to two decimals, half away
// from zero. Reading the two-decimal text back gives exactly this number.
double RoundTwoDecimals(double value);

// Two-decimal text, format "0.00": at least one digit before the separator and exactly
// two after it, rounded half away from zero; never "-0.00".
std::string TwoDecimalText(double value, const std::string& separator);

// What stands in a number's place when the number has no value.
inline constexpr std::string_view kNoValueText = "\u2014";

// The two-decimal text of value, or kNoValueText when it has none.
std::string TwoDecimalTextOrDash(Num value, const std::string& separator);

// How a number's text is written: its ten digits, 0 to 9 in their order, its decimal
// separator and its minus sign. The exponent's "E" and the dash stay as they are.
struct NumberStyle {
    std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::string separator = ".";
    std::string minus = "-";
    friend bool operator==(const NumberStyle&, const NumberStyle&) = default;
};

// The texts above in a number style: the same number, written in the style's digits and
// with its separator.
std::string PlainNumberText(double value, const NumberStyle& style);
std::string TwoDecimalText(double value, const NumberStyle& style);
std::string TwoDecimalTextOrDash(Num value, const NumberStyle& style);
// A number's text written with "." and the digits 0 to 9 and "-" (an exponent's "E" and "+"
// as they are), in a number style.
std::string StyledNumberText(std::string_view text, const NumberStyle& style);

// Input number: the longest leading part of the text that reads as a decimal number
// (leading blanks skipped, optional sign, digits with "." as the point whatever the locale,
// optional exponent); 0 when there is none. "inf", "nan" and hexadecimal are not numbers
// here. Without a value when the number is beyond the double range. Linear in the length.
Num InputNumber(std::string_view text);

// How much of the text the input number reads, blanks before it included; 0 when the text
// starts with no number.
std::size_t InputNumberLength(std::string_view text);
