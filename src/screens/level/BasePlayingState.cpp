/*
 * Keeps the moves, score and objectives on display in step with the level, redrawing the moves and
 * objectives when they have changed. CheckObjectivesAndUpdateInterface stores the total still to
 * do, and CheckVictory reads that total without counting again, so the first has to run after a
 * change of the board and before the second.
 */
#include "screens/level/BasePlayingState.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/InterfaceExt.h"
#include "common/StringPool.h"
#include "data/GameData.h"
#include "effects/boosters/BoosterBinding.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "screens/level/ObjectiveBinding.h"

#include <stdexcept>

namespace thicket {

using namespace LevelScreens;

// The parameter has been moved from by the time objectives is set, hence this->context. That
// member is declared before objectives and so is ready. The first count runs here because
// visibleWorldVersion starts at -1.
BasePlayingState::BasePlayingState(GameContextPtr context, InputControllerPtr input)
    : context(std::move(context))
    , input(std::move(input))
    , objectives(this->context->CurrentObjectives())
{
    CheckObjectivesAndUpdateInterface();
}

void BasePlayingState::Destroy()
{
    for (const BoosterBinding& booster : GameMenu().Boosters)
        InterfaceExt::RemoveAllListeners(booster.Root->GetComponent<engine::Button>());
}

void BasePlayingState::CheckObjectivesAndUpdateInterface()
{
    if (context->Grid.WorldVersion == visibleWorldVersion)
        return;
    visibleWorldVersion = context->Grid.WorldVersion;

    objectivesLeft = 0;
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        // A skipped objective does not count towards victory. The index still advances, so
        // objective 2 keeps slot 2 even if 1 is skipped.
        if (!ObjectiveBinding::CanShow(objectives[i].Type))
            continue;
        const int left = GameObjective::CountObjective(objectives[i], *context);
        objectivesLeft += left;
        GameMenu().ObjectiveBinding.at(i).ShowLeft(left);
    }
}

bool BasePlayingState::CheckVictory() const
{
    if (objectivesLeft > 0)
        return false;
    // Passes only on the last field: a FieldCount of 1 needs FieldIndex 0, while 2 with index 0
    // throws.
    if (context->FieldCount != context->CurrentGame().FieldIndex + 1)
        throw std::logic_error("multiple fields are not supported");
    return true;
}

void BasePlayingState::UpdateMovesAndScore(bool forced, float deltaTime)
{
    const GameData& game = context->CurrentGame();
    GameMenuBinding& menu = GameMenu();
    // visibleMoves starts at 0, so a limit of 0 is first written only by a forced call.
    if (forced || game.SwapLimit != visibleMoves) {
        visibleMoves = game.SwapLimit;
        menu.TextMoves->SetText(StringPool::GetSimpleNumber(visibleMoves));
    }
    menu.UpdateScore(context->CurrentLevel(), game.Score, forced, deltaTime);
}

bool BasePlayingState::IsOutOfMoves() const
{
    return context->IsSwapLimited && context->CurrentGame().SwapLimit <= 0;
}

int BasePlayingState::GetCollectedItems(int groupId) const
{
    return GameObjective::GetCollectedItems(groupId, *context);
}

int BasePlayingState::GetCollectedEfects(EffectType effectType) const
{
    return GameObjective::GetCollectedEfects(effectType, *context);
}

} // namespace thicket
