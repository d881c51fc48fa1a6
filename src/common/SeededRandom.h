#pragma once

#include <array>

namespace thicket {

// Knuth's subtractive generator. Tutorial boards are scripted against its exact output.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    // In [min, max).
    int Next(int min, int max);
    // In [0, 1).
    double Sample();

private:
    int InternalSample();

    std::array<int, 56> seedArray{}; // counted from 1
    int inext = 0;
    int inextp = 21;
};

} // namespace thicket
