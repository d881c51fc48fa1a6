/*
 * Reads the scene's style tables and looks up dispensers in them by a linear search.
 */
#include "board/style/ItemSetup.h"

#include "engine/scene/Fields.h"

namespace thicket {

REGISTER_COMPONENT(ItemSetup);

const DispenserStyleItem* ItemSetup::FindDispenser(GameStyle gameStyle, DispenserType type) const
{
    // The result points into this vector, so it holds only until the vector changes.
    for (const DispenserStyleItem& dispenser : Dispensers) {
        if (dispenser.GameStyle == gameStyle && dispenser.DispenserType == type)
            return &dispenser;
    }
    return nullptr;
}

void ItemSetup::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Items);
    READ_FIELD(fields, Props);
    READ_FIELD(fields, Dispensers);
    READ_FIELD(fields, GameStyles);
    READ_FIELD(fields, ItemTemplate);
    READ_FIELD(fields, SlotTemplate);
    READ_FIELD(fields, StaticPropTemplate);
    // The one key that may be left out; the pointer then stays null and its users have to check
    // it.
    READ_OPTIONAL(fields, DynamicPropTemplate);
    READ_FIELD(fields, PortalColors);
    READ_FIELD(fields, PortalEnterTemplate);
    READ_FIELD(fields, PortalExitTemplate);
}

} // namespace thicket
