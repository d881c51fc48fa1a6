/*
 * Shows floating text with the models of FloatingPool: each request takes a free label, starts its
 * flight and then sets its text and scale. Update returns the label by itself, so the caller gets
 * no handle.
 */
#include "effects/pools/LabelPool.h"

#include "common/DebugExt.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace thicket {

REGISTER_COMPONENT(LabelPool);

void LabelPool::Read(engine::Fields& fields)
{
    READ_FIELD(fields, LabelObject);
    READ_FIELD(fields, InstanceCount);
    READ_OPTIONAL(fields, UnitSize);
}

void LabelPool::SafeActivateForTransform(std::string_view text, engine::Color color, engine::Vec2 from, engine::Vec2 to,
                                         engine::Vec2 scale, float time)
{
    // Launch needs a free model, so a request that finds none is dropped with a warning.
    if (Count() <= 0) {
        DebugExt::LogWarning(Name() + ": no more labels in the pool", DebugErrorCode::LabelPoolNoLabels);
        return;
    }
    // The cast throws if the template's picture is not a text.
    auto& label = dynamic_cast<engine::Text&>(Launch(color, from, to, time));
    label.SetText(text);
    // Labels are reused, so the scale is set on each launch.
    label.Object().SetLocalScale(scale * UnitSize);
}

void LabelPool::SafetyCheckPool() const
{
    // Labels still in flight count as missing too.
    if (Count() < InstanceCount) {
        DebugExt::LogWarning(fmt::format("{0}: pool.Count < InstanceCount; {1} < {2}", Name(), Count(), InstanceCount),
                             DebugErrorCode::LabelPoolInstanceCount);
    }
}

} // namespace thicket
