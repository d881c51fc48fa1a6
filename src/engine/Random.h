#pragma once

#include <cstdint>

namespace engine {

// A small, fast generator for choices that need not be fair over billions of draws.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) { Seed(seed); }

    // The engine's own generator, for the game to seed and draw from. Particles never touch it.
    static Random& Shared();

    void Seed(std::uint32_t seed) { state = seed; }
    // In [min, max); min when the range is empty.
    int Range(int min, int max);
    // In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // In [0, 1].
    float Value();

private:
    std::uint32_t Next();

    std::uint64_t state = 0;
};

} // namespace engine
