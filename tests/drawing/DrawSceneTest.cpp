/*
 * Checks the full picture DrawScene records: the start scene's tracks, balls and velocity arrows,
 * its captions and their places, and problem mode's split arc, target and spokes. It also checks
 * where the axis captions stand without a diagram, and that every path, including those that throw
 * partway, leaves the entry settings. A last test checks that drawing twice gives the same
 * picture. Scenes start from the hand-written start scenes and change a few fields. LinesIn,
 * ExpectLine and ExpectCircle pick out and check single calls against numbers worked from the
 * scene.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/DrawScene.h"
#include "scene/Scene.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/doubles/StartScenes.h"
#include "tests/drawing/DrawingTestSupport.h"

namespace {

using namespace drawing_test;

constexpr RecordingArea::Settings kEntrySettings{};  // width 1, solid line, solid fill

// Problem mode with its hole from 5.2 to 5.5 and the target on the circle at 60 degrees.
Scene ProblemScene()
{
    // The target at 60 degrees on the circle of radius 200 about (365, 0): (365 + 200·cos 60°,
    // 200·sin 60°) = (465, 173.2).
    Scene s = ProblemStartScene();
    s.holeStart = 5.2F;
    s.holeEnd = 5.5F;
    s.targetX = 465;
    s.targetY = 173.2F;
    return s;
}

// A new area for each redraw, so Clears and the labels reflect this redraw only.
RecordingArea Draw(const Scene& scene, const std::string& separator = ".")
{
    RecordingArea area;
    DrawScene(scene, separator, area);
    return area;
}

// An arrow's shaft and strokes share its colour, so one colour picks out one arrow's 14 lines in
// drawing order.
std::vector<Call> LinesIn(const std::vector<Call>& picture, Rgb colour)
{
    std::vector<Call> out;
    for (const Call& c : picture)
        if (c.kind == Kind::Line && c.colour == colour) out.push_back(c);
    return out;
}

void ExpectLine(const Call& c, float x1, float y1, float x2, float y2)
{
    EXPECT_EQ(c.kind, Kind::Line);
    EXPECT_NEAR(c.x1, x1, kTolerance);
    EXPECT_NEAR(c.y1, y1, kTolerance);
    EXPECT_NEAR(c.x2, x2, kTolerance);
    EXPECT_NEAR(c.y2, y2, kTolerance);
}

// A circle with the given outline (none: the foreground colour), filled in the fill colour.
void ExpectCircle(const Call& c, float x, float y, float radius, std::optional<Rgb> outline, Rgb fill)
{
    EXPECT_EQ(c.kind, Kind::Circle);
    // Exact equality: every circle checked is expected at the scene's own values, e.g. ball 1 at
    // (40, 15) with radius 20.
    EXPECT_EQ(c.x1, x);
    EXPECT_EQ(c.y1, y);
    EXPECT_EQ(c.radius, radius);
    EXPECT_EQ(c.colour, outline);
    EXPECT_EQ(c.settings.fillColour, fill);
}

TEST(DrawScene, StartPicture)
{
    RecordingArea area = Draw(StudyStartScene());
    // Exactly one Clear, and it comes before anything is drawn.
    EXPECT_EQ(area.Clears(), 1);
    EXPECT_EQ(area.calls.front().kind, Kind::Clear);
    const std::vector<Call> picture = area.Picture();
    // Two track lines, two balls and two arrows of 14 lines each.
    ASSERT_EQ(picture.size(), 4U + 14U + 14U);

    // Each track crosses the area at its ball's height, y1 = 15 and y2 = 0, from x 0 to 730.
    ExpectLine(picture[0], 0, 15, 730, 15);
    ExpectLine(picture[1], 0, 0, 730, 0);
    EXPECT_EQ(picture[0].colour, kTrack);
    EXPECT_EQ(picture[1].colour, kTrack);

    ExpectCircle(picture[2], 40, 15, 20, std::nullopt, kRed);   // ball 1
    ExpectCircle(picture[3], 690, 0, 20, std::nullopt, kCyan);  // ball 2

    // Magenta arrow to the right, its head at (120, 15).
    const std::vector<Call> arrow1 = LinesIn(picture, kMagenta);
    ASSERT_EQ(arrow1.size(), 14U);
    // v1 = 80 puts the tip at 40 + 80 = 120. Stroke 12 is centred 12 back at x 108 and spans y 15
    // ± 3.
    ExpectLine(arrow1[0], 40, 15, 120, 15);
    ExpectLine(arrow1[13], 108, 18, 108, 12);
    // Blue arrow to the left, its head at the left end (610, 0).
    const std::vector<Call> arrow2 = LinesIn(picture, kBlue);
    ASSERT_EQ(arrow2.size(), 14U);
    // v2 = −80 draws from 690 back to 610. Stroke 0 is a point at the tip, and stroke 12 stands 12
    // towards the start, at 622.
    ExpectLine(arrow2[0], 690, 0, 610, 0);
    ExpectLine(arrow2[1], 610, 0, 610, 0);
    ExpectLine(arrow2[13], 622, 3, 622, -3);

    for (const Call& c : picture) {
        EXPECT_EQ(c.settings.lineWidth, 1);
        EXPECT_EQ(c.settings.lineStyle, LineStyle::Solid);
        EXPECT_EQ(c.settings.fillStyle, FillStyle::Solid);
    }
}

struct CaptionCase {
    const char* name;
    std::function<void(Scene&)> change;
    std::string separator;
    int label;  // Label1(label)
    std::string caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class SceneCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(SceneCaption, Shows)
{
    const CaptionCase& c = GetParam();
    Scene scene = StudyStartScene();
    c.change(scene);
    RecordingArea area = Draw(scene, c.separator);
    EXPECT_EQ(area.At(LabelGroup::SceneCaption, c.label).caption, c.caption);
}

// Captions count 10 units to the centimetre. d is |y1 − y2|: 15 gives 1.5 cm and |15 − 40| = 25
// gives 2.5 cm. r1 of 21 gives 2.1 cm. The separator replaces the point, and whole numbers show no
// decimals.
INSTANTIATE_TEST_SUITE_P(Cases, SceneCaption,
                         testing::Values(CaptionCase{"Distance", [](Scene&) {}, ".", 0, "d = 1.5 cm"},
                                         CaptionCase{"Radius1", [](Scene&) {}, ".", 1, "r1 = 2 cm"},
                                         CaptionCase{"Radius2", [](Scene&) {}, ".", 2, "r2 = 2 cm"},
                                         CaptionCase{"LocaleSeparator", [](Scene&) {}, ",", 0, "d = 1,5 cm"},
                                         CaptionCase{"TracksCoincide", [](Scene& s) { s.y1 = 0; }, ".", 0, "d = 0 cm"},
                                         CaptionCase{"Ball2AboveBall1", [](Scene& s) { s.y2 = 40; }, ".", 0,
                                                     "d = 2.5 cm"},
                                         CaptionCase{"Radius21", [](Scene& s) { s.r1 = 21; }, ".", 1, "r1 = 2.1 cm"},
                                         CaptionCase{"Radius0", [](Scene& s) { s.r2 = 0; }, ".", 2, "r2 = 0 cm"}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

TEST(DrawScene, SceneLabelsStandOnTheirPlaces)
{
    Scene scene = StudyStartScene();
    scene.r1 = 21;
    RecordingArea area = Draw(scene);
    const float h = 17;  // the recording area's label height
    // Label1(0): centred between the tracks, its left untouched.
    EXPECT_FLOAT_EQ(area.At(LabelGroup::SceneCaption, 0).top, (h + 15 + 0) / 2);
    EXPECT_FLOAT_EQ(area.At(LabelGroup::SceneCaption, 0).left, 344);
    // Label1(1) and (2) on the highest point of their ball, flush with its left side.
    EXPECT_FLOAT_EQ(area.At(LabelGroup::SceneCaption, 1).top, h + 21 + 15);
    EXPECT_FLOAT_EQ(area.At(LabelGroup::SceneCaption, 1).left, 40 - 21);
    EXPECT_FLOAT_EQ(area.At(LabelGroup::SceneCaption, 2).top, h + 20 + 0);
    EXPECT_FLOAT_EQ(area.At(LabelGroup::SceneCaption, 2).left, 690 - 20);
    // A radius of 21 is drawn as such.
    EXPECT_EQ(area.Picture()[2].radius, 21);
    // Visibility is not DrawScene's business.
    EXPECT_FALSE(area.At(LabelGroup::AxisCaption, 0).visible);
    EXPECT_TRUE(area.At(LabelGroup::SceneCaption, 1).visible);
}

TEST(DrawScene, NoTrackLinesOnceRunning)
{
    Scene scene = StudyStartScene();
    // Once running, the tracks are gone and the first drawn call is a ball.
    scene.running = true;
    const std::vector<Call> picture = Draw(scene).Picture();
    EXPECT_TRUE(LinesIn(picture, kTrack).empty());
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture[0].kind, Kind::Circle);
}

TEST(DrawScene, NoArrowForASpeedOfZero)
{
    Scene scene = StudyStartScene();
    // A v2 of 0 leaves no blue line, while ball 1's arrow keeps all 14.
    scene.v2 = 0;
    const std::vector<Call> picture = Draw(scene).Picture();
    EXPECT_TRUE(LinesIn(picture, kBlue).empty());
    EXPECT_EQ(LinesIn(picture, kMagenta).size(), 14U);
}

class ProblemPicture : public testing::TestWithParam<bool> {};

TEST_P(ProblemPicture, ArcWithHoleTargetAndSpokesOnly)
{
    Scene scene = ProblemScene();
    scene.collided = GetParam();
    scene.v2nAfter = 80;  // a diagram would draw with these
    scene.v2x = 80;
    scene.nx = 1;
    const std::vector<Call> picture = Draw(scene).Picture();
    // The four calls before the arcs, two arcs, the target and 19 spokes. No velocity arrow in
    // either colour, collided or not.
    ASSERT_EQ(picture.size(), 4U + 2U + 1U + 19U);
    EXPECT_TRUE(LinesIn(picture, kMagenta).empty());
    EXPECT_TRUE(LinesIn(picture, kBlue).empty());

    // Width 2 with a transparent fill; the recorded fill colour is still cyan.
    const RecordingArea::Settings arcSettings{2, LineStyle::Solid, FillStyle::Transparent, kCyan};
    // The circle is cut at the hole. One arc runs from 4.512385, 0.2 before arcStart, to holeStart
    // 5.2; the other runs from holeEnd 5.5 to arcEnd 6.28318.
    const float angles[2][2] = {{4.512385F, 5.2F}, {5.5F, 6.28318F}};
    for (std::size_t k = 0; k < 2; ++k) {
        const Call& arc = picture[4 + k];
        EXPECT_EQ(arc.kind, Kind::Arc);
        EXPECT_EQ(arc.x1, 365);
        EXPECT_EQ(arc.y1, 0);
        EXPECT_EQ(arc.radius, 200);
        EXPECT_NEAR(arc.startAngle, angles[k][0], 1e-6);
        EXPECT_NEAR(arc.endAngle, angles[k][1], 1e-6);
        EXPECT_EQ(arc.colour, kBlack);
        EXPECT_EQ(arc.settings, arcSettings);
    }

    const Call& target = picture[6];
    ExpectCircle(target, 465, 173.2F, 5, kBlack, kYellow);
    // The target goes back to width 1 and a solid fill, yellow inside a black outline.
    EXPECT_EQ(target.settings, (RecordingArea::Settings{1, LineStyle::Solid, FillStyle::Solid, kYellow}));

    // One spoke every 10 degrees from −90 to 90, from the centre (365, 0) out to radius 200. i =
    // −9 lands at picture[7], just after the target.
    for (int i = -9; i <= 9; ++i) {
        const Call& spoke = picture[static_cast<std::size_t>(7 + i + 9)];
        const double degrees = 10.0 * i;
        const double a = degrees * std::acos(-1.0) / 180;
        ExpectLine(spoke, 365, 0, static_cast<float>(365 + 200 * std::cos(a)), static_cast<float>(200 * std::sin(a)));
        EXPECT_EQ(spoke.colour, kGrey);
        EXPECT_EQ(spoke.settings.lineStyle, LineStyle::Dotted);
        EXPECT_EQ(spoke.settings.lineWidth, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Collided, ProblemPicture, testing::Bool());

// Without a diagram the axis captions stand 200 units along n and t from the origin.
TEST(DrawScene, AxisCaptionsFromTheOriginWithoutADiagram)
{
    // Study start has not collided, and problem mode has collided but draws no diagram. Both put
    // the captions at 200·n = (160, −120) and 200·t = (120, 160).
    for (bool problemMode : {false, true}) {
        Scene scene = problemMode ? ProblemScene() : StudyStartScene();
        scene.collided = problemMode;
        scene.nx = 0.8F;
        scene.ny = -0.6F;
        scene.tx = 0.6F;
        scene.ty = 0.8F;
        RecordingArea area = Draw(scene);
        EXPECT_NEAR(area.At(LabelGroup::AxisCaption, 0).left, 160, kTolerance) << problemMode;
        EXPECT_NEAR(area.At(LabelGroup::AxisCaption, 0).top, -120, kTolerance) << problemMode;
        EXPECT_NEAR(area.At(LabelGroup::AxisCaption, 1).left, 120, kTolerance) << problemMode;
        EXPECT_NEAR(area.At(LabelGroup::AxisCaption, 1).top, 160, kTolerance) << problemMode;
    }
}

struct ExitCase {
    const char* name;
    std::function<Scene()> scene;
    bool fails;  // the redraw ends early
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class SettingsAtExit : public testing::TestWithParam<ExitCase> {};

TEST_P(SettingsAtExit, AreThoseAtEntry)
{
    const ExitCase& c = GetParam();
    RecordingArea area = Draw(c.scene());
    EXPECT_EQ(area.settings.lineWidth, kEntrySettings.lineWidth);
    EXPECT_EQ(area.settings.lineStyle, kEntrySettings.lineStyle);
    EXPECT_EQ(area.settings.fillStyle, kEntrySettings.fillStyle);
    // A redraw that failed has still cleared once.
    EXPECT_EQ(area.Clears(), 1);
    // The last step places Label1(2); a redraw that ended early never got there.
    const RecordingArea::Label& last = area.At(LabelGroup::SceneCaption, 2);
    if (c.fails) {
        // A label never placed keeps the recording area's top of 0 and its empty caption.
        EXPECT_EQ(last.top, 0);
        EXPECT_EQ(last.caption, "");
    } else {
        // E.g. the start scene gives 17 + 20 + 0 = 37, and an all-zero scene 17.
        EXPECT_EQ(last.top, 17 + c.scene().r2 + c.scene().y2);
    }
}

// Study mode after a head-on collision, drawn during the run: n along x, t along y.
Scene HeadOnDiagram()
{
    Scene s = StudyStartScene();
    s.collided = true;
    s.running = true;
    s.nx = 1;
    s.ty = 1;
    return s;
}

// The same with the contact points beyond single precision: the diagram's axes fail.
Scene DiagramBeyondSingle()
{
    Scene s = HeadOnDiagram();
    // Both contact points at FLT_MAX.
    s.hit1X = s.hit2X = FLT_MAX;
    return s;
}

// A default-constructed scene with only its mode and collision flags set. Each of the four such
// cases must draw to the end without failing.
Scene AllZero(bool problemMode, bool collided)
{
    Scene s;
    s.problemMode = problemMode;
    s.collided = collided;
    return s;
}

INSTANTIATE_TEST_SUITE_P(Paths, SettingsAtExit,
                         testing::Values(ExitCase{"Start", [] { return StudyStartScene(); }, false},
                                         ExitCase{"Problem", [] { return ProblemScene(); }, false},
                                         ExitCase{"Diagram",
                                                  [] {
                                                      Scene s = HeadOnDiagram();
                                                      s.v1n = 80;
                                                      s.v1x = 30;
                                                      return s;
                                                  },
                                                  false},
                                         ExitCase{"AllZeroStudy", [] { return AllZero(false, false); }, false},
                                         ExitCase{"AllZeroDiagram", [] { return AllZero(false, true); }, false},
                                         ExitCase{"AllZeroProblemBeforeItsSetUp", [] { return AllZero(true, false); },
                                                  false},
                                         ExitCase{"AllZeroProblemCollided", [] { return AllZero(true, true); }, false},
                                         ExitCase{"ProblemSpokeBeyondSingle",  // fails while dotted
                                                  [] {
                                                      Scene s = ProblemScene();
                                                      // The spokes end at arcX + arcR·cos(angle), which
                                                      // passes single precision, so the redraw fails among
                                                      // the dotted spokes.
                                                      s.arcX = FLT_MAX;
                                                      s.arcR = FLT_MAX;
                                                      return s;
                                                  },
                                                  true},
                                         ExitCase{"DiagramFailsAtWidth2", DiagramBeyondSingle, true},
                                         ExitCase{"DiagramFailsWhileDotted",
                                                  [] {
                                                      Scene s = DiagramBeyondSingle();
                                                      // v1 and v2 of 0 remove the velocity arrows, which
                                                      // the diagram draws at width 2.
                                                      s.v1 = s.v2 = 0;
                                                      s.v1n = 1e38F;
                                                      return s;
                                                  },
                                                  true},
                                         ExitCase{"VelocityArrowLostToRounding",
                                                  [] {
                                                      Scene s = StudyStartScene();
                                                      // Ball 1 at 1e30 is enough to end the start
                                                      // picture's redraw early.
                                                      s.x1 = 1e30F;
                                                      return s;
                                                  },
                                                  true}),
                         [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// The picture as it looks: the fill colour matters to circles only.
std::vector<Call> Image(const std::vector<Call>& picture)
{
    // Fill colour is cleared on calls other than circles: it never shows on them, and it is not
    // among the settings checked at exit. Only differences that show can fail the comparison.
    std::vector<Call> out = picture;
    for (Call& c : out)
        if (c.kind != Kind::Circle) c.settings.fillColour = Rgb{};
    return out;
}

TEST(DrawScene, DrawingTwiceGivesTheSamePictureAndLabels)
{
    for (const Scene& scene : {StudyStartScene(), ProblemScene()}) {
        RecordingArea area;
        DrawScene(scene, ".", area);
        const std::vector<Call> first = Image(area.Picture());
        const auto labels = area.labels;
        DrawScene(scene, ".", area);
        // Picture still equals the first redraw's picture after two clears, so it holds only the
        // calls after the last clear.
        EXPECT_EQ(area.Clears(), 2);
        EXPECT_EQ(Image(area.Picture()), first);
        // Every label placed by the first redraw has the same caption and place after the second.
        for (const auto& [id, label] : labels) {
            EXPECT_EQ(area.labels.at(id).caption, label.caption);
            EXPECT_EQ(area.labels.at(id).left, label.left);
            EXPECT_EQ(area.labels.at(id).top, label.top);
        }
    }
}

}  // namespace
