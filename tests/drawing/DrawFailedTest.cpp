#include <gtest/gtest.h>

#include "drawing/DrawFailed.h"
#include "scene/Failure.h"

namespace {

// A drawing call takes a point in single precision: a value that failed or that does not fit
// ends the redraw.
TEST(FailureRule, DrawingNeedsAValueThatFitsSingle)
{
    EXPECT_THROW(Need(Num()), DrawFailed);
    EXPECT_THROW(Need(Num(1e40)), DrawFailed);
    EXPECT_THROW(Need(Num(-1e39)), DrawFailed);
    EXPECT_EQ(Need(Num(2.5)), 2.5F);
    EXPECT_EQ(Need(Num(0.1)), 0.1F);  // rounded to single precision
}

// A length or a direction handed on in double needs a value, not one that fits single
// precision: the arrow checks the points that it computes from them.
TEST(FailureRule, DrawingInDoubleNeedsAValue)
{
    EXPECT_THROW(NeedValue(Num()), DrawFailed);
    EXPECT_THROW(NeedValue(Num(1) / Num(0)), DrawFailed);
    EXPECT_EQ(NeedValue(Num(1e40)), 1e40);
    EXPECT_EQ(NeedValue(Num(0.1)), 0.1);
}

}  // namespace
