#pragma once

#include <string>

// The texts of numbers, made once, so that counters can change without allocating. References last until Reset.
namespace thicket::StringPool {

const std::string& GetSimpleNumber(int i);
// Scores above 1000 are too many to keep: their text is valid only until the next call.
const std::string& GetScoreNumber(int score);
const std::string& GetFpsNumber(int fps);
void Reset();

} // namespace thicket::StringPool
