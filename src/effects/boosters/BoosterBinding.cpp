/*
 * Fills a booster button's widgets from scene fields and derives from its type how many specials
 * it places.
 */
#include "effects/boosters/BoosterBinding.h"

#include "effects/boosters/BoosterEffectContainer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace thicket {

void BoosterBinding::Read(engine::Fields& fields)
{
    // Root and Type are read as required fields, the others as optional. A binding handed to
    // BoosterController also needs MainAnimator and EffectContainer, which it dereferences.
    READ_FIELD(fields, Root);
    READ_FIELD(fields, Type);
    READ_OPTIONAL(fields, TextCount);
    READ_OPTIONAL(fields, Image);
    READ_OPTIONAL(fields, CheckMark);
    READ_OPTIONAL(fields, Lock);
    READ_OPTIONAL(fields, EmptySlot);
    READ_OPTIONAL(fields, PairButton);
    READ_OPTIONAL(fields, PairTextCount);
    READ_OPTIONAL(fields, TextKeyDescription);
    READ_OPTIONAL(fields, TextKeyAction);
    READ_OPTIONAL(fields, TextKeyWith);
    READ_OPTIONAL(fields, MainAnimator);
    READ_OPTIONAL(fields, EffectContainer);
    READ_OPTIONAL(fields, EndlessTimerRoot);
    READ_OPTIONAL(fields, LabelEndlessTimer);
}

// Depends on Type alone, so call it after Read; a type not listed counts as 1.
int BoosterBinding::ApplyCount() const
{
    switch (Type) {
    case BoosterType::NineCells: return 2;
    case BoosterType::ThreeButterflies: return 3;
    default: return 1;
    }
}

} // namespace thicket
