#pragma once

#include <gtest/gtest.h>

#include <string>

#include "commands/ProblemModeCommand.h"
#include "commands/ResetScene.h"
#include "drawing/DrawingArea.h"
#include "scene/Scene.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/doubles/ScriptedFrontEnd.h"
#include "tests/doubles/ScriptedToolkit.h"
#include "tests/doubles/ScriptedUniform.h"
#include "tests/scene/SceneFixture.h"

// The main window as it stands after its load: the drawing area's extents set, the start
// inputs in the boxes (V1 "2", V2 "-2", m1 "2", m2 "2") and the scroll bar at 850 (impact 15),
// and the scene reset once: study mode, ball 1 at (40, 15) and ball 2 at (690, 0), both of
// radius 20, v1 = 80 and v2 = -80.
class CommandsTest : public SceneTest {
protected:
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

    std::string Line(int i) { return area.At(LabelGroup::ResultLine, i).caption; }
    bool LineShown(int i) { return area.At(LabelGroup::ResultLine, i).visible; }
};
