#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "commands/ResetScene.h"
#include "scene/Scene.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/doubles/SceneFields.h"
#include "tests/doubles/ScriptedToolkit.h"

// The main window as it stands after its load: the drawing area's extents set, the start
// inputs in the boxes and the scroll bar at 850, and the scene reset once.
class SceneTest : public ::testing::Test {
protected:
    Scene scene;
    ScriptedToolkit kit;
    RecordingArea area;

    void SetUp() override
    {
        scene.xMax = 730;
        scene.yMax = 235;
        ResetScene(scene, kit, area);
    }

    // The boxes V1, V2, m1, m2, then a reset.
    void ResetWith(const std::string& v1, const std::string& v2, const std::string& m1 = "2",
                   const std::string& m2 = "2")
    {
        kit.boxText = {v1, v2, m1, m2};
        ResetScene(scene, kit, area);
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
