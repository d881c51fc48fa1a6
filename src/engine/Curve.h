#pragma once

#include "engine/EnumName.h"
#include "engine/Math.h"

#include <span>
#include <vector>

namespace engine {

// How a curve gets from one key to the next. Back overshoots and settles; Step jumps at the later key.
enum class Ease { Linear, Smooth, In, Out, Back, Step };
std::span<const EnumName<Ease>> NamesOf(Ease);

// A value over time, given by keys (time, value) in rising time. It holds its end values outside the keys.
struct Curve {
    std::vector<Vec2> Keys;
    Ease Easing = Ease::Smooth;

    // A curve without keys is 1 everywhere.
    float Evaluate(float time) const;
};

} // namespace engine
