#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "commands/ProblemModeCommand.h"
#include "commands/ResetScene.h"
#include "drawing/DrawingArea.h"
#include "scene/Scene.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/doubles/ScriptedFrontEnd.h"
#include "tests/doubles/SceneFields.h"
#include "tests/doubles/ScriptedToolkit.h"
#include "tests/doubles/ScriptedUniform.h"

// The main window as it stands after its load: the drawing area's extents set, the start
// inputs in the boxes (V1 "2", V2 "-2", m1 "2", m2 "2") and the scroll bar at 850 (impact 15),
// and the scene reset once: study mode, ball 1 at (40, 15) and ball 2 at (690, 0), both of
// radius 20, v1 = 80 and v2 = -80.
class SceneTest : public ::testing::Test {
protected:
    Scene scene;
    ScriptedToolkit kit;
    RecordingArea area;
    ScriptedUniform random;  // the numbers the problem-mode command draws
    ScriptedFrontEnd front{scene, kit, area};  // RUN, and the yields of the runs

    void SetUp() override
    {
        scene.xMax = kAreaWidth;
        scene.yMax = kAreaHalfHeight;
        ResetScene(scene, kit, area);
    }

    // The boxes V1, V2, m1, m2, then a reset.
    void ResetWith(const std::string& v1, const std::string& v2, const std::string& m1 = "2",
                   const std::string& m2 = "2")
    {
        kit.boxText = {v1, v2, m1, m2};
        ResetScene(scene, kit, area);
    }

    // "The Collision Problem" chosen from the menu, drawing u1 for the hole and u2 for the
    // target.
    void ChooseProblemMode(float u1, float u2)
    {
        random.Script({u1, u2});
        ProblemModeCommand(scene, kit, area, random);
    }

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

    std::string Line(int i) { return area.At(LabelGroup::ResultLine, i).caption; }
    bool LineShown(int i) { return area.At(LabelGroup::ResultLine, i).visible; }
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
