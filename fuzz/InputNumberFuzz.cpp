// Any text typed into an input box: the reading never crashes, never gives a non-finite
// value, and a number followed by more text reads as the number alone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "scene/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Num value = InputNumber(text);
    if (value.HasValue() && !std::isfinite(value.Value())) std::abort();

    // Appending a letter that cannot extend a number changes nothing.
    const Num extended = InputNumber(std::string(text) + "x");
    if (value.HasValue() != extended.HasValue()) std::abort();
    if (value.HasValue() && value.Value() != extended.Value()) std::abort();
    return 0;
}
