#include "bench/BenchScenes.h"

#include "commands/ProblemModeCommand.h"
#include "commands/ResetScene.h"
#include "drawing/DrawingArea.h"
#include "problem/ProblemSetup.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/doubles/ScriptedFrontEnd.h"
#include "tests/doubles/ScriptedToolkit.h"

namespace {

// The same problem every time: the hole and the target in the middle of their quarters.
class FixedSource final : public UniformSource {
public:
    void SeedFromClock() override {}
    float Next() override { return 0.5F; }
};

// The scene after the window's load: extents set, start inputs, scroll bar at 850.
Scene Loaded(ScriptedToolkit& kit, RecordingArea& area)
{
    Scene scene;
    scene.xMax = kAreaWidth;
    scene.yMax = kAreaHalfHeight;
    ResetScene(scene, kit, area);
    return scene;
}

}  // namespace

Scene StudyBeforeTheCollision()
{
    ScriptedToolkit kit;
    RecordingArea area;
    return Loaded(kit, area);
}

Scene StudyWithTheDiagram()
{
    ScriptedToolkit kit;
    RecordingArea area;
    Scene scene = Loaded(kit, area);
    // the run ends at the yield after the pass of the collision
    ScriptedFrontEnd front(scene, kit, area);
    front.onYield = [&](int) {
        if (scene.collided) front.Quit();
    };
    front.Run();
    return scene;
}

Scene ProblemMode()
{
    ScriptedToolkit kit;
    RecordingArea area;
    Scene scene = Loaded(kit, area);
    FixedSource random;
    ProblemModeCommand(scene, kit, area, random);
    return scene;
}
