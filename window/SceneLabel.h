#pragma once

#include <QLabel>
#include <string>

class QMouseEvent;

// A label inside the drawing area: white, fixed in size, its text at the top left. It lies
// above the drawing and takes the pointer presses that fall on it, so they do not reach
// the drawing area beneath.
class SceneLabel : public QLabel {
    Q_OBJECT

public:
    explicit SceneLabel(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
