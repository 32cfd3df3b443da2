#include "drawing/DrawScene.h"

#include <cmath>
#include <string>

#include "drawing/CollisionDiagram.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawFailed.h"
#include "drawing/DrawingArea.h"
#include "drawing/Palette.h"
#include "drawing/ScenePoint.h"
#include "scene/Failure.h"
#include "scene/NumberText.h"
#include "scene/Scene.h"
#include "scene/Texts.h"
#include "scene/Units.h"

namespace {

constexpr double kAngleOffset = 0.2;  // the first arc starts this far before arcStart
constexpr int kSpokeSteps = 9;        // spokes i = −9 … 9, ten degrees apart

constexpr LabelId kDistanceLabel{LabelGroup::SceneCaption, 0};
constexpr LabelId kRadius1Label{LabelGroup::SceneCaption, 1};
constexpr LabelId kRadius2Label{LabelGroup::SceneCaption, 2};
constexpr LabelId kNormalCaption{LabelGroup::AxisCaption, 0};
constexpr LabelId kTangentCaption{LabelGroup::AxisCaption, 1};

// The settings every redraw finds on entry and leaves behind.
void LeaveEntrySettings(DrawingArea& area)
{
    area.SetLineWidth(1);
    area.SetLineStyle(LineStyle::Solid);
    area.SetFillStyle(FillStyle::Solid);
}

void DrawTrackLines(const Scene& scene, DrawingArea& area)
{
    const float right = scene.xMax;
    area.Line(0, scene.y1, right, scene.y1, kTrackColour);
    area.Line(0, scene.y2, right, scene.y2, kTrackColour);
}

void DrawBalls(const Scene& scene, DrawingArea& area)
{
    area.SetFillColour(kBall1Fill);
    area.Circle(scene.x1, scene.y1, scene.r1, std::nullopt);
    area.SetFillColour(kBall2Fill);
    area.Circle(scene.x2, scene.y2, scene.r2, std::nullopt);
}

// Each arrow starts at its ball's centre and lies along the x axis, as long as the speed.
void DrawVelocityArrows(const Scene& scene, DrawingArea& area)
{
    const ScenePoint centre1{scene.x1, scene.y1};
    const ScenePoint centre2{scene.x2, scene.y2};
    const ScenePoint alongX{10, 0};
    DrawArrow(area, centre1, scene.v1, centre1 + alongX, kMagenta);
    DrawArrow(area, centre2, scene.v2, centre2 + alongX, kBlue);
}

// The arc with its hole, 2 pixels wide and unfilled.
void DrawArcWithHole(const Scene& scene, DrawingArea& area)
{
    area.SetFillStyle(FillStyle::Transparent);
    area.SetLineWidth(2);
    const float firstStart = Need(Num(scene.arcStart) - Num(kAngleOffset));
    area.Arc(scene.arcX, scene.arcY, scene.arcR, firstStart, scene.holeStart, kBlack);
    area.Arc(scene.arcX, scene.arcY, scene.arcR, scene.holeEnd, scene.arcEnd, kBlack);
    area.SetLineWidth(1);
    area.SetFillStyle(FillStyle::Solid);
}

void DrawTarget(const Scene& scene, DrawingArea& area)
{
    area.SetFillColour(kYellow);
    area.Circle(scene.targetX, scene.targetY, scene.targetR, kBlack);
}

// Dotted spokes over the right half of the circle, from −90° to +90° in steps of 10°.
void DrawSpokes(const Scene& scene, DrawingArea& area)
{
    const ScenePoint centre{scene.arcX, scene.arcY};
    area.SetLineStyle(LineStyle::Dotted);
    for (int i = -kSpokeSteps; i <= kSpokeSteps; ++i) {
        // a = i · π / 18
        const Num a = Num(i * kPi / 18);
        // end = (arcX + arcR · cos a, arcY + arcR · sin a)
        DrawLine(area, centre, centre + Num(scene.arcR) * ScenePoint{Cos(a), Sin(a)}, kGrey);
    }
    area.SetLineStyle(LineStyle::Solid);
}

void DrawProblemCircle(const Scene& scene, DrawingArea& area)
{
    DrawArcWithHole(scene, area);
    DrawTarget(scene, area);
    DrawSpokes(scene, area);
}

// The axis captions at the far ends of the axes: C + 200 · n and C + 200 · t.
void PlaceAxisCaptions(const Scene& scene, ScenePoint c, DrawingArea& area)
{
    const ScenePoint normalEnd = c + Num(200) * ScenePoint{scene.nx, scene.ny};
    const ScenePoint tangentEnd = c + Num(200) * ScenePoint{scene.tx, scene.ty};
    area.MoveLabel(kNormalCaption, Need(normalEnd.x), Need(normalEnd.y));
    area.MoveLabel(kTangentCaption, Need(tangentEnd.x), Need(tangentEnd.y));
}

// Label1(0), centred vertically between the tracks, shows their distance in cm.
void PlaceDistanceLabel(const Scene& scene, const Texts& texts, DrawingArea& area)
{
    const Num h = area.LabelHeight(kDistanceLabel);
    // top = (h + y1 + y2) / 2
    const float top = Need((h + Num(scene.y1) + Num(scene.y2)) / Num(2));
    // d = |y1 − y2| / 10, in single precision
    const float d = Need(Abs(Num(scene.y1) - Num(scene.y2)) / Num(kSceneUnitsPerCm));
    area.SetLabelTop(kDistanceLabel, top);
    area.SetLabelCaption(kDistanceLabel, texts.Line(TextId::TrackDistance, {PlainNumberText(static_cast<double>(d), texts.Numbers())}));
}

// A radius label stands on the highest point of its ball, flush with the ball's left side.
void PlaceRadiusLabel(LabelId label, TextId caption, float x, float y, float r, const Texts& texts, DrawingArea& area)
{
    const Num h = area.LabelHeight(label);
    // top = h + r + y
    const float top = Need(h + Num(r) + Num(y));
    // left = x − r
    const float left = Need(Num(x) - Num(r));
    // r / 10, in single precision
    const float cm = Need(Num(r) / Num(kSceneUnitsPerCm));
    area.SetLabelTop(label, top);
    area.SetLabelLeft(label, left);
    area.SetLabelCaption(label, texts.Line(caption, {PlainNumberText(static_cast<double>(cm), texts.Numbers())}));
}

void DrawPicture(const Scene& scene, const Texts& texts, DrawingArea& area)
{
    area.Clear();
    if (!scene.running) DrawTrackLines(scene, area);
    DrawBalls(scene, area);
    ScenePoint captionOrigin{0, 0};
    if (scene.problemMode)
        DrawProblemCircle(scene, area);
    else if (scene.collided)
        captionOrigin = DrawCollisionDiagram(scene, area);
    else
        DrawVelocityArrows(scene, area);
    PlaceAxisCaptions(scene, captionOrigin, area);
    PlaceDistanceLabel(scene, texts, area);
    PlaceRadiusLabel(kRadius1Label, TextId::Radius1, scene.x1, scene.y1, scene.r1, texts, area);
    PlaceRadiusLabel(kRadius2Label, TextId::Radius2, scene.x2, scene.y2, scene.r2, texts, area);
}

}  // namespace

void DrawScene(const Scene& scene, const Texts& texts, DrawingArea& area)
{
    try {
        DrawPicture(scene, texts, area);
    } catch (const DrawFailed&) {
        // A failure ends this redraw early; what it drew so far stays.
    }
    LeaveEntrySettings(area);
}

void DrawScene(const Scene& scene, const std::string& separator, DrawingArea& area)
{
    DrawScene(scene, SourceTexts(separator), area);
}
