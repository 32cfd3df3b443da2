#include "commands/Commands.h"

#include <cmath>

#include "commands/ResetScene.h"
#include "commands/Toolkit.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawFailed.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingArea.h"
#include "drawing/Palette.h"
#include "scene/Failure.h"
#include "scene/NumberText.h"
#include "scene/Scene.h"
#include "scene/Texts.h"
#include "scene/Units.h"

namespace {

// Distance of the pointer from a ball's centre, in double precision.
double PointerDistance(float x, float y, float centreX, float centreY)
{
    const double dx = static_cast<double>(x) - static_cast<double>(centreX);
    const double dy = static_cast<double>(y) - static_cast<double>(centreY);
    // d = sqrt(dx^2 + dy^2)
    return std::sqrt(dx * dx + dy * dy);
}

// The first rule that holds: a left press inside ball 1 grows and grabs it, else inside
// ball 2; a right press inside ball 1 shrinks it, else inside ball 2. A press counts only
// strictly inside a ball, so a radius never drops below 0. Returns whether a rule held.
bool ApplyPressRule(Scene& scene, int button, double d1, double d2)
{
    if (button == kLeftButton && d1 < static_cast<double>(scene.r1)) {
        scene.r1 = scene.r1 + 1;
        scene.drag1 = true;
    } else if (button == kLeftButton && d2 < static_cast<double>(scene.r2)) {
        scene.r2 = scene.r2 + 1;
        scene.drag2 = true;
    } else if (button == kRightButton && d1 < static_cast<double>(scene.r1)) {
        scene.r1 = scene.r1 - 1;
    } else if (button == kRightButton && d2 < static_cast<double>(scene.r2)) {
        scene.r2 = scene.r2 - 1;
    } else {
        return false;
    }
    return true;
}

// The new speed of the box V1 or V2: 40 times its input number. Beyond the
// single-precision range the speed stays as it was.
void TakeSpeed(Scene& scene, const Toolkit& kit, Box box)
{
    if (box == Box::V1) Store(scene.v1, InputNumber(kit.BoxText(Box::V1)) * Num(kSceneSpeedPerCmPerS));
    if (box == Box::V2) Store(scene.v2, InputNumber(kit.BoxText(Box::V2)) * Num(kSceneSpeedPerCmPerS));
}

// A ball's velocity arrow along its track: from its centre towards a point 10 to the right,
// as long as its speed.
void DrawTrackArrow(DrawingArea& area, float x, float y, float speed, Rgb colour)
{
    const auto startX = static_cast<double>(x);
    const auto startY = static_cast<double>(y);
    DrawArrow(area, startX, startY, static_cast<double>(speed), startX + 10, startY, colour);
}

// Both velocity arrows along the tracks, drawn over the scene. An arrow that cannot be
// drawn ends this drawing there, as a failure ends a redraw.
void DrawSpeedArrows(const Scene& scene, DrawingArea& area)
{
    try {
        DrawTrackArrow(area, scene.x1, scene.y1, scene.v1, kBall1KeypadArrow);
        DrawTrackArrow(area, scene.x2, scene.y2, scene.v2, kBall2KeypadArrow);
    } catch (const DrawFailed&) {
        // the picture keeps what was drawn so far
    }
}

}  // namespace

void ResetCommand(Scene& scene, Toolkit& kit, DrawingArea& area)
{
    ResetScene(scene, kit, area);
    kit.EnableButton(Button::Run, true);
}

void StudyModeCommand(Scene& scene, Toolkit& kit, DrawingArea& area)
{
    scene.problemMode = false;
    kit.SetCaption(kit.CurrentTexts().Line(TextId::StudyCaption));
    for (Box box : {Box::V2, Box::M1, Box::M2}) kit.EnableBox(box, true);
    area.SetLabelLeft({LabelGroup::SceneCaption, 0}, static_cast<float>(scene.xMax / 2.0));
    ResetScene(scene, kit, area);
}

void PointerPress(Scene& scene, Toolkit& kit, DrawingArea& area, int button, float x, float y)
{
    if (scene.problemMode) return;
    const double d1 = PointerDistance(x, y, scene.x1, scene.y1);
    const double d2 = PointerDistance(x, y, scene.x2, scene.y2);
    scene.drag1 = false;
    scene.drag2 = false;
    if (ApplyPressRule(scene, button, d1, d2)) DrawScene(scene, kit.CurrentTexts(), area);
}

bool BallUnderPointer(const Scene& scene, float x, float y)
{
    if (scene.problemMode) return false;
    return PointerDistance(x, y, scene.x1, scene.y1) < static_cast<double>(scene.r1) ||
           PointerDistance(x, y, scene.x2, scene.y2) < static_cast<double>(scene.r2);
}

void PointerRelease(Scene& scene, Toolkit& kit, DrawingArea& area, float x)
{
    if (scene.drag1) {
        Store(scene.x1, Num(x));
        DrawScene(scene, kit.CurrentTexts(), area);
    } else if (scene.drag2) {
        Store(scene.x2, Num(x));
        DrawScene(scene, kit.CurrentTexts(), area);
    }
    scene.drag1 = false;
    scene.drag2 = false;
}

void KeyboardRule(Scene& scene, Toolkit& kit, DrawingArea& area, Box box, int keyCode)
{
    if (keyCode < kKeypadZeroCode || keyCode > kKeypadNineCode) return;
    TakeSpeed(scene, kit, box);
    DrawScene(scene, kit.CurrentTexts(), area);
    DrawSpeedArrows(scene, area);
}

void ScrollChange(Scene& scene, Toolkit& kit, DrawingArea& area)
{
    SetImpact(scene, kit, area, kit.ScrollMax(), kit.ScrollValue());
}
