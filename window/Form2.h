#pragma once

#include <QSize>
#include <QWidget>
#include <string>

class QFrame;
class QLabel;
class QResizeEvent;

// The information window: a caption and a text, set by the information commands of the
// main window. It does not block the main window.
class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);
    // A carriage return in the text starts a new line.
    void SetText(const std::string& text);

protected:
    // Made narrower or lower than laid out (on a small screen), the frame and the text
    // keep their margins and the text wraps anew.
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitText();
    void PlaceInside();

    QFrame* frame1_ = nullptr;
    QLabel* label1_ = nullptr;
    int extra_ = 0;  // pixels that a translation's longer text adds below the text box
    QSize wanted_;   // the size laid out for the text, set last
};
