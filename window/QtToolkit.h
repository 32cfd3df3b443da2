#pragma once

#include "commands/Toolkit.h"
#include "window/MainControls.h"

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
    std::string DecimalSeparator() const override;

private:
    QLineEdit* BoxWidget(Box box) const;
    QPushButton* ButtonWidget(Button button) const;

    MainControls controls_;
};
