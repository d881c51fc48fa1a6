/*
 * Gives one colour to a whole list of sprites, keeping each sprite's own alpha if asked to.
 */
#include "board/style/SpriteContainer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace thicket {

REGISTER_COMPONENT(SpriteContainer);

void SpriteContainer::SetColor(engine::Color color)
{
    // With KeepAlpha, a sprite at alpha 0.3 that is given an opaque red turns red but stays at
    // 0.3.
    for (engine::SpriteRenderer* sprite : Sprites)
        sprite->Color = KeepAlpha ? color.WithAlpha(sprite->Color.A) : color;
}

void SpriteContainer::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Sprites);
    READ_OPTIONAL(fields, KeepAlpha);
}

} // namespace thicket
