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
#include "scene/Units.h"

namespace {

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
    const Num right = Num(kOuterBoundPerExtent) * Num(scene.xMax);
    const Num top = Num(kOuterBoundPerExtent) * Num(scene.yMax);
    const Num left = kLeftBound;
    const Num bottom = -Num(scene.yMax) * Num(kOuterBoundPerExtent);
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

RunState SetUpRun(Scene& scene, Toolkit& kit, DrawingArea& area)
{
    RunState run;
    kit.EnableButton(Button::Run, false);
    kit.FocusButton(Button::Reset);
    run.passThrough = false;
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
    scene.dt = kPassSeconds;
    if (scene.problemMode) PredictPass(scene, run.passThrough);
    return run;
}

PassOutcome RunPass(RunState& run, Scene& scene, Toolkit& kit, DrawingArea& area)
{
    MoveBalls(scene);
    if (PastBound(scene, scene.x1, scene.y1)) return PassOutcome::BallLeft;
    if (PastBound(scene, scene.x2, scene.y2)) return PassOutcome::BallLeft;
    TestContact(scene);
    // The mode is read afresh in every pass: a mode command inside the run takes effect here.
    if (scene.problemMode) {
        TargetBounce(scene, run.lastT);
        if (WallStop(scene, run.passThrough)) return PassOutcome::WallStop;
    }
    DrawScene(scene, kit.CurrentTexts(), area);
    return PassOutcome::GoingOn;
}

RunEnd EndRun(PassOutcome last, Scene& scene, Toolkit& kit, DrawingArea& area)
{
    // The mode at the end decides: a study run that ball 2's wall ended, or a run in problem
    // mode, shows nothing more.
    if (last == PassOutcome::WallStop || scene.problemMode) return RunEnd::ProblemEnd;
    ResultsReport(scene, kit, area);
    return RunEnd::Report;
}
