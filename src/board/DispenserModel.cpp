/*
 * Decides when a dispenser gives out an item and which kind it is. Initialize puts its view into
 * the scene, and UpdateRespawnTurn counts turns and answers true when one is due.
 * DropsBehaviorItem tells whether the kind comes from GetBehavior or GetEffect; asking the wrong
 * one logs a warning and gives a neutral value. Destroy disables the dispenser and removes its
 * view.
 */
#include "board/DispenserModel.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/style/GameStyleItem.h"
#include "common/DebugExt.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "items/ItemController.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

#include <algorithm>

namespace thicket {

namespace {

constexpr float RunawayCascadeSeconds = 30;

// Acorns are never put into play beyond what the objectives ask for.
bool NeedsMoreDropDownItems(const GameContext& context)
{
    int required = 0;
    for (const GameObjective& objective : context.CurrentObjectives()) {
        if (objective.Type == GameObjectiveType::DropDownItem)
            required += objective.Count;
    }
    const auto onBoard = std::ranges::count_if(context.Grid.Items, [](const ItemController* item) {
        return item && item->Behavior() == ItemBehavior::DropDownObject;
    });
    // Items collected and items still on the board both count. With 3 required and 1 collected,
    // one on the board allows another, since 2 < 3, but two on the board do not.
    return GameObjective::GetCollectedItems(context.DropDownItemGroupId(), context) + onBoard < required;
}

} // namespace

DispenserModel::DispenserModel(const CascadeTracker& cascadeTracker, Point point,
                               const DispenserStyleItem& dispenserStyle, thicket::DispenserType dispenserType,
                               int definedCounter, int counter)
    : DispenserType(dispenserType)
    , DefinedCounter(definedCounter)
    , Counter(counter)
    , cascadeTracker(cascadeTracker)
    , point(point)
    , dispenserStyle(dispenserStyle)
{
}

void DispenserModel::Initialize()
{
    gameObject = &dispenserStyle.Template->Instantiate(MainModel::Instance().PlayField);
    // The view sits one row above the dispenser's cell; for the top row that is y = -1, outside
    // the grid.
    gameObject->SetLocalPosition(GridModel::WorldPos(point.X, point.Y - 1));
}

bool DispenserModel::UpdateRespawnTurn(const GameContext& context)
{
    if (disabled)
        return false;
    // A player who breaks a rock is spared new ones for the rest of that cascade.
    if (DispenserType == thicket::DispenserType::NoMatchObject && cascadeTracker.NoMatchItemDestroyed())
        return false;
    // Dispensed specials can clear the way for more of themselves for ever, and the player would never move again.
    if (!DropsBehaviorItem() && cascadeTracker.SecondsInCascade() > RunawayCascadeSeconds)
        return false;
    // A turn stopped by a check above does not move the counter. With DefinedCounter at 3 and
    // Counter starting at 0, the third counted turn gets through; with 1 or less, each one does.
    if (++Counter < DefinedCounter)
        return false;
    // The count starts over even if no drop-down item is needed, so a dispenser that is held back
    // waits a full interval before it asks again.
    Counter = 0;
    return DispenserType != thicket::DispenserType::DropDownObject || NeedsMoreDropDownItems(context);
}

bool DispenserModel::DropsBehaviorItem() const
{
    using enum thicket::DispenserType;
    return DispenserType == NoMatchObject || DispenserType == DropDownObject;
}

EffectType DispenserModel::GetEffect() const
{
    using enum thicket::DispenserType;
    // A disabled dispenser gives no effect and logs no warning, whatever its type.
    if (disabled)
        return EffectType::None;
    switch (DispenserType) {
    case NineCells: return EffectType::NineCells;
    case Horizontal: return EffectType::Horizontal;
    case Vertical: return EffectType::Vertical;
    case BothLines: return EffectType::BothLines;
    case Hypercolor: return EffectType::HyperColor;
    case Butterfly: return EffectType::Butterfly;
    default:
        DebugExt::LogWarning(fmt::format("Should not get effect from dispenser: {}", DispenserType),
                             DebugErrorCode::DispenserWrongType);
        return EffectType::None;
    }
}

ItemBehavior DispenserModel::GetBehavior() const
{
    using enum thicket::DispenserType;
    switch (DispenserType) {
    case DropDownObject: return ItemBehavior::DropDownObject;
    case NoMatchObject: return ItemBehavior::NoMatchObject;
    default:
        DebugExt::LogWarning(fmt::format("Should not get behavior from dispenser: {}", DispenserType),
                             DebugErrorCode::DispenserWrongType);
        return ItemBehavior::Default;
    }
}

void DispenserModel::Destroy()
{
    Disable();
    // The pointer is cleared before the view is destroyed, so a second call finds null and does
    // not destroy it twice.
    if (engine::SceneObject* view = std::exchange(gameObject, nullptr))
        view->Destroy();
}

} // namespace thicket
