#pragma once

#include <random>

struct Scene;

// Uniform random numbers in [0, 1), single precision, seeded from the clock at every use
// of the problem-mode command. Tests give their own numbers through this seam.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual void SeedFromClock() = 0;
    virtual float Next() = 0;
};

// The program's source: a standard generator seeded from the system clock.
class ClockUniformSource final : public UniformSource {
public:
    void SeedFromClock() override;
    float Next() override;

private:
    std::mt19937 engine_;
};

// A new problem: the circle around ball 2's start with its arc in the lower right quarter,
// the hole at a random place of the arc and the target at a random place of the upper right
// quarter. Ball 2's radius sizes the hole.
void PoseProblem(Scene& scene, UniformSource& random);
