#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "scene/Scene.h"

// Every single-precision field of the scene record, by name, for the checks that no field
// ever holds a number that is not finite (a field added to Scene belongs here too).
inline constexpr std::array<std::pair<const char*, float Scene::*>, 42> kSceneFloatFields{{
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

// A single-precision field of the record and a value for it.
struct FieldIs {
    float Scene::*field;
    float value;
};
using FieldList = std::initializer_list<FieldIs>;

inline const char* FieldName(float Scene::*field)
{
    for (const auto& [name, f] : kSceneFloatFields) {
        if (f == field) return name;
    }
    return "(a field missing from kSceneFloatFields)";
}

// Gives each of the fields its value.
inline void SetFields(Scene& scene, FieldList values)
{
    for (const auto& [field, value] : values) scene.*field = value;
}
