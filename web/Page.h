#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "commands/RunDriver.h"
#include "problem/ProblemSetup.h"
#include "scene/Scene.h"
#include "web/CanvasArea.h"
#include "web/PageToolkit.h"

// The main window on the page: the scene, the toolkit on the page's elements, the drawing
// area on its canvas, the run driver, and the one handler of each event. The page's script
// hands over the user's events in their order, and the animation frames: the runs in
// progress yield by returning to the browser between two frames, and the events that come
// meanwhile act on the scene between two passes, as on the desktop.
class Page {
public:
    // The page in the catalogue's language (English where it is null); locale is how the
    // user's locale writes numbers.
    Page(const Catalogue* catalogue, const NumberStyle& locale);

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

    // An animation frame at nowNs: the passes that are due. Returns when the next is due, or
    // none while nothing is to happen until the user acts.
    std::optional<std::int64_t> Advance(std::int64_t nowNs, double refreshHertz);

    // The View menu's slow motion, pause and single step.
    void SetPassMilliseconds(int milliseconds) { driver_.SetPassMilliseconds(milliseconds); }
    void SetPaused(bool paused) { driver_.SetPaused(paused); }
    void Step() { driver_.Step(); }

    const Scene& SceneRecord() const { return scene_; }
    const Texts& CurrentTexts() const { return kit_.CurrentTexts(); }
    const CanvasArea& Area() const { return area_; }

private:
    void Handle(int type, const float* values, const std::string& text);
    void Run();
    void Quit();
    void Reset();
    void RunEnded(RunEnd end);

    Scene scene_;
    PageToolkit kit_;
    CanvasArea area_;
    ClockUniformSource random_;
    RunDriver driver_{scene_, kit_, area_};
};
