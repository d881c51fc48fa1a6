/*
 * Reads the pool's fields and launches sprites, always tinted white, from one point to another.
 * When none is left, the request is dropped with a warning rather than served by a new instance.
 */
#include "effects/pools/SpritePool.h"

#include "common/DebugExt.h"
#include "engine/scene/Fields.h"

namespace thicket {

REGISTER_COMPONENT(SpritePool);

void SpritePool::Read(engine::Fields& fields)
{
    READ_FIELD(fields, SpriteObject);
    READ_OPTIONAL(fields, SpriteName);
    READ_FIELD(fields, InstanceCount);
}

void SpritePool::SafeActivateForTransform(engine::Vec2 from, engine::Vec2 to, float time)
{
    if (Count() > 0)
        Launch(engine::Color::White(), from, to, time);
    else
        DebugExt::LogWarning(Name() + ": no more sprites in the pool", DebugErrorCode::SpritePoolEmpty);
}

} // namespace thicket
