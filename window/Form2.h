#pragma once

#include <QWidget>
#include <string>

class QFrame;
class QLabel;

// The information window: a caption and a text, set by the information commands of the
// main window. It does not block the main window.
class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);
    // A carriage return in the text starts a new line.
    void SetText(const std::string& text);

private:
    void FitText();

    QFrame* frame1_ = nullptr;
    QLabel* label1_ = nullptr;
};
