#pragma once

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The main window's controls that screen readers are told about. The window owns them.
struct AccessibleControls {
    std::array<QLabel*, 4> captions{};  // Label2(0..3)
    std::array<QLineEdit*, 4> boxes{};  // Text1(0..3)
    QPushButton* quit = nullptr;        // Command1
    QPushButton* run = nullptr;         // Command2
    QPushButton* reset = nullptr;       // Command3
    QScrollBar* scroll = nullptr;       // VScroll1
    QWidget* picture = nullptr;         // Picture1
};

// Names and describes the controls for screen readers: each input box by its caption, whose
// label becomes its buddy; the buttons, the scroll bar and the drawing area by what they do
// or show. The labels inside the drawing area read as the static texts they show.
void DescribeControls(const AccessibleControls& controls);

// From now on screen readers meet the drawing area as a picture and the information window
// as a window, not as empty panels. Called once, after the application object is made.
void InstallAccessibleRoles();
