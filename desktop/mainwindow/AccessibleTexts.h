#pragma once

#include "desktop/mainwindow/MainControls.h"

// Names and describes the controls for screen readers: each input box by its caption, whose
// label becomes its buddy; the buttons, the scroll bar and the drawing area by what they do
// or show. The labels inside the drawing area read as the static texts they show.
void DescribeControls(const MainControls& controls);

// From now on screen readers meet the drawing area as a picture and the information window
// as a window, not as empty panels. Called once, after the application object is made.
void InstallAccessibleRoles();
