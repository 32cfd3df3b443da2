#pragma once

#include <array>
#include <string>

#include "scene/Texts.h"

class QLocale;

// The core's texts on the desktop: each template as the translations installed in the
// application give it (QCoreApplication::translate, English where none has it), numbers in
// the catalogue's digits with the locale's separator where the two go together.
class QtTexts final : public Texts {
public:
    QtTexts();

    // Takes the templates and the number style afresh, after the language has changed.
    void Refresh();

    std::string Template(TextId id) const override;
    const NumberStyle& Numbers() const override { return numbers_; }

private:
    std::array<std::string, kTextCount> templates_;
    NumberStyle numbers_;
};

// How a locale writes numbers: its ten digits and its decimal separator.
NumberStyle LocaleNumberStyle(const QLocale& locale);
