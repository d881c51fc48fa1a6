/*
 * Sets off a special from a snapshot of the item's cell and effect, taken at construction. Explode
 * sends butterfly icons to the objectives, counts the effect and its parts, and then dispatches
 * it. Blasts run at once and return how many items they destroyed. Butterflies, colour bombs and
 * sweeps become controllers that join the grid's update list and carry on from there.
 */
#include "effects/DetachedEffect.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "data/GameData.h"
#include "effects/ButterflyController.h"
#include "effects/EffectImplementation.h"
#include "effects/FlyingObjectiveController.h"
#include "effects/HypercolorController.h"
#include "effects/NineCellsSixLinesController.h"
#include "items/ItemController.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <array>

namespace thicket {

namespace {

using enum EffectType;

constexpr float ButterflyIconScale = 0.34f;

// The specials that a combined effect counts as, besides itself.
struct Components {
    EffectType Effect = None;
    EffectType Primary = None;
    EffectType Secondary = None;
    EffectType Tertiary = None;
};

// A part that is listed twice counts twice. HyperColor has to come first in its rows, because
// CountExplosion stops there; a part after it still matters to InvolvesButterfly, which looks at
// all three.
constexpr auto MapActivationCount = std::to_array<Components>({
    {BothLines, Horizontal, Vertical},
    {TwentyFiveCells, NineCells, NineCells},
    {TwoButterflies, Butterfly, Butterfly},
    {HypercolorNineCells, HyperColor, NineCells},
    {HypercolorButterfly, HyperColor, Butterfly},
    {ButterflyNineCells, Butterfly, NineCells, Butterfly},
    {ButterflyVertical, Butterfly, Vertical, Butterfly},
    {ButterflyHorizontal, Butterfly, Horizontal, Butterfly},
    {ClearEntireFieldTop, HyperColor},
    {ClearEntireFieldBottom, HyperColor},
    {ClearEntireFieldLeft, HyperColor},
    {ClearEntireFieldRight, HyperColor},
    {NineCellsSixLinesVertical, NineCells, Vertical},
    {NineCellsSixLinesHorizontal, NineCells, Horizontal},
    {HypercolorLinesVertical, HyperColor, Vertical},
    {HypercolorLinesHorizontal, HyperColor, Horizontal},
});

Components ComponentsOf(EffectType effect)
{
    const auto found = std::ranges::find(MapActivationCount, effect, &Components::Effect);
    // An effect without a row, such as Horizontal, stands alone: its parts stay None.
    return found == MapActivationCount.end() ? Components{effect} : *found;
}

bool InvolvesButterfly(EffectType effect)
{
    const Components parts = ComponentsOf(effect);
    // The plain butterfly has no row and hence no parts, so it is tested by itself.
    return effect == Butterfly || parts.Primary == Butterfly || parts.Secondary == Butterfly
        || parts.Tertiary == Butterfly;
}

} // namespace

// For a special without a chosen target: StartColorBomb takes the Invalid point to mean the
// special's own cell.
DetachedEffect::DetachedEffect(GameContext& context, ItemController& item)
    : DetachedEffect(context, item, ItemController::NoGroup, Point::Invalid)
{
}

// The cell, the effect and the trigger flag are copied, but the item and the context are kept as
// pointers and have to be alive when Explode runs.
DetachedEffect::DetachedEffect(GameContext& context, ItemController& item, int targetGroupId, Point targetPoint)
    : X(item.X)
    , Y(item.Y)
    , Effect(item.Effect())
    , SourceItem(&item)
    , WasTriggered(item.IsTriggered)
    , context(&context)
    , targetGroupId(targetGroupId)
    , targetPoint(targetPoint)
{
}

EffectExplodeResult DetachedEffect::Explode() const
{
    // A moved item is reported, but the explosion goes on at the stored cell.
    if (SourceItem->X != X || SourceItem->Y != Y)
        DebugExt::LogError("SourceItem.X != X || SourceItem.Y != Y", DebugErrorCode::DetachedEffectWrongPos);

    // The icons leave before the counting, so that the explosion that completes an objective still sends one.
    if (InvolvesButterfly(Effect))
        StartFlyingObjectives();
    CountExplosion();
    return Dispatch();
}

void DetachedEffect::StartFlyingObjectives() const
{
    const engine::Sprite* icon = MainModel::Instance().Menu->GameMenu.ObjectiveSpriteButterfly;
    FlyingObjectiveController::SendToObjectives(
        *context, GridModel::WorldPos(X, Y),
        [](const GameObjective& objective) {
            return objective.Type == GameObjectiveType::Effect && objective.Effect == Butterfly;
        },
        [&](engine::Vec2 source, engine::Vec2 target) -> FlyingObjectiveController& {
            return context->Make<FlyingObjectiveController>(source, target, *context, icon, ButterflyIconScale);
        });
}

void DetachedEffect::CountExplosion() const
{
    auto& counts = context->CurrentGame().ExplodedEffectCount;
    // ButterflyVertical adds 1 to itself, 2 to Butterfly and 1 to Vertical. HypercolorNineCells
    // adds 1 to itself and 1 to HyperColor, then stops before NineCells.
    ++counts[Effect];

    const Components parts = ComponentsOf(Effect);
    for (const EffectType part : {parts.Primary, parts.Secondary, parts.Tertiary}) {
        if (part != None)
            ++counts[part];
        // What a colour bomb plants is counted when it goes off itself.
        if (part == HyperColor)
            break;
    }
}

EffectExplodeResult DetachedEffect::Dispatch() const
{
    constexpr float Delay = Constants::MagicDestroyDelay;
    switch (Effect) {
    case NineCells: return {SquareBlast(1)};
    case TwentyFiveCells: return {SquareBlast(2)};
    case Horizontal: return {EffectImplementation::HorizontalMagicEffect(*context, Y, true, true, Delay, false)};
    case Vertical: return {EffectImplementation::VerticalMagicEffect(*context, X, true, true, Delay, false)};
    case BothLines: return {EffectImplementation::CrossMagicEffect(*context, X, Y, true, true, Delay)};

    case Butterfly: return {0, &ReleaseButterfly(Butterfly)};
    case TwoButterflies:
    case ButterflyNineCells:
    case ButterflyVertical:
    case ButterflyHorizontal: {
        // TwoButterflies splits into two plain ones, while a mixed effect such as
        // ButterflyVertical gives its blast to both butterflies.
        const EffectType kind = Effect == TwoButterflies ? Butterfly : Effect;
        ReleaseButterfly(kind);
        ReleaseButterfly(kind);
        // The result names a single controller elsewhere, so for two it stays empty. The
        // butterflies add their own score when they hit.
        return {};
    }

    case HyperColor:
    case HypercolorNineCells:
    case HypercolorButterfly:
    case HypercolorLinesVertical:
    case HypercolorLinesHorizontal:
    case ClearEntireFieldTop:
    case ClearEntireFieldBottom:
    case ClearEntireFieldLeft:
    case ClearEntireFieldRight: return {0, &StartColorBomb()};

    // The sweep is not told the effect, so both orientations start it with the same arguments.
    case NineCellsSixLinesVertical:
    case NineCellsSixLinesHorizontal: return {0, &StartSweep()};

    default:
        // An effect without a case has been counted by now, but it destroys nothing and starts no
        // controller.
        DebugExt::LogWarning(fmt::format("Unsupported effect: {}", Effect), DebugErrorCode::DetachedEffectUnsupported);
        return {};
    }
}

int DetachedEffect::SquareBlast(int size) const
{
    return EffectImplementation::SquareBlast(*context, Effect, Point(X, Y), size, true, Constants::MagicDestroyDelay);
}

IUpdateItem& DetachedEffect::ReleaseButterfly(EffectType kind) const
{
    return Start(context->Make<ButterflyController>(kind, *context, context->Grid, Point(X, Y), true,
                                                    ButterflyController::DefaultFlyAroundTime));
}

IUpdateItem& DetachedEffect::StartColorBomb() const
{
    const Point cell = targetPoint == Point::Invalid ? Point(X, Y) : targetPoint;
    return Start(
        context->Make<HypercolorController>(Effect, *context, context->Grid, targetGroupId, cell, false, true));
}

IUpdateItem& DetachedEffect::StartSweep() const
{
    // The colour is not part of the snapshot; it is read from the item at the moment of the
    // explosion.
    return Start(context->Make<NineCellsSixLinesController>(*context, Point(X, Y), SourceItem->StyleColor(), true));
}

IUpdateItem& DetachedEffect::Start(IUpdateItem& controller) const
{
    // ButterflyController does not add itself to the list, so without this step its flight would
    // not be updated.
    context->Grid.UpdateList.AddLast(controller);
    return controller;
}

} // namespace thicket
