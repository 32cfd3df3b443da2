#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "scene/Failure.h"

TEST(FailureRule, ArithmeticThatFailsHasNoValue)
{
    EXPECT_FALSE((Num(1) / Num(0)).HasValue());
    EXPECT_FALSE(Sqrt(Num(-1)).HasValue());
    EXPECT_FALSE((Num(DBL_MAX) * Num(2)).HasValue());
    EXPECT_FALSE((Num() + Num(1)).HasValue());
    EXPECT_DOUBLE_EQ((Num(3) / Num(2)).Value(), 1.5);
    EXPECT_DOUBLE_EQ(Sqrt(Num(0)).Value(), 0.0);
}

TEST(FailureRule, StoreSkipsWhatFailsOrDoesNotFitSingle)
{
    float field = 7;
    EXPECT_FALSE(Store(field, Num(1) / Num(0)));
    EXPECT_FALSE(Store(field, Num(1e39)));
    EXPECT_EQ(field, 7.0F);
    EXPECT_TRUE(Store(field, Num(0.1)));
    EXPECT_EQ(field, 0.1F);
}

TEST(FailureRule, FailedTestCountsAsTrue)
{
    EXPECT_TRUE(Holds(Num() < Num(1)));
    EXPECT_TRUE(Holds(!(Num() < Num(1))));
    EXPECT_FALSE(Holds(Num(2) < Num(1)));
    Num kept(5);
    EXPECT_FALSE(Assign(kept, Sqrt(Num(-4))));
    EXPECT_DOUBLE_EQ(kept.Value(), 5.0);
}

// A field's single-precision value enters the work exactly as it is held, not as the decimal
// number that it was written as; a field can hold no value that fails.
TEST(FailureRule, FieldWidensExactly)
{
    const struct {
        float field;
        double widened;
    } cases[] = {
        {0.1F, 0.100000001490116119384765625},
        {-2.75F, -2.75},
        {16777217.0F, 16777216.0},  // 2^24 + 1 was rounded when it was stored
        {FLT_MAX, 3.4028234663852886e38},
    };
    for (const auto& c : cases) {
        const Num widened = c.field;
        ASSERT_TRUE(widened.HasValue()) << c.field;
        EXPECT_EQ(widened.Value(), c.widened) << c.field;
    }
    EXPECT_FALSE(Num(std::numeric_limits<float>::infinity()).HasValue());
    EXPECT_FALSE(Num(std::numeric_limits<float>::quiet_NaN()).HasValue());
}
