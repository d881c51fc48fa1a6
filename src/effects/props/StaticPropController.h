#pragma once

#include "board/IUpdateItem.h"
#include "data/Enums.h"
#include "engine/Math.h"

#include <optional>
#include <string>

namespace thicket {

class GameContext;
class StaticPropView;
struct GameStyleItem;

// An obstacle fixed to one cell and one of the board's prop layers. When it is hit it bursts, scores, and gives way
// to its next stage, which is a new prop. It is on the update list only while it needs frames.
class StaticPropController final : public IUpdateItem {
public:
    class State;
    class RespawnState;
    class IdleState;
    class DelayedExplodeState;
    class FinalDelayState;

    // The prop fades in over `respawnTime`. The creator stores it in its layer.
    StaticPropController(int x, int y, std::optional<float> previousRotation, thicket::PropType propType,
                         bool activateFlower, GameContext& context, int specialIndex, float respawnTime);
    StaticPropController(int x, int y, thicket::PropType propType, GameContext& context, int specialIndex,
                         float respawnTime);

    void Update(float deltaTime) override;
    void Cleanup() override;
    std::string DescribeLeftover() const override;

    void Explode(float delay);

    bool IsReady() const;
    bool IsReadyToExplode() const;
    bool IsDestroyPending() const;

    void AddToUpdateList(bool canOverride);
    void RemoveFromUpdateList();
    void SetState(State* newState);
    std::string DebugString() const;

    thicket::PropType PropType;
    int SpecialIndex; // the item index of a colour frame's colour; otherwise -1
    int X;
    int Y;

private:
    void ExplodeNow();
    void CheckInCascade() const;
    void ShowExplosion();
    void StartFlyingObjectives(const GameStyleItem& style, engine::Color color);
    void RespawnNextStage(float previousRotation);
    void CollectFreedDropDownItem();
    std::optional<engine::Color> FrameColor() const;
    engine::Color PropExplosionColor() const;

    GameContext& context;
    StaticPropView* view = nullptr;
    bool destroyed = false;
    State* state = nullptr;
    State* cleanupState = nullptr;
};

} // namespace thicket
