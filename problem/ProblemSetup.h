#pragma once

#include <random>

struct Scene;
class Toolkit;
class DrawingArea;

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

// "The Collision Problem": switches to problem mode and poses a new problem.
void ProblemModeCommand(Scene& scene, Toolkit& kit, DrawingArea& area, UniformSource& random);
