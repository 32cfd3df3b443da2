#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "scene/Scene.h"
#include "tests/doubles/SceneFields.h"

// A scene record alone, as the collision step finds it: no window, no commands.
class SceneTest : public ::testing::Test {
protected:
    Scene scene;

    // The pass of a run in which the contact is found: ball 1 at (300, impact) coming from the
    // left, ball 2 at (337, 0), both of radius 20, with the velocity components that the run
    // set up and the masses it read. The collision step takes its normal from impact and the
    // radii, not from these centres.
    void PlaceAtContact(float v1x, float v2x, float m1, float m2, float impact)
    {
        scene.r1 = 20;
        scene.r2 = 20;
        scene.x1 = 300;
        scene.y1 = impact;
        scene.x2 = 337;
        scene.y2 = 0;
        scene.v1x = v1x;
        scene.v1y = 0;
        scene.v2x = v2x;
        scene.v2y = 0;
        scene.m1 = m1;
        scene.m2 = m2;
        scene.impact = impact;
    }
};

// Whether every single-precision field of the record holds a finite number.
inline ::testing::AssertionResult AllFieldsFinite(const Scene& scene)
{
    for (const auto& [name, field] : kSceneFloatFields) {
        if (!std::isfinite(scene.*field)) {
            return ::testing::AssertionFailure() << name << " is " << scene.*field;
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether each of the given fields holds exactly its value, compared as EXPECT_EQ would;
// names every one that does not.
inline ::testing::AssertionResult FieldsAre(const Scene& scene, FieldList expected)
{
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    const char* separator = "";
    for (const auto& [field, value] : expected) {
        if (scene.*field == value) continue;
        if (*separator == '\0') result = ::testing::AssertionFailure();
        result << separator << FieldName(field) << " is " << ::testing::PrintToString(scene.*field) << ", not "
               << ::testing::PrintToString(value);
        separator = "; ";
    }
    return result;
}
