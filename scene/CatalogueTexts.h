#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scene/Texts.h"

// One message of a translated catalogue: where it belongs, its English source and its
// translation, as translations/catalogue.py writes them from translations/*.ts.
struct CatalogueMessage {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// One language's catalogue: its code as the .ts file names it ("de", "pt_BR"), and its
// messages sorted by context, then source.
struct Catalogue {
    std::string_view code;
    std::span<const CatalogueMessage> messages;
};

// The translation of a message in a catalogue; the source itself where the catalogue has
// none (or there is no catalogue: English).
std::string_view Translate(const Catalogue* catalogue, std::string_view context, std::string_view source);

// The core's texts from a catalogue table, for a front end without Qt's translator. The
// number style is the catalogue's, with the locale's separator where the locale writes
// numbers in the same digits.
class CatalogueTexts final : public Texts {
public:
    // English where catalogue is null.
    CatalogueTexts(const Catalogue* catalogue, const NumberStyle& locale);

    std::string Template(TextId id) const override;
    const NumberStyle& Numbers() const override { return numbers_; }

private:
    const Catalogue* catalogue_;
    NumberStyle numbers_;
};

// The code of the catalogue for the first of the wanted languages that one serves, or ""
// for English. The wanted languages are tags as QLocale::uiLanguages() or the browser's
// navigator.languages give them, most wanted first ("pt-BR", "zh-Hans-CN", "de_CH", "ar");
// the codes those of the catalogues ("de", "pt_BR", "zh_CN"). A tag takes the catalogue
// of its language and region, else one of its language alone, else one of its language
// for another region; English stops the search, as it needs no catalogue.
std::string ChooseLanguage(std::span<const std::string> wanted, std::span<const std::string> codes);
