// The stand-in for the floating-point std::to_chars and std::from_chars (used where the
// standard library lacks them, as in the browser build) side by side with the standard
// library's own, over a million values: the same texts, the same numbers, the same errors.
#include "scene/DecimalConversion.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#if defined(__cpp_lib_to_chars)

namespace {

struct Written {
    std::string text;
    std::errc ec;
    friend bool operator==(const Written&, const Written&) = default;
};

// Writes the value with std::to_chars into a buffer of `room` characters. The default of 1200 is
// room enough for every test here, including fixed text of the largest doubles. On an error the
// text is kept empty, so only the error code is compared and whatever was left in the buffer is
// not.
Written StandardText(double value, std::chars_format format, int precision, std::size_t room = 1200)
{
    std::vector<char> buffer(room);
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return {ec == std::errc() ? std::string(buffer.data(), end) : std::string(), ec};
}

// The same buffer handling as StandardText, with DecimalToChars in place of std::to_chars, so that
// any difference comes from the conversion alone.
Written StandInText(double value, std::chars_format format, int precision, std::size_t room = 1200)
{
    std::vector<char> buffer(room);
    auto [end, ec] = DecimalToChars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return {ec == std::errc() ? std::string(buffer.data(), end) : std::string(), ec};
}

// The result of one read. The defaulted equality compares the value bit for bit, so 0 and -0, or
// two NaNs with different bits, count as different reads.
struct Read {
    std::uint64_t bits;  // of the value, which starts as a marker that an error must leave
    // How many characters the reader consumed: the returned pointer's distance from the start of
    // the text.
    std::ptrdiff_t used;
    std::errc ec;
    friend bool operator==(const Read&, const Read&) = default;
};

constexpr double kUntouched = -7.25;

// Reads with the default general format. On invalid input the returned pointer is the start of the
// text, so `used` is 0.
Read StandardRead(const std::string& text)
{
    double value = kUntouched;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return {std::bit_cast<std::uint64_t>(value), ptr - text.data(), ec};
}

Read StandInRead(const std::string& text)
{
    double value = kUntouched;
    auto [ptr, ec] = DecimalFromChars(text.data(), text.data() + text.size(), value);
    return {std::bit_cast<std::uint64_t>(value), ptr - text.data(), ec};
}

// Collects the first few differences, so that a failure shows what differs.
class Differences {
public:
    // Counts each comparison whether or not it differs. A difference is noted with the value in
    // scientific form with 17 decimals, more than enough to tell neighbouring doubles apart.
    void Text(double value, std::chars_format format, int precision)
    {
        ++compared_;
        const Written expected = StandardText(value, format, precision);
        const Written actual = StandInText(value, format, precision);
        if (expected == actual) return;
        // Any format that is neither fixed nor scientific is named general.
        Note(std::string(format == std::chars_format::fixed        ? "fixed"
                         : format == std::chars_format::scientific ? "scientific"
                                                                   : "general") +
             " " + std::to_string(precision) + " of " + StandardText(value, std::chars_format::scientific, 17).text +
             ": " + expected.text + " but the stand-in writes " + actual.text);
    }

    // The reads must agree in value bits, in characters used and in error code.
    void Number(const std::string& text)
    {
        ++compared_;
        const Read expected = StandardRead(text);
        const Read actual = StandInRead(text);
        if (expected == actual) return;
        // The text opens with a quote and is cut at 120 characters, since some texts under test
        // run to thousands.
        std::string note(1, '"');
        note += text.substr(0, 120);
        note += "\": " + Describe(expected) + " but the stand-in reads " + Describe(actual);
        Note(note);
    }

    int Compared() const { return compared_; }
    const std::vector<std::string>& Found() const { return found_; }

private:
    // Shows the value read, which is -7.25 when a reader left it untouched, along with the
    // characters used and the error code as its integer.
    static std::string Describe(const Read& read)
    {
        return StandardText(std::bit_cast<double>(read.bits), std::chars_format::scientific, 17).text + " (used " +
               std::to_string(read.used) + ", error " + std::to_string(static_cast<int>(read.ec)) + ")";
    }

    // Keeps the first ten differences as text; each one after that only raises more_.
    void Note(std::string what)
    {
        if (found_.size() < 10) found_.push_back(std::move(what));
        else ++more_;
    }

    // Every comparison made, equal or not; the tests check it against a floor so that a loop that
    // ran too few times cannot pass.
    int compared_ = 0;
    int more_ = 0;
    std::vector<std::string> found_;
};

// Each line is followed by a newline, for the failure message.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// Random doubles of every kind: any finite bit pattern, and values as the program meets
// them (speeds, masses, components, angles) at many scales.
class Values {
public:
    // The same seed gives the same sequence on every run, so a failure repeats.
    explicit Values(std::uint64_t seed) : engine_(seed) {}

    // Reinterprets 64 random bits as a double, so that every finite double, subnormals and -0
    // included, can come up. Draws whose exponent field is all ones are infinities or NaNs and are
    // drawn again.
    double AnyFinite()
    {
        for (;;) {
            const double value = std::bit_cast<double>(engine_());
            if (std::isfinite(value)) return value;
        }
    }

    // A value uniform in [-1000, 1000) times 10^k, with k from -9 to 9, so most magnitudes fall
    // between about 1e-9 and 1e12.
    double Everyday()
    {
        std::uniform_real_distribution<double> unit(-1000.0, 1000.0);
        std::uniform_int_distribution<int> scale(-9, 9);
        return unit(engine_) * std::pow(10.0, scale(engine_));
    }

    // Near a multiple of 1/100 or 1/8: ties of two-decimal rounding and their neighbours.
    double NearHundredths()
    {
        // Exactly half of the draws are multiples of 1/8, which binary holds exactly (for example
        // 3/8 = 0.375, a tie at two decimals). The rest are odd halves of a hundredth, such as
        // 0.005 or 0.015, which binary holds only approximately, just above or just below.
        std::uniform_int_distribution<int> whole(-200000, 200000);
        std::uniform_int_distribution<int> steps(-2, 2);
        double value = (engine_() % 2 == 0) ? whole(engine_) / 8.0 : (whole(engine_) + 0.5) / 100.0;
        // Moves the value between zero and two representable doubles up or down, stepping i toward
        // zero. For example, i = -2 gives two steps down.
        for (int i = steps(engine_); i != 0; i += i > 0 ? -1 : 1)
            value = std::nextafter(value, i > 0 ? std::numeric_limits<double>::infinity() : -1e300);
        return value;
    }

    // Through float, as the scene's fields hold them.
    double Single() { return static_cast<float>(Everyday()); }

    // Random decimal text: digits around an optional point, an optional exponent.
    std::string DecimalText()
    {
        // The exponent range reaches past both ends of the double range, so the texts include
        // results that overflow and underflow.
        std::uniform_int_distribution<int> length(1, 30);
        std::uniform_int_distribution<int> exponent(-420, 420);
        std::string text = engine_() % 3 == 0 ? "-" : "";
        const int digits = length(engine_);
        // The point position lies in [-1, digits]. With three digits, -1 leaves no point ("xyz"),
        // 0 gives ".xyz" and 3 gives "xyz.".
        const int point = static_cast<int>(engine_() % static_cast<std::uint64_t>(digits + 2)) - 1;
        for (int i = 0; i < digits; ++i) {
            if (i == point) text += '.';
            // A quarter of the digits are forced to zero, on top of the zeros the other digits
            // draw, so leading and trailing zeros are common.
            const bool zero = engine_() % 4 == 0;
            text += zero ? '0' : static_cast<char>('0' + engine_() % 10);
        }
        if (point == digits) text += '.';
        // A quarter of the texts get "e" and an exponent from -420 to 420. Another quarter get
        // "E+" and that exponent divided by 20, from -21 to 21. A negative quotient then gives a
        // text like "E+-3", which tests where the readers stop. Half of the texts have no
        // exponent.
        switch (engine_() % 4) {
        case 0:
            text += 'e';
            text += std::to_string(exponent(engine_));
            break;
        case 1:
            text += "E+" + std::to_string(exponent(engine_) / 20);
            break;
        default:
            break;
        }
        return text;
    }

    // The exact half-way point between two neighbouring doubles, or a digit beside it,
    // written out in full: the hardest texts to round.
    std::string NearHalfway()
    {
        // Takes the absolute value, so the midpoint lies between a non-negative double and the
        // next one up.
        const double low = std::fabs(engine_() % 2 == 0 ? AnyFinite() : Everyday());
        const double high = std::nextafter(low, std::numeric_limits<double>::infinity());
        // The largest double has infinity as its successor, so there is no midpoint, and a plain
        // "1" is tested instead.
        if (!std::isfinite(high)) return "1";
        // Computed in long double, so that where long double is wider than double, the sum and the
        // halving stay exact.
        const long double middle = (static_cast<long double>(low) + high) / 2;
        std::array<char, 1200> buffer{};
        // Written with 800 decimals, which the 1200-character buffer holds. The zeros that pad the
        // digits are stripped below.
        auto [end, ec] =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), middle, std::chars_format::scientific, 800);
        std::string text(buffer.data(), end);
        const std::size_t e = text.find('e');
        // `last` ends on the last nonzero digit before the exponent.
        std::size_t last = e - 1;
        while (text[last] == '0') --last;
        switch (engine_() % 3) {
        case 0:  // one above
            // A 1 after the last nonzero digit puts the text just above the midpoint.
            text.insert(last + 1, 1, '1');
            break;
        case 1:  // one below: the last digit down, nines after it
            // Lowering the last nonzero digit by one and following it with 99 puts the text just
            // below the midpoint. For example, "...25e-3" becomes "...2499e-3".
            --text[last];
            text.insert(last + 1, "99");
            break;
        default:
            break;
        }
        return text;
    }

    // Lets a test draw other numbers, such as precisions, from the same stream as the values, so
    // the whole run stays reproducible from one seed.
    std::mt19937_64& Engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

// Four values per round over 100000 rounds give the 400000 comparisons checked below. The special
// values cover both zeros, the edges where general switches between fixed and scientific,
// 9999999.5 and 9999998.5 (exact ties at the seventh digit), and the smallest and largest doubles.
TEST(DecimalConversion, GeneralSevenDigitsAsTheStandardLibrary)
{
    Values values(20260801);
    Differences differences;
    for (int i = 0; i < 100000; ++i) {
        differences.Text(values.AnyFinite(), std::chars_format::general, 7);
        differences.Text(values.Everyday(), std::chars_format::general, 7);
        differences.Text(values.Single(), std::chars_format::general, 7);
        differences.Text(values.NearHundredths(), std::chars_format::general, 7);
    }
    for (double special : {0.0, -0.0, 1e-5, 9.9999995e-5, 1e-4, 9999999.5, 9999998.5, 1e7, 0.5, 5e-324,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::min()})
        differences.Text(special, std::chars_format::general, 7);
    EXPECT_EQ(differences.Found(), std::vector<std::string>()) << Joined(differences.Found());
    // A floor on the comparisons made, so the test cannot pass without running its loops.
    EXPECT_GE(differences.Compared(), 400000);
}

// Three values per round over 100000 rounds give the floor of 300000. The special values include
// 0.125, 0.375 and -0.125, exact binary ties at the third decimal, and 0.005, 0.015, 0.995 and
// 9.995, which binary holds only approximately.
TEST(DecimalConversion, FixedTwoDecimalsAsTheStandardLibrary)
{
    Values values(31);
    Differences differences;
    for (int i = 0; i < 100000; ++i) {
        differences.Text(values.Everyday(), std::chars_format::fixed, 2);
        differences.Text(values.NearHundredths(), std::chars_format::fixed, 2);
        differences.Text(values.Single(), std::chars_format::fixed, 2);
    }
    // every magnitude, up to 309 digits before the point
    for (int i = 0; i < 3000; ++i) differences.Text(values.AnyFinite(), std::chars_format::fixed, 2);
    for (double special : {0.0, -0.0, 0.005, 0.015, 0.125, 0.375, -0.125, 0.995, 9.995, 1e-300, 5e-324})
        differences.Text(special, std::chars_format::fixed, 2);
    EXPECT_EQ(differences.Found(), std::vector<std::string>()) << Joined(differences.Found());
    EXPECT_GE(differences.Compared(), 300000);
}

// Values, precisions and AnyFinite draws all come from the one engine in a fixed order. The fixed
// precision is divided by 3, giving 0 to 5 decimals, while scientific and general take 0 to 17.
// After the loop, the infinities, NaN and both zeros are written in all three formats.
TEST(DecimalConversion, OtherFormatsAndPrecisionsAsTheStandardLibrary)
{
    Values values(5);
    Differences differences;
    std::uniform_int_distribution<int> precision(0, 17);
    for (int i = 0; i < 20000; ++i) {
        const double value = i % 2 == 0 ? values.Everyday() : values.NearHundredths();
        differences.Text(value, std::chars_format::fixed, precision(values.Engine()) / 3);
        differences.Text(value, std::chars_format::scientific, precision(values.Engine()));
        differences.Text(value, std::chars_format::general, precision(values.Engine()));
        differences.Text(values.AnyFinite(), std::chars_format::general, precision(values.Engine()));
    }
    for (double special : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), 0.0, -0.0})
        for (auto format : {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general})
            differences.Text(special, format, 3);
    EXPECT_EQ(differences.Found(), std::vector<std::string>()) << Joined(differences.Found());
}

// Every one of these rooms is too small for the six characters of the two-decimal text. Both
// writers must report the same error, and because the text is left empty on an error, no partial
// output is compared.
TEST(DecimalConversion, NoRoomIsTheSameErrorAsTheStandardLibrary)
{
    for (std::size_t room : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(StandInText(-12.345, std::chars_format::fixed, 2, room),
                  StandardText(-12.345, std::chars_format::fixed, 2, room))
            << room;
    }
}

// Each round reads a general text with 17 digits, a fixed two-decimal text, two random decimal
// texts, and, in every fourth round, a near-halfway text. That makes 4 × 72000 + 18000 = 306000
// reads, above the floor.
TEST(DecimalConversion, ReadsNumbersAsTheStandardLibrary)
{
    Values values(77);
    Differences differences;
    for (int i = 0; i < 72000; ++i) {
        const double value = i % 2 == 0 ? values.AnyFinite() : values.Everyday();
        differences.Number(StandardText(value, std::chars_format::general, 17).text);
        differences.Number(StandardText(value, std::chars_format::fixed, 2).text);
        differences.Number(values.DecimalText());
        differences.Number(values.DecimalText());
        if (i % 4 == 0) differences.Number(values.NearHalfway());
    }
    EXPECT_EQ(differences.Found(), std::vector<std::string>()) << Joined(differences.Found());
    EXPECT_GE(differences.Compared(), 300000);
}

// Edge texts: empty texts and lone signs, points and exponents, a leading '+', surrounding spaces,
// partial and full spellings of infinity and NaN, a hex-looking text, values past both ends of the
// double range and at its boundaries, huge exponents, and texts thousands of digits long.
TEST(DecimalConversion, ReadsTheEdgesAndNonNumbersAsTheStandardLibrary)
{
    Differences differences;
    const std::vector<std::string> texts = {
        "", "-", ".", "-.", "e5", ".e5", "1e", "1e+", "1e-x", "1.5E-3z", "5.", ".5", "-.5", "-0", "0.000", "00012.50",
        "+1", "--1", " 1", "1 ", "inf", "-Infinity", "infinit", "nan", "-NaN(12_ab)", "nan(1", "0x10", "1e-400", "-1e-400", "2e-324", "3e-324",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "4.9406564584124654e-324", "1e309",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "-1.7976931348623159e308",
        "2.2250738585072011e-308", "2.2250738585072012e-308", "9007199254740993", "9007199254740993.000000001",
        "0e99999999999999999999", "1e99999999999999999999", "1e-99999999999999999999",
        std::string(2000, '9') + "e-2000", "0." + std::string(5000, '0') + "1e5000",
        "1" + std::string(1000, '0') + "1e-1000", std::string(400, '1')};
    // Each text must agree in value bits, characters used and error code.
    for (const auto& text : texts) differences.Number(text);
    EXPECT_EQ(differences.Found(), std::vector<std::string>()) << Joined(differences.Found());
}

}  // namespace

#endif
