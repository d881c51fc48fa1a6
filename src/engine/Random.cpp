/*
 * Draws integers and floats from one 64-bit counter, so equal seeds give equal sequences.
 */
#include "engine/Random.h"

namespace engine {

Random& Random::Shared()
{
    static Random shared;
    return shared;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: for Range(0, 10), a draw of 2^31 gives 5. The product
    // fits in 64 bits, and max is never reached.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Value()
{
    // A float holds 24-bit integers exactly, so both 0 and 1 can come out.
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / Largest;
}

// A counter, scrambled by two rounds of shift and multiply.
std::uint32_t Random::Next()
{
    state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>(bits >> 32);
}

} // namespace engine
