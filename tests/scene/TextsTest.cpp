/*
 * Tests the text layer of the scene. Fill puts values at the %1 to %9 placeholders of a pattern.
 * SourceTexts gives the English source templates. Number texts are written in a NumberStyle made
 * of ten digits, a separator and a minus, and ChooseNumberStyle picks a style from a catalogue's
 * and a locale's. CatalogueTexts looks messages up by context and source and keeps the source
 * where nothing is translated. ChooseLanguage picks a catalogue code from the wanted language
 * tags.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scene/CatalogueTexts.h"
#include "scene/NumberText.h"
#include "scene/Texts.h"

namespace {

// The default style is the digits 0 to 9, "." and "-", and the English texts give it.
const NumberStyle kLatinPoint;
// Differs from kLatinPoint only in the separator. CatalogueNumberStyle("0123456789", ",") gives
// the same style.
const NumberStyle kLatinComma = [] {
    NumberStyle style;
    style.separator = ",";
    return style;
}();
// Arabic-Indic digits with the Arabic decimal separator, as an Arabic locale writes numbers.
const NumberStyle kArabic = CatalogueNumberStyle("٠١٢٣٤٥٦٧٨٩", "٫");
// With the Arabic letter mark before the minus sign, which keeps it in front of the number
// in right-to-left text.
const NumberStyle kArabicMinus = CatalogueNumberStyle("٠١٢٣٤٥٦٧٨٩", "٫", "\u061C-");
// The same digits with another separator, as no locale has them, to tell the two apart.
const NumberStyle kArabicComma = CatalogueNumberStyle("٠١٢٣٤٥٦٧٨٩", "،");

// The values stand for %1, %2, ... in their order, and filled is the text expected.
struct FillCase {
    const char* pattern;
    std::vector<std::string> values;
    const char* filled;
};

TEST(Texts, FillPutsEachValueAtItsPlaceholder)
{
    // As the "%1%2" case shows, the pattern is read once, left to right, so a value's own "%2"
    // stays as it is. "%9" with nine values shows that one digit names each place, up to 9.
    const FillCase cases[] = {
        {"v1 (%1 , %2)  cm/s", {"1.85", "0.75"}, "v1 (1.85 , 0.75)  cm/s"},
        {"%2 ; %1", {"1.85", "0.75"}, "0.75 ; 1.85"},             // another order
        {"%1 = %1", {"7"}, "7 = 7"},                              // twice
        {"no value: %1", {}, "no value: %1"},                     // beyond the values, as it stands
        {"%3 and %1", {"a", "b"}, "%3 and a"},                    // one beyond, one given
        {"100% sure, %0 and %x", {"a"}, "100% sure, %0 and %x"},  // not placeholders
        {"ends with %", {"a"}, "ends with %"},
        {"%1%2", {"%2", "b"}, "%2b"},  // a value is not searched for placeholders
        {"", {"a"}, ""},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
    };
    for (const FillCase& c : cases) {
        // The views point into c.values, which lives through each pass of the loop.
        std::vector<std::string_view> views(c.values.begin(), c.values.end());
        std::string filled;
        // Fill takes a braced list, so each size is spelled out. The default branch reads nine
        // views, so each case must have 0, 1, 2 or 9 values.
        switch (views.size()) {
        case 0: filled = Fill(c.pattern, {}); break;
        case 1: filled = Fill(c.pattern, {views[0]}); break;
        case 2: filled = Fill(c.pattern, {views[0], views[1]}); break;
        default:
            filled = Fill(c.pattern,
                          {views[0], views[1], views[2], views[3], views[4], views[5], views[6], views[7], views[8]});
        }
        EXPECT_EQ(filled, c.filled) << c.pattern;
    }
}

TEST(Texts, EnglishTemplatesAreTheSources)
{
    const SourceTexts english;
    std::set<std::pair<std::string, std::string>> keys;
    // Covers every TextId from 0 to kTextCount - 1. The set reaches kTextCount only if no two ids
    // share both context and source.
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        EXPECT_EQ(english.Template(id), SourceOf(id).source) << i;
        keys.insert({SourceOf(id).context, SourceOf(id).source});
    }
    EXPECT_EQ(keys.size(), kTextCount) << "every text has a key of its own in the catalogue";
    EXPECT_EQ(english.Numbers(), kLatinPoint);
    // The argument replaces only the separator; the digits and the minus stay Latin.
    EXPECT_EQ(SourceTexts(",").Numbers(), kLatinComma);
}

TEST(Texts, EnglishLinesAsDesigned)
{
    const SourceTexts english;
    EXPECT_EQ(english.Line(TextId::V1Before, {"1.85", "0.75"}), "v1 (1.85 , 0.75)  cm/s");
    EXPECT_EQ(english.Line(TextId::V2After, {"1.85", "-0.75"}), "v2' ( 1.85 , -0.75 )  cm/s");
    EXPECT_EQ(english.Line(TextId::AngleV2, {"44.25"}), "angle ( v2, v2' ) = 44.25 \u00B0");
    EXPECT_EQ(english.Line(TextId::Radius2, {"2.1"}), "r2 = 2.1 cm");
    // A template without placeholders takes no values.
    EXPECT_EQ(english.Line(TextId::TangentAxis), "Y  (tangential)");
}

struct StyleCase {
    const char* name;
    NumberStyle style;
    double value;
    const char* plain;
    const char* twoDecimals;
};

TEST(Texts, NumbersInOneScript)
{
    // Two decimals round: 23.175 gives 23,18. A tiny negative like -1.5e-20 keeps its exponent in
    // the plain text, with the style's minus in front of both mantissa and exponent. Written with
    // two decimals it becomes zero without a minus. Large values such as 1.5e20 are written out in
    // full with two decimals.
    const StyleCase cases[] = {
        {"latin point", kLatinPoint, -1.85, "-1.85", "-1.85"},
        {"latin comma", kLatinComma, 23.175, "23,175", "23,18"},
        {"arabic", kArabic, 23.175, "٢٣٫١٧٥", "٢٣٫١٨"},
        {"arabic negative", kArabicMinus, -0.75, "\u061C-٠٫٧٥", "\u061C-٠٫٧٥"},
        {"arabic small", kArabicMinus, -1.5e-20, "\u061C-١٫٥E\u061C-٢٠", "٠٫٠٠"},
        {"arabic whole", kArabic, 1234567, "١٢٣٤٥٦٧", "١٢٣٤٥٦٧٫٠٠"},
        {"arabic exponent", kArabic, 1.5e20, "١٫٥E+٢٠", "١٥٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠٫٠٠"},
    };
    for (const StyleCase& c : cases) {
        EXPECT_EQ(PlainNumberText(c.value, c.style), c.plain) << c.name;
        EXPECT_EQ(TwoDecimalText(c.value, c.style), c.twoDecimals) << c.name;
    }
    // An empty Num gives kNoValueText in any style.
    EXPECT_EQ(TwoDecimalTextOrDash(Num(), kArabic), std::string(kNoValueText));
}

// In the digits 0 to 9 a style gives exactly the texts with its separator.
TEST(Texts, LatinStyleWritesAsTheSeparatorVersion)
{
    // Includes -0.0, a tiny value and 3.2e38, near the top of single precision. Each value is
    // compared against the overload that takes only the separator.
    for (double value : {0.0, -0.0, 2.0, -1.854, 135.745, 1.0 / 3.0, -123.4567, 1e-9, 3.2e38}) {
        for (const NumberStyle& style : {kLatinPoint, kLatinComma}) {
            EXPECT_EQ(PlainNumberText(value, style), PlainNumberText(value, style.separator)) << value;
            EXPECT_EQ(TwoDecimalText(value, style), TwoDecimalText(value, style.separator)) << value;
        }
    }
}

TEST(Texts, CatalogueNumberStyle)
{
    EXPECT_EQ(kArabic.digits[0], "٠");
    EXPECT_EQ(kArabic.digits[9], "٩");
    EXPECT_EQ(kArabic.separator, "٫");
    // Without a third argument the minus stays "-".
    EXPECT_EQ(kArabic.minus, "-");
    EXPECT_EQ(kArabicMinus.minus, "\u061C-");
    // not ten digits: 0 to 9 stay; no separator or minus: "." and "-" stay
    const NumberStyle nine = CatalogueNumberStyle("٠١٢٣٤٥٦٧٨", "", "");
    EXPECT_EQ(nine, kLatinPoint);
    EXPECT_EQ(CatalogueNumberStyle("0123456789", ","), kLatinComma);
}

struct ChoiceCase {
    const char* name;
    NumberStyle catalogue;
    NumberStyle locale;
    NumberStyle chosen;
};

TEST(Texts, NumberStyleTakesTheLocalesSeparatorOnlyForTheSameDigits)
{
    // The cases show the rule: the locale's separator is taken only when its digits equal the
    // catalogue's. The catalogue's minus is kept even then. With other digits the catalogue's
    // style stands unchanged.
    const ChoiceCase cases[] = {
        {"english on a comma locale", kLatinPoint, kLatinComma, kLatinComma},
        {"comma catalogue on a point locale", kLatinComma, kLatinPoint, kLatinPoint},
        {"arabic on its own locale", kArabicComma, kArabic, kArabic},
        {"arabic on a latin locale", kArabicComma, kLatinPoint, kArabicComma},
        {"the catalogue's minus on its own locale", kArabicMinus, kArabic, kArabicMinus},
        {"english on an arabic locale", kLatinPoint, kArabic, kLatinPoint},
    };
    for (const ChoiceCase& c : cases) EXPECT_EQ(ChooseNumberStyle(c.catalogue, c.locale), c.chosen) << c.name;
}

// A catalogue of two messages, sorted as the generated table sorts them.
constexpr CatalogueMessage kGermanMessages[] = {
    {"DrawScene", "d = %1 cm", "Abstand %1 cm"},
    {"Numbers", ".", ","},
    {"ResultsReport", "v1 (%1 , %2)  cm/s", "v1 (%2 ; %1)  cm/s"},
    {"ResultsReport", "v2 = %1 cm/s", ""},  // unfinished: the source stands
};
// The messages must stay in the order the lookup expects, as the comment above says.
const Catalogue kGerman{"de", kGermanMessages};

TEST(Texts, CatalogueTextsTranslateOrKeepTheSource)
{
    const CatalogueTexts german(&kGerman, kLatinPoint);
    // The German template swaps the placeholders, so the values come out in the other order.
    EXPECT_EQ(german.Line(TextId::V1Before, {"1,85", "0,75"}), "v1 (0,75 ; 1,85)  cm/s");
    EXPECT_EQ(german.Line(TextId::TrackDistance, {"1,5"}), "Abstand 1,5 cm");
    EXPECT_EQ(german.Template(TextId::SpeedV2Before), "v2 = %1 cm/s");
    // An id with no message in the catalogue keeps its English source.
    EXPECT_EQ(german.Template(TextId::AfterTheCollision), "After the collision :");
    // the catalogue's comma, and the point of a locale in the same digits
    EXPECT_EQ(german.Numbers(), kLatinPoint);
    EXPECT_EQ(CatalogueTexts(&kGerman, kArabic).Numbers(), kLatinComma);
    EXPECT_EQ(Translate(&kGerman, "Numbers", "."), ",");
    // The lookup needs both the context and the source to match. A wrong context, or no catalogue
    // at all, gives the source back.
    EXPECT_EQ(Translate(&kGerman, "Elsewhere", "d = %1 cm"), "d = %1 cm");
    EXPECT_EQ(Translate(nullptr, "DrawScene", "d = %1 cm"), "d = %1 cm");
    // Without a catalogue the texts are English, and the locale's style is used as given.
    const CatalogueTexts english(nullptr, kLatinComma);
    EXPECT_EQ(english.Template(TextId::TrackDistance), "d = %1 cm");
    EXPECT_EQ(english.Numbers(), kLatinComma);
}

struct LanguageCase {
    std::vector<std::string> wanted;
    const char* chosen;
};

TEST(Texts, ChooseLanguage)
{
    const std::vector<std::string> codes{"ar", "de", "es", "fr", "pt_BR", "ru", "zh_CN"};
    // From the cases: '-' or '_' join the parts, and a ".UTF-8" suffix or a script part is passed
    // over. A case difference like "ES" still matches "es", and empty or "-" tags are skipped. A
    // language alone or another region falls back to any catalogue of that language. The first tag
    // that is served wins, but English first gives "" before later tags are tried.
    const LanguageCase cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de_CH.UTF-8"}, "de"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT", "pt"}, "pt_BR"},  // the language for another region
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"ar-EG", "ar"}, "ar"},
        {{"it-IT", "fr-FR"}, "fr"},  // the first that a catalogue serves
        {{"en-US", "de-DE"}, ""},    // English first
        {{"sv", "nb"}, ""},          // none served
        {{"C"}, ""},
        {{"", "-", "ES"}, "es"},
        {{}, ""},
    };
    for (const LanguageCase& c : cases) {
        std::string list;
        for (const std::string& tag : c.wanted) list += tag + " ";
        EXPECT_EQ(ChooseLanguage(c.wanted, codes), c.chosen) << list;
    }
    // the region's own catalogue before one of the language alone
    const std::vector<std::string> both{"pt", "pt_BR", "pt_PT"};
    EXPECT_EQ(ChooseLanguage(std::vector<std::string>{"pt-PT"}, both), "pt_PT");
    EXPECT_EQ(ChooseLanguage(std::vector<std::string>{"pt-AO"}, both), "pt");
}

}  // namespace
