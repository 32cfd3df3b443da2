#pragma once

#include <charconv>

// Decimal text of a double and back, exact, for a standard library that lacks the
// floating-point std::to_chars and std::from_chars (libc++ 13, as emscripten 3.1 ships it).
// They give what those give, character for character and bit for bit:
//
// DecimalToChars: fixed, scientific or general format with a precision, as printf's %.*f,
// %.*e and %.*g would in the "C" locale: the exact binary value rounded half to even, "-"
// for a negative value (also -0), "inf" and "nan" for those. value_too_large when the text
// does not fit [first, last).
//
// DecimalFromChars: a decimal number in general format: an optional "-", digits with an
// optional "." (digits on at least one side of it), an optional exponent ("e" or "E", an
// optional sign, digits), read as far as it goes; correctly rounded, half to even.
// result_out_of_range, and value untouched, when the number is beyond the double range or
// rounds to zero without being zero; invalid_argument, and ptr == first, when no number
// starts at first. "inf", "infinity" and "nan" (with an optional "(chars)") in any case are
// read as those; hexadecimal is not.
std::to_chars_result DecimalToChars(char* first, char* last, double value, std::chars_format format, int precision);
std::from_chars_result DecimalFromChars(const char* first, const char* last, double& value);
