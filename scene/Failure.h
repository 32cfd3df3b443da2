#pragma once

// The failure rule. A computation fails when it divides by zero, takes the square root of
// a negative number, or gives a result that is not finite or does not fit the
// single-precision field it is stored into. Then the assignment it feeds is skipped: the
// target keeps its value, and a working value that never got one stays without a value.
// A failure while a condition is evaluated counts as the condition being true.
//
// Num is a double that may be without a value; every operation on a Num without a value,
// or one that fails, gives a Num without a value. Condition is the outcome of a comparison,
// which may be without a value as well; Holds() reads it by the rule above.

#include <cmath>
#include <limits>

#include "scene/Elementary.h"

class Num {
public:
    Num() = default;                                      // without a value
    Num(double v) : value_(v), has_(std::isfinite(v)) {}  // NOLINT: implicit on purpose

    bool HasValue() const { return has_; }
    explicit operator bool() const = delete;  // ask HasValue(): a Num's truth is not its value
    double Value() const { return value_; }   // precondition: HasValue()
    double ValueOr(double fallback) const { return has_ ? value_ : fallback; }

    friend Num operator+(Num a, Num b) { return a.has_ && b.has_ ? Num(a.value_ + b.value_) : Num(); }
    friend Num operator-(Num a, Num b) { return a.has_ && b.has_ ? Num(a.value_ - b.value_) : Num(); }
    friend Num operator*(Num a, Num b) { return a.has_ && b.has_ ? Num(a.value_ * b.value_) : Num(); }
    friend Num operator/(Num a, Num b)
    {
        if (!a.has_ || !b.has_ || b.value_ == 0.0) return Num();
        return Num(a.value_ / b.value_);
    }
    friend Num operator-(Num a) { return a.has_ ? Num(-a.value_) : Num(); }

private:
    // A plain pair rather than std::optional: both members always initialised, which also
    // keeps optimised builds free of false "may be used uninitialised" warnings.
    double value_ = 0;
    bool has_ = false;
};

// Square root; fails for a negative number.
inline Num Sqrt(Num a)
{
    if (!a.HasValue() || a.Value() < 0.0) return Num();
    return Num(std::sqrt(a.Value()));
}
// Arc tangent, sine and cosine of our own, the same bits in every build (scene/Elementary.h).
inline Num Atan(Num a) { return a.HasValue() ? Num(ElementaryAtan(a.Value())) : Num(); }
inline Num Sin(Num a) { return a.HasValue() ? Num(ElementarySin(a.Value())) : Num(); }
inline Num Cos(Num a) { return a.HasValue() ? Num(ElementaryCos(a.Value())) : Num(); }
inline Num Abs(Num a) { return a.HasValue() ? Num(std::fabs(a.Value())) : Num(); }

// The outcome of a comparison; without a value when an operand had none.
class Condition {
public:
    Condition() = default;
    explicit Condition(bool v) : value_(v), has_(true) {}
    bool HasValue() const { return has_; }
    bool Value() const { return value_; }  // precondition: HasValue()
    friend Condition operator!(Condition t) { return t.has_ ? Condition(!t.value_) : Condition(); }

private:
    bool value_ = false;
    bool has_ = false;
};

#define EC_NUM_COMPARISON(op)                                                                  \
    inline Condition operator op(Num a, Num b)                                                 \
    {                                                                                          \
        return a.HasValue() && b.HasValue() ? Condition(a.Value() op b.Value()) : Condition(); \
    }
EC_NUM_COMPARISON(<)
EC_NUM_COMPARISON(<=)
EC_NUM_COMPARISON(>)
EC_NUM_COMPARISON(>=)
EC_NUM_COMPARISON(==)
EC_NUM_COMPARISON(!=)
#undef EC_NUM_COMPARISON

// A condition that failed counts as true.
inline bool Holds(Condition t) { return t.HasValue() ? t.Value() : true; }

// Whether v fits a single-precision field (finite after rounding to float).
inline bool FitsSingle(Num v) { return v.HasValue() && std::isfinite(static_cast<float>(v.Value())); }

// Stores v into a single-precision field, rounded to float; skipped when v failed or does
// not fit. Returns whether the store took place.
inline bool Store(float& field, Num v)
{
    if (!FitsSingle(v)) return false;
    field = static_cast<float>(v.Value());
    return true;
}

// Assigns v to a working value; skipped when v failed, so the target keeps what it held.
inline bool Assign(Num& target, Num v)
{
    if (!v.HasValue()) return false;
    target = v;
    return true;
}

// Thrown inside a redraw when a value handed to the drawing area fails; the redraw ends.
struct DrawFailed {};

// The single-precision value of v for the drawing area, or DrawFailed.
inline float Need(Num v)
{
    if (!FitsSingle(v)) throw DrawFailed{};
    return static_cast<float>(v.Value());
}
