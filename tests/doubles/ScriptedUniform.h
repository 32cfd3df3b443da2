#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "problem/ProblemSetup.h"

// A random source that hands out the numbers it is given, in turn and over again, instead of
// drawing them. It counts seeds and draws, and notes a draw before the first seed.
class ScriptedUniform : public UniformSource {
public:
    explicit ScriptedUniform(std::vector<float> numbers = {0.5F, 0.5F}) : numbers_(std::move(numbers)) {}

    // The numbers to hand out from now on, starting with the first.
    void Script(std::vector<float> numbers)
    {
        numbers_ = std::move(numbers);
        next_ = 0;
    }

    void SeedFromClock() override { ++seeds; }
    float Next() override
    {
        ++drawn;
        if (seeds == 0) drawnBeforeSeed = true;
        return numbers_.at(next_++ % numbers_.size());
    }

    int seeds = 0;
    int drawn = 0;
    bool drawnBeforeSeed = false;

private:
    std::vector<float> numbers_;
    std::size_t next_ = 0;
};
