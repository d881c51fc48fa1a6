/*
 * Fires one blast per call at a random place that the salvo has not used yet. The set of used
 * places serves both to reject repeats and to count the blasts for IsSpent.
 */
#include "effects/mana/RandomBlasts.h"

#include "common/Rnd.h"
#include "effects/EffectImplementation.h"

namespace thicket {

RandomBlasts::RandomBlasts(GameContext& context, EffectType effectType)
    : context(context)
    , effectType(effectType)
{
}

void RandomBlasts::IssueEffect()
{
    if (IsSpent())
        return;
    Point place = DrawPlace();
    // Draws again until the place is new, so the grid must offer at least as many different places
    // as the salvo has blasts.
    while (UsedPoints.Contains(place))
        place = DrawPlace();
    UsedPoints.Add(place);

    constexpr float Delay = Constants::MagicDestroyDelay;
    if (effectType == EffectType::Vertical)
        EffectImplementation::VerticalMagicEffect(context, place.X, false, true, Delay, false);
    else if (effectType == EffectType::Horizontal)
        EffectImplementation::HorizontalMagicEffect(context, place.Y, false, true, Delay, false);
    else
        EffectImplementation::SquareBlast(context, EffectType::NineCells, place, 1, false, Delay);
}

// A line's place is its first cell.
Point RandomBlasts::DrawPlace() const
{
    // The unused coordinate is fixed at 0 so that equal lines compare equal: column 4 is {4, 0}
    // each time, and a second draw of it is rejected.
    const int x = effectType == EffectType::Horizontal ? 0 : Rnd::Index(Constants::GridWidth, RndType::Aesthetic);
    const int y = effectType == EffectType::Vertical ? 0 : Rnd::Index(Constants::GridHeight, RndType::Aesthetic);
    return {x, y};
}

} // namespace thicket
