#pragma once

#include <string>

#include "problem/ProblemSetup.h"
#include "scene/Scene.h"
#include "web/CanvasArea.h"
#include "web/PageToolkit.h"

// The main window on the page: the scene, the toolkit on the page's elements and the
// drawing area on its canvas, and the one handler of each event. The page's script puts
// the user's events in a queue; they are handled in their order, at once outside a run and
// in a run's yield during one, as the desktop's events are.
class Page {
public:
    explicit Page(const std::string& decimalSeparator);

    // Before Load: the texts and the scroll bar's value that the page starts with.
    void TakeBoxText(Box box, std::string text) { kit_.TakeBoxText(box, std::move(text)); }
    void TakeScrollValue(int value) { kit_.TakeScrollValue(value); }

    // The load: the scene's extent and its reset, then the rest of a set-up from the
    // address: problem mode, or the radii and places of the balls in cm (texts read as an
    // input box's; empty for none given).
    void Load(bool problemMode, const std::string& r1, const std::string& r2, const std::string& x1,
              const std::string& x2);

    // Handles every event in the queue, in order.
    void HandleEvents();

    const Scene& SceneRecord() const { return scene_; }
    const CanvasArea& Area() const { return area_; }

private:
    void Handle(int type, const float* values, const std::string& text);
    void Run();
    void Quit();
    void Reset();
    void ShowConservation();

    Scene scene_;
    PageToolkit kit_;
    CanvasArea area_;
    ClockUniformSource random_;
};
