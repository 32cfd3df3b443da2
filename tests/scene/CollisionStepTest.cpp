#include <gtest/gtest.h>

#include <cmath>

#include "scene/CollisionStep.h"
#include "tests/scene/SceneFixture.h"

namespace {

// Two balls of radius 20 at the moment of contact, with the velocities a run sets up.
Scene Contact(float v1, float v2, float m1, float m2, float impact)
{
    Scene s;
    s.xMax = 730;
    s.yMax = 235;
    s.r1 = 20;
    s.r2 = 20;
    s.x1 = 300;
    s.y1 = impact;
    s.x2 = 337;
    s.y2 = 0;
    s.v1x = v1;
    s.v2x = v2;
    s.m1 = m1;
    s.m2 = m2;
    s.impact = impact;
    return s;
}

TEST(CollisionStep, StartValues)
{
    Scene s = Contact(80, -80, 2, 2, 15);
    CollisionStep(s);
    const double nx = std::sqrt(1375.0) / 40;
    EXPECT_TRUE(s.collided);
    EXPECT_EQ(s.hit1X, 300);
    EXPECT_EQ(s.hit1Y, 15);
    EXPECT_EQ(s.hit2X, 337);
    EXPECT_EQ(s.hit2Y, 0);
    EXPECT_FLOAT_EQ(s.nx, nx);
    EXPECT_EQ(s.ny, -0.375F);
    EXPECT_EQ(s.tx, 0.375F);
    EXPECT_EQ(s.ty, s.nx);
    EXPECT_FLOAT_EQ(s.v1n, 80 * nx);
    EXPECT_FLOAT_EQ(s.v1t, 30);
    EXPECT_EQ(s.v2n, -s.v1n);
    EXPECT_EQ(s.v2t, -s.v1t);
    // equal masses: the normal components change places
    EXPECT_EQ(s.v1nAfter, s.v2n);
    EXPECT_EQ(s.v2nAfter, s.v1n);
    EXPECT_FLOAT_EQ(s.v1x, -57.5);
    EXPECT_FLOAT_EQ(s.v1y, 60 * nx);
    EXPECT_FLOAT_EQ(s.v2x, 57.5);
    EXPECT_EQ(s.v2y, -s.v1y);
}

TEST(CollisionStep, HeadOn)
{
    const struct {
        float m1, m2;
        float v1x, v2x;
    } cases[] = {
        {2, 2, 0, 80},  // equal masses: ball 1 stops, ball 2 moves on with v1
        {1, 3, -40, 40},
        {3, 1, 40, 120},
    };
    for (const auto& c : cases) {
        Scene s = Contact(80, 0, c.m1, c.m2, 0);
        CollisionStep(s);
        EXPECT_EQ(s.nx, 1);
        EXPECT_EQ(s.ny, 0);
        EXPECT_EQ(s.v1x, c.v1x) << c.m1 << ":" << c.m2;
        EXPECT_EQ(s.v1y, 0);
        EXPECT_EQ(s.v2x, c.v2x) << c.m1 << ":" << c.m2;
        EXPECT_EQ(s.v2y, 0);
    }
}

TEST(CollisionStep, NormalDoesNotDependOnWhereTheCentresAre)
{
    Scene shallow = Contact(80, -80, 2, 2, 15);
    Scene deep = Contact(80, -80, 2, 2, 15);
    deep.x1 = 320;  // overlapping by far more than at the first touch
    deep.y1 = 40;
    CollisionStep(shallow);
    CollisionStep(deep);
    EXPECT_EQ(deep.nx, shallow.nx);
    EXPECT_EQ(deep.ny, shallow.ny);
    EXPECT_EQ(deep.v1x, shallow.v1x);
    EXPECT_EQ(deep.v1y, shallow.v1y);
    EXPECT_EQ(deep.v2x, shallow.v2x);
    EXPECT_EQ(deep.v2y, shallow.v2y);
}

// Each quantity passes through a handful of single-precision stores (normal, split, new
// normal component, new velocity), each good to about 6e-8 of its size; 1e-5 of the
// scale of the sum leaves room for that chain and nothing more.
constexpr double kConservationTolerance = 1e-5;

TEST(CollisionStep, ConservesMomentumAndKineticEnergy)
{
    const float masses[][2] = {{2, 2}, {1, 3}, {3, 1}, {0.001F, 5}, {1000, 1}, {0.5F, 0.7F}};
    const float impacts[] = {0, 0.5F, 15, 30, 39.9F, 40};
    const float speeds[][2] = {{80, -80}, {80, 0}, {200, 40}, {-30, -120}};
    for (const auto& m : masses) {
        for (float impact : impacts) {
            for (const auto& v : speeds) {
                Scene s = Contact(v[0], v[1], m[0], m[1], impact);
                CollisionStep(s);
                const double m1 = m[0], m2 = m[1];
                const double px = m1 * s.v1x + m2 * s.v2x;
                const double py = m1 * s.v1y + m2 * s.v2y;
                const double pScale = m1 * std::fabs(v[0]) + m2 * std::fabs(v[1]);
                const double energy = m1 * (s.v1x * s.v1x + s.v1y * s.v1y) + m2 * (s.v2x * s.v2x + s.v2y * s.v2y);
                const double energyBefore = m1 * v[0] * v[0] + m2 * v[1] * v[1];
                const auto where = ::testing::Message()
                                   << "m " << m1 << ":" << m2 << " impact " << impact << " v " << v[0] << ", " << v[1];
                EXPECT_NEAR(px, m1 * v[0] + m2 * v[1], kConservationTolerance * pScale) << where;
                EXPECT_NEAR(py, 0, kConservationTolerance * pScale) << where;
                EXPECT_NEAR(energy, energyBefore, kConservationTolerance * energyBefore) << where;
            }
        }
    }
}

TEST(CollisionStep, ZeroTotalMassKeepsTheNormalComponentsAfter)
{
    Scene s = Contact(80, -80, 2, -2, 15);
    s.v1nAfter = 7;
    s.v2nAfter = 9;
    CollisionStep(s);
    EXPECT_EQ(s.v1nAfter, 7);
    EXPECT_EQ(s.v2nAfter, 9);
    EXPECT_FLOAT_EQ(s.v1x, 7 * s.nx + s.v1t * s.tx);
    EXPECT_FLOAT_EQ(s.v2y, 9 * s.ny + s.v2t * s.ty);
    EXPECT_TRUE(AllFieldsFinite(s));
}

TEST(CollisionStep, NormalThatCannotBeFormedKeepsItsValue)
{
    // both radii 0, head-on: R = 0, so neither nx nor ny can be computed
    Scene zero = Contact(80, -80, 2, 2, 0);
    zero.r1 = 0;
    zero.r2 = 0;
    zero.nx = 0.6F;
    zero.ny = -0.8F;
    CollisionStep(zero);
    EXPECT_EQ(zero.nx, 0.6F);
    EXPECT_EQ(zero.ny, -0.8F);
    EXPECT_EQ(zero.tx, 0.8F);
    EXPECT_EQ(zero.ty, 0.6F);
    EXPECT_TRUE(zero.collided);
    EXPECT_TRUE(AllFieldsFinite(zero));

    // R smaller than impact: nx keeps its value, ny is still computed
    Scene wide = Contact(80, -80, 2, 2, 60);
    wide.nx = 0.6F;
    CollisionStep(wide);
    EXPECT_EQ(wide.nx, 0.6F);
    EXPECT_EQ(wide.ny, -1.5F);
    EXPECT_TRUE(AllFieldsFinite(wide));
}

}  // namespace
