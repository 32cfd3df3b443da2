#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "scene/Conservation.h"
#include "scene/NumberText.h"
#include "scene/Texts.h"
#include "tests/commands/CommandsFixture.h"

namespace {

// The worst a sum of momenta can move by the rounding of the report's components to
// hundredths of a cm/s (0.005 each, times the masses, up to 3.2 kg here) and of the sum to
// hundredths for showing.
constexpr double kRounding = 0.03;
// The same for the kinetic energy: each component v moves ½ m v² by up to m |v| 0.005, that
// is m (|vn| + |vt|) 0.005 for a ball: up to 0.06 kg·cm²/s² for the masses and speeds here.
constexpr double kEnergyRounding = 0.06;

const std::string kDash(kNoValueText);

// A value shown, as a number.
double Number(const std::optional<Decimal>& shown, const char* what)
{
    if (!shown) throw std::runtime_error(std::string(what) + " has no value");
    return std::stod(ShownText(*shown, "."));
}

// A whole study run and what momentum and energy it should show: the momentum along the
// line of centres kept, that along the tangent the same before and after, the total as
// large as m1 V1 + m2 V2 in whatever axes, the energy ½ m1 V1² + ½ m2 V2² before and after.
struct ConservationCase {
    const char* name;
    const char* v1;
    const char* v2;
    const char* m1;
    const char* m2;
    std::int16_t scrollValue;
};

void PrintTo(const ConservationCase& c, std::ostream* os) { *os << c.name; }

class ConservationAfterARun : public CommandsTest, public testing::WithParamInterface<ConservationCase> {};

TEST_P(ConservationAfterARun, MomentumAndEnergyAreKept)
{
    const ConservationCase& c = GetParam();
    kit.scrollValue = c.scrollValue;
    ResetWith(c.v1, c.v2, c.m1, c.m2);
    front.Run();
    ASSERT_TRUE(scene.collided);
    const double v1 = std::stod(c.v1), v2 = std::stod(c.v2), m1 = std::stod(c.m1), m2 = std::stod(c.m2);
    const ConservationValues values = Conservation(scene);
    const double pX = Number(values.momentumX.before, "pX before");
    const double pY = Number(values.momentumY.before, "pY before");
    EXPECT_NEAR(Number(values.momentumX.after, "pX after"), pX, kRounding);
    EXPECT_EQ(values.momentumY.after, values.momentumY.before);
    EXPECT_EQ(Number(values.momentumY.change, "pY change"), 0);
    EXPECT_NEAR(std::hypot(pX, pY), std::abs(m1 * v1 + m2 * v2), kRounding);
    const double energy = Number(values.energy.before, "energy before");
    EXPECT_NEAR(energy, 0.5 * m1 * v1 * v1 + 0.5 * m2 * v2 * v2, kEnergyRounding);
    EXPECT_NEAR(Number(values.energy.after, "energy after"), energy, kEnergyRounding);
}

const ConservationCase kRuns[] = {
    {"EqualMassesImpact15", "2", "-2", "2", "2", 850},
    {"HeadOn", "2", "-2", "2", "2", 1000},
    {"Ball1AtRest", "0", "-2", "2", "2", 850},
    {"UnequalMassesOblique", "1.37", "-0.83", "2.5", "1.3", 872},
    {"HeavyBall2GrazedAt36", "2.35", "-1.75", "1.7", "3.2", 640},
};

INSTANTIATE_TEST_SUITE_P(Runs, ConservationAfterARun, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<ConservationCase>& info) { return info.param.name; });

using Conservation = CommandsTest;

// Equal masses at impact 15: the components ±(1.85, 0.75) give no momentum at all, and the
// same energy 2 · ½ · 2 · (1.85² + 0.75²) = 7.97 before and after.
TEST_F(Conservation, EqualMassesAtImpact15ShowTheirNumbers)
{
    front.Run();
    const auto rows = ConservationTexts(::Conservation(scene), ",");
    EXPECT_EQ(rows[0], (ConservationRow{"0,00", "0,00", "0,00"}));
    EXPECT_EQ(rows[1], (ConservationRow{"0,00", "0,00", "0,00"}));
    EXPECT_EQ(rows[2], (ConservationRow{"7,97", "7,97", "0,00"}));
}

// V1 3, V2 -2, m1 1, m2 3, the tracks 1.6 cm apart. The report shows
//   v1 (2.75 , 1.2)  v2 ( -1.83 , -0.8 )  v1' ( -4.12 , 1.2 )  v2' ( 0.46 , -0.8 )
// and by hand: pX = 1 · 2.75 + 3 · (-1.83) = -2.74 before, 1 · (-4.12) + 3 · 0.46 = -2.74
// after; pY = 1 · 1.2 + 3 · (-0.8) = -1.20; E = ½ (2.75² + 1.2²) + 3/2 (1.83² + 0.8²) =
// 10.4846 before, ½ (4.12² + 1.2²) + 3/2 (0.46² + 0.8²) = 10.4846 after. Along the screen's
// x the momentum would be 1 · 3 + 3 · (-2) = -3, which no line of the report shows.
TEST_F(Conservation, TheHandCheckOfTheReportAgrees)
{
    kit.scrollValue = 840;
    ResetWith("3", "-2", "1", "3");
    front.Run();
    ASSERT_EQ(Line(1), "v1 (2.75 , 1.2)  cm/s");
    ASSERT_EQ(Line(2), "v2 ( -1.83 , -0.8 )  cm/s");
    ASSERT_EQ(Line(6), "v1' ( -4.12 , 1.2 )  cm/s");
    ASSERT_EQ(Line(7), "v2' ( 0.46 , -0.8 )  cm/s");
    const auto rows = ConservationTexts(::Conservation(scene), ".");
    EXPECT_EQ(rows[0], (ConservationRow{"-2.74", "-2.74", "0.00"}));
    EXPECT_EQ(rows[1], (ConservationRow{"-1.20", "-1.20", "0.00"}));
    EXPECT_EQ(rows[2], (ConservationRow{"10.48", "10.48", "0.00"}));
}

// The report's numbers as the record holds them after it, a collision whose every value the
// collision step computed.
void Reported(Scene& scene, float m1, float m2, std::array<float, 6> components)
{
    scene.problemMode = false;
    scene.collided = scene.reported = scene.componentsComputed = scene.exchangeComputed = true;
    scene.m1 = m1;
    scene.m2 = m2;
    scene.v1n = components[0];
    scene.v1t = components[1];
    scene.v2n = components[2];
    scene.v2t = components[3];
    scene.v1nAfter = components[4];
    scene.v2nAfter = components[5];
}

// Each row in decimal arithmetic, rounded half away from zero, as by hand. In binary floating
// point 0.5 · 1.15 is 0.57499998, which rounds to 0.57, and 0.5 · 2.79 = 1.39499998 to 1.39.
struct HandCase {
    const char* name;
    float m1, m2;
    std::array<float, 6> components;  // v1n, v1t, v2n, v2t, v1n', v2n'
    ConservationRow momentumX, momentumY, energy;
};

TEST_F(Conservation, RowsComeOutAsByHand)
{
    const HandCase cases[] = {
        {"a half of 1.15",
         0.5F,
         2,
         {1.15F, 0.3F, 0, 0.25F, -0.45F, 0.4F},
         {"0.58", "0.58", "0.00"},
         {"0.65", "0.65", "0.00"},
         {"0.42", "0.30", "-0.12"}},  // ½ 0.5 (1.15² + 0.3²) + ½ 2 · 0.25² = 0.415625, 0.295625
        // before 1.395 shows 1.40, after 1.3945 shows 1.39: the change is that of the two
        // numbers shown, -0.01, not the -0.0005 between them that rounds to 0.00
        {"the change of the numbers shown",
         0.5F,
         0.05F,
         {2.79F, 0, 0, 0, 2.78F, 0.09F},
         {"1.40", "1.39", "-0.01"},
         {"0.00", "0.00", "0.00"},
         {"1.95", "1.93", "-0.02"}},  // 1.946025 and 1.9323025
        {"masses as written",
         1.3F,
         0.7F,
         {-1.53F, 2.01F, 0.37F, -0.99F, 1.1F, -3.5F},
         {"-1.73", "-1.02", "0.71"},  // -1.989 + 0.259, 1.43 - 2.45
         {"1.92", "1.92", "0.00"},    // 2.613 - 0.693
         {"4.54", "8.04", "3.50"}},   // 0.65 (1.53² + 2.01²) + 0.35 (0.37² + 0.99²) = 4.5386, 8.0431
    };
    for (const HandCase& c : cases) {
        Reported(scene, c.m1, c.m2, c.components);
        const auto rows = ConservationTexts(::Conservation(scene), ".");
        EXPECT_EQ(rows[0], c.momentumX) << c.name;
        EXPECT_EQ(rows[1], c.momentumY) << c.name;
        EXPECT_EQ(rows[2], c.energy) << c.name;
    }
}

// Without a reported study-mode collision there is nothing to show.
TEST_F(Conservation, NothingWithoutAReportedCollision)
{
    const ConservationRow dashes{kDash, kDash, kDash};
    EXPECT_EQ(ConservationTexts(::Conservation(scene), ".")[0], dashes);  // before any run

    kit.scrollValue = 400;  // tracks 60 apart: no contact
    ResetWith("2", "-2");
    front.Run();
    ASSERT_FALSE(scene.collided);
    for (const ConservationRow& row : ConservationTexts(::Conservation(scene), ".")) EXPECT_EQ(row, dashes);
}

TEST_F(Conservation, NothingFromAProblemModeRun)
{
    ChooseProblemMode(0.5F, 0.5F);
    kit.scrollValue = 900;
    ResetScene(scene, kit, area);
    front.Run();
    const ConservationValues values = ::Conservation(scene);
    EXPECT_FALSE(values.momentumX.before.has_value());
    EXPECT_FALSE(values.energy.after.has_value());
}

// What the collision step could not compute shows as a dash, never as a number that an
// earlier run left in the record; a negative mass has no kinetic energy. Each case runs after
// a run that showed numbers in every place.
struct UncomputableCase {
    const char* name;
    const char* m1;
    const char* m2;
    ConservationRow momentumX, momentumY, energy;
};

TEST_F(Conservation, DashesWhereNothingWasComputed)
{
    const std::string _ = kDash;
    const UncomputableCase cases[] = {
        // m1 + m2 = 0: no components after the collision; the components before are this
        // run's, ±(1.85, 0.75): 2 · 1.85 + (-2) · (-1.85) = 7.40
        {"m1 + m2 = 0", "2", "-2", {"7.40", _, _}, {"3.00", _, _}, {_, _, _}},
        {"both masses 0", "0", "0", {"0.00", _, _}, {"0.00", _, _}, {"0.00", _, _}},
        {"masses typed as nan read as 0", "nan", "nan", {"0.00", _, _}, {"0.00", _, _}, {"0.00", _, _}},
        // 3 · 1.85 + (-1) · (-1.85) = 7.40 before; v1n' 5.56, v2n' 9.27: 3 · 5.56 - 9.27 = 7.41
        {"a negative mass", "3", "-1", {"7.40", "7.41", "0.01"}, {"3.00", "3.00", "0.00"}, {_, _, _}},
    };
    for (const UncomputableCase& c : cases) {
        ResetWith("2", "-2", "1.5", "2.5");
        front.Run();
        for (const ConservationRow& row : ConservationTexts(::Conservation(scene), "."))
            ASSERT_EQ(std::count(row.begin(), row.end(), kDash), 0) << "the run before " << c.name;
        ResetWith("2", "-2", c.m1, c.m2);
        front.Run();
        ASSERT_TRUE(scene.collided) << c.name;
        const auto rows = ConservationTexts(::Conservation(scene), ".");
        EXPECT_EQ(rows[0], c.momentumX) << c.name;
        EXPECT_EQ(rows[1], c.momentumY) << c.name;
        EXPECT_EQ(rows[2], c.energy) << c.name;
    }
}

// Numbers from 10^7 on show in the short scientific form of the plain number text, so that
// they stay readable and the window keeps its size.
TEST_F(Conservation, LargeNumbersShowShort)
{
    ResetWith("2", "-2", "1e30", "2");
    front.Run();
    auto rows = ConservationTexts(::Conservation(scene), ".");
    // 1e30 · 1.85 + 2 · (-1.85) before and 1e30 · 1.85 + 2 · 5.55 after both show as
    // 1.85E+30, and their change as 0
    EXPECT_EQ(rows[0], (ConservationRow{"1.85E+30", "1.85E+30", "0.00"}));
    EXPECT_EQ(rows[1][0], "7.5E+29");
    EXPECT_EQ(rows[2][0], "1.9925E+30");  // ½ 1e30 (1.85² + 0.75²) + ...

    ResetWith("2", "-2", "3e37", "3e37");
    front.Run();
    rows = ConservationTexts(::Conservation(scene), ",");
    EXPECT_EQ(rows[2], (ConservationRow{"1,1955E+38", "1,1955E+38", "0,00"}));  // 3e37 · 3.985
    for (const ConservationRow& row : rows)
        for (const std::string& text : row) EXPECT_LE(text.size(), 13U) << text;
}

// In a catalogue's number style every number is in its digits, with its separator and minus
// sign; the scientific form keeps its E and +, and a missing value its dash.
TEST_F(Conservation, TextsInANumberStyle)
{
    const NumberStyle arabic = CatalogueNumberStyle("٠١٢٣٤٥٦٧٨٩", "٫", "\u061C-");
    kit.scrollValue = 840;
    ResetWith("3", "-2", "1", "3");
    front.Run();
    auto rows = ConservationTexts(::Conservation(scene), arabic);
    EXPECT_EQ(rows[0], (ConservationRow{"\u061C-٢٫٧٤", "\u061C-٢٫٧٤", "٠٫٠٠"}));
    EXPECT_EQ(rows[2][0], "١٠٫٤٨");

    kit.scrollValue = 850;
    ResetWith("2", "-2", "1e30", "2");
    front.Run();
    EXPECT_EQ(ConservationTexts(::Conservation(scene), arabic)[0][0], "١٫٨٥E+٣٠");
    ResetWith("2", "-2");
    EXPECT_EQ(ConservationTexts(::Conservation(scene), arabic)[0][0], kNoValueText);
}

}  // namespace
