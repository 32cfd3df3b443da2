// The arc tangent, sine and cosine that every build computes alike: within one unit in the
// last place of the system library's, over every range of arguments, and the special values.
#include "scene/Elementary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::int64_t Ordered(double x)
{
    std::int64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

// How many representable doubles lie between a and b.
std::uint64_t UnitsApart(double a, double b)
{
    const std::int64_t x = Ordered(a);
    const std::int64_t y = Ordered(b);
    return x > y ? static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y)
                 : static_cast<std::uint64_t>(y) - static_cast<std::uint64_t>(x);
}

struct Function {
    const char* name;
    double (*ours)(double);
    double (*system)(double);
};

const Function kFunctions[] = {
    {"atan", ElementaryAtan, [](double x) { return std::atan(x); }},
    {"sin", ElementarySin, [](double x) { return std::sin(x); }},
    {"cos", ElementaryCos, [](double x) { return std::cos(x); }},
};

struct Range {
    double low;
    double high;
};

// The angles of the program (the problem's hole and target, the spokes, the report's
// arc tangent), the ranges of each step of the argument reduction, and the large ones.
const Range kRanges[] = {{-1e-8, 1e-8},   {-0.8, 0.8},     {0.7, 2.5},   {2.3, 4.0},     {3.9, 7.2},   {-7.2, 7.2},
                         {7.0, 1e3},      {-1.6e6, 1.6e6}, {1.6e6, 1e9}, {1e9, 1e22},    {1e22, 1e300}, {-1e300, -1e20},
                         {-100.0, 100.0}, {2.4, 1e20}};

TEST(Elementary, WithinOneUnitOfTheSystemLibrary)
{
    std::mt19937_64 engine(4711);
    std::vector<std::string> far;
    int differing = 0;
    int compared = 0;
    auto Compare = [&](const Function& f, double x) {
        const std::uint64_t apart = UnitsApart(f.ours(x), f.system(x));
        ++compared;
        if (apart != 0) ++differing;
        if (apart > 1 && far.size() < 10)
            far.push_back(std::string(f.name) + "(" + std::to_string(x) + "): " + std::to_string(apart) + " units apart");
    };
    for (const Function& f : kFunctions) {
        for (const Range& range : kRanges) {
            std::uniform_real_distribution<double> pick(range.low, range.high);
            for (int i = 0; i < 20000; ++i) Compare(f, pick(engine));
        }
        // every binary order of magnitude alike, up to the largest double
        std::uniform_real_distribution<double> mantissa(1.0, 2.0);
        std::uniform_int_distribution<int> order(-60, 1023);
        for (int i = 0; i < 100000; ++i) {
            const double m = mantissa(engine);
            Compare(f, std::ldexp(i % 2 == 0 ? m : -m, order(engine)));
        }
    }
    EXPECT_EQ(far, std::vector<std::string>());
    // That the two differ at all is why the program has its own.
    RecordProperty("differing", differing);
    RecordProperty("compared", compared);
}

TEST(Elementary, SpecialValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double pi = 3.141592653589793;
    struct Case {
        double (*f)(double);
        double x;
        double expected;
    };
    const Case cases[] = {
        {ElementaryAtan, 0.0, 0.0},           {ElementaryAtan, 1.0, pi / 4},       {ElementaryAtan, -1.0, -pi / 4},
        {ElementaryAtan, inf, pi / 2},        {ElementaryAtan, -inf, -pi / 2},     {ElementaryAtan, 1e300, pi / 2},
        {ElementaryAtan, 1e-300, 1e-300},     {ElementarySin, 0.0, 0.0},           {ElementarySin, 1e-300, 1e-300},
        {ElementarySin, pi / 2, 1.0},         {ElementarySin, -pi / 2, -1.0},      {ElementaryCos, 0.0, 1.0},
        {ElementaryCos, pi, -1.0},            {ElementaryCos, 1e-300, 1.0},        {ElementarySin, pi / 6, 0.49999999999999994},
        {ElementaryCos, pi / 3, 0.5000000000000001},
    };
    for (const Case& c : cases) EXPECT_EQ(c.f(c.x), c.expected) << c.x;
    EXPECT_TRUE(std::signbit(ElementarySin(-0.0)));
    EXPECT_TRUE(std::signbit(ElementaryAtan(-0.0)));
    for (double bad : {inf, -inf, nan}) {
        EXPECT_TRUE(std::isnan(ElementarySin(bad))) << bad;
        EXPECT_TRUE(std::isnan(ElementaryCos(bad))) << bad;
    }
    EXPECT_TRUE(std::isnan(ElementaryAtan(nan)));
}

}  // namespace
