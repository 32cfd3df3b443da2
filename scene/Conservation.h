#pragma once

#include <array>
#include <string>

#include "scene/Failure.h"
#include "scene/NumberText.h"

struct Scene;

// One conserved quantity of the two balls, before and after the collision.
struct Conserved {
    Num before;
    Num after;
};

// Momentum and kinetic energy of the two balls before and after the collision of a study
// run, from the numbers that its results report shows: the collision components in cm/s
// (rounded to hundredths, in single precision), the collision's frame and the masses.
// Momentum m1 v1 + m2 v2 in kg·cm/s along x and y; kinetic energy ½ m1 v1² + ½ m2 v2² in
// kg·cm²/s² (10⁻⁴ J). Each value in single precision, under the failure rule.
struct ConservationValues {
    Conserved momentumX;
    Conserved momentumY;
    Conserved energy;
};

// The values after a study run's report; all without a value unless the record holds a
// collision whose components a report has turned into cm/s.
ConservationValues Conservation(const Scene& scene);

// The rows momentum x, momentum y and kinetic energy, each with the columns before, after
// and after − before, as two-decimal text with the given separator ("—" without a value).
using ConservationRow = std::array<std::string, 3>;
std::array<ConservationRow, 3> ConservationTexts(const ConservationValues& values, const std::string& separator);
// The same in a number style.
std::array<ConservationRow, 3> ConservationTexts(const ConservationValues& values, const NumberStyle& style);
