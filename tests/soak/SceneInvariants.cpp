#include "tests/soak/SceneInvariants.h"

#include <array>
#include <cmath>
#include <utility>

#include "scene/Scene.h"

namespace {

using Field = float Scene::*;

// Every single-precision field of the record (a field added to Scene belongs here too).
constexpr std::array<std::pair<const char*, Field>, 42> kFloatFields{{
    {"x1", &Scene::x1},
    {"y1", &Scene::y1},
    {"x2", &Scene::x2},
    {"y2", &Scene::y2},
    {"v1", &Scene::v1},
    {"v2", &Scene::v2},
    {"v1x", &Scene::v1x},
    {"v2x", &Scene::v2x},
    {"v1y", &Scene::v1y},
    {"v2y", &Scene::v2y},
    {"v1n", &Scene::v1n},
    {"v1t", &Scene::v1t},
    {"v2n", &Scene::v2n},
    {"v2t", &Scene::v2t},
    {"v1nAfter", &Scene::v1nAfter},
    {"v2nAfter", &Scene::v2nAfter},
    {"r1", &Scene::r1},
    {"r2", &Scene::r2},
    {"dt", &Scene::dt},
    {"m1", &Scene::m1},
    {"m2", &Scene::m2},
    {"hit1X", &Scene::hit1X},
    {"hit1Y", &Scene::hit1Y},
    {"hit2X", &Scene::hit2X},
    {"hit2Y", &Scene::hit2Y},
    {"nx", &Scene::nx},
    {"ny", &Scene::ny},
    {"tx", &Scene::tx},
    {"ty", &Scene::ty},
    {"impact", &Scene::impact},
    {"arcX", &Scene::arcX},
    {"arcY", &Scene::arcY},
    {"arcR", &Scene::arcR},
    {"arcStart", &Scene::arcStart},
    {"arcEnd", &Scene::arcEnd},
    {"holeStart", &Scene::holeStart},
    {"holeEnd", &Scene::holeEnd},
    {"targetR", &Scene::targetR},
    {"holeX", &Scene::holeX},
    {"holeY", &Scene::holeY},
    {"targetX", &Scene::targetX},
    {"targetY", &Scene::targetY},
}};

std::string Show(const char* name, float value) { return std::string(name) + " = " + std::to_string(value); }

bool WholeAndNotNegative(float value) { return value >= 0 && std::floor(value) == value; }

}  // namespace

std::string BrokenInvariant(const Scene& scene)
{
    for (const auto& [name, field] : kFloatFields) {
        if (!std::isfinite(scene.*field)) return Show(name, scene.*field) + " is not finite";
    }
    if (!(scene.impact >= 0 && scene.impact <= 100)) return Show("impact", scene.impact) + " is outside [0, 100]";
    if (!WholeAndNotNegative(scene.r1)) return Show("r1", scene.r1) + " is not a whole number >= 0";
    if (!WholeAndNotNegative(scene.r2)) return Show("r2", scene.r2) + " is not a whole number >= 0";
    if (scene.xMax != 730 || scene.yMax != 235) return "the drawing area's extents changed";
    return {};
}
