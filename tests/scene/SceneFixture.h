#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "scene/ResetScene.h"
#include "scene/Scene.h"
#include "tests/doubles/RecordingArea.h"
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

    std::string Line(int i) { return area.At(LabelGroup::Label3, i).caption; }
    bool LineShown(int i) { return area.At(LabelGroup::Label3, i).visible; }
};

// Every single-precision field of the record, by name.
inline const std::vector<std::pair<const char*, float Scene::*>>& FloatFields()
{
    static const std::vector<std::pair<const char*, float Scene::*>> fields{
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
    };
    return fields;
}

// Whether every single-precision field of the record holds a finite number.
inline ::testing::AssertionResult AllFieldsFinite(const Scene& scene)
{
    for (const auto& [name, field] : FloatFields()) {
        if (!std::isfinite(scene.*field)) {
            return ::testing::AssertionFailure() << name << " is " << scene.*field;
        }
    }
    return ::testing::AssertionSuccess();
}
