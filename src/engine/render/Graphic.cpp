/*
 * Reads the optional scene fields for colour, order and additive light.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Read(Fields& fields)
{
    READ_OPTIONAL(fields, Color);
    READ_OPTIONAL(fields, Order);
    READ_OPTIONAL(fields, Additive);
}

} // namespace engine
