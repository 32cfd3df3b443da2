/*
 * Looks up translated texts in a catalogue table and picks which catalogue serves a user's list of
 * wanted languages. Translate binary-searches a catalogue's sorted messages and falls back to the
 * English source. CatalogueTexts reads every template through Translate, and at construction
 * builds its number style from the catalogue's digit, separator and minus-sign texts together with
 * the locale's style. ChooseLanguage splits each wanted tag and each catalogue code into language
 * and region, then compares them.
 */
#include "scene/CatalogueTexts.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    // Each byte goes through unsigned char first, because a negative char value is outside the
    // range tolower accepts.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A language tag's language and region, lower case: "pt-BR" and "pt_br" give pt and br,
// "zh-Hans-CN" gives zh and cn (the script is left out), "de" gives de and nothing.
struct Tag {
    std::string language;
    std::string region;
};

Tag Parse(std::string_view tag)
{
    Tag parsed;
    std::size_t start = 0;
    bool first = true;
    // The bound is <= so that an empty tag, or an empty part after a trailing separator, is still
    // read once; start = size + 1 ends the loop.
    while (start <= tag.size()) {
        std::size_t end = tag.find_first_of("-_.@", start);
        if (end == std::string_view::npos) end = tag.size();
        const std::string_view part = tag.substr(start, end - start);
        if (first) {
            parsed.language = Lower(part);
            first = false;
        } else if (part.size() == 2 || (part.size() == 3 && std::isdigit(static_cast<unsigned char>(part[0])))) {
            if (parsed.region.empty()) parsed.region = Lower(part);
        }
        // the codeset after '.' and the modifier after '@' end the tag
        if (end < tag.size() && (tag[end] == '.' || tag[end] == '@')) break;
        start = end + 1;
    }
    return parsed;
}

}  // namespace

std::string_view Translate(const Catalogue* catalogue, std::string_view context, std::string_view source)
{
    if (catalogue == nullptr) return source;
    // The pairs compare context first, then source, which is the order the messages are sorted in;
    // lower_bound gives wrong answers on any other order.
    const auto before = [](const CatalogueMessage& message, std::pair<std::string_view, std::string_view> key) {
        return std::pair(message.context, message.source) < key;
    };
    const auto key = std::pair(context, source);
    const auto found = std::lower_bound(catalogue->messages.begin(), catalogue->messages.end(), key, before);
    if (found == catalogue->messages.end() || found->context != context || found->source != source) return source;
    // An empty translation counts as untranslated and gives the source.
    return found->translation.empty() ? source : found->translation;
}

CatalogueTexts::CatalogueTexts(const Catalogue* catalogue, const NumberStyle& locale) : catalogue_(catalogue)
{
    // Template reads catalogue_, which the initialiser list has already set before this body runs.
    numbers_ = ChooseNumberStyle(
        CatalogueNumberStyle(Template(TextId::Digits), Template(TextId::DecimalSeparator), Template(TextId::MinusSign)),
        locale);
}

std::string CatalogueTexts::Template(TextId id) const
{
    const TextSource& text = SourceOf(id);
    return std::string(Translate(catalogue_, text.context, text.source));
}

std::string ChooseLanguage(std::span<const std::string> wanted, std::span<const std::string> codes)
{
    for (const std::string& tag : wanted) {
        const Tag want = Parse(tag);
        if (want.language.empty()) continue;
        // An English tag ends the search at once, even when a later tag would have matched a
        // catalogue.
        if (want.language == "en") return "";
        const std::string* sameLanguage = nullptr;
        const std::string* otherRegion = nullptr;
        for (const std::string& code : codes) {
            const Tag have = Parse(code);
            if (have.language != want.language) continue;
            // An exact region match returns at once; for example, want "pt-BR" with codes "pt",
            // "pt_BR" gives "pt_BR".
            if (!want.region.empty() && have.region == want.region) return code;
            if (have.region.empty() && sameLanguage == nullptr) sameLanguage = &code;
            if (otherRegion == nullptr) otherRegion = &code;
        }
        if (sameLanguage != nullptr) return *sameLanguage;
        // A catalogue for another region is used only when the language has none without a region:
        // want "de-CH" with "de_AT", "de" gives "de", with "de_AT" alone gives "de_AT".
        if (otherRegion != nullptr) return *otherRegion;
    }
    return "";
}
