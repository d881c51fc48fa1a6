/*
 * Evaluates a curve by finding the pair of keys around a time and easing between their values.
 */
#include "engine/Curve.h"

namespace engine {

namespace {

float Eased(Ease ease, float t)
{
    constexpr float Overshoot = 1.70158f;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    // Passes its goal before settling: at t = 0.5 it gives about 1.088.
    case Ease::Back: return 1 - rest * rest * ((Overshoot + 1) * rest - Overshoot);
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace

std::span<const EnumName<Ease>> NamesOf(Ease)
{
    using enum Ease;
    static constexpr EnumName<Ease> Names[] = {{Linear, "Linear"}, {Smooth, "Smooth"}, {In, "In"},
                                               {Out, "Out"},       {Back, "Back"},     {Step, "Step"}};
    return Names;
}

float Curve::Evaluate(float time) const
{
    if (Keys.empty())
        return 1;
    if (time <= Keys.front().x)
        return Keys.front().y;
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        const Vec2 from = Keys[i - 1];
        const Vec2 to = Keys[i];
        // The strict test leaves a time equal to a key to the next segment, so two keys at the
        // same time make a jump and never a division by zero. Linear keys (0, 0) and (2, 10) give
        // 2.5 at 0.5.
        if (time < to.x)
            return from.y + (to.y - from.y) * Eased(Easing, (time - from.x) / (to.x - from.x));
    }
    return Keys.back().y;
}

} // namespace engine
