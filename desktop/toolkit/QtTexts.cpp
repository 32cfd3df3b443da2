/*
 * Fills the desktop's texts from the application's installed translations, each template looked up
 * by its context and source, then picks the number style between the catalogue's and the system
 * locale's.
 */
#include "desktop/toolkit/QtTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

QtTexts::QtTexts() { Refresh(); }

void QtTexts::Refresh()
{
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const TextSource& text = TextSources()[i];
        templates_[i] = QCoreApplication::translate(text.context, text.source).toStdString();
    }
    // The catalogue's digits, separator and minus sign are read from the templates just filled, so
    // this must follow the loop.
    const NumberStyle catalogue =
        CatalogueNumberStyle(Template(TextId::Digits), Template(TextId::DecimalSeparator), Template(TextId::MinusSign));
    numbers_ = ChooseNumberStyle(catalogue, LocaleNumberStyle(QLocale()));
}

std::string QtTexts::Template(TextId id) const { return templates_[static_cast<std::size_t>(id)]; }

NumberStyle LocaleNumberStyle(const QLocale& locale)
{
    NumberStyle style;
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    // Only a zero digit of one code point is used, and the other nine count up from it; otherwise
    // the style keeps its default digits.
    if (zero.size() == 1) {
        for (std::size_t d = 0; d < style.digits.size(); ++d) {
            const char32_t digit = static_cast<char32_t>(zero.front() + d);
            style.digits[d] = QString::fromUcs4(&digit, 1).toStdString();
        }
    }
    style.separator = locale.decimalPoint().toStdString();
    return style;
}
