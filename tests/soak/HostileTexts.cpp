/*
 * Makes texts for the input boxes from a seeded engine, so the same engine state gives the same
 * text. A draw of 0 to 99 chooses the kind: below 45 a fixed number-like text, below 60 a Unicode
 * text, below 90 a short random text from a character pool, and otherwise a text of a megabyte.
 */
#include "tests/soak/HostileTexts.h"

#include <array>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// 1 << 20 = 1048576 characters, the length of each huge text.
constexpr int kMegabyte = 1 << 20;

// Number-like texts that have gone wrong somewhere.
const std::array<const char*, 44> kFixed{
    "",
    "-",
    ".",
    "-.",
    "+",
    "e",
    "1e",
    "1e+",
    "-0",
    "-0.0",
    "0.000000000000000000000000000000000000000000001",
    "1e-46",
    "3.4028235e38",
    "3.4028236e38",
    "-3.5e38",
    "1e39",
    "1e308",
    "1e309",
    "-1e999999999",
    "1e2147483648",
    "1e-2147483649",
    "99999999999999999999999999999999999999999",
    "nan",
    "NaN",
    "inf",
    "-inf",
    "Infinity",
    "0x1p10",
    "0x10",
    "1,5",
    "1.5.5",
    " 2",
    "\t2",
    "2\n3",
    "2\r3",
    "123abc",
    "..",
    "--2",
    "+-2",
    "1e38",
    "-1e38",
    "16777217",
    "0.1e-5",
    "00000000000000000000000000002",
};

// Other scripts and code points: fullwidth and Arabic-Indic digits, a right-to-left
// override, a character outside the basic plane, a byte-order mark, a NUL.
const std::array<std::u16string_view, 8> kUnicode{
    u"\xFF12"sv,
    u"\x0663"sv,
    u"\x202E"
    u"12"sv,
    u"\xD83D\xDE00"sv,
    u"\xFEFF"
    u"2"sv,
    u"2\0"
    u"5"sv,
    u"\x00B2"sv,
    u"\x2212"
    u"2"sv,
};

// The engine's output modulo n, in [0, n). n must not be 0.
std::uint64_t Below(std::mt19937_64& random, std::uint64_t n) { return random() % n; }

// The length is 0 to 39 characters, each drawn from the pool.
QString RandomShort(std::mt19937_64& random)
{
    static const QString pool = QStringLiteral("0123456789.-+eE ,xXinfaN\t") + QChar(0x00E9) + QChar(0x0663);
    QString text;
    const auto length = Below(random, 40);
    for (std::uint64_t i = 0; i < length; ++i)
        text += pool[static_cast<int>(Below(random, static_cast<std::uint64_t>(pool.size())))];
    return text;
}

// For example, head "1." with fill '0' gives "1." followed by 1048576 zeros.
QString Repeated(const QString& head, QChar fill, const QString& tail)
{
    return head + QString(kMegabyte, fill) + tail;
}

QString Huge(std::mt19937_64& random)
{
    // Eight shapes, one for each draw from 0 to 7.
    switch (Below(random, 8)) {
    case 0: return Repeated({}, u'9', {});
    case 1: return Repeated(QStringLiteral("1."), u'0', {});
    case 2: return Repeated(QStringLiteral("-"), u'1', {});
    case 3: return Repeated(QStringLiteral("0."), u'0', QStringLiteral("1"));
    case 4: return Repeated(QStringLiteral("1e"), u'9', {});
    case 5: return Repeated({}, u'.', {});
    case 6: {
        QString digits(kMegabyte, u'0');
        for (auto& c : digits) c = QChar(u'0' + static_cast<char16_t>(Below(random, 10)));
        return digits;
    }
    // Each of the 524288 high surrogates becomes a surrogate pair. That gives kMegabyte UTF-16
    // units, or 524288 characters outside the basic plane.
    default: return QString(kMegabyte / 2, QChar(0xD83D)).replace(QChar(0xD83D), QStringLiteral(u"\xD83D\xDE00"));
    }
}

}  // namespace

QString HostileText(std::mt19937_64& random)
{
    const auto pick = Below(random, 100);
    if (pick < 45) return QString::fromUtf8(kFixed[Below(random, kFixed.size())]);
    if (pick < 60) {
        const std::u16string_view text = kUnicode[Below(random, kUnicode.size())];
        // Passing the size keeps the embedded NUL of "2\0" "5" and the rest of the text after it.
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    }
    if (pick < 90) return RandomShort(random);
    return Huge(random);
}
