/*
 * Drives the window's commands on the fixture's loaded scene and checks the record, the toolkit's
 * state and the recorded picture. Each test starts from study mode: ball 1 at (40, 15) and ball 2
 * at (690, 0), both of radius 20, with v1 = 80 and v2 = -80. A redraw is counted as the change in
 * area.Clears() across the call, so "draws once" means a difference of one. The groups cover
 * reset, the switch back to study mode, pointer press and release, the keypad rule on the speed
 * boxes, and the scroll bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "commands/ResetScene.h"
#include "drawing/DrawScene.h"
#include "tests/commands/CommandsFixture.h"

namespace {

using Commands = CommandsTest;

// --- RESET and study mode ---

TEST_F(Commands, ResetPutsTheBallsBackAndEnablesRun)
{
    // RUN is disabled, ball 1 is moved and a run is marked, so the reset has something to undo in
    // each of these.
    kit.buttonEnabled[Button::Run] = false;
    scene.x1 = 500;
    scene.running = true;
    kit.boxText[0] = "3";
    ResetCommand(scene, kit, area);
    EXPECT_TRUE(kit.buttonEnabled[Button::Run]);
    EXPECT_EQ(scene.x1, 40.0F);
    EXPECT_FALSE(scene.running);
    // The box's "3" is read at the reset: 3 × 40 = 120.
    EXPECT_EQ(scene.v1, 120.0F);
}

TEST_F(Commands, StudyModeFromProblemMode)
{
    // as the problem-mode command leaves the window
    scene.problemMode = true;
    scene.arcR = 200;
    kit.caption = "THE COLLISION PROBLEM";
    kit.boxText = {"3", "0", "5", "2"};
    kit.boxEnabled = {true, false, true, false};
    kit.buttonEnabled[Button::Run] = false;
    area.At(LabelGroup::SceneCaption, 0).left = 657;

    // The switch must clear the problem flag, restore the caption, enable all four boxes and reset
    // with the boxes' current texts.
    StudyModeCommand(scene, kit, area);
    EXPECT_FALSE(scene.problemMode);
    EXPECT_EQ(kit.caption, "ELASTIC COLLISION");
    EXPECT_EQ(kit.boxEnabled, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(kit.boxText, (std::array<std::string, 4>{"3", "0", "5", "2"}));  // texts left alone
    // The caption returns to 365, half of the 730-wide area.
    EXPECT_EQ(area.At(LabelGroup::SceneCaption, 0).left, 365.0F);
    EXPECT_FALSE(kit.buttonEnabled[Button::Run]);  // only RESET enables RUN
    // reset for study mode with the boxes as they are
    const FieldList study = {{&Scene::x2, 690}, {&Scene::r1, 20}, {&Scene::r2, 20},
                             {&Scene::v1, 120}, {&Scene::v2, 0},  {&Scene::m1, 5}};
    // The reset reads "3", "0" and "5": v1 = 3 × 40 = 120, v2 = 0 and m1 = 5. The radii and x2
    // return to their study values.
    EXPECT_TRUE(FieldsAre(scene, study));
    EXPECT_EQ(scene.arcR, 200.0F);  // the problem's geometry stays in the record
}

// --- pointer press ---

struct Press {
    const char* name;
    // 1 is the left button, 2 the right, 3 the middle, and 0 no button, as the case names use
    // them.
    int button;
    float x, y;
    // The radii expected after the press; each press changes a radius by 1 at most.
    float wantR1, wantR2;
    bool wantDrag1, wantDrag2;
    bool draws;
};

class PointerPressRules : public Commands, public ::testing::WithParamInterface<Press> {};

// Every press starts with ball 2 still grabbed from before: a press in study mode lets go.
TEST_P(PointerPressRules, FirstMatchingRuleOnly)
{
    const Press& c = GetParam();
    // Ball 2 starts grabbed, so each case also shows whether the press clears that flag.
    scene.drag2 = true;
    const int clearsBefore = area.Clears();
    PointerPress(scene, kit, area, c.button, c.x, c.y);
    EXPECT_EQ(scene.r1, c.wantR1);
    EXPECT_EQ(scene.r2, c.wantR2);
    EXPECT_EQ(scene.drag1, c.wantDrag1);
    EXPECT_EQ(scene.drag2, c.wantDrag2);
    EXPECT_EQ(area.Clears() - clearsBefore, c.draws ? 1 : 0);
    EXPECT_EQ(scene.x1, 40.0F);  // a press moves nothing
    EXPECT_EQ(scene.x2, 690.0F);
}

// LeftInsideBall1 presses at (50, 20), which is about 11.2 from (40, 15) and so inside radius 20:
// r1 grows to 21 and ball 1 is grabbed. RightInsideBall2 at y 19.9 lies 0.1 inside, so r2 shrinks
// to 19. A point exactly 20 away counts as outside and changes nothing.
INSTANTIATE_TEST_SUITE_P(Presses, PointerPressRules,
                         ::testing::Values(Press{"LeftInsideBall1", 1, 50, 20, 21, 20, true, false, true},
                                           Press{"LeftInsideBall2", 1, 700, -10, 20, 21, false, true, true},
                                           Press{"RightInsideBall1", 2, 40, 15, 19, 20, false, false, true},
                                           Press{"RightInsideBall2", 2, 690, 19.9F, 20, 19, false, false, true},
                                           Press{"LeftOnRimOfBall1", 1, 60, 15, 20, 20, false, false, false},
                                           Press{"RightOnRimOfBall2", 2, 690, -20, 20, 20, false, false, false},
                                           Press{"LeftOutside", 1, 365, 0, 20, 20, false, false, false},
                                           Press{"MiddleInsideBall1", 3, 40, 15, 20, 20, false, false, false},
                                           Press{"NoButton", 0, 690, 0, 20, 20, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Commands, OverlappingBallsActOnBallOne)
{
    // The point (45, 10) is about 7.1 from ball 1 and about 11.2 from ball 2 at (50, 0). It lies
    // inside both, and ball 1 is the one acted on.
    scene.x2 = 50;  // ball 2 now overlaps ball 1
    PointerPress(scene, kit, area, 1, 45, 10);
    EXPECT_EQ(scene.r1, 21.0F);
    EXPECT_EQ(scene.r2, 20.0F);
    EXPECT_TRUE(scene.drag1);
    EXPECT_FALSE(scene.drag2);
    // The right press shrinks r1 from 21 back to 20 and lets go of ball 1.
    PointerPress(scene, kit, area, 2, 45, 10);
    EXPECT_EQ(scene.r1, 20.0F);
    EXPECT_EQ(scene.r2, 20.0F);
    EXPECT_FALSE(scene.drag1);
}

TEST_F(Commands, RadiusStopsAtZero)
{
    scene.r1 = 1;
    // The point is 0.5 from the centre, inside radius 1, so r1 shrinks to 0.
    PointerPress(scene, kit, area, 2, 40.5F, 15);
    EXPECT_EQ(scene.r1, 0.0F);
    const int clearsBefore = area.Clears();
    for (int button : {2, 1}) {
        // With radius 0, a distance of 0 is not strictly less than the radius, so neither button
        // acts and nothing is redrawn.
        PointerPress(scene, kit, area, button, 40, 15);  // exactly on the centre: not inside
        EXPECT_EQ(scene.r1, 0.0F);
        EXPECT_FALSE(scene.drag1);
    }
    EXPECT_EQ(area.Clears(), clearsBefore);
}

TEST_F(Commands, PressInProblemModeDoesNothingAtAll)
{
    scene.problemMode = true;
    scene.drag2 = true;
    const int clearsBefore = area.Clears();
    // In problem mode, neither button changes a radius, a flag or the picture.
    for (int button : {1, 2}) PointerPress(scene, kit, area, button, 40, 15);
    EXPECT_EQ(scene.r1, 20.0F);
    EXPECT_TRUE(scene.drag2);  // not even the flags are cleared
    EXPECT_EQ(area.Clears(), clearsBefore);
}

// --- pointer release ---

TEST_F(Commands, PressAndReleaseMovesTheGrabbedBallAlongItsTrack)
{
    PointerPress(scene, kit, area, 1, 50, 20);
    // The grabbed ball takes the release x, keeps y 15 from its track, and is let go.
    PointerRelease(scene, kit, area, 52);
    EXPECT_EQ(scene.r1, 21.0F);
    EXPECT_EQ(scene.x1, 52.0F);
    EXPECT_EQ(scene.y1, 15.0F);
    EXPECT_FALSE(scene.drag1);
}

TEST_F(Commands, ReleaseBeyondTheEdgeTakesXAsItIs)
{
    // A release outside the 0 to 730 width is stored unclamped and still redraws once.
    for (float x : {-30.0F, 800.0F}) {
        scene.drag2 = true;
        const int clearsBefore = area.Clears();
        PointerRelease(scene, kit, area, x);
        EXPECT_EQ(scene.x2, x);
        EXPECT_EQ(scene.y2, 0.0F);
        EXPECT_EQ(scene.x1, 40.0F);
        EXPECT_FALSE(scene.drag2);
        EXPECT_EQ(area.Clears() - clearsBefore, 1);
    }
}

TEST_F(Commands, ReleaseWithoutAGrabbedBallDrawsNothing)
{
    const int clearsBefore = area.Clears();
    // With neither ball grabbed, a release moves nothing and does not redraw.
    PointerRelease(scene, kit, area, 300);
    EXPECT_EQ(scene.x1, 40.0F);
    EXPECT_EQ(scene.x2, 690.0F);
    EXPECT_EQ(area.Clears(), clearsBefore);
}

// --- keyboard rule ---

struct Key {
    int code;
    bool acts;
};

class KeypadCodes : public Commands, public ::testing::WithParamInterface<Key> {};

TEST_P(KeypadCodes, OnlyKeypadDigitsTakeTheSpeed)
{
    // A press that acts reads V1 "3" as 120 and V2 "-1" as -40. Otherwise both keep the fixture's
    // 80 and -80.
    kit.boxText = {"3", "-1", "2", "2"};
    for (Box box : {Box::V1, Box::V2}) {
        const int clearsBefore = area.Clears();
        KeyboardRule(scene, kit, area, box, GetParam().code);
        EXPECT_EQ(area.Clears() - clearsBefore, GetParam().acts ? 1 : 0) << BoxIndex(box);
    }
    EXPECT_EQ(scene.v1, GetParam().acts ? 120.0F : 80.0F);
    EXPECT_EQ(scene.v2, GetParam().acts ? -40.0F : -80.0F);
}

// 96 to 105 are the keypad's 0 to 9; 48 to 57 the main row's digits; 110 the keypad's point.
INSTANTIATE_TEST_SUITE_P(Codes, KeypadCodes,
                         ::testing::Values(Key{95, false}, Key{96, true}, Key{100, true}, Key{105, true},
                                           Key{106, false}, Key{48, false}, Key{50, false}, Key{57, false},
                                           Key{110, false}, Key{8, false}));

TEST_F(Commands, KeypadTwoPointFiveInAnEmptiedBox)
{
    struct Step {
        const char* text;
        int code;
        float wantV1;
    };
    // An emptied box reads as 0 at the reset.
    kit.boxText[0] = "";
    ResetScene(scene, kit, area);
    ASSERT_EQ(scene.v1, 0.0F);
    // Code 110, the keypad point, is not a keypad digit, so "2." leaves v1 at the 80 taken from
    // "2". Then "2.5" with code 101 gives 2.5 × 40 = 100.
    for (const Step& step : {Step{"2", 98, 80}, Step{"2.", 110, 80}, Step{"2.5", 101, 100}}) {
        kit.boxText[0] = step.text;
        KeyboardRule(scene, kit, area, Box::V1, step.code);
        EXPECT_EQ(scene.v1, step.wantV1) << step.text;
    }
}

TEST_F(Commands, KeypadInAMassBoxOnlyRedraws)
{
    // A keypad digit in a mass box redraws but does not read any box into the record.
    kit.boxText = {"5", "5", "7", "9"};
    for (Box box : {Box::M1, Box::M2}) {
        const int clearsBefore = area.Clears();
        KeyboardRule(scene, kit, area, box, 103);
        EXPECT_EQ(area.Clears() - clearsBefore, 1);
    }
    EXPECT_EQ(scene.v1, 80.0F);
    EXPECT_EQ(scene.v2, -80.0F);
    EXPECT_EQ(scene.m1, 2.0F);
    EXPECT_EQ(scene.m2, 2.0F);
}

TEST_F(Commands, SpeedBeyondSinglePrecisionKeepsTheField)
{
    // 1e37 × 40 = 4e38 is beyond the single-precision maximum of about 3.4e38, so v1 keeps 80.
    // 1e36 × 40 = 4e37 fits.
    kit.boxText[0] = "1e37";  // times 40 does not fit
    KeyboardRule(scene, kit, area, Box::V1, 97);
    EXPECT_EQ(scene.v1, 80.0F);
    kit.boxText[0] = "1e36";
    KeyboardRule(scene, kit, area, Box::V1, 97);
    EXPECT_EQ(scene.v1, 4e37F);
}

// An arrow that cannot be drawn (its ball far out, its speed beyond drawing) ends the rule's
// drawing there, and nothing escapes the rule: the picture keeps the redraw and any arrow
// drawn before the failure, and the drawing settings are left as every redraw finds them.
struct Undrawable {
    const char* name;
    float x1;              // ball 2 lies at -3e38 with a speed of 3.2e38
    bool ball1ArrowDrawn;  // ball 1's arrow comes first
};

class KeypadWithUndrawableArrow : public Commands, public ::testing::WithParamInterface<Undrawable> {};

TEST_P(KeypadWithUndrawableArrow, PictureKeepsWhatWasDrawnBeforeTheFailure)
{
    scene.x1 = GetParam().x1;
    scene.x2 = -3e38F;
    // 8e36 × 40 = 3.2e38 still fits in single precision, so the speed is stored even though its
    // arrow cannot be drawn.
    kit.boxText[1] = "8e36";
    const RecordingArea::Settings entry = area.settings;
    KeyboardRule(scene, kit, area, Box::V2, 104);
    EXPECT_EQ(scene.v2, 3.2e38F);

    // The reference picture is drawn from the same entry settings; the keypad's picture must begin
    // with exactly these calls.
    RecordingArea redraw;  // what the redraw alone puts into the picture
    redraw.settings = entry;
    DrawScene(scene, kit.CurrentTexts(), redraw);
    const auto scenePart = redraw.Picture();
    const auto picture = area.Picture();
    ASSERT_GE(picture.size(), scenePart.size());
    EXPECT_TRUE(std::equal(scenePart.begin(), scenePart.end(), picture.begin()));
    // Whatever follows the redraw's calls is arrow strokes.
    const std::vector<RecordingArea::Call> arrows(picture.begin() + static_cast<std::ptrdiff_t>(scenePart.size()),
                                                  picture.end());
    if (GetParam().ball1ArrowDrawn) {
        ASSERT_EQ(arrows.size(), 14U);  // the shaft and the 13 strokes of the head
        // The shaft runs from the ball's centre to x1 + v1 along its track: 40 + 80 = 120.
        EXPECT_EQ(arrows[0].x1, 40);
        EXPECT_EQ(arrows[0].y1, 15);
        EXPECT_EQ(arrows[0].x2, 120);
        EXPECT_EQ(arrows[0].y2, 15);
        for (const auto& line : arrows) EXPECT_EQ(line.colour, (Rgb{0, 0, 255}));
    } else {
        EXPECT_TRUE(arrows.empty());
    }
    // The line width and styles must be back at what every redraw expects, even after the failed
    // arrow.
    EXPECT_EQ(area.settings.lineWidth, 1);
    EXPECT_EQ(area.settings.lineStyle, LineStyle::Solid);
    EXPECT_EQ(area.settings.fillStyle, FillStyle::Solid);
}

INSTANTIATE_TEST_SUITE_P(Balls, KeypadWithUndrawableArrow,
                         ::testing::Values(Undrawable{"BothFarOut", 3e38F, false}, Undrawable{"Ball2FarOut", 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two arrows along the tracks, drawn over the scene in the reverse of the colours that
// the scene drawing gives them: ball 1 blue, ball 2 magenta.
TEST_F(Commands, KeypadDrawsBothArrowsOverTheScene)
{
    kit.boxText[0] = "1";
    KeyboardRule(scene, kit, area, Box::V1, 97);
    const auto picture = area.Picture();
    auto shaft = [&](float x0, float y0, float x1, Rgb colour) {
        return std::find_if(picture.begin(), picture.end(), [&](const RecordingArea::Call& c) {
                   return c.kind == RecordingArea::Kind::Line && c.x1 == x0 && c.y1 == y0 && c.x2 == x1 && c.y2 == y0 &&
                          c.colour == colour;
               }) != picture.end();
    };
    // v1 = 1 × 40 gives a shaft from 40 to 80. Ball 2's speed of -80 gives a shaft from 690 to
    // 610.
    EXPECT_TRUE(shaft(40, 15, 80, Rgb{0, 0, 255}));
    EXPECT_TRUE(shaft(690, 0, 610, Rgb{255, 0, 255}));
}

// --- scroll bar ---

TEST_F(Commands, ScrollChangePutsBothBallsOnNewTracks)
{
    struct Case {
        std::int16_t value;
        float impact;
    };
    // Each impact is (1000 - value) / 10: 1000 gives 0, 0 gives 100, 995 gives 0.5, and 850 gives
    // 15.
    for (const Case& c : {Case{1000, 0}, Case{0, 100}, Case{995, 0.5F}, Case{850, 15}}) {
        scene.x1 = 123;
        // Ball 1's x and ball 2's y are disturbed first. The change must put ball 2 back on y 0
        // and leave ball 1's x as it is.
        scene.y2 = -40;  // as if ball 2 had left its track in a run
        kit.scrollValue = c.value;
        const int clearsBefore = area.Clears();
        ScrollChange(scene, kit, area);
        EXPECT_EQ(scene.impact, c.impact) << c.value;
        EXPECT_EQ(scene.y1, c.impact) << c.value;
        EXPECT_EQ(scene.y2, 0.0F) << c.value;
        EXPECT_EQ(scene.x1, 123.0F) << c.value;
        EXPECT_EQ(area.Clears() - clearsBefore, 1) << c.value;
    }
}

}  // namespace
