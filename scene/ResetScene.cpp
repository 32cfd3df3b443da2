/*
 * Puts the scene back at its starting state for the current mode and redraws it. ResetScene stops
 * any run, hides the two Label4 labels and the twelve Label3 labels, and clears the collision
 * flag. It then places the balls, reads the four input boxes and sets the tracks from the scroll
 * bar, before showing the five Label1 labels and drawing. SetImpact only moves the balls onto new
 * tracks and redraws, leaving their x positions, speeds and masses alone.
 */
#include "scene/ResetScene.h"

#include "drawing/DrawScene.h"
#include "drawing/DrawingArea.h"
#include "scene/Failure.h"
#include "scene/NumberText.h"
#include "scene/Scene.h"
#include "window/Toolkit.h"

namespace {

// impact = (maximum - value) / 10: the subtraction in 16-bit integers, the division in
// floating point.
double ImpactFrom(std::int16_t maximum, std::int16_t value)
{
    // The cast keeps the difference in 16 bits before the division. For example, maximum 1000 and
    // value 850 give 150, so the impact is 15.0.
    const auto difference = static_cast<std::int16_t>(maximum - value);
    return difference / 10.0;
}

void PlaceBalls(Scene& scene)
{
    if (scene.problemMode) {
        scene.x1 = 40;
        scene.r1 = 10;
        // In problem mode, ball 2 starts at half the area width, for example 730 / 2 = 365.
        Store(scene.x2, Num(scene.xMax) / Num(2));
        scene.r2 = 10;
    } else {
        scene.x1 = 40;
        scene.r1 = 20;
        scene.x2 = 690;
        scene.r2 = 20;
    }
}

// A speed or mass beyond the single-precision range leaves its field as it was.
void ReadInputs(Scene& scene, const Toolkit& kit)
{
    // An entered speed in cm/s is scaled by 40 to scene units per second, so "2" gives 80.
    Store(scene.v1, InputNumber(kit.BoxText(0)) * Num(40));
    Store(scene.v2, InputNumber(kit.BoxText(1)) * Num(40));
    Store(scene.m1, InputNumber(kit.BoxText(2)));
    Store(scene.m2, InputNumber(kit.BoxText(3)));
}

void PutOnTracks(Scene& scene, std::int16_t maximum, std::int16_t value)
{
    // Ball 1 runs on a track offset by the impact, and ball 2 stays on y = 0. The impact is copied
    // from y1 so that both hold the same stored single-precision value.
    Store(scene.y1, Num(ImpactFrom(maximum, value)));
    scene.y2 = 0;
    scene.impact = scene.y1;
}

}  // namespace

void ResetScene(Scene& scene, Toolkit& kit, DrawingArea& area)
{
    scene.running = false;
    area.ShowLabel({LabelGroup::Label4, 0}, false);
    area.ShowLabel({LabelGroup::Label4, 1}, false);
    scene.collided = false;
    for (int i = 0; i < 12; ++i) area.ShowLabel({LabelGroup::Label3, i}, false);
    PlaceBalls(scene);
    ReadInputs(scene, kit);
    PutOnTracks(scene, kit.ScrollMax(), kit.ScrollValue());
    for (int i = 0; i < 5; ++i) area.ShowLabel({LabelGroup::Label1, i}, true);
    DrawScene(scene, kit, area);
}

void SetImpact(Scene& scene, Toolkit& kit, DrawingArea& area, std::int16_t maximum, std::int16_t value)
{
    PutOnTracks(scene, maximum, value);
    DrawScene(scene, kit, area);
}
