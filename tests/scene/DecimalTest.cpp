/*
 * Tests the exact decimal type: Read turns text into a Decimal, or into an empty optional when the
 * text is no number. Sums, differences and products are checked to be exact, rounding half away
 * from zero is checked through Rounded and FixedText, and rounding to significant digits through
 * RoundedToDigits and ScientificText. The last test checks that ScientificText writes back what
 * PlainNumberText wrote for large floats. Each test walks a table of cases and names the input in
 * its message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "scene/Decimal.h"
#include "scene/NumberText.h"

namespace {

// Throws for an unreadable text, which gtest reports as a failure of the test, so a mistyped table
// entry cannot pass silently.
Decimal D(const char* text)
{
    const std::optional<Decimal> read = Decimal::Read(text);
    if (!read) throw std::invalid_argument(std::string("not a decimal: ") + text);
    return *read;
}

// The exact value as a text of many decimals, so that a table can say what it expects.
std::string Exactly(const Decimal& value) { return value.FixedText(60, "."); }

struct ReadCase {
    const char* text;
    const char* fixed;  // FixedText(2), or nullptr where the text is no number
    // The power of ten of the leading nonzero digit, as the table shows: "0.75" gives -1, "12"
    // gives 1, "3E+37" gives 37, and "007.50" gives 0 because leading zeros do not count.
    int order;
};

// Rejected texts include a second point, a comma, a leading space, inf, nan, hex, and exponents of
// magnitude 100001. Accepted texts include "+12", ".5", "5." and "-0".
TEST(Decimal, ReadsWhatThePlainNumberTextWrites)
{
    const ReadCase cases[] = {
        {"-1.85", "-1.85", 0},
        {"0.75", "0.75", -1},
        {"3E+37", "30000000000000000000000000000000000000.00", 37},
        {"1.401298E-45", "0.00", -45},
        {"+12", "12.00", 1},
        {"007.50", "7.50", 0},
        {".5", "0.50", -1},
        {"5.", "5.00", 0},
        {"-0", "0.00", 0},
        {"2e3", "2000.00", 3},
        {"", nullptr, 0},
        {"-", nullptr, 0},
        {".", nullptr, 0},
        {"1e", nullptr, 0},
        {"1e+", nullptr, 0},
        {"1.2.3", nullptr, 0},
        {"1,5", nullptr, 0},
        {" 1", nullptr, 0},
        {"nan", nullptr, 0},
        {"inf", nullptr, 0},
        {"0x10", nullptr, 0},
        {"1e100001", nullptr, 0},
        {"1e-100001", nullptr, 0},
    };
    for (const ReadCase& c : cases) {
        const std::optional<Decimal> read = Decimal::Read(c.text);
        if (c.fixed == nullptr) {
            EXPECT_FALSE(read.has_value()) << '"' << c.text << '"';
            continue;
        }
        ASSERT_TRUE(read.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(read->FixedText(2, "."), c.fixed) << c.text;
        EXPECT_EQ(read->Order(), c.order) << c.text;
    }
    // "-0" reads as plain zero, not as a negative number.
    EXPECT_FALSE(D("-0").IsNegative());
    EXPECT_TRUE(D("-0").IsZero());
}

struct ArithmeticCase {
    const char* a;
    char op;
    const char* b;
    // The expected result as a text, which D reads exactly.
    const char* exact;
};

TEST(Decimal, SumsDifferencesAndProductsAreExact)
{
    const ArithmeticCase cases[] = {
        {"0.5", '*', "1.15", "0.575"},  // 0.57499998... in binary floating point
        {"0.1", '+', "0.2", "0.3"},
        {"1.85", '+', "-1.85", "0"},
        {"100", '-', "0.01", "99.99"},
        {"99.99", '+', "0.01", "100"},
        {"-2", '-', "3", "-5"},
        {"-2", '*', "-3.5", "7"},
        {"2.5", '*', "-0.4", "-1"},
        {"0.01", '-', "0.02", "-0.01"},
        {"3", '*', "-1.83", "-5.49"},
        {"1E+30", '*', "1.85", "1850000000000000000000000000000"},
        {"1E+30", '+', "0.01", "1000000000000000000000000000000.01"},
        {"1.401298E-45", '*', "2", "0.000000000000000000000000000000000000000000002802596"},
        {"0", '*', "-5", "0"},
        {"-0.75", '+', "0", "-0.75"},
    };
    for (const ArithmeticCase& c : cases) {
        const Decimal a = D(c.a), b = D(c.b);
        // '+' and '-' pick a sum and a difference; any other operator gives the product.
        const Decimal result = c.op == '+' ? a + b : c.op == '-' ? a - b : a * b;
        EXPECT_EQ(result, D(c.exact)) << c.a << ' ' << c.op << ' ' << c.b << " gives " << Exactly(result);
    }
    // A difference that cancels to zero carries no negative sign, and negating zero gives zero.
    EXPECT_FALSE((D("1.85") - D("1.85")).IsNegative());
    EXPECT_EQ(-D("2.5"), D("-2.5"));
    EXPECT_EQ(-D("0"), D("0"));
}

struct RoundCase {
    const char* value;
    const char* twoDecimals;
};

// FixedText(2) and Rounded(-2) must agree on every case. Rounded(n) rounds to a multiple of 10^n:
// 1234567.891 becomes 1235000, 449 becomes 0, and 500, a tie, goes away from zero to 1000. Small
// negatives round to "0.00", never "-0.00". FixedText's second argument is the decimal separator.
TEST(Decimal, RoundsHalfAwayFromZero)
{
    const RoundCase cases[] = {
        {"0.575", "0.58"},      {"-0.575", "-0.58"}, {"0.574999", "0.57"}, {"1.395", "1.40"},   {"1.3945", "1.39"},
        {"0.005", "0.01"},      {"0.0049", "0.00"},  {"-0.004", "0.00"},   {"-0.0005", "0.00"}, {"9.995", "10.00"},
        {"999.995", "1000.00"}, {"2", "2.00"},       {"0.000001", "0.00"}, {"7.97", "7.97"},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(D(c.value).FixedText(2, "."), c.twoDecimals) << c.value;
        EXPECT_EQ(D(c.value).Rounded(-2), D(c.twoDecimals)) << c.value;
    }
    EXPECT_EQ(D("-1.234").FixedText(2, ","), "-1,23");
    EXPECT_EQ(D("12.5").FixedText(0, ","), "13");
    EXPECT_EQ(D("1234567.891").Rounded(3), D("1235000"));
    EXPECT_EQ(D("449").Rounded(3), D("0"));
    EXPECT_EQ(D("500").Rounded(3), D("1000"));
}

struct ScientificCase {
    const char* value;
    const char* text;
};

// At most seven significant digits with trailing zeros dropped, a signed exponent of at least two
// digits, and zero as plain "0". For example, 9999999.5 rounds up to 1E+07. RoundedToDigits(0)
// still keeps one digit: 123 gives 100.
TEST(Decimal, ScientificTextHasSevenSignificantDigits)
{
    const ScientificCase cases[] = {
        {"1234567.5", "1.234568E+06"},
        {"1.85E+30", "1.85E+30"},
        {"3E+37", "3E+37"},
        {"-5E-7", "-5E-07"},
        {"9999999.5", "1E+07"},
        {"-12345678901234", "-1.234568E+13"},
        {"1.0000004E+100", "1E+100"},
        {"1.99250000001E+38", "1.9925E+38"},
        {"0", "0"},
    };
    for (const ScientificCase& c : cases) EXPECT_EQ(D(c.value).ScientificText("."), c.text) << c.value;
    EXPECT_EQ(D("1234567.5").ScientificText(","), "1,234568E+06");
    EXPECT_EQ(D("-1.2345675E+30").RoundedToDigits(7), D("-1.234568E+30"));
    EXPECT_EQ(D("123").RoundedToDigits(0), D("100"));
}

// What the program writes of a float in its scientific form, read back and written again,
// gives the same text: the window's large numbers look like the report's.
TEST(Decimal, ScientificTextAgreesWithThePlainNumberText)
{
    // Floats of either sign with magnitudes from 1e7 up to about 1e38, built in double and rounded
    // to float. ASSERT stops at the first text that does not survive being read and written again.
    std::mt19937 random(20);
    std::uniform_real_distribution<float> mantissa(1.0F, 10.0F);
    std::uniform_int_distribution<int> order(7, 37);
    for (int i = 0; i < 2000; ++i) {
        const float value =
            (i % 2 == 0 ? 1.0F : -1.0F) * static_cast<float>(mantissa(random) * std::pow(10.0, order(random)));
        const std::string plain = PlainNumberText(value, ".");
        ASSERT_EQ(D(plain.c_str()).ScientificText("."), plain) << value;
    }
}

}  // namespace
