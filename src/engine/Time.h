#pragma once

#include <cstdint>

// Frame time. DeltaTime is scaled by the time scale that held when the frame began.
namespace engine::Time {

inline constexpr float FixedDeltaTime = 0.02f;
// A longer frame counts as this long, so that a stall does not throw everything forward.
inline constexpr float MaxDeltaTime = 0.25f;

float DeltaTime();
float UnscaledDeltaTime();
// Seconds since the start, neither scaled nor capped.
double RealTime();
std::int64_t FrameCount();
float TimeScale();
void SetTimeScale(float scale);

} // namespace engine::Time
