#pragma once

#include "board/IUpdateItem.h"
#include "engine/Forward.h"
#include "engine/Math.h"

#include <functional>

namespace thicket {

class GameContext;
class IUnmanagedPool;
class IUnmanagedPoolItem;
class ItemController;
struct GameObjective;
struct GameStyleItem;

// A small picture that flies from the board to the objective that counts it. It is decoration only: it holds no busy
// token and changes no count. Positions are in the interface camera's world; the creator appends it to the update list.
class FlyingObjectiveController final : public IUpdateItem {
public:
    FlyingObjectiveController(engine::Vec2 sourcePosition, engine::Vec2 targetPosition, GameContext& context,
                              const engine::Sprite* sprite, float scaleFlyingObjective);
    FlyingObjectiveController(engine::Vec2 sourcePosition, engine::Vec2 targetPosition, GameContext& context,
                              ItemController& item);
    FlyingObjectiveController(engine::Vec2 sourcePosition, engine::Vec2 targetPosition, GameContext& context,
                              const GameStyleItem& gameStyleItem, engine::Color explosionColor);

    void Update(float deltaTime) override;
    void Cleanup() override;

    using ObjectiveFilter = std::function<bool(const GameObjective&)>;
    using Factory = std::function<FlyingObjectiveController&(engine::Vec2 source, engine::Vec2 target)>;

    // Starts one flight from a place on the board to every objective that is on show, still open and accepted by
    // `counts`, and appends each to the update list.
    static void SendToObjectives(GameContext& context, engine::Vec2 boardPosition, const ObjectiveFilter& counts,
                                 const Factory& makeFlight);

    bool IsDestroyed = false;

private:
    FlyingObjectiveController(engine::Vec2 sourcePosition, engine::Vec2 targetPosition, GameContext& context);

    void ShowPicture(const engine::Sprite* sprite, float scale);
    void Fly(float deltaTime);
    float Advance(float deltaTime, float progress);
    void SetSize(float swell);
    void SetAlpha(float alpha);

    engine::Color propExplosionColor{1, 1, 1, 1};
    GameContext& context;
    ItemController* itemController = nullptr;
    IUnmanagedPool& pool;
    IUnmanagedPoolItem* flyingItem = nullptr;
    engine::Vec2 targetPosition;
    engine::Vec2 position;
    float distance;
    bool isFinalDelay = false;
    float finalDelay = 0;
    float velocity = 0;
    float scaleFlyingObjective = 1;
    float randomFactor = 0;
    float estimatedTime = 0;
    float elapsedTime = 0;
    float itemSizeCoeff;
};

} // namespace thicket
