#pragma once

#include "scene/Scene.h"
#include "scene/Units.h"
#include "tests/doubles/SceneFields.h"

// Scenes written out by hand, for the tests of the layers that take a scene as it is (the
// drawing, the problem rules) without the procedures that would set it up.

// The scene as the program starts: the drawing area's extents, study mode, the start inputs
// V1 2 and V2 -2 cm/s, masses 2, impact 15: ball 1 at (40, 15) and ball 2 at (690, 0), both of
// radius 20, v1 = 80 and v2 = -80.
inline Scene StudyStartScene()
{
    return Scene{.xMax = kAreaWidth,
                 .yMax = kAreaHalfHeight,
                 .x1 = 40,
                 .y1 = 15,
                 .x2 = 690,
                 .y2 = 0,
                 .v1 = 80,
                 .v2 = -80,
                 .r1 = 20,
                 .r2 = 20,
                 .dt = 0.01F,
                 .m1 = 2,
                 .m2 = 2,
                 .impact = 15};
}

// Problem mode after its set-up with V1 2 cm/s and impact 15, but for the hole and the target,
// which each test places: ball 1 of radius 10 at (40, 15), ball 2 of radius 10 resting at the
// centre (365, 0) of the circle of radius 200, whose arc runs from 4.712385 to 6.28318; the
// target's radius 5.
inline Scene ProblemStartScene()
{
    Scene s = StudyStartScene();
    s.problemMode = true;
    const FieldList problem = {
        {&Scene::x2, 365},          {&Scene::v2, 0},     {&Scene::r1, 10},    {&Scene::r2, 10},
        {&Scene::arcX, 365},        {&Scene::arcY, 0},   {&Scene::arcR, 200}, {&Scene::arcStart, 4.712385F},
        {&Scene::arcEnd, 6.28318F}, {&Scene::targetR, 5}};
    SetFields(s, problem);
    return s;
}
