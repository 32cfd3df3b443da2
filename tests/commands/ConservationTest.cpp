#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "scene/Conservation.h"
#include "scene/NumberText.h"
#include "tests/scene/SceneFixture.h"

namespace {

// The worst a sum of momenta or energies can move by the rounding of the report's
// components to hundredths of a cm/s: a few hundredths of a kg·cm/s or kg·cm²/s² for the
// masses and speeds here.
constexpr double kRounding = 0.03;

// A whole study run and what momentum and energy it should show: m1 V1 + m2 V2 along x,
// nothing along y, ½ m1 V1² + ½ m2 V2², before and after alike.
struct ConservationCase {
    const char* name;
    const char* v1;
    const char* v2;
    const char* m1;
    const char* m2;
    std::int16_t scrollValue;
};

void PrintTo(const ConservationCase& c, std::ostream* os) { *os << c.name; }

class ConservationAfterARun : public SceneTest, public testing::WithParamInterface<ConservationCase> {};

void ExpectNear(const Num& value, double expected, const char* what)
{
    ASSERT_TRUE(value.HasValue()) << what;
    EXPECT_NEAR(value.Value(), expected, kRounding) << what;
}

TEST_P(ConservationAfterARun, MomentumAndEnergyAreKept)
{
    const ConservationCase& c = GetParam();
    kit.scrollValue = c.scrollValue;
    ResetWith(c.v1, c.v2, c.m1, c.m2);
    front.Run();
    ASSERT_TRUE(scene.collided);
    const double v1 = std::stod(c.v1), v2 = std::stod(c.v2), m1 = std::stod(c.m1), m2 = std::stod(c.m2);
    const ConservationValues values = Conservation(scene);
    for (const Conserved* p : {&values.momentumX, &values.momentumY, &values.energy}) {
        ASSERT_TRUE(p->before.HasValue() && p->after.HasValue());
    }
    ExpectNear(values.momentumX.before, m1 * v1 + m2 * v2, "momentum x before");
    ExpectNear(values.momentumX.after, values.momentumX.before.Value(), "momentum x after");
    ExpectNear(values.momentumY.before, 0, "momentum y before");
    ExpectNear(values.momentumY.after, 0, "momentum y after");
    ExpectNear(values.energy.before, 0.5 * m1 * v1 * v1 + 0.5 * m2 * v2 * v2, "energy before");
    ExpectNear(values.energy.after, values.energy.before.Value(), "energy after");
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

using Conservation = SceneTest;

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

// Without a reported study-mode collision there is nothing to show; a product beyond
// single precision has no value either.
TEST_F(Conservation, DashesWithoutAValue)
{
    const std::string dash = std::string(kNoValueText);
    const ConservationRow dashes{dash, dash, dash};
    EXPECT_EQ(ConservationTexts(::Conservation(scene), ".")[0], dashes);  // before any run

    kit.scrollValue = 400;  // tracks 60 apart: no contact
    ResetWith("2", "-2");
    front.Run();
    ASSERT_FALSE(scene.collided);
    EXPECT_EQ(ConservationTexts(::Conservation(scene), ".")[2], dashes);

    kit.scrollValue = 850;
    ResetWith("2", "-2", "3e38", "2");
    front.Run();
    ASSERT_TRUE(scene.collided);
    const auto rows = ConservationTexts(::Conservation(scene), ".");
    EXPECT_EQ(rows[2], dashes);  // ½ · 3e38 · 3.99 does not fit
}

TEST_F(Conservation, NothingFromAProblemModeRun)
{
    ChooseProblemMode(0.5F, 0.5F);
    kit.scrollValue = 900;
    ResetScene(scene, kit, area);
    front.Run();
    const ConservationValues values = ::Conservation(scene);
    EXPECT_FALSE(values.momentumX.before.HasValue());
    EXPECT_FALSE(values.energy.after.HasValue());
}

}  // namespace
