#include "commands/ProblemModeCommand.h"

#include "commands/ResetScene.h"
#include "commands/Toolkit.h"
#include "drawing/DrawingArea.h"
#include "problem/ProblemSetup.h"
#include "scene/Scene.h"
#include "scene/Texts.h"

namespace {

// V2 and m2 are fixed, m1 starts at 2; only V1 and m1 can be edited.
void PrepareBoxes(Toolkit& kit)
{
    kit.SetBoxText(Box::V2, "0");
    kit.SetBoxText(Box::M1, "2");
    kit.SetBoxText(Box::M2, "2");
    for (Box box : kBoxes) kit.EnableBox(box, false);
    kit.EnableBox(Box::M1, true);
    kit.EnableBox(Box::V1, true);
}

// The tracks' distance label goes to the right edge of the drawing area.
void PlaceDistanceLabel(const Scene& scene, DrawingArea& area)
{
    const LabelId label{LabelGroup::SceneCaption, 0};
    area.SetLabelLeft(label, static_cast<float>(scene.xMax - area.LabelWidth(label)));
}

}  // namespace

void ProblemModeCommand(Scene& scene, Toolkit& kit, DrawingArea& area, UniformSource& random)
{
    random.SeedFromClock();
    scene.problemMode = true;
    // ball 2's radius, which sizes the hole, comes from this reset
    ResetScene(scene, kit, area);
    PoseProblem(scene, random);
    kit.SetCaption(kit.CurrentTexts().Line(TextId::ProblemCaption));
    PrepareBoxes(kit);
    PlaceDistanceLabel(scene, area);
    // reads V2 = 0 and the masses, and draws the new problem
    ResetScene(scene, kit, area);
}
