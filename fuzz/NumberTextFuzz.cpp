// Any finite number: the two-decimal text reads back as the rounded number, which lies
// within half a hundredth of it; the plain text keeps seven significant digits; neither
// shows a negative zero.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scene/NumberText.h"

namespace {

double ReadBack(std::string text)
{
    for (char& c : text) {
        if (c == 'E') c = 'e';
    }
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) std::abort();
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
    } else if (size >= sizeof(float)) {
        float single = 0;
        std::memcpy(&single, data, sizeof single);
        value = single;
    } else {
        return 0;
    }
    if (!std::isfinite(value) || std::fabs(value) > 1e300) return 0;

    const std::string two = TwoDecimalText(value, ".");
    if (two.rfind("-0.00", 0) == 0) std::abort();
    const double rounded = RoundTwoDecimals(value);
    if (ReadBack(two) != rounded) std::abort();
    if (std::fabs(rounded - value) > 0.005 * (1 + 1e-12) + std::fabs(value) * 1e-15) std::abort();

    const std::string plain = PlainNumberText(value, ".");
    if (plain == "-0") std::abort();
    const double back = ReadBack(plain);
    if (std::fabs(back - value) > std::fabs(value) * 5.1e-7) std::abort();
    return 0;
}
