#include "commands/RunScene.h"

#include "commands/ResultsReport.h"
#include "commands/Toolkit.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingArea.h"
#include "problem/ProblemRules.h"
#include "scene/CollisionStep.h"
#include "scene/Failure.h"
#include "scene/NumberText.h"
#include "scene/Scene.h"
#include "scene/Texts.h"

namespace {

// Set-up of a run. passThrough belongs to this call, so a run started inside another
// run's yield has its own.
void SetUpRun(Scene& scene, Toolkit& kit, DrawingArea& area, bool& passThrough)
{
    kit.EnableButton(Button::Run, false);
    kit.FocusButton(Button::Reset);
    passThrough = false;
    scene.collided = false;
    scene.running = true;
    // The masses are read afresh; the speeds are taken as the scene holds them. A mass
    // beyond the single-precision range leaves its field as it was.
    Store(scene.m1, InputNumber(kit.BoxText(Box::M1)));
    Store(scene.m2, InputNumber(kit.BoxText(Box::M2)));
    for (int i = 0; i < kSceneCaptionCount; ++i) area.ShowLabel({LabelGroup::SceneCaption, i}, false);
    scene.v1x = scene.v1;
    scene.v1y = 0;
    scene.v2x = scene.v2;
    scene.v2y = 0;
    scene.dt = 0.01F;
    if (scene.problemMode) PredictPass(scene, passThrough);
}

// x <- x + v dt, for each coordinate of both balls in turn.
void MoveBalls(Scene& scene)
{
    const Num dt = scene.dt;
    Store(scene.x1, Num(scene.x1) + Num(scene.v1x) * dt);
    Store(scene.y1, Num(scene.y1) + Num(scene.v1y) * dt);
    Store(scene.x2, Num(scene.x2) + Num(scene.v2x) * dt);
    Store(scene.y2, Num(scene.y2) + Num(scene.v2y) * dt);
}

// Whether a centre has passed a bound around the drawing area; a centre exactly on a bound
// stays in.
bool PastBound(const Scene& scene, float x, float y)
{
    const Num right = Num(1.5) * Num(scene.xMax);
    const Num top = Num(1.5) * Num(scene.yMax);
    const Num left = -50;
    const Num bottom = -Num(scene.yMax) * Num(1.5);
    return Holds(Num(x) > right) || Holds(Num(y) > top) || Holds(Num(x) < left) || Holds(Num(y) < bottom);
}

// The first pass in which the centres are no more than r1 + r2 apart brings the collision.
void TestContact(Scene& scene)
{
    const Num dx = Num(scene.x1) - Num(scene.x2);
    const Num dy = Num(scene.y1) - Num(scene.y2);
    // d = sqrt((x1 - x2)^2 + (y1 - y2)^2)
    const Num d = Sqrt(dx * dx + dy * dy);
    if (Holds(d <= Num(scene.r1) + Num(scene.r2)) && !scene.collided) CollisionStep(scene);
}

}  // namespace

void RunScene(Scene& scene, Toolkit& kit, DrawingArea& area)
{
    bool passThrough = false;
    Num lastT;  // tangential speed of this run's last target bounce
    SetUpRun(scene, kit, area, passThrough);
    for (;;) {
        kit.Yield();
        if (kit.Ending()) return;
        MoveBalls(scene);
        if (PastBound(scene, scene.x1, scene.y1)) break;
        if (PastBound(scene, scene.x2, scene.y2)) break;
        TestContact(scene);
        if (scene.problemMode) {
            TargetBounce(scene, lastT);
            if (WallStop(scene, passThrough)) return;
        }
        DrawScene(scene, kit.CurrentTexts(), area);
    }
    if (scene.problemMode) return;
    ResultsReport(scene, kit, area);
}
