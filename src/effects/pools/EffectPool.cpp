/*
 * Holds the parts of the effect pools that do not depend on the instance type: reading the
 * settings, reporting missing copies, making inactive copies, comparing tints and speeds, and
 * reading the marks in child names.
 */
#include "effects/pools/EffectPool.h"

#include "common/DebugExt.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

#include <limits>

#include <fmt/format.h>

namespace thicket {

void EffectPoolSettings::Read(engine::Fields& fields)
{
    READ_OPTIONAL(fields, EffectType);
    READ_OPTIONAL(fields, EffectViewType);
    READ_OPTIONAL(fields, PropType);
    READ_FIELD(fields, InstanceCount);
    READ_OPTIONAL(fields, Duration);
    // Fill sizes its storage by this count, so a negative one is refused; zero is accepted and
    // leaves managed plays nothing to use.
    if (InstanceCount < 0)
        fields.Fail("InstanceCount is negative");
}

void EffectPoolSettings::WarnIfShort(int freeCount, const engine::Template& effect, DebugErrorCode code) const
{
    if (freeCount < InstanceCount) {
        DebugExt::LogWarning(fmt::format("{0}: pool.Count < InstanceCount; {1} < {2}; effect: {3}", Name(), freeCount,
                                         InstanceCount, effect.Name()),
                             code);
    }
}

engine::SceneObject& EffectPoolSettings::MakeInactiveCopy(const engine::Template& effect, engine::SceneObject* parent)
{
    engine::SceneObject& copy = effect.Instantiate(parent);
    copy.SetActive(false);
    return copy;
}

bool IsSameColor(engine::Color a, engine::Color b)
{
    // The limit is on the squared distance over all four channels, so it means a distance of about
    // 0.00001. One step of 1/255 in a channel gives about 0.000015 squared and counts as a change.
    return engine::SquaredLength({a.R - b.R, a.G - b.G}) + engine::SquaredLength({a.B - b.B, a.A - b.A})
        < 9.9999994e-11f;
}

bool IsSameSpeed(float a, float b)
{
    // The tolerance is relative to the larger speed. The tiny floor makes 0 equal to 0, which a
    // strict comparison with a tolerance of 0 would deny.
    return std::abs(a - b)
        < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

bool KeepsOwnColor(const engine::Component& child)
{
    return child.Name().starts_with('-');
}

bool Loops(const engine::Component& child)
{
    return child.Name().ends_with('~');
}

} // namespace thicket
