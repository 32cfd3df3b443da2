#pragma once

#include <array>
#include <optional>
#include <string>

#include "scene/Decimal.h"
#include "scene/NumberText.h"

struct Scene;

// One conserved quantity of the two balls before and after the collision, and the change,
// each as the momentum window shows it (rounded for showing); none where it could not be
// computed.
struct Conserved {
    std::optional<Decimal> before;
    std::optional<Decimal> after;
    std::optional<Decimal> change;  // after - before, of the two numbers shown
};

// Momentum and kinetic energy of the two balls before and after the collision of a study
// run, worked out as a teacher works them out by hand from the results report: from the
// components that its lines show (cm/s) and the masses (kg, as the plain number text writes
// them), in exact decimal arithmetic. The axes are the collision diagram's: X along the line
// of centres, Y along the tangent.
//   momentum  pX = m1 v1n + m2 v2n,  pY = m1 v1t + m2 v2t  (after: v1n', v2n'), kg·cm/s
//   energy    E = ½ m1 (v1n² + v1t²) + ½ m2 (v2n² + v2t²)  (after: v1n', v2n'), kg·cm²/s²
// Before the report, without a collision in this run, and in problem mode nothing has a
// value; what the collision step could not compute (the components after it when m1 + m2 is
// 0) leaves the columns that need it without a value; a negative mass leaves the energy
// without one.
struct ConservationValues {
    Conserved momentumX;
    Conserved momentumY;
    Conserved energy;
};

ConservationValues Conservation(const Scene& scene);

// A value as the window shows it: to hundredths while it has fewer than 8 digits before the
// point, beyond that in the scientific form of the plain number text with 7 significant
// digits, so that it stays short.
Decimal ShownValue(const Decimal& value);
// The text of a value shown: "0.00" or "1.234568E+30" with the given separator.
std::string ShownText(const Decimal& shown, const std::string& separator);

// The rows momentum X, momentum Y and kinetic energy, each with the columns before, after and
// after − before, with the given separator ("—" without a value).
using ConservationRow = std::array<std::string, 3>;
std::array<ConservationRow, 3> ConservationTexts(const ConservationValues& values, const std::string& separator);
// The same in a number style: a catalogue's digits, decimal separator and minus sign.
std::array<ConservationRow, 3> ConservationTexts(const ConservationValues& values, const NumberStyle& style);
