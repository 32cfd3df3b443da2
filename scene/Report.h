#pragma once

#include <array>
#include <string>

#include "scene/Failure.h"

struct Scene;
class Texts;

// The twelve lines of the results report, from the top down.
inline constexpr int kReportLineCount = 12;
using ReportLines = std::array<std::string, kReportLineCount>;

// The angle in degrees whose cosine is cosalpha. Fails (no value) when cosalpha is 0, has
// no value, or its magnitude exceeds 1.
Num Acos(Num cosalpha);

// The values of the results report at the end of a study run, as the lines show them in
// the language of the texts. After a collision it turns the collision components of the
// record into cm/s (once per collision) and sets v1 and v2 to the speeds before in cm/s;
// without one it leaves the components and sets v1 and v2 to the speeds the balls kept.
ReportLines ReportValues(Scene& scene, const Texts& texts);
// The same in English, with the given decimal separator.
ReportLines ReportValues(Scene& scene, const std::string& separator);
