/*
 * Adapts the core's toolkit to Qt widgets and keeps the desktop's texts, which the window
 * refreshes through Wording when the language changes.
 */
#pragma once

#include "commands/Toolkit.h"
#include "desktop/mainwindow/MainControls.h"
#include "desktop/toolkit/QtTexts.h"

// The toolkit on Qt's widgets.
class QtToolkit final : public Toolkit {
public:
    explicit QtToolkit(const MainControls& controls);

    std::string BoxText(Box box) const override;
    void SetBoxText(Box box, const std::string& text) override;
    void EnableBox(Box box, bool enabled) override;
    void EnableButton(Button button, bool enabled) override;
    void FocusButton(Button button) override;
    std::int16_t ScrollMax() const override;
    std::int16_t ScrollValue() const override;
    void SetCaption(const std::string& caption) override;
    const Texts& CurrentTexts() const override { return texts_; }
    // The texts, to be refreshed when the language changes.
    QtTexts& Wording() { return texts_; }

private:
    QLineEdit* BoxWidget(Box box) const;
    QPushButton* ButtonWidget(Button button) const;

    // Held by value: the widget pointers are copied at construction, so later changes to the
    // caller's controls are not seen.
    MainControls controls_;
    QtTexts texts_;
};
