#pragma once

#include <QLabel>
#include <string>

class QMouseEvent;

// A label inside the drawing area: white, of the size laid out, its text at the top left
// whatever the language's direction (the drawing does not mirror). It lies above the drawing
// and takes the pointer presses that fall on it, so they do not reach the drawing area
// beneath. While it grows (in a translation), a text wider than the laid-out width widens it
// to the right as far as the text needs; otherwise it keeps its width and cuts the text.
class SceneLabel : public QLabel {
    Q_OBJECT

public:
    explicit SceneLabel(QWidget* parent = nullptr);

    // Its place and size as laid out.
    void SetDesignedGeometry(const QRect& place);
    int DesignedWidth() const { return designedWidth_; }
    void SetGrowing(bool growing);

    void SetCaption(const std::string& caption);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FitToText();

    int designedWidth_ = -1;  // none until the layout gives one
    bool growing_ = false;
};
