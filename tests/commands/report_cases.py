#!/usr/bin/env python3
"""The twelve result lines of whole study runs, worked out here for ReportCasesTest.cpp.

A case is what the learner enters: the boxes V1 and V2 (cm/s), m1 and m2 (kg) and the scroll
bar's value (impact = (1000 - value) / 10). From there this script does a whole run of the
study mode by the program's rules, on its own: RESET (balls at x 40 and 690, radii 20), RUN
in passes of 0.01 s until a ball passes a bound, the one collision in the first pass in which
the centres are no more than r1 + r2 apart, and the results report. Fields of the scene are
single precision: every store into one goes through single(); the arithmetic between two
stores is done in double precision, as Python does it. The decimal separator is ".".

Besides the right lines, it works out the lines of two faulty reports, so that each case can
say which fault it catches:
  unrounded-speed  the cosines divided by the speed after as computed, instead of the number
                   read back from its two-decimal text;
  no-single-step   the components converted to cm/s without taking field / 40 to single
                   precision before the two-decimal text.

    python3 tests/commands/report_cases.py > tests/commands/ReportCases.inc
"""

import contextlib
import math
import re
import struct
import sys
import textwrap
from decimal import ROUND_HALF_UP, Decimal

DASH = "\u2014"  # what an angle without value shows
DEGREE = "\u00b0"


class Margins:
    """How close the roundings that decide a text came to going the other way, relative to
    the value: the double arithmetic between two stores may be ordered differently in the
    program, which moves a result by a few parts in 1e16, so a case must keep clear of that.
    Watched: the collision step and the report (not the moves, which only decide in which
    pass the balls touch)."""
    on = False
    closest = (math.inf, "")

    @classmethod
    def note(cls, distance, what):
        if cls.on and distance < cls.closest[0]:
            cls.closest = (distance, what)

    @classmethod
    @contextlib.contextmanager
    def watch(cls):
        cls.on = True
        try:
            yield
        finally:
            cls.on = False


def single(x):
    """x rounded to single precision (nearest, ties to even), as a store into a field."""
    f = struct.unpack("f", struct.pack("f", x))[0]
    if f != x and f != 0 and math.isfinite(x):
        # the tie between f and its neighbour on the side of x
        bits = struct.unpack("<i", struct.pack("<f", f))[0] + (1 if abs(x) > abs(f) else -1)
        neighbour = struct.unpack("<f", struct.pack("<i", bits))[0]
        Margins.note(abs(x - (f + neighbour) / 2) / abs(x), "single(%r)" % x)
    return f


def input_number(text):
    """The longest leading part of the text that reads as a decimal number; else 0."""
    match = re.match(r"\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?", text)
    return float(match.group(0)) if match else 0.0


def two_decimal_text(x):
    """Format "0.00", rounded half away from zero on the exact binary value; no "-0.00"."""
    d = Decimal(x).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    if x != 0:
        hundredths = abs(Decimal(x)) * 100
        tie = int(hundredths) + Decimal("0.5")
        Margins.note(float(abs(hundredths - tie) / hundredths), "two-decimal text of %r" % x)
    if d == 0:
        d = abs(d)
    return str(d)


def read_back(text):
    """The number that a two-decimal text shows."""
    return float(text)


def plain_number_text(x):
    """Shortest form with at most 7 significant digits that gives x back in single
    precision; no trailing zeros, "0" for zero."""
    if x == 0:
        return "0"
    for digits in range(1, 8):
        text = "%.*g" % (digits, x)
        if struct.unpack("f", struct.pack("f", float(text)))[0] == x:
            break
    text = format(Decimal(text), "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def acos_degrees(cosalpha):
    """The angle in degrees; None (fails) for no value, 0, or a magnitude above 1."""
    if cosalpha is None or cosalpha == 0:
        return None
    if abs(cosalpha) != 1:
        Margins.note(abs(abs(cosalpha) - 1), "Acos(%r)" % cosalpha)
    radicand = 1 - cosalpha * cosalpha
    if radicand < 0:
        return None
    q = math.sqrt(radicand) / cosalpha
    angle = math.atan(q) * 180 / 3.14159
    if cosalpha < 0:
        angle = angle + 180
    return angle


def divide(a, b):
    """a / b, or None (fails) when b is 0 or either has no value."""
    if a is None or b is None or b == 0:
        return None
    return a / b


class Scene:
    pass


def whole_run(v1_text, v2_text, m1_text, m2_text, scroll):
    """RESET, then RUN until a ball passes a bound. Returns the scene as the report gets it."""
    s = Scene()
    x_max, y_max = 730, 235
    # ResetScene, study mode
    s.x1, s.r1, s.x2, s.r2 = 40.0, 20.0, 690.0, 20.0
    s.v1 = single(input_number(v1_text) * 40)
    s.v2 = single(input_number(v2_text) * 40)
    s.m1 = single(input_number(m1_text))
    s.m2 = single(input_number(m2_text))
    s.y1 = single((1000 - scroll) / 10)
    s.y2 = 0.0
    s.impact = s.y1
    # RunScene's set-up
    s.collided = False
    s.v1x, s.v1y, s.v2x, s.v2y = s.v1, 0.0, s.v2, 0.0
    dt = single(0.01)

    def beyond(x, y):
        return x > 1.5 * x_max or y > 1.5 * y_max or x < -50 or y < -1.5 * y_max

    for _ in range(90000):  # the test's toolkit ends the program after 100000 yields
        s.x1 = single(s.x1 + s.v1x * dt)
        s.y1 = single(s.y1 + s.v1y * dt)
        s.x2 = single(s.x2 + s.v2x * dt)
        s.y2 = single(s.y2 + s.v2y * dt)
        if beyond(s.x1, s.y1) or beyond(s.x2, s.y2):
            return s
        d = math.sqrt((s.x1 - s.x2) ** 2 + (s.y1 - s.y2) ** 2)
        if d <= s.r1 + s.r2 and not s.collided:
            with Margins.watch():
                collision_step(s)
    raise RuntimeError("the run does not end")


def collision_step(s):
    s.collided = True
    r = s.r1 + s.r2
    s.nx = single(math.sqrt(r * r - s.impact * s.impact) / r)
    s.ny = single(-s.impact / r)
    s.tx = single(-s.ny)
    s.ty = s.nx
    s.v1n = single(s.nx * s.v1x + s.ny * s.v1y)
    s.v1t = single(s.tx * s.v1x + s.ty * s.v1y)
    s.v2n = single(s.nx * s.v2x + s.ny * s.v2y)
    s.v2t = single(s.tx * s.v2x + s.ty * s.v2y)
    # 1-d elastic collision of the normal components
    total = s.m1 + s.m2
    s.v1nAfter = single((s.m1 - s.m2) * s.v1n / total + 2 * s.m2 * s.v2n / total)
    s.v2nAfter = single((s.m2 - s.m1) * s.v2n / total + 2 * s.m1 * s.v1n / total)
    s.v1x = single(s.v1nAfter * s.nx + s.v1t * s.tx)
    s.v1y = single(s.v1nAfter * s.ny + s.v1t * s.ty)
    s.v2x = single(s.v2nAfter * s.nx + s.v2t * s.tx)
    s.v2y = single(s.v2nAfter * s.ny + s.v2t * s.ty)


def report(s, fault=None):
    """The twelve lines of the results report on scene s (left unchanged)."""

    def to_cm_per_s(field):
        # field / 40, to single precision, two-decimal text, read back in single precision
        value = field / 40 if fault == "no-single-step" else single(field / 40)
        return single(read_back(two_decimal_text(value)))

    v1n, v1t = to_cm_per_s(s.v1n), to_cm_per_s(s.v1t)
    v1 = single(math.sqrt(v1n * v1n + v1t * v1t))
    after1 = math.sqrt(s.v1x * s.v1x + s.v1y * s.v1y) / 40
    after2 = math.sqrt(s.v2x * s.v2x + s.v2y * s.v2y) / 40
    v2n, v2t = to_cm_per_s(s.v2n), to_cm_per_s(s.v2t)
    v1nAfter, v2nAfter = to_cm_per_s(s.v1nAfter), to_cm_per_s(s.v2nAfter)
    v2 = single(math.sqrt(v2n * v2n + v2t * v2t))

    def divisor(after):
        return after if fault == "unrounded-speed" else read_back(two_decimal_text(after))

    cos1 = divide(divide(v1n * v1nAfter + v1t * v1t, v1), divisor(after1))
    cos2 = divide(divide(v2n * v2nAfter + v2t * v2t, v2), divisor(after2))
    angle1, angle2 = acos_degrees(cos1), acos_degrees(cos2)

    def angle_text(angle):
        return DASH if angle is None else two_decimal_text(angle)

    p = plain_number_text
    return [
        "Before the collision :",
        "v1 (" + p(v1n) + " , " + p(v1t) + ")  cm/s",
        "v2 ( " + p(v2n) + " , " + p(v2t) + " )  cm/s",
        "v1 = " + two_decimal_text(v1) + " cm/s",
        "v2 = " + two_decimal_text(v2) + " cm/s",
        "After the collision :",
        "v1' ( " + p(v1nAfter) + " , " + p(v1t) + " )  cm/s",
        "v2' ( " + p(v2nAfter) + " , " + p(v2t) + " )  cm/s",
        "v1' = " + two_decimal_text(after1) + " cm/s",
        "v2' = " + two_decimal_text(after2) + " cm/s",
        "angle ( v1, v1' ) = " + angle_text(angle1) + " " + DEGREE,
        "angle ( v2, v2' ) = " + angle_text(angle2) + " " + DEGREE,
    ], {"cos1": cos1, "cos2": cos2, "after1": after1, "after2": after2}


# name, (V1, V2, m1, m2, scroll bar value), what the case is there to show, and for the worked
# examples the lines known beforehand (the numbers between the fixed pieces given for the start
# inputs with impact 15, head-on, and ball 1 at rest), which this script checks its own against.
CASES = [
    ("WorkedValuesImpact15", ("2", "-2", "2", "2", 850),
     "the start inputs, impact 15: the speeds before show 2.00 although the rounded components"
     " give 1.99625.",
     {1: "v1 (1.85 , 0.75)  cm/s", 2: "v2 ( -1.85 , -0.75 )  cm/s", 3: "v1 = 2.00 cm/s", 4: "v2 = 2.00 cm/s",
      6: "v1' ( -1.85 , 0.75 )  cm/s", 7: "v2' ( 1.85 , -0.75 )  cm/s", 8: "v1' = 2.00 cm/s",
      9: "v2' = 2.00 cm/s", 10: "angle ( v1, v1' ) = 135.75 " + DEGREE,
      11: "angle ( v2, v2' ) = 135.75 " + DEGREE}),
    ("WorkedValuesHeadOn", ("2", "-2", "2", "2", 1000),
     "the start inputs head-on: the balls swap their speeds and both cosines are exactly -1.",
     {1: "v1 (2 , 0)  cm/s", 2: "v2 ( -2 , 0 )  cm/s", 3: "v1 = 2.00 cm/s", 4: "v2 = 2.00 cm/s",
      6: "v1' ( -2 , 0 )  cm/s", 7: "v2' ( 2 , 0 )  cm/s", 8: "v1' = 2.00 cm/s", 9: "v2' = 2.00 cm/s",
      10: "angle ( v1, v1' ) = 180.00 " + DEGREE, 11: "angle ( v2, v2' ) = 180.00 " + DEGREE}),
    ("WorkedValuesBall1AtRest", ("0", "-2", "2", "2", 850),
     "ball 1 at rest before the collision, impact 15: it had no direction, so its angle has no"
     " value.",
     {1: "v1 (0 , 0)  cm/s", 3: "v1 = 0.00 cm/s", 4: "v2 = 2.00 cm/s",
      10: "angle ( v1, v1' ) = " + DASH + " " + DEGREE}),
    ("ObliqueUnequalMasses", ("1.37", "-0.83", "2.5", "1.3", 872),
     "impact 12.8, unequal masses: every component and both speeds after have more digits than whole"
     " hundredths. The speeds after show 0.46 and 1.97 where they are 0.4567 and 1.9741, and the"
     " angles are worked with the shown speeds.", None),
    ("ObliqueNormalAfterOnAHalfHundredth", ("1.64", "-0.83", "3.3", "1.1", 857),
     "impact 14.3, m1 = 3 m2: v2nAfter comes out as the single 107.4, and 107.4 / 40 taken to single"
     " precision is 2.68499994 (shows 2.68) while in double it is 2.68500004 (would show 2.69).", None),
    ("ObliqueTangentsOnHalfHundredths", ("2.35", "-1.75", "1.7", "3.2", 640),
     "impact 36: both tangential components lie on a half hundredth in cm/s (2.115 and -1.575);"
     " taken to single precision they round away from zero (2.12, -1.58), in double towards it, so"
     " the components, the speeds before worked from them and both angles all depend on that step.", None),
    ("HeadOnReversalRoundedPastMinusOne", ("1.37", "-1.01", "0.7", "2.9", 1000),
     "head-on, m2 heavier: ball 1 reverses, its cosine is -float(2.46) / 2.46 = -1.0000000155, so"
     " angle 1 has no value only because v1nAfter is read back in single precision above the shown"
     " speed; ball 2 keeps its direction and shows 0.01 instead of 0.00 for the same reason"
     " (float(0.08) / 0.08 = 0.99999998). With the unrounded speeds after both would be degrees off.", None),
    ("HeadOnReversalBothWays", ("1.64", "-0.33", "2", "3", 1000),
     "head-on: ball 1 shows no angle (-float(0.72) / 0.72 is past -1) where the unrounded speed"
     " 0.724 would give 173.97; ball 2 shows 180.00 (1.25 is exact in single precision) where the"
     " unrounded speed 1.246 would push the cosine past -1 and leave it without value.", None),
    ("HeadOnBall1AlmostStops", ("1.37", "-1.43", "3.1", "1", 1000),
     "head-on: ball 1 goes on at 0.0041 cm/s, which shows as 0.00, so its cosine and angle have no"
     " value although the ball moves; ball 2 reverses and shows 179.99.", None),
]

FAULTS = ["unrounded-speed", "no-single-step"]

HEADER = """\
// Generated by tests/commands/report_cases.py, which works the lines out from the program's
// rules on its own. Do not edit: change the script and regenerate with
//     python3 tests/commands/report_cases.py > tests/commands/ReportCases.inc
// Each entry: name, the boxes V1, V2, m1, m2, the scroll bar's value, the twelve result
// lines. Below each name: what the case shows, the collision's values in cm/s before the
// two-decimal text, and the lines that each of two faulty reports would change:
//   unrounded-speed: cosines divided by the speed after as computed, not as read back
//                    from its two-decimal text;
//   no-single-step:  components converted to cm/s without taking field / 40 to single
//                    precision first.
// The cases named WorkedValues are the worked examples: the start inputs with impact 15,
// head-on, and ball 1 at rest; the script checks its lines against the numbers known for them.
"""

# A case must keep this far (relative) from every rounding that decides one of its texts. The
# worked examples are taken as they come, as their inputs are given and their lines known: ball 1
# at rest has v1y = v1nAfter x ny exactly on a tie of single precision, a product of two singles
# that is exact in double, so it rounds the same way whatever the order of the arithmetic.
MIN_MARGIN = 1e-12


def c_string(text):
    text = text.replace("\\", "\\\\").replace('"', '\\"')
    return '"' + text.replace(DASH, "\\u2014").replace(DEGREE, "\\u00B0") + '"'


def case_lines(inputs):
    Margins.closest = (math.inf, "")
    s = whole_run(*inputs)
    with Margins.watch():
        lines, values = report(s)
    return s, lines, values


def main():
    out = sys.stdout
    out.write(HEADER)
    caught = {fault: [] for fault in FAULTS}
    for name, inputs, purpose, known in CASES:
        s, lines, values = case_lines(inputs)
        for i, text in (known or {}).items():
            if lines[i] != text:
                raise RuntimeError("%s line %d: %s, not %s" % (name, i, lines[i], text))
        if not s.collided:
            raise RuntimeError(name + ": the balls do not touch")
        margin, where = Margins.closest
        if margin < MIN_MARGIN and not known:
            raise RuntimeError("%s: %s is within %g of a tie" % (name, where, margin))
        out.write("\n// " + name + "\n")
        for line in textwrap.wrap(purpose, 100):
            out.write("//   " + line + "\n")
        fields = ["v1n", "v1t", "v2n", "v2t", "v1nAfter", "v2nAfter"]
        converted = ", ".join("%s %.9g" % (f, single(getattr(s, f) / 40)) for f in fields)
        for line in textwrap.wrap("field / 40 in single precision: " + converted, 100):
            out.write("//   " + line + "\n")
        cosines = ["without value" if c is None else repr(c) for c in (values["cos1"], values["cos2"])]
        out.write("//   speeds after %.9g and %.9g; cosines %s and %s\n"
                  % (values["after1"], values["after2"], cosines[0], cosines[1]))
        sys.stderr.write("%s: closest rounding %.3g (%s)\n" % (name, margin, where))
        for fault in FAULTS:
            faulty, _ = report(s, fault)
            changed = [i for i in range(12) if faulty[i] != lines[i]]
            if changed:
                caught[fault].append(name)
            for i in changed:
                out.write("//   %s changes line %d to: %s\n" % (fault, i, faulty[i]))
            if not changed:
                out.write("//   %s changes no line\n" % fault)
        out.write("{%s, %s, %s, %s, %s, %d,\n {\n" % ((c_string(name),) + tuple(map(c_string, inputs[:4])) +
                                                      (inputs[4],)))
        for line in lines:
            out.write("     " + c_string(line) + ",\n")
        out.write(" }},\n")
    for fault in FAULTS:
        if not caught[fault]:
            raise RuntimeError("no case catches " + fault)


if __name__ == "__main__":
    main()
