#pragma once

#include <QtGlobal>
#include <array>

#include "drawing/DrawingArea.h"

// The main window's layout: every place and size in twips (15 twips are one
// device-independent pixel), measured from the top-left corner of the container's inside.

// The window's inside as laid out, before the load gives it the screen's size.
inline constexpr int kClientWidth = 11880;
inline constexpr int kClientHeight = 8490;

// The frame's size; the window places it anew at load.
inline constexpr int kFrameWidth = 11655;
inline constexpr int kFrameHeight = 8295;

inline constexpr double kWindowPoints = 14.25;
inline constexpr double kFramePoints = 8.25;
inline constexpr double kControlPoints = 9.75;

// A control's place and size in twips, and its text.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

struct BoxLayout {
    const char* caption;  // Label2(i), the source of its text in the catalogue
    Place captionPlace;
    const char* text;  // Text1(i)
    Place boxPlace;
};

inline constexpr std::array<BoxLayout, 4> kBoxLayouts{{
    //: Caption of the box for the speed of ball 1; cm/s are centimetres per second.
    {QT_TRANSLATE_NOOP("MainWindow", "V1 [cm/s]"), {120, 240, 975, 255}, "2", {1320, 240, 615, 360}},
    //: Caption of the box for the speed of ball 2.
    {QT_TRANSLATE_NOOP("MainWindow", "V2 [cm/s]"), {120, 600, 975, 255}, "-2", {1320, 600, 615, 360}},
    //: Caption of the box for the mass of ball 1 in kilograms.
    {QT_TRANSLATE_NOOP("MainWindow", "m1 [kg]"), {2640, 240, 735, 255}, "2", {3600, 240, 615, 360}},
    //: Caption of the box for the mass of ball 2.
    {QT_TRANSLATE_NOOP("MainWindow", "m2 [kg]"), {2640, 600, 735, 255}, "2", {3600, 600, 615, 360}},
}};

inline constexpr Place kRunPlace{7320, 240, 1335, 495};
inline constexpr Place kResetPlace{8760, 240, 1335, 495};
inline constexpr Place kQuitPlace{10200, 240, 1335, 495};
inline constexpr Place kScrollPlace{240, 1050, 375, 7095};
// The line that says a run is paused: under the buttons, above the drawing area's right end.
inline constexpr Place kPauseNotePlace{4440, 765, 7095, 270};
inline constexpr Place kPicturePlace{600, 1080, 10950, 7050};

// VScroll1: value 0 has the thumb at the top.
inline constexpr int kScrollMinimum = 0;
inline constexpr int kScrollMaximum = 1000;
inline constexpr int kScrollSmallChange = 1;
inline constexpr int kScrollLargeChange = 10;
inline constexpr int kScrollStart = 850;

// The labels inside the drawing area. Their texts come from the core's texts: the axis
// captions from the window, the others from the scene drawing and the results report.
struct SceneLabelLayout {
    LabelGroup group;
    int index;
    Place place;
    bool bold;
    bool visible;
};

inline constexpr std::array<SceneLabelLayout, kSceneCaptionCount + kResultLineCount + kAxisCaptionCount> kSceneLabels{{
    {LabelGroup::SceneCaption, 0, {5160, 120, 1095, 255}, true, true},
    {LabelGroup::SceneCaption, 1, {0, 0, 1095, 255}, true, true},
    {LabelGroup::SceneCaption, 2, {0, 0, 1095, 255}, true, true},
    {LabelGroup::SceneCaption, 3, {0, 0, 1095, 255}, true, true},
    {LabelGroup::SceneCaption, 4, {0, 0, 1095, 255}, true, true},
    {LabelGroup::ResultLine, 0, {120, 120, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 1, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 2, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 3, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 4, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 5, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 6, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 7, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 8, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 9, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 10, {0, 0, 2535, 255}, true, false},
    {LabelGroup::ResultLine, 11, {0, 0, 2535, 255}, true, false},
    {LabelGroup::AxisCaption, 0, {8040, 240, 1515, 255}, false, false},
    {LabelGroup::AxisCaption, 1, {8040, 720, 1275, 255}, false, false},
}};
