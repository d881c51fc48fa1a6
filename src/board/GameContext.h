#pragma once

#include "board/level/GameObjective.h"
#include "common/Arena.h"
#include "common/Point.h"
#include "data/Enums.h"
#include "engine/Math.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace thicket {

class CascadeTracker;
class FieldBuilder;
class GameData;
class GameStyleModel;
class GridModel;
class InputController;
class ItemController;
class ItemGenerator;
class MatchThreeController;
class MovementDetector;
class PlayerData;
class PoolContainer;
class PortalLinkModel;
class TutorialContext;
struct DispenserStyleItem;
struct GameFieldElement;
struct GameLevelModel;
struct GameStyleItem;
struct GameStyleSpecific;
struct HintEntry;

// The hub of one level in play. It owns the board and everything made during the level, advances it all once a
// frame, and tears it down. The level definition must outlive it.
class GameContext : public std::enable_shared_from_this<GameContext> {
    Arena arena; // Declared first: the members below live in it.

public:
    std::string LevelId;
    int LevelIndex;
    GridModel& Grid;
    Point Selection = Point::Invalid;
    std::map<DispenserType, const DispenserStyleItem*> MapDispenserStyles;
    PlayerData& Player;
    thicket::CascadeTracker& CascadeTracker;
    bool IsSwapLimited;
    int SwapCount;
    int FieldCount;
    const thicket::GameStyleModel& GameStyleModel;
    bool IsForcedFreeSwap = false;     // the next swap is the free-swap booster's
    bool IsForcedFreeSwapUsed = false; // the booster has been used on the swap under way, which ends it either way

    GameContext(std::shared_ptr<InputController> inputController, thicket::GameStyle gameStyle,
                const GameLevelModel& levelModel, int levelIndex);
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;
    ~GameContext();

    // Builds an object that lives as long as the level.
    template <class T, class... Args>
    T& Make(Args&&... args)
    {
        return arena.Make<T>(std::forward<Args>(args)...);
    }

    PoolContainer& Pools() const { return useRealPools ? realPools : fakePools; }
    void SwitchToFakePools() { useRealPools = false; }
    InputController& Input() const { return *inputController; }

    const GameStyleSpecific& GameStyle() const;
    const std::map<int, GameStyleItem>& MapItemStyles() const;
    const std::map<PropType, GameStyleItem>& MapPropStyles() const;
    const std::map<int, engine::Color>& MapColorFrameColors() const;
    const std::map<int, int>& MapItemIndexGroupId() const;
    int NoMatchItemGroupId() const;
    int DropDownItemGroupId() const;

    const GameLevelModel& CurrentLevel() const { return levelModel; }
    const GameFieldElement& CurrentField() const;
    ObjectiveList CurrentObjectives() const;
    GameData& CurrentGame() const; // throws between games

    // Building the board. GenerateItems and HandleNoMoves answer whether the new board has a move.
    void UpdateGameFieldUtility(int index);
    void GenerateProps(int index);
    bool GenerateItems(bool allowPredefined, bool applyBoosters, BoosterType rewardBooster);
    bool HandleNoMoves();
    void RestoreGameField(const GameData& gameData);
    ItemController* CreateRandomItem(int x, int y); // null on a hole
    ItemController* CreateBehaviorItem(int x, int y, ItemBehavior behavior);

    // One frame of the board. False: it is idle and has no move, even after a renewal.
    bool Update(float deltaTime, bool checkPossibleMoves);
    void UpdateItems(float deltaTime);

    bool IsAnythingInProgress() const;
    bool IsAnythingCausalInProgress() const; // does not wait for empty cells to fill
    bool IsMatchingInProgress() const;       // does not wait for effects and butterflies
    bool ShouldDelaySuperEffect() const;
    bool IsMatchPossible() const;
    bool IsCollapsePossible() const;
    bool AnyItemsFalling() const;
    bool AnyItemsDelaySuperEffect() const;

    bool ActionsInProgress() const;
    void SetActionsInProgress(bool value);
    bool DelayItemRespawn() const;
    void SetDelayItemRespawn(bool value);
    void LimitSpecial(int count);
    void SetJustUnfrozenBusy();

    const std::vector<HintEntry>& PossibleMoves();
    const HintEntry& Hint() const; // not valid while none is shown
    void ResetHint();
    void SetSelection(Point cell);
    void ResetSelection(int x, int y);
    void HideAllPortals();

    void SaveGame(bool forced);
    void Destroy();
    bool IsDestroyed() const { return completelyDestroyed; }

private:
    void CollectDispenserStyles(thicket::GameStyle gameStyle);
    bool IsCascadePending() const;
    void ClearSelection();
    void DestroyItems();
    void SafeChecks();

    const GameLevelModel& levelModel;
    std::shared_ptr<InputController> inputController;
    PoolContainer& realPools;
    PoolContainer& fakePools;
    bool useRealPools = true;
    PortalLinkModel& portalLinkModel;
    MovementDetector& movementDetector;
    MatchThreeController& matchThreeController;
    FieldBuilder& fieldBuilder;
    ItemGenerator& itemGenerator;
    bool completelyDestroyed = false;

public:
    thicket::TutorialContext& TutorialContext; // Declared last: it is built on the move detector.
};

} // namespace thicket
