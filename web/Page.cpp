#include "web/Page.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "commands/Commands.h"
#include "commands/ProblemModeCommand.h"
#include "commands/ResetScene.h"
#include "drawing/DrawScene.h"
#include "scene/Conservation.h"
#include "scene/NumberText.h"
#include "scene/Texts.h"
#include "scene/Units.h"

// The next event of the page's queue: its type (0 when the queue is empty) with up to three
// numbers into values and its text, if it has one, into a new string that the caller frees.
EM_JS(int, page_next_event, (float* values, char** text), { return Module.page.nextEvent(values, text); });
// A run ended: the momentum and energy texts (nine, one a line), empty after a problem run.
// RUN started a run (none starts once the program is ending or at the deepest nesting).
EM_JS(void, page_run_started, (), { Module.page.runStarted(); });
EM_JS(void, page_run_ended, (const char* momentum), { Module.page.runEnded(UTF8ToString(momentum)); });
EM_JS(void, page_scene_reset, (), { Module.page.sceneReset(); });

EM_JS(void, page_ended, (), { Module.page.ended(); });

namespace {

// The events of the page's queue (page.js names them alike).
enum EventType {
    kNone = 0,
    kRun = 1,
    kReset = 2,
    kQuit = 3,
    kStudyMode = 4,
    kProblemMode = 5,
    kScroll = 6,          // value
    kKeyUp = 7,           // box, key code; text: the box's text
    kBoxText = 8,         // box; text
    kPointerPress = 9,    // button, x, y
    kPointerRelease = 10, // x, y
};

std::optional<Box> BoxAt(float index)
{
    if (!(index >= 0 && index <= 3)) return std::nullopt;
    return kBoxes[static_cast<std::size_t>(index)];
}

}  // namespace

Page::Page(const Catalogue* catalogue, const NumberStyle& locale)
{
    kit_.SetLanguage(catalogue, locale);
    driver_.SetRunEnded([this](RunEnd end) { RunEnded(end); });
}

void Page::Load(bool problemMode, const std::string& r1, const std::string& r2, const std::string& x1,
                const std::string& x2)
{
    scene_.xMax = kAreaWidth;
    scene_.yMax = kAreaHalfHeight;
    area_.ShowLabels(kit_.CurrentTexts());
    // the page's title in its language, as the window's (problem mode gives its own below)
    kit_.SetCaption(kit_.CurrentTexts().Line(TextId::StudyCaption));
    ResetScene(scene_, kit_, area_);
    if (problemMode) {
        ProblemModeCommand(scene_, kit_, area_, random_);
        return;
    }
    // a radius in cm, as whole scene units from 0 to the area's width; a place in cm
    auto radius = [](const std::string& text, float& field) {
        if (text.empty()) return;
        const Num units = InputNumber(text) * Num(kSceneUnitsPerCm);
        if (!units.HasValue()) return;
        field = static_cast<float>(std::clamp(std::round(units.Value()), 0.0, static_cast<double>(kAreaWidth)));
    };
    auto place = [](const std::string& text, float& field) {
        if (!text.empty()) Store(field, InputNumber(text) * Num(kSceneUnitsPerCm));
    };
    radius(r1, scene_.r1);
    radius(r2, scene_.r2);
    place(x1, scene_.x1);
    place(x2, scene_.x2);
    if (!(r1.empty() && r2.empty() && x1.empty() && x2.empty())) DrawScene(scene_, kit_.CurrentTexts(), area_);
}

void Page::HandleEvents()
{
    for (;;) {
        float values[3] = {0, 0, 0};
        char* text = nullptr;
        const int type = page_next_event(values, &text);
        std::string owned;
        if (text != nullptr) {
            owned = text;
            std::free(text);
        }
        if (type == kNone) return;
        if (driver_.Ending()) continue;
        Handle(type, values, owned);
    }
}

void Page::Handle(int type, const float* values, const std::string& text)
{
    switch (type) {
    case kRun:
        Run();
        break;
    case kReset:
        Reset();
        break;
    case kQuit:
        Quit();
        break;
    case kStudyMode:
        StudyModeCommand(scene_, kit_, area_);
        page_scene_reset();
        break;
    case kProblemMode:
        ProblemModeCommand(scene_, kit_, area_, random_);
        page_scene_reset();
        break;
    case kScroll:
        if (!std::isfinite(values[0])) break;
        kit_.TakeScrollValue(static_cast<int>(values[0]));
        ScrollChange(scene_, kit_, area_);
        break;
    case kKeyUp:
        if (const auto box = BoxAt(values[0])) {
            kit_.TakeBoxText(*box, text);
            if (std::isfinite(values[1])) KeyboardRule(scene_, kit_, area_, *box, static_cast<int>(values[1]));
        }
        break;
    case kBoxText:
        if (const auto box = BoxAt(values[0])) kit_.TakeBoxText(*box, text);
        break;
    case kPointerPress:
        if (std::isfinite(values[1]) && std::isfinite(values[2]))
            PointerPress(scene_, kit_, area_, static_cast<int>(values[0]), values[1], values[2]);
        break;
    case kPointerRelease:
        if (std::isfinite(values[0])) PointerRelease(scene_, kit_, area_, values[0]);
        break;
    default:
        break;
    }
}

std::optional<std::int64_t> Page::Advance(std::int64_t nowNs, double refreshHertz)
{
    const FrameClock frames = FrameClock::ForRefreshRate(refreshHertz);
    return driver_.Advance(nowNs, &frames);
}

void Page::Run()
{
    // the page's next animation frame makes the new run's first pass
    if (driver_.Run()) page_run_started();
}

void Page::Reset()
{
    ResetCommand(scene_, kit_, area_);
    page_scene_reset();
}

void Page::Quit()
{
    driver_.Quit();
    page_ended();
}

// After a study run that ended in its report: the momentum and energy before and after.
void Page::RunEnded(RunEnd end)
{
    if (end == RunEnd::Quit) return;
    std::string lines;
    if (end == RunEnd::Report) {
        for (const auto& row : ConservationTexts(Conservation(scene_), kit_.CurrentTexts().Numbers())) {
            for (const auto& cell : row) lines += cell + "\n";
        }
    }
    page_run_ended(lines.c_str());
}
