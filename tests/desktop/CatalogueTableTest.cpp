// The table that translations/catalogue.py writes for a front end without Qt's translator
// gives every text as Qt's catalogue of the same language gives it, so that the page and the
// desktop speak alike.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QTranslator>

#include "TranslatedCatalogues.h"
#include "scene/CatalogueTexts.h"
#include "tests/desktop/LanguageSupport.h"
#include "desktop/languages/Languages.h"
#include "desktop/toolkit/QtTexts.h"

namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

TEST(CatalogueTable, HoldsEveryLanguageOfTheDesktop)
{
    QStringList codes;
    for (const Catalogue& catalogue : TranslatedCatalogues()) codes << FromView(catalogue.code);
    EXPECT_EQ(codes, Languages::Codes());
}

TEST(CatalogueTable, EveryMessageAsQtTranslatesIt)
{
    for (const Catalogue& catalogue : TranslatedCatalogues()) {
        QTranslator qt;
        ASSERT_TRUE(LoadCatalogue(qt, FromView(catalogue.code)));
        ASSERT_FALSE(catalogue.messages.empty());
        for (const CatalogueMessage& message : catalogue.messages) {
            const std::string context(message.context);
            const std::string source(message.source);
            EXPECT_EQ(FromView(Translate(&catalogue, message.context, message.source)),
                      qt.translate(context.c_str(), source.c_str()))
                << catalogue.code << ": " << context << " / " << source;
        }
    }
}

// The core's texts from the table and from Qt, on the language's home locale: every template
// and the number style alike.
TEST(CatalogueTable, CoreTextsAsOnTheDesktop)
{
    for (const Catalogue& catalogue : TranslatedCatalogues()) {
        const QString code = FromView(catalogue.code);
        SpokenLanguage language(code, HomeLocale(code));
        const QtTexts desktop;
        const CatalogueTexts page(&catalogue, LocaleNumberStyle(HomeLocale(code)));
        for (std::size_t i = 0; i < kTextCount; ++i) {
            const auto id = static_cast<TextId>(i);
            EXPECT_EQ(page.Template(id), desktop.Template(id)) << catalogue.code << " " << SourceOf(id).source;
        }
        EXPECT_EQ(page.Numbers(), desktop.Numbers()) << catalogue.code;
    }
}

}  // namespace
