#include <gtest/gtest.h>

#include <cfloat>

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

TEST(FailureRule, DrawingNeedsAValueThatFitsSingle)
{
    EXPECT_THROW(Need(Num()), DrawFailed);
    EXPECT_THROW(Need(Num(1e40)), DrawFailed);
    EXPECT_EQ(Need(Num(2.5)), 2.5F);
}
