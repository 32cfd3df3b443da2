/*
 * Works out momentum and kinetic energy before and after a study run's collision, then formats
 * them for the momentum window. Each float is first turned into its plain number text and read
 * back as a Decimal, so the sums match a hand calculation made from the report. Quantity rounds
 * both values for showing and takes the change from those rounded values. Row and
 * ConservationTexts turn each value into text, or into the no-value text.
 */
#include "scene/Conservation.h"

#include "scene/NumberText.h"
#include "scene/Scene.h"

namespace {

// Values from 10^7 on show in the scientific form.
constexpr int kFirstScientificOrder = 7;

// A number as the report's lines and the boxes write it: the plain number text.
Decimal AsWritten(float value) { return Decimal::Read(PlainNumberText(static_cast<double>(value), ".")).value_or(Decimal()); }

const Decimal kHalf = *Decimal::Read("0.5");

// ½ m (vn² + vt²)
Decimal KineticEnergy(const Decimal& m, const Decimal& vn, const Decimal& vt)
{
    return kHalf * m * (vn * vn + vt * vt);
}

Conserved Quantity(const std::optional<Decimal>& before, const std::optional<Decimal>& after)
{
    Conserved quantity;
    if (before) quantity.before = ShownValue(*before);
    if (after) quantity.after = ShownValue(*after);
    // The change is taken from the rounded values: before 1.004 shows 1.00, after 2.006 shows
    // 2.01, so the change is 1.01 rather than 1.002 rounded.
    if (quantity.before && quantity.after) quantity.change = ShownValue(*quantity.after - *quantity.before);
    return quantity;
}

std::string TextOrDash(const std::optional<Decimal>& shown, const std::string& separator)
{
    return shown ? ShownText(*shown, separator) : std::string(kNoValueText);
}

ConservationRow Row(const Conserved& quantity, const std::string& separator)
{
    return {TextOrDash(quantity.before, separator), TextOrDash(quantity.after, separator),
            TextOrDash(quantity.change, separator)};
}

}  // namespace

Decimal ShownValue(const Decimal& value)
{
    const Decimal hundredths = value.Rounded(-2);
    // If rounding to hundredths leaves 8 or more digits before the point, the unrounded value is
    // cut to 7 significant digits instead, e.g. 12345678.9 becomes 1.234568E+07.
    if (hundredths.Order() < kFirstScientificOrder) return hundredths;
    return value.RoundedToDigits(7);
}

std::string ShownText(const Decimal& shown, const std::string& separator)
{
    if (shown.Order() < kFirstScientificOrder) return shown.FixedText(2, separator);
    return shown.ScientificText(separator);
}

ConservationValues Conservation(const Scene& scene)
{
    // Any of these cases returns all three quantities without a value.
    if (scene.problemMode || !scene.collided || !scene.reported || !scene.componentsComputed) return {};
    const Decimal m1 = AsWritten(scene.m1), m2 = AsWritten(scene.m2);
    const Decimal v1n = AsWritten(scene.v1n), v1t = AsWritten(scene.v1t);
    const Decimal v2n = AsWritten(scene.v2n), v2t = AsWritten(scene.v2t);
    std::optional<Decimal> v1nAfter, v2nAfter;
    if (scene.exchangeComputed) {
        v1nAfter = AsWritten(scene.v1nAfter);
        v2nAfter = AsWritten(scene.v2nAfter);
    }

    ConservationValues values;
    // p = m1 v1 + m2 v2, along the line of centres (X) and along the tangent (Y), whose
    // components the collision leaves as they were
    const Decimal pY = m1 * v1t + m2 * v2t;
    std::optional<Decimal> pXAfter, pYAfter;
    if (v1nAfter && v2nAfter) {
        pXAfter = m1 * *v1nAfter + m2 * *v2nAfter;
        // The tangential components pass through the collision unchanged, so pY after equals pY
        // before and its change is zero whenever an after value exists.
        pYAfter = pY;
    }
    values.momentumX = Quantity(m1 * v1n + m2 * v2n, pXAfter);
    values.momentumY = Quantity(pY, pYAfter);
    // A negative mass has no kinetic energy.
    if (m1.IsNegative() || m2.IsNegative()) return values;
    std::optional<Decimal> energyAfter;
    if (v1nAfter && v2nAfter) energyAfter = KineticEnergy(m1, *v1nAfter, v1t) + KineticEnergy(m2, *v2nAfter, v2t);
    values.energy = Quantity(KineticEnergy(m1, v1n, v1t) + KineticEnergy(m2, v2n, v2t), energyAfter);
    return values;
}

std::array<ConservationRow, 3> ConservationTexts(const ConservationValues& values, const std::string& separator)
{
    return {Row(values.momentumX, separator), Row(values.momentumY, separator), Row(values.energy, separator)};
}

std::array<ConservationRow, 3> ConservationTexts(const ConservationValues& values, const NumberStyle& style)
{
    // Cells are written with "." first and then restyled; the no-value dash is skipped because it
    // is not a number.
    auto rows = ConservationTexts(values, std::string("."));
    for (ConservationRow& row : rows) {
        for (std::string& cell : row) {
            if (cell != kNoValueText) cell = StyledNumberText(cell, style);
        }
    }
    return rows;
}
