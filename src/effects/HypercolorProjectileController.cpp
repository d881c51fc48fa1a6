/*
 * Flies a projectile to one item, applies the bomb's effect to that item on landing, and lingers
 * for a short delay before it gives its visual back. The bomb calls Update each frame and reads
 * IsReady to learn when the shot is over. The grid is kept busy from construction to Cleanup. The
 * turn of planted lines is held in a variable shared by all shots, so it carries over from one
 * bomb to the next.
 */
#include "effects/HypercolorProjectileController.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "items/ItemController.h"

namespace thicket {

namespace {

// A planted special stays long enough to be seen.
constexpr float PlantedEffectDelay = 0.75f;

// Planted lines take turns, across all bombs: 1 after a vertical one, 0 after a horizontal one.
int LineEffectAlteration = 0;

float WobbleOf(EffectType effectType)
{
    return EffectImplementation::ClearsHalfOfField(effectType) ? WobblingProjectile::NarrowWobble
                                                               : WobblingProjectile::WideWobble;
}

} // namespace

HypercolorProjectileController::HypercolorProjectileController(EffectType effectType, Point sourcePoint,
                                                               GameContext& context, ItemController& item,
                                                               EffectImplementation::BarrierSet& barrierBuffer,
                                                               bool currency)
    : effectType(effectType)
    , context(context)
    , item(item)
    , barrierBuffer(barrierBuffer)
    , currency(currency)
    , projectile(context.Pools(), GridModel::WorldPos(sourcePoint), item.CellCenter(), Velocity, WobbleOf(effectType))
{
    // Each shot counts as busy by itself and is balanced by the single Ready in Cleanup.
    context.Grid.Busy();
    context.Pools().PlaySound(context.GameStyle().HyperEffectProjectileSound);
}

void HypercolorProjectileController::Update(float deltaTime)
{
    if (IsReady)
        return;
    if (!isFinalDelay) {
        if (projectile.Fly(deltaTime))
            Land();
        return;
    }
    // Starts on the frame after landing; the visual is released when the 0.5 s have run out.
    finalDelay -= deltaTime;
    if (finalDelay <= 0)
        Cleanup();
}

void HypercolorProjectileController::Cleanup()
{
    // The bomb's Cleanup also reaches shots that have ended, and a second Ready would upset the
    // grid's balance.
    if (IsReady)
        return;
    projectile.Release();
    IsReady = true;
    context.Grid.Ready();
}

void HypercolorProjectileController::ResetLineActivation()
{
    LineEffectAlteration = 0;
}

void HypercolorProjectileController::Land()
{
    // Asked before the item is checked, so a line's turn is used up even if the item cannot take
    // the special. An item that already has an effect keeps it.
    const EffectType planted = NextPlantedEffect();
    if (planted != EffectType::None && !item.EffectsDisabled() && item.Effect() == EffectType::None) {
        item.SetEffect(planted, false);
        item.AttachEffectView();
        item.ActivateEffectView();
    }
    // Depends on the kind of bomb alone: the longer delay holds even when nothing was planted in
    // this item.
    const float delay = planted == EffectType::None ? Constants::MagicDestroyDelay : PlantedEffectDelay;
    EffectImplementation::HypercolorPerItemEffect(context, item, barrierBuffer, currency, delay);
    isFinalDelay = true;
}

EffectType HypercolorProjectileController::NextPlantedEffect() const
{
    switch (effectType) {
    case EffectType::HypercolorNineCells: return EffectType::NineCells;
    case EffectType::HypercolorButterfly: return EffectType::Butterfly;
    case EffectType::HypercolorLinesVertical:
    case EffectType::HypercolorLinesHorizontal:
        // Changes shared state although the method is const, so call it once for each landing.
        // From 0 it gives 1, a vertical line, then 0, a horizontal one.
        LineEffectAlteration = (LineEffectAlteration + 1) % 2;
        return LineEffectAlteration == 1 ? EffectType::Vertical : EffectType::Horizontal;
    default: return EffectType::None;
    }
}

} // namespace thicket
