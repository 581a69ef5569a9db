#pragma once

// Uniform random numbers r with 0 <= r < 1; tests hand in their own sequence.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};
