/*
 * Checks the two-ball collision step on scenes that the fixture places at contact. The normal is
 * built from the impact parameter and R, the sum of the radii. Each velocity is split into normal
 * and tangential parts, the normal parts are exchanged by the masses, and new velocities are
 * rebuilt from them. The tests trace exact start values, head-on mass ratios, and conservation
 * over a grid of inputs. They also cover the fields that are kept when the mass sum is zero or the
 * normal cannot be formed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scene/CollisionStep.h"
#include "tests/scene/SceneFixture.h"

namespace {

using CollisionStepTest = SceneTest;

TEST_F(CollisionStepTest, StartValues)
{
    PlaceAtContact(80, -80, 2, 2, 15);
    CollisionStep(scene);
    // With impact 15 and R = 40, nx = sqrt(40² − 15²)/40 and ny = −15/40. These come from those
    // numbers, not from the hit points, whose x gap is 37.
    const double nx = std::sqrt(1375.0) / 40;
    EXPECT_TRUE(scene.collided);
    EXPECT_EQ(scene.hit1X, 300);
    EXPECT_EQ(scene.hit1Y, 15);
    EXPECT_EQ(scene.hit2X, 337);
    EXPECT_EQ(scene.hit2Y, 0);
    EXPECT_FLOAT_EQ(scene.nx, nx);
    EXPECT_EQ(scene.ny, -0.375F);
    // The tangent is (−ny, nx), so v1t = 80 × 0.375 = 30 and v2t = −80 × 0.375 = −30.
    EXPECT_EQ(scene.tx, 0.375F);
    EXPECT_EQ(scene.ty, scene.nx);
    EXPECT_FLOAT_EQ(scene.v1n, 80 * nx);
    EXPECT_FLOAT_EQ(scene.v1t, 30);
    EXPECT_EQ(scene.v2n, -scene.v1n);
    EXPECT_EQ(scene.v2t, -scene.v1t);
    // equal masses: the normal components change places
    EXPECT_EQ(scene.v1nAfter, scene.v2n);
    EXPECT_EQ(scene.v2nAfter, scene.v1n);
    // v1x = v1nAfter·nx + v1t·tx = −80·1375/1600 + 30·0.375 = −68.75 + 11.25 = −57.5.
    EXPECT_FLOAT_EQ(scene.v1x, -57.5);
    EXPECT_FLOAT_EQ(scene.v1y, 60 * nx);
    EXPECT_FLOAT_EQ(scene.v2x, 57.5);
    EXPECT_EQ(scene.v2y, -scene.v1y);
}

TEST_F(CollisionStepTest, HeadOn)
{
    // Head-on with ball 2 at rest, ball 1 leaves with (m1 − m2)/(m1 + m2) × 80 and ball 2 with
    // 2m1/(m1 + m2) × 80. So 1:3 gives −40 and 40, and 3:1 gives 40 and 120.
    const struct {
        float m1, m2;
        float v1x, v2x;
    } cases[] = {
        {2, 2, 0, 80},  // equal masses: ball 1 stops, ball 2 moves on with v1
        {1, 3, -40, 40},
        {3, 1, 40, 120},
    };
    for (const auto& c : cases) {
        PlaceAtContact(80, 0, c.m1, c.m2, 0);
        CollisionStep(scene);
        EXPECT_EQ(scene.nx, 1);
        EXPECT_EQ(scene.ny, 0);
        EXPECT_EQ(scene.v1x, c.v1x) << c.m1 << ":" << c.m2;
        EXPECT_EQ(scene.v1y, 0);
        EXPECT_EQ(scene.v2x, c.v2x) << c.m1 << ":" << c.m2;
        EXPECT_EQ(scene.v2y, 0);
    }
}

TEST_F(CollisionStepTest, NormalDoesNotDependOnWhereTheCentresAre)
{
    PlaceAtContact(80, -80, 2, 2, 15);
    CollisionStep(scene);
    const Scene shallow = scene;
    PlaceAtContact(80, -80, 2, 2, 15);
    // Moving ball 1's centre deeper must leave every result unchanged, because the normal rests on
    // impact and R alone.
    scene.x1 = 320;  // overlapping by far more than at the first touch
    scene.y1 = 40;
    CollisionStep(scene);
    const Scene& deep = scene;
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

TEST_F(CollisionStepTest, ConservesMomentumAndKineticEnergy)
{
    const float masses[][2] = {{2, 2}, {1, 3}, {3, 1}, {0.001F, 5}, {1000, 1}, {0.5F, 0.7F}};
    // Impacts run up to 40 = R, where nx is zero and the balls only graze.
    const float impacts[] = {0, 0.5F, 15, 30, 39.9F, 40};
    const float speeds[][2] = {{80, -80}, {80, 0}, {200, 40}, {-30, -120}};
    for (const auto& m : masses) {
        for (float impact : impacts) {
            for (const auto& v : speeds) {
                PlaceAtContact(v[0], v[1], m[0], m[1], impact);
                CollisionStep(scene);
                const double m1 = m[0], m2 = m[1];
                const double px = m1 * scene.v1x + m2 * scene.v2x;
                const double py = m1 * scene.v1y + m2 * scene.v2y;
                const double pScale = m1 * std::fabs(v[0]) + m2 * std::fabs(v[1]);
                // Energy leaves out the factor one half on both sides, where it cancels.
                const double energy = m1 * (scene.v1x * scene.v1x + scene.v1y * scene.v1y) +
                                      m2 * (scene.v2x * scene.v2x + scene.v2y * scene.v2y);
                const double energyBefore = m1 * v[0] * v[0] + m2 * v[1] * v[1];
                const auto where = ::testing::Message()
                                   << "m " << m1 << ":" << m2 << " impact " << impact << " v " << v[0] << ", " << v[1];
                EXPECT_NEAR(px, m1 * v[0] + m2 * v[1], kConservationTolerance * pScale) << where;
                // Both balls start moving along x only, so the y momentum must stay zero.
                EXPECT_NEAR(py, 0, kConservationTolerance * pScale) << where;
                EXPECT_NEAR(energy, energyBefore, kConservationTolerance * energyBefore) << where;
            }
        }
    }
}

TEST_F(CollisionStepTest, ZeroTotalMassKeepsTheNormalComponentsAfter)
{
    // m2 = −2 makes m1 + m2 zero, so the new normal components cannot be formed and must keep the
    // 7 and 9 set here.
    PlaceAtContact(80, -80, 2, -2, 15);
    scene.v1nAfter = 7;
    scene.v2nAfter = 9;
    CollisionStep(scene);
    EXPECT_EQ(scene.v1nAfter, 7);
    EXPECT_EQ(scene.v2nAfter, 9);
    EXPECT_FLOAT_EQ(scene.v1x, 7 * scene.nx + scene.v1t * scene.tx);
    EXPECT_FLOAT_EQ(scene.v2y, 9 * scene.ny + scene.v2t * scene.ty);
    EXPECT_TRUE(AllFieldsFinite(scene));
}

TEST_F(CollisionStepTest, NormalThatCannotBeFormedKeepsItsValue)
{
    // both radii 0, head-on: R = 0, so neither nx nor ny can be computed
    PlaceAtContact(80, -80, 2, 2, 0);
    scene.r1 = 0;
    scene.r2 = 0;
    scene.nx = 0.6F;
    scene.ny = -0.8F;
    CollisionStep(scene);
    EXPECT_EQ(scene.nx, 0.6F);
    EXPECT_EQ(scene.ny, -0.8F);
    // The tangent follows from the kept normal as (−ny, nx) = (0.8, 0.6).
    EXPECT_EQ(scene.tx, 0.8F);
    EXPECT_EQ(scene.ty, 0.6F);
    EXPECT_TRUE(scene.collided);
    EXPECT_TRUE(AllFieldsFinite(scene));

    // R smaller than impact: nx keeps its value, ny is still computed
    PlaceAtContact(80, -80, 2, 2, 60);
    scene.nx = 0.6F;
    CollisionStep(scene);
    EXPECT_EQ(scene.nx, 0.6F);
    // ny = −60/40 = −1.5, while nx, which would need the root of 40² − 60² < 0, keeps its 0.6.
    EXPECT_EQ(scene.ny, -1.5F);
    EXPECT_TRUE(AllFieldsFinite(scene));
}

}  // namespace
