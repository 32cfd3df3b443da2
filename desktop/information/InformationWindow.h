#pragma once

#include <QSize>
#include <QWidget>
#include <string>

class QFrame;
class QLabel;
class QResizeEvent;

// The information window: a caption and a text, set by the information commands of the
// main window. It does not block the main window.
class InformationWindow : public QWidget {
    Q_OBJECT

public:
    explicit InformationWindow(QWidget* parent = nullptr);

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

    QFrame* frame_ = nullptr;  // "Frame1", around the text
    QLabel* text_ = nullptr;   // "Label1", the text
    int extra_ = 0;  // pixels that a translation's longer text adds below the text box
    QSize wanted_;   // the size laid out for the text, set last
};
