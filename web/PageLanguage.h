#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "scene/CatalogueTexts.h"

// The catalogue of the page's language, as the page's script hands it over message by
// message from the table that translations/catalogue.py writes out of translations/*.ts for
// it. English has none.
class PageCatalogue {
public:
    // Starts the catalogue of the language with this code ("de", "pt_BR").
    void Begin(std::string code);
    // One message: its context, its English source and its translation.
    void Add(std::string context, std::string source, std::string translation);
    // The catalogue with its messages sorted as Translate() wants them; null where none has
    // begun (English). Once it is taken, it stays as it is: Begin and Add do nothing more.
    const Catalogue* Get();

private:
    bool begun_ = false;
    bool taken_ = false;
    std::string code_;
    std::deque<std::array<std::string, 3>> texts_;  // where the messages' views point: they stay put
    std::vector<CatalogueMessage> messages_;
    Catalogue catalogue_;
};

// The code of the catalogue for the first of the user's languages that one serves, or ""
// for English: the languages are tags one a line, most wanted first, as the browser's
// navigator.languages or the address's ?lang= give them (any text is taken, and what names
// no catalogue's language is passed over); the codes are the catalogues', one a line.
std::string ChoosePageLanguage(std::string_view languages, std::string_view codes);
