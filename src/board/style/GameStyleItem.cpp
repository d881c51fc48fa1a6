/*
 * Fills the style records from scene data, where each key is the name of its field, so renaming a
 * field also changes the file format. Optional keys leave the default from the struct in place.
 * Only single records are handled here; clashes between records come to light when GameStyleModel
 * is built.
 */
#include "board/style/GameStyleItem.h"

#include "engine/scene/Fields.h"

namespace thicket {

// Items and props share this record and each needs other keys, so none is required here. An item
// without GroupId keeps 0, which GameStyleModel::AddItem refuses.
void GameStyleItem::Read(engine::Fields& fields)
{
    READ_OPTIONAL(fields, GameStyle);
    READ_OPTIONAL(fields, GroupId);
    READ_OPTIONAL(fields, EffectType);
    READ_OPTIONAL(fields, PropType);
    READ_OPTIONAL(fields, Behavior);
    READ_OPTIONAL(fields, DispenserType);
    READ_OPTIONAL(fields, Overlay);
    READ_OPTIONAL(fields, Sprite);
    READ_OPTIONAL(fields, Underlay);
    READ_OPTIONAL(fields, Background);
    READ_OPTIONAL(fields, Color);
    READ_OPTIONAL(fields, AnimationIdle);
    READ_OPTIONAL(fields, AnimationExplode);
    READ_OPTIONAL(fields, AnimationBlock);
    READ_OPTIONAL(fields, Scale);
    READ_OPTIONAL(fields, ScaleFlyingObjective);
    READ_OPTIONAL(fields, RandomRotation);
    READ_OPTIONAL(fields, SoundExplode);
    READ_OPTIONAL(fields, SoundBlock);
    READ_OPTIONAL(fields, ManaType);
}

// Both are required, so a binding cannot silently fall back to group 0 or to white.
void GroupColorBingding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, GroupId);
    READ_FIELD(fields, Color);
}

void GameStyleSpecific::Read(engine::Fields& fields)
{
    READ_OPTIONAL(fields, GameStyle);
    READ_FIELD(fields, MoveForwardSound);
    READ_FIELD(fields, MoveBackSound);
    READ_FIELD(fields, ItemFallSound);
    READ_FIELD(fields, ItemWipeSound);
    READ_FIELD(fields, ComboSound);
    READ_FIELD(fields, HyperEffectSound);
    READ_FIELD(fields, HyperEffectProjectileSound);
    READ_FIELD(fields, VerticalEffectSound);
    READ_FIELD(fields, HorizontalEffectSound);
    READ_FIELD(fields, NineCellsEffectSound);
    READ_FIELD(fields, ColorFrameColors);
}

// GameStyle and DispenserType together are what ItemSetup::FindDispenser searches by.
void DispenserStyleItem::Read(engine::Fields& fields)
{
    READ_OPTIONAL(fields, GameStyle);
    READ_FIELD(fields, DispenserType);
    READ_FIELD(fields, Template);
}

} // namespace thicket
