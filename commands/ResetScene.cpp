/*
 * Puts the scene back at the start of a run. Balls are placed by mode, speeds and masses are read
 * from the input boxes, ball 1's vertical offset comes from the scroll bar, and then the picture
 * is redrawn. ResetScene also clears the running and collided flags, hides the axis captions and
 * result lines, and shows the scene captions; SetImpact only takes the offset afresh and redraws.
 */
#include "commands/ResetScene.h"

#include "commands/Toolkit.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingArea.h"
#include "scene/Failure.h"
#include "scene/NumberText.h"
#include "scene/Scene.h"
#include "scene/Texts.h"
#include "scene/Units.h"

namespace {

// impact = (maximum - value) / 10: the subtraction in 16-bit integers, the division in
// floating point.
double ImpactFrom(std::int16_t maximum, std::int16_t value)
{
    // Example: maximum 100 and value 40 give a difference of 60 and an impact of 6.0.
    const auto difference = static_cast<std::int16_t>(maximum - value);
    return difference / 10.0;
}

void PlaceBalls(Scene& scene)
{
    if (scene.problemMode) {
        scene.x1 = kBall1StartX;
        scene.r1 = kProblemRadius;
        // In problem mode, ball 2 starts halfway across the drawing area.
        Store(scene.x2, Num(scene.xMax) / Num(2));
        scene.r2 = kProblemRadius;
    } else {
        scene.x1 = kBall1StartX;
        scene.r1 = kStudyRadius;
        scene.x2 = kStudyBall2StartX;
        scene.r2 = kStudyRadius;
    }
}

// A speed or mass beyond the single-precision range leaves its field as it was.
void ReadInputs(Scene& scene, const Toolkit& kit)
{
    // Speeds are typed in cm/s and converted to scene units.
    Store(scene.v1, InputNumber(kit.BoxText(Box::V1)) * Num(kSceneSpeedPerCmPerS));
    Store(scene.v2, InputNumber(kit.BoxText(Box::V2)) * Num(kSceneSpeedPerCmPerS));
    Store(scene.m1, InputNumber(kit.BoxText(Box::M1)));
    Store(scene.m2, InputNumber(kit.BoxText(Box::M2)));
}

void PutOnTracks(Scene& scene, std::int16_t maximum, std::int16_t value)
{
    Store(scene.y1, Num(ImpactFrom(maximum, value)));
    // Ball 2 runs along y = 0, so ball 1's offset is the impact parameter itself.
    scene.y2 = 0;
    scene.impact = scene.y1;
}

}  // namespace

void ResetScene(Scene& scene, Toolkit& kit, DrawingArea& area)
{
    scene.running = false;
    for (int i = 0; i < kAxisCaptionCount; ++i) area.ShowLabel({LabelGroup::AxisCaption, i}, false);
    scene.collided = false;
    for (int i = 0; i < kResultLineCount; ++i) area.ShowLabel({LabelGroup::ResultLine, i}, false);
    PlaceBalls(scene);
    ReadInputs(scene, kit);
    PutOnTracks(scene, kit.ScrollMax(), kit.ScrollValue());
    for (int i = 0; i < kSceneCaptionCount; ++i) area.ShowLabel({LabelGroup::SceneCaption, i}, true);
    DrawScene(scene, kit.CurrentTexts(), area);
}

void SetImpact(Scene& scene, Toolkit& kit, DrawingArea& area, std::int16_t maximum, std::int16_t value)
{
    PutOnTracks(scene, maximum, value);
    DrawScene(scene, kit.CurrentTexts(), area);
}
