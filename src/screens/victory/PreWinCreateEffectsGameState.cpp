/*
 * Spends the moves left on specials, launching one PreWinCreateEffectController at a time onto a
 * randomly chosen plain item. PostInitialize fixes the number to make, and RunOneUpdate launches
 * them on a timer, waits for the board to rest and then hands over to the explosions. Update
 * scales the moves counter down in step with the launches.
 */
#include "screens/victory/PreWinCreateEffectsGameState.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/Rnd.h"
#include "common/StringPool.h"
#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "items/ItemController.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "screens/victory/PreWinCreateEffectController.h"
#include "screens/victory/PreWinGameState.h"

#include <algorithm>

namespace thicket {

using namespace LevelScreens;

namespace {

constexpr int TriesAmongFreeCells = 300;
constexpr int TriesAmongAllCells = 100;
constexpr int MovesWorthAnEffectEach = 3;
constexpr int EffectKinds = static_cast<int>(PreWinCreateEffectsGameState::AvailableEffects.size());

} // namespace

PreWinCreateEffectsGameState::PreWinCreateEffectsGameState(GameContextPtr context, bool isSkippingEffects)
    : SkippablePreWinState(std::move(context), isSkippingEffects)
{
}

// The first three moves give one effect each, and the rest give one for every full
// MovesPerPreWinEffect. With 5 moves left, 3 count singly and the other 2 go through the division,
// which rounds down. No moves at all still give MinPreWinEffects, and MaxPreWinEffects caps the
// sum.
int PreWinCreateEffectsGameState::EffectsForMoves(int movesLeft)
{
    const int forFirstMoves = std::min(movesLeft, MovesWorthAnEffectEach);
    const int forTheRest = (movesLeft - forFirstMoves) / Constants::MovesPerPreWinEffect;
    return std::min(Constants::MinPreWinEffects + forFirstMoves + forTheRest, Constants::MaxPreWinEffects);
}

void PreWinCreateEffectsGameState::PostInitialize()
{
    SkippablePreWinState::PostInitialize();

    // A negative limit would otherwise be taken off the minimum number of effects.
    const int movesLeft = std::max(0, context->CurrentGame().SwapLimit);
    effectCount = EffectsForMoves(movesLeft);
    effectIndex = Rnd::Index(EffectKinds, RndType::Aesthetic);
    totalEffectCount = static_cast<float>(effectCount);
    totalMovesCount = static_cast<float>(movesLeft);
}

void PreWinCreateEffectsGameState::Update(float deltaTime)
{
    RunSteps(deltaTime);

    // If 12 moves gave 8 effects, two launches make the share 0.25 and the counter shows 9. After
    // the last launch the share is 1 and it shows 0.
    const float shareMade = 1 - static_cast<float>(effectCount) / totalEffectCount;
    const int movesShown = static_cast<int>(engine::Lerp(totalMovesCount, 0, shareMade));
    GameMenu().TextMoves->SetText(StringPool::GetSimpleNumber(movesShown));
    UpdateScore(deltaTime);
}

bool PreWinCreateEffectsGameState::RunOneUpdate(float deltaTime)
{
    context->Update(deltaTime, false);

    if (effectCount > 0) {
        // The timer starts at zero, so the first effect leaves on the first step. A step launches
        // one at most, however long it is.
        nextEffectTime -= deltaTime;
        if (nextEffectTime <= 0)
            LaunchEffect();
        return true;
    }
    // Projectiles may still be flying after the last launch, and their items are not specials
    // until they land.
    if (context->IsAnythingInProgress())
        return true;
    Show<PreWinExplodeEffectsGameState>(context, isSkippingEffects);
    // Stops RunSteps, which would otherwise go on stepping a stage that has already been replaced.
    return false;
}

void PreWinCreateEffectsGameState::LaunchEffect()
{
    nextEffectTime = TimePerEffect;
    // Counted before an item is found, so a board with no item to offer still brings the stage to
    // its end.
    --effectCount;

    ItemController* item = SelectItem();
    if (!item)
        return;
    setSelectedItems.insert(item);
    context->Make<PreWinCreateEffectController>(*context, *item, AvailableEffects[effectIndex]);
    // Runs round the four kinds: after index 3 comes 0.
    effectIndex = (effectIndex + 1) % EffectKinds;
}

// Prefers cells that pass CanInteract, then drops that demand, and at last scans the grid in
// order. The scan catches what the random tries missed, so null means that no item was valid.
ItemController* PreWinCreateEffectsGameState::SelectItem() const
{
    if (ItemController* item = TryRandomCells(TriesAmongFreeCells, true))
        return item;
    if (ItemController* item = TryRandomCells(TriesAmongAllCells, false))
        return item;
    for (ItemController* item : context->Grid.Items) {
        if (IsValidItem(item, context->Grid, false))
            return item;
    }
    return nullptr;
}

ItemController* PreWinCreateEffectsGameState::TryRandomCells(int tries, bool checkInteract) const
{
    const GridModel& grid = context->Grid;
    for (int i = 0; i < tries; ++i) {
        const int x = Rnd::Index(Constants::GridWidth, RndType::Aesthetic);
        const int y = Rnd::Index(Constants::GridHeight, RndType::Aesthetic);
        if (ItemController* item = grid.Item(x, y); IsValidItem(item, grid, checkInteract))
            return item;
    }
    return nullptr;
}

// The null test must stay first, since empty cells reach this too. Items chosen earlier in the
// stage stay barred, and checkInteract adds only the last condition.
bool PreWinCreateEffectsGameState::IsValidItem(const ItemController* item, const GridModel& grid,
                                               bool checkInteract) const
{
    if (!item || item->IsBusy() || !item->IsInIdleState() || setSelectedItems.contains(item))
        return false;
    if (item->Behavior() != ItemBehavior::Default || item->EffectsDisabled() || item->Effect() != EffectType::None)
        return false;
    return !grid.IsHole(item->X, item->Y) && (!checkInteract || grid.CanInteract(item->X, item->Y, true));
}

} // namespace thicket
