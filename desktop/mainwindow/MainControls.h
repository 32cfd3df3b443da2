#pragma once

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The main window's controls, as the toolkit and the screen-reader descriptions work on
// them. The window owns them.
struct MainControls {
    std::array<QLabel*, 4> captions{};  // Label2(0..3), the captions of the boxes
    std::array<QLineEdit*, 4> boxes{};  // Text1(0..3)
    QPushButton* quit = nullptr;        // Command1
    QPushButton* run = nullptr;         // Command2
    QPushButton* reset = nullptr;       // Command3
    QScrollBar* scroll = nullptr;       // VScroll1
    QWidget* picture = nullptr;         // Picture1
    QWidget* window = nullptr;          // Form1
};
