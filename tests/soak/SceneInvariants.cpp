/*
 * Checks one scene against its invariants and describes the first one that fails, so an empty text
 * means all of them hold.
 */
#include "tests/soak/SceneInvariants.h"

#include <array>
#include <cmath>
#include <utility>

#include "drawing/DrawingArea.h"
#include "scene/Scene.h"
#include "tests/doubles/SceneFields.h"

namespace {

std::string Show(const char* name, float value) { return std::string(name) + " = " + std::to_string(value); }

// 3.0 and -0.0 pass; 2.5 and -1 fail.
bool WholeAndNotNegative(float value) { return value >= 0 && std::floor(value) == value; }

}  // namespace

std::string BrokenInvariant(const Scene& scene)
{
    // kSceneFloatFields pairs each field's name with its member pointer, so every listed field is
    // checked for being finite.
    for (const auto& [name, field] : kSceneFloatFields) {
        if (!std::isfinite(scene.*field)) return Show(name, scene.*field) + " is not finite";
    }
    if (!(scene.impact >= 0 && scene.impact <= 100)) return Show("impact", scene.impact) + " is outside [0, 100]";
    if (!WholeAndNotNegative(scene.r1)) return Show("r1", scene.r1) + " is not a whole number >= 0";
    if (!WholeAndNotNegative(scene.r2)) return Show("r2", scene.r2) + " is not a whole number >= 0";
    // The fields must equal the drawing area's constants exactly.
    if (scene.xMax != kAreaWidth || scene.yMax != kAreaHalfHeight) return "the drawing area's extents changed";
    return {};
}
