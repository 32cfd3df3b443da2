#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "scene/NumberText.h"

// The texts that the core writes into the window's labels and captions. Each is one whole
// line: a template in which %1, %2, ... (up to %9) stand for the numbers, so that a
// translation can put them where its language wants them. The English templates are the
// source texts of the catalogue (translations/*.ts); each front end gives the templates of
// the user's language through Texts.
enum class TextId {
    BeforeTheCollision,  // the twelve result lines, from the top down
    V1Before,
    V2Before,
    SpeedV1Before,
    SpeedV2Before,
    AfterTheCollision,
    V1After,
    V2After,
    SpeedV1After,
    SpeedV2After,
    AngleV1,
    AngleV2,
    TrackDistance,  // the scene captions in the drawing
    Radius1,
    Radius2,
    NormalAxis,  // the axis captions of the collision diagram
    TangentAxis,
    StudyCaption,  // the main window's caption in each mode
    ProblemCaption,
    Digits,  // how the catalogue writes numbers: its ten digits, decimal separator, minus sign
    DecimalSeparator,
    MinusSign,
};
inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::MinusSign) + 1;

// A text's key in the catalogue: the context it belongs to and its English source.
struct TextSource {
    const char* context;
    const char* source;
};

// The catalogue key of every text, in the order of TextId.
const std::array<TextSource, kTextCount>& TextSources();
const TextSource& SourceOf(TextId id);

// The template with each placeholder %1 to %9 replaced by that value (the first value for
// %1). Every other character, a placeholder beyond the values given too, stays as it is;
// the values are not searched for placeholders themselves.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// The texts of one language, as a front end's catalogue gives them.
class Texts {
public:
    virtual ~Texts() = default;

    // The template of a text in this language.
    virtual std::string Template(TextId id) const = 0;
    // How numbers are written in this language on this machine.
    virtual const NumberStyle& Numbers() const = 0;

    // The whole line, its placeholders filled with the values.
    std::string Line(TextId id, std::initializer_list<std::string_view> values = {}) const
    {
        return Fill(Template(id), values);
    }
};

// The number style of a catalogue from its three texts: the ten digits (ten characters of
// UTF-8), the decimal separator and the minus sign. Digits that are not ten characters give
// 0 to 9; an empty separator or minus gives "." or "-".
NumberStyle CatalogueNumberStyle(std::string_view digits, std::string_view separator, std::string_view minus = "-");

// How numbers are written: in the catalogue's digits and with its minus sign, with the
// locale's decimal separator where the locale writes its numbers in the same digits, and
// otherwise with the catalogue's separator, so that a number never mixes two scripts.
NumberStyle ChooseNumberStyle(const NumberStyle& catalogue, const NumberStyle& locale);

// The English catalogue: every template is its source, numbers are written in the digits 0
// to 9 with the given decimal separator.
class SourceTexts final : public Texts {
public:
    explicit SourceTexts(std::string separator = ".");

    std::string Template(TextId id) const override;
    const NumberStyle& Numbers() const override { return numbers_; }

private:
    NumberStyle numbers_;
};
