#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene/NumberText.h"

namespace {

struct PlainCase {
    double value;
    const char* separator;
    const char* text;
};

TEST(NumberText, PlainNumberText)
{
    const PlainCase cases[] = {
        {2, ".", "2"},
        {2.10, ".", "2.1"},
        {-0.75, ".", "-0.75"},
        {-0.75, ",", "-0,75"},
        {0, ".", "0"},
        {-0.0, ".", "0"},
        {1.85F, ".", "1.85"},  // a rounded component as the record holds it, in single precision
        {-1.85F, ",", "-1,85"},
        {0.1F, ".", "0.1"},
        {1.0 / 3.0, ".", "0.3333333"},
        {1234567, ".", "1234567"},
        {-123.4567, ".", "-123.4567"},
    };
    for (const PlainCase& c : cases) {
        EXPECT_EQ(PlainNumberText(c.value, c.separator), c.text) << c.value;
    }
}

struct TwoDecimalCase {
    double value;
    const char* text;
    double read;  // the number the text shows
};

TEST(NumberText, TwoDecimalTextAndItsNumber)
{
    const TwoDecimalCase cases[] = {
        {2, "2.00", 2},
        {1.996, "2.00", 2},
        {0.75, "0.75", 0.75},
        {-1.854, "-1.85", -1.85},
        {135.745, "135.75", 135.75},
        {0.125, "0.13", 0.13},  // exactly half-way in binary: away from zero
        {-0.125, "-0.13", -0.13},
        {0.375, "0.38", 0.38},
        {2.675, "2.67", 2.67},  // just below half-way in binary
        {1.005, "1.00", 1.00},
        {-0.001, "0.00", 0},  // never "-0.00"
        {-0.004, "0.00", 0},
        {-0.0, "0.00", 0},
        {180, "180.00", 180},
        {1e20, "100000000000000000000.00", 1e20},
    };
    for (const TwoDecimalCase& c : cases) {
        EXPECT_EQ(TwoDecimalText(c.value, "."), c.text) << c.value;
        EXPECT_EQ(RoundTwoDecimals(c.value), c.read) << c.value;
        EXPECT_FALSE(std::signbit(RoundTwoDecimals(c.value)) && RoundTwoDecimals(c.value) == 0) << c.value;
    }
}

TEST(NumberText, TwoDecimalTextTakesTheLocaleSeparator)
{
    EXPECT_EQ(TwoDecimalText(1.996, ","), "2,00");
    EXPECT_EQ(TwoDecimalText(-0.001, ","), "0,00");
    EXPECT_EQ(TwoDecimalText(135.745, ","), "135,75");
}

struct InputCase {
    std::string text;
    bool hasValue;
    double value;
};

TEST(NumberText, InputNumberTakesTheLongestLeadingNumber)
{
    const InputCase cases[] = {
        {"", true, 0},       {"-", true, 0},
        {".", true, 0},      {"2abc", true, 2},
        {" 2", true, 2},     {"2.5", true, 2.5},
        {"-0", true, 0},     {"+2", true, 2},
        {"-.5", true, -0.5}, {"5.", true, 5},
        {"1e3", true, 1000}, {"1e", true, 1},  // an exponent counts only with digits
        {"1e+", true, 1},    {"  -3.25e1x", true, -32.5},
        {"2,5", true, 2},  // "." is the point whatever the locale
        {"--1", true, 0},    {"1e39", true, 1e39},
        {"1e-400", true, 0},  // below the double range: zero
        {"1e400", false, 0},  // beyond the double range: no value
        {"inf", true, 0},    {"nan", true, 0},
        {"0x10", true, 0},
    };
    for (const InputCase& c : cases) {
        const Num n = InputNumber(c.text);
        ASSERT_EQ(n.HasValue(), c.hasValue) << '"' << c.text << '"';
        if (c.hasValue) {
            EXPECT_EQ(n.Value(), c.value) << '"' << c.text << '"';
        }
    }
}

TEST(NumberText, InputNumberOfAMegabyteText)
{
    const std::string digits(1 << 20, '7');
    EXPECT_FALSE(InputNumber(digits).HasValue());
    EXPECT_EQ(InputNumber(std::string(1 << 20, '0')).Value(), 0.0);
    // 0.000...01 with a million zeros, times 10^1048600: the exponent makes up for the zeros
    const std::string scaled = "0." + std::string(1 << 20, '0') + "1e1048600";
    EXPECT_DOUBLE_EQ(InputNumber(scaled).Value(), 1e23);
}

struct LengthCase {
    const char* text;
    std::size_t length;  // of the part that the input number reads
};

TEST(NumberText, InputNumberLengthIsThePartRead)
{
    const LengthCase cases[] = {
        {"2", 1},    {"-2.75", 5}, {"  1.5", 5}, {"2,5", 1},  // the comma ends the number
        {"1e3x", 3}, {"1e", 1},    {"1e+", 1},   {"abc", 0},   {"", 0},
        {"  ", 0},   {".", 0},     {"+.5,1", 3}, {"1e400", 5}, {"٢٫٥", 0},  // other digits are no number here
    };
    for (const LengthCase& c : cases) EXPECT_EQ(InputNumberLength(c.text), c.length) << '"' << c.text << '"';
    EXPECT_EQ(InputNumberLength(std::string(1 << 20, '7') + ","), std::size_t{1} << 20);
}

}  // namespace
