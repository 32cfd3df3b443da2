#include "scene/Texts.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// Marks a text for the catalogue's tools: lupdate reads it as QT_TRANSLATE_NOOP (context,
// source), and the comment line starting with //: above it as the note for the translator.
#define CATALOGUE_TEXT(context, source) \
    TextSource { context, source }

namespace {

// In the order of TextId.
constexpr std::array<TextSource, kTextCount> kSources{{
    //: First result line of the report after a run.
    CATALOGUE_TEXT("ResultsReport", "Before the collision :"),
    //: Normal (%1) and tangential (%2) component of ball 1's velocity before the collision.
    //: Where the decimal separator is a comma, the two components need another separator,
    //: say " ; ", in this line and the three like it.
    CATALOGUE_TEXT("ResultsReport", "v1 (%1 , %2)  cm/s"),
    //: Normal (%1) and tangential (%2) component of ball 2's velocity before the collision.
    CATALOGUE_TEXT("ResultsReport", "v2 ( %1 , %2 )  cm/s"),
    //: Speed of ball 1 before the collision.
    CATALOGUE_TEXT("ResultsReport", "v1 = %1 cm/s"),
    //: Speed of ball 2 before the collision.
    CATALOGUE_TEXT("ResultsReport", "v2 = %1 cm/s"),
    //: Heading of the lines after the collision.
    CATALOGUE_TEXT("ResultsReport", "After the collision :"),
    //: Normal (%1) and tangential (%2) component of ball 1's velocity after the collision.
    CATALOGUE_TEXT("ResultsReport", "v1' ( %1 , %2 )  cm/s"),
    //: Normal (%1) and tangential (%2) component of ball 2's velocity after the collision.
    CATALOGUE_TEXT("ResultsReport", "v2' ( %1 , %2 )  cm/s"),
    //: Speed of ball 1 after the collision.
    CATALOGUE_TEXT("ResultsReport", "v1' = %1 cm/s"),
    //: Speed of ball 2 after the collision.
    CATALOGUE_TEXT("ResultsReport", "v2' = %1 cm/s"),
    //: The angle in degrees (%1) through which ball 1's velocity turned in the collision.
    CATALOGUE_TEXT("ResultsReport", "angle ( v1, v1' ) = %1 °"),
    //: The angle in degrees (%1) through which ball 2's velocity turned in the collision.
    CATALOGUE_TEXT("ResultsReport", "angle ( v2, v2' ) = %1 °"),
    //: Caption between the two tracks: their distance (%1), the impact parameter.
    CATALOGUE_TEXT("DrawScene", "d = %1 cm"),
    //: Caption above ball 1: its radius (%1).
    CATALOGUE_TEXT("DrawScene", "r1 = %1 cm"),
    //: Caption above ball 2: its radius (%1).
    CATALOGUE_TEXT("DrawScene", "r2 = %1 cm"),
    //: Caption of the diagram's axis along the line of centres (the normal).
    CATALOGUE_TEXT("DrawScene", "X  (center-center)"),
    //: Caption of the diagram's axis along the tangent.
    CATALOGUE_TEXT("DrawScene", "Y  (tangential)"),
    //: Title of the main window in study mode.
    CATALOGUE_TEXT("MainWindow", "ELASTIC COLLISION"),
    //: Title of the main window in problem mode.
    CATALOGUE_TEXT("MainWindow", "THE COLLISION PROBLEM"),
    //: The ten digits, zero to nine, in which this language writes the program's numbers:
    //: 0123456789, or for instance the Arabic-Indic digits.
    CATALOGUE_TEXT("Numbers", "0123456789"),
    //: The decimal separator that goes with those digits. Where the user's locale writes its
    //: numbers in the same digits, the locale's own separator is used instead.
    CATALOGUE_TEXT("Numbers", "."),
    //: The minus sign before a negative number. Where numbers stand in right-to-left text,
    //: a mark before it (as U+061C in Arabic) keeps it in front of the number.
    CATALOGUE_TEXT("Numbers", "-"),
}};

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        length = std::min(length, text.size() - i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace

const std::array<TextSource, kTextCount>& TextSources() { return kSources; }

const TextSource& SourceOf(TextId id) { return kSources[static_cast<std::size_t>(id)]; }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                                 pattern[i + 1] <= '9' &&
                                 static_cast<std::size_t>(pattern[i + 1] - '1') < values.size();
        if (placeholder) {
            out += values.begin()[pattern[i + 1] - '1'];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

NumberStyle CatalogueNumberStyle(std::string_view digits, std::string_view separator, std::string_view minus)
{
    NumberStyle style;
    const std::vector<std::string_view> characters = Characters(digits);
    if (characters.size() == style.digits.size()) {
        for (std::size_t d = 0; d < characters.size(); ++d) style.digits[d] = std::string(characters[d]);
    }
    if (!separator.empty()) style.separator = std::string(separator);
    if (!minus.empty()) style.minus = std::string(minus);
    return style;
}

NumberStyle ChooseNumberStyle(const NumberStyle& catalogue, const NumberStyle& locale)
{
    NumberStyle style = catalogue;
    if (locale.digits == catalogue.digits && !locale.separator.empty()) style.separator = locale.separator;
    return style;
}

SourceTexts::SourceTexts(std::string separator) { numbers_.separator = std::move(separator); }

std::string SourceTexts::Template(TextId id) const { return SourceOf(id).source; }
