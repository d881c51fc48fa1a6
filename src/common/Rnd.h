#pragma once

namespace thicket {

// Aesthetic is for whatever does not shape the board; the others replay exactly from a seed.
enum class RndType {
    Aesthetic = 0,
    Item = 1, // one stream for each column
    Butterfly = 2,
    Flower = 3,
    Hypercolor = 4,
    MatchThree = 5,
    FixInTheFuture = 100, // never seeded: a draw from it throws
};

// The game's random streams. Misuse throws. Main thread only.
namespace Rnd {

// Restarts every stream. Aesthetic follows the seed only when asked to; otherwise it follows the clock.
void SetSeed(int seed, bool aesthetics);

// A seed for an unrepeatable game: the low 32 bits of the local time.
int ClockSeed();

// In [0, max). x is the column, which only the Item streams need.
int Index(int max, RndType rndType, int x = -1);
// In [min, max).
int Range(int min, int max, RndType rndType);
// In [min, max]; Aesthetic only.
float RangeFloat(float min, float max, RndType rndType);
// In [0, 1]; Aesthetic only.
float Value(RndType rndType);

} // namespace Rnd

} // namespace thicket
