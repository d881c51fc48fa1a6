/*
 * Runs one level from construction to teardown. Many calls are passed on to the part that does the
 * work, such as the match controller, the move detector, the field builder or the item generator,
 * while the context decides the order in which they run and whether the board has come to rest.
 * Update advances the parts, looks for moves once the board is still, and renews the items when
 * there are none. The parts share the grid and its busy counts. SafeChecks runs at both ends of
 * the level, to report anything that was not given back.
 */
#include "board/GameContext.h"

#include "board/CascadeTracker.h"
#include "board/FieldBuilder.h"
#include "board/GridModel.h"
#include "board/ItemGenerator.h"
#include "board/MatchThreeController.h"
#include "board/MovementDetector.h"
#include "board/PoolContainer.h"
#include "board/PortalLinkModel.h"
#include "board/TutorialContext.h"
#include "board/input/InputController.h"
#include "board/level/GameLevelModel.h"
#include "board/style/GameStyleModel.h"
#include "board/style/ItemSetup.h"
#include "common/DebugExt.h"
#include "data/Persistence.h"
#include "effects/ButterflyController.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace thicket {

namespace {

bool AnyItem(const GridModel& grid, bool (ItemController::*test)() const)
{
    return std::ranges::any_of(grid.Items, [test](const ItemController* item) { return item && (item->*test)(); });
}

void CheckViewPool(std::string_view name, int free, int expected, DebugErrorCode code)
{
    if (free != expected)
        DebugExt::LogWarning(fmt::format("{} pool contains {} items", name, free), code);
}

template <class Key>
void CheckPools(const std::map<Key, IUnmanagedPool*>& pools)
{
    for (const auto& [key, pool] : pools)
        pool->SafetyCheckPool();
}

} // namespace

// Members are built in the order the header declares them, whatever the order here: the arena
// first, then the grid, then the parts that take it. A part given *this gets a half-built context,
// so its constructor may keep the reference but must not use members declared further down.
// MapDispenserStyles is still empty until the body runs.
GameContext::GameContext(std::shared_ptr<InputController> inputController, thicket::GameStyle gameStyle,
                         const GameLevelModel& levelModel, int levelIndex)
    : LevelId(levelModel.LevelId)
    , LevelIndex(levelIndex)
    , Grid(Make<GridModel>())
    , Player(Persistence::Player())
    , CascadeTracker(Make<thicket::CascadeTracker>(*this))
    , IsSwapLimited(levelModel.SwapLimit > 0)
    , SwapCount(levelModel.SwapLimit)
    , FieldCount(static_cast<int>(levelModel.Fields.size()))
    , GameStyleModel(Make<thicket::GameStyleModel>(gameStyle))
    , levelModel(levelModel)
    , inputController(std::move(inputController))
    , realPools(*MainModel::Instance().Pools)
    , fakePools(*Make<std::unique_ptr<PoolContainer>>(PoolContainer::MakeFake(realPools)))
    , portalLinkModel(Make<PortalLinkModel>(Grid))
    , movementDetector(Make<MovementDetector>(*this))
    , matchThreeController(Make<MatchThreeController>(Grid, *this))
    , fieldBuilder(Make<FieldBuilder>(*this, portalLinkModel))
    , itemGenerator(Make<ItemGenerator>(*this, movementDetector))
    , TutorialContext(Make<thicket::TutorialContext>(levelModel, movementDetector))
{
    CollectDispenserStyles(gameStyle);
    SafeChecks();
}

GameContext::~GameContext() = default;

void GameContext::CollectDispenserStyles(thicket::GameStyle gameStyle)
{
    for (const DispenserStyleItem& style : MainModel::Instance().ItemSetup->Dispensers) {
        // Entries for other game styles are skipped before emplace runs. A second entry for the
        // same type throws instead of letting list order decide. The map keeps pointers into
        // ItemSetup, so that list must stay in place while the level lasts.
        if (style.GameStyle == gameStyle && !MapDispenserStyles.emplace(style.DispenserType, &style).second)
            throw std::invalid_argument(fmt::format("The style gives dispenser {} twice", style.DispenserType));
    }
}

const GameStyleSpecific& GameContext::GameStyle() const
{
    return GameStyleModel.GameStyle;
}

const std::map<int, GameStyleItem>& GameContext::MapItemStyles() const
{
    return GameStyleModel.MapItemStyles;
}

const std::map<PropType, GameStyleItem>& GameContext::MapPropStyles() const
{
    return GameStyleModel.MapPropStyles;
}

const std::map<int, engine::Color>& GameContext::MapColorFrameColors() const
{
    return GameStyleModel.MapColorFrameColors;
}

const std::map<int, int>& GameContext::MapItemIndexGroupId() const
{
    return GameStyleModel.MapItemIndexGroupId;
}

int GameContext::NoMatchItemGroupId() const
{
    return GameStyleModel.NoMatchItemGroupId();
}

int GameContext::DropDownItemGroupId() const
{
    return GameStyleModel.DropDownItemGroupId();
}

const GameFieldElement& GameContext::CurrentField() const
{
    // Without a current game this is the first field. An index past the last field throws.
    return levelModel.Fields.at(Player.CurrentGame ? Player.CurrentGame->FieldIndex : 0);
}

ObjectiveList GameContext::CurrentObjectives() const
{
    return CurrentField().Objectives();
}

GameData& GameContext::CurrentGame() const
{
    if (!Player.CurrentGame)
        throw std::logic_error("No game is in progress");
    return *Player.CurrentGame;
}

void GameContext::UpdateGameFieldUtility(int index)
{
    fieldBuilder.BuildUtilities(levelModel.Fields.at(index).Field);
}

void GameContext::GenerateProps(int index)
{
    fieldBuilder.BuildProps(levelModel.Fields.at(index).Field);
}

bool GameContext::GenerateItems(bool allowPredefined, bool applyBoosters, BoosterType rewardBooster)
{
    return itemGenerator.GenerateItems(allowPredefined, applyBoosters, rewardBooster);
}

// Input, selection and hint are reset before the items go, as they may refer to cells and items
// about to be replaced. The new set is made without predefined items or boosters, and the result
// tells whether it has a move.
bool GameContext::HandleNoMoves()
{
    inputController->ResetAllInputStates(*this);
    ClearSelection();
    ResetHint();
    itemGenerator.DiscardItems();
    return GenerateItems(false, false, BoosterType::None);
}

void GameContext::RestoreGameField(const GameData& gameData)
{
    fieldBuilder.Restore(gameData);
}

ItemController* GameContext::CreateRandomItem(int x, int y)
{
    return CreateBehaviorItem(x, y, ItemBehavior::Default);
}

ItemController* GameContext::CreateBehaviorItem(int x, int y, ItemBehavior behavior)
{
    return itemGenerator.CreateItem({x, y}, behavior);
}

bool GameContext::Update(float deltaTime, bool checkPossibleMoves)
{
    // These sets are static and hold marks for one tick; left alone, last frame's entries would
    // still count in this one.
    ItemConsumingState::SetSameTickBlock.Clear();
    ItemConsumingState::SetSameTickBarrier.Clear();
    // Taken before anything moves, so that the frame in which the board comes to rest can be told
    // from an idle one.
    const bool wasBusy = IsAnythingInProgress();

    portalLinkModel.Update(deltaTime);
    matchThreeController.Update();
    movementDetector.Update(deltaTime);
    UpdateItems(deltaTime);
    if (CascadeTracker.IsInCascade())
        CascadeTracker.UpdateInCascade(deltaTime);

    // Asked again after the step, since the parts may have finished or started something. A caller
    // that passes false for checkPossibleMoves gets true and no renewal.
    if (!checkPossibleMoves || IsAnythingInProgress())
        return true;
    // Moves are searched for once, in the frame that ends the activity. If frame 10 starts busy
    // and ends still, it searches; frame 11 starts still and relies on the stored HasMoves.
    if (wasBusy)
        movementDetector.DetectMoves(false);
    if (movementDetector.HasMoves || movementDetector.HolesCanBeFilled)
        return true;

    const bool hasMoves = HandleNoMoves();
    // A dead board should have been noticed in the frame in which it came to rest.
    if (!wasBusy)
        DebugExt::LogError("Old style no moves triggered", DebugErrorCode::GameContextOldStyleNoMoves);
    return hasMoves;
}

void GameContext::UpdateItems(float deltaTime)
{
    Grid.UpdateList.ForEach([deltaTime](IUpdateItem& controller) { controller.Update(deltaTime); });
    // From the bottom up, so that a falling item sees where the one below it has got to.
    for (ItemController* item : Grid.Items | std::views::reverse) {
        if (item)
            item->Update(deltaTime);
    }
}

bool GameContext::IsAnythingInProgress() const
{
    return !Grid.IsReady() || IsCascadePending();
}

bool GameContext::IsAnythingCausalInProgress() const
{
    return !Grid.IsReady() || ActionsInProgress() || IsMatchPossible() || IsCollapsePossible();
}

bool GameContext::IsMatchingInProgress() const
{
    return !Grid.AllItemsReady() || IsCascadePending();
}

// A single empty cell is enough to make this true, even when the items are at rest, so the board
// isn't judged for moves while it has gaps.
bool GameContext::IsCascadePending() const
{
    return ActionsInProgress() || IsMatchPossible() || Grid.CountEmptyCells() > 0 || IsCollapsePossible();
}

// Looks at the items and the action flag, not at the grid's tokens, so a butterfly's token alone
// doesn't delay a super effect.
bool GameContext::ShouldDelaySuperEffect() const
{
    return ActionsInProgress() || AnyItemsFalling() || AnyItemsDelaySuperEffect();
}

bool GameContext::IsMatchPossible() const
{
    return matchThreeController.IsMatchPossible();
}

bool GameContext::IsCollapsePossible() const
{
    return matchThreeController.IsCollapsePossible();
}

bool GameContext::AnyItemsFalling() const
{
    return AnyItem(Grid, &ItemController::IsInMovingState);
}

bool GameContext::AnyItemsDelaySuperEffect() const
{
    return AnyItem(Grid, &ItemController::DelaysSuperEffect);
}

bool GameContext::ActionsInProgress() const
{
    return matchThreeController.ActionsInProgress;
}

void GameContext::SetActionsInProgress(bool value)
{
    matchThreeController.ActionsInProgress = value;
}

bool GameContext::DelayItemRespawn() const
{
    return matchThreeController.DelayItemRespawn;
}

void GameContext::SetDelayItemRespawn(bool value)
{
    matchThreeController.DelayItemRespawn = value;
}

// The flag and the count are set together, and the flag goes up whatever the count, so passing 0
// does not lift the limit.
void GameContext::LimitSpecial(int count)
{
    matchThreeController.LimitSpecial = true;
    matchThreeController.SpecialCount = count;
}

void GameContext::SetJustUnfrozenBusy()
{
    matchThreeController.SetJustUnfrozenBusy();
}

const std::vector<HintEntry>& GameContext::PossibleMoves()
{
    return movementDetector.PopulateHintBuffer();
}

const HintEntry& GameContext::Hint() const
{
    return movementDetector.Hint;
}

void GameContext::ResetHint()
{
    movementDetector.ResetHint();
}

void GameContext::SetSelection(Point cell)
{
    const MainModel& main = MainModel::Instance();
    Selection = cell;
    main.Selection->SetLocalPosition(GridModel::WorldPos(cell));
    if (const ItemController* item = Grid.Item(cell))
        main.SelectionColor->Color = item->StyleColor();
    // Stopped first, so that an effect still running from the previous selection starts over in
    // the new cell.
    main.SelectionColor->Stop();
    main.SelectionColor->Play();
}

// Clears only when the given cell is the selected one; a call for another cell leaves the
// selection alone.
void GameContext::ResetSelection(int x, int y)
{
    if (Selection == Point(x, y))
        ClearSelection();
}

void GameContext::ClearSelection()
{
    Selection = Point::Invalid;
    MainModel::Instance().Selection->SetActive(false);
}

void GameContext::HideAllPortals()
{
    portalLinkModel.HideAllViews();
}

void GameContext::SaveGame(bool forced)
{
    // The board goes into the current game first, or the save would hold an older state. Each
    // level id keeps one saved game, so this replaces the last one.
    Player.UpdateCurrentGame(&Grid);
    Player.SavedGames[LevelId] = Player.CurrentGame;
    Persistence::SaveOrCarryOn(forced);
}

void GameContext::Destroy()
{
    if (std::exchange(completelyDestroyed, true)) {
        DebugExt::LogWarning("Attempting to destroy game context a second time",
                             DebugErrorCode::GameContextAlreadyDestroyed);
    }
    // Items and controllers clean up before the pools are destroyed, so that what they hold can
    // still go back. SafeChecks comes last because it compares the pool counts once the rest is
    // gone.
    DestroyItems();
    matchThreeController.ClearJustUnfrozenBusy();
    fieldBuilder.Destroy();
    realPools.Destroy();
    fakePools.Destroy();
    SafeChecks();
}

void GameContext::DestroyItems()
{
    for (ItemController* item : Grid.Items) {
        if (item)
            item->Enter<ItemCleanupState>();
    }
    Grid.UpdateList.ForEach([](IUpdateItem& controller) { controller.Cleanup(); });
}

// Between levels no token is held, nothing runs and every pool is full.
void GameContext::SafeChecks()
{
    if (!Grid.IsReady())
        DebugExt::LogWarning("Grid is not ready", DebugErrorCode::GameContextSafetyGridNotReady);
    if (!Grid.UpdateList.IsEmpty()) {
        DebugExt::LogWarning("Update list is not empty", DebugErrorCode::GameContextSafetyUpdateList);
        Grid.UpdateList.ForEach([](IUpdateItem& controller) { DebugExt::LogWarning(controller.DescribeLeftover()); });
    }

    // These view pools belong to MainModel and outlive the level, so a view kept here would be
    // lacking in the next one.
    const MainModel& main = MainModel::Instance();
    CheckViewPool("item view", main.ItemPool.Count(), Constants::ItemPoolSize,
                  DebugErrorCode::GameContextSafetyItemViewPool);
    CheckViewPool("static prop", main.StaticPropPool.Count(), Constants::StaticPropPoolSize,
                  DebugErrorCode::GameContextSafetyStaticPropPool);
    CheckViewPool("dynamic prop", main.DynamicPropPool.Count(), Constants::DynamicPropPoolSize,
                  DebugErrorCode::GameContextSafetyDynamicPropPool);

    // The pools checked are the shared ones from MainModel; the fake ones are made for this
    // context and go with its arena.
    CheckPools(realPools.MapMagicPools);
    CheckPools(realPools.MapEffectViewPools);
    CheckPools(realPools.MapPropPools);
    realPools.ItemWipePool->SafetyCheckPool();
    realPools.ScoreLabelPool->SafetyCheckPool();
    realPools.FlyingObjectivePool->SafetyCheckPool();
    realPools.ObjectiveHighlightPool->SafetyCheckPool();
    ButterflyController::SafeChecks();
}

} // namespace thicket
