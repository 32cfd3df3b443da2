#pragma once

#include <QLineEdit>

class QKeyEvent;

// A single-line input box (Text1) that reports every key released in it with the key's
// code, after the typed character is in the text.
class InputBox : public QLineEdit {
    Q_OBJECT

public:
    explicit InputBox(QWidget* parent = nullptr);

signals:
    void KeyReleased(int keyCode);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
};
