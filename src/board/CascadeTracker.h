#pragma once

#include "common/Point.h"
#include "data/Enums.h"
#include "engine/Math.h"

namespace thicket {

class GameContext;

// Follows one cascade, from whatever sets the board in motion until it is idle again, and scores what happens in
// it. The more items a cascade has destroyed, the more everything in it is worth.
class CascadeTracker {
public:
    explicit CascadeTracker(GameContext& gameContext);

    bool IsInCascade() const { return isInCascade; }
    float SecondsInCascade() const { return secondsInCascade; }
    int ItemsDestroyedInCascade() const { return itemsDestroyedInCascade; }
    int TotalItemsDestroyed() const { return totalItemsDestroyed; }
    int PreCascadeItemsDestroyed() const { return preCascadeItemsDestroyed; }
    int ScoreCoeff() const;

    // A no-match item was destroyed before anything fell or dropped in.
    bool NoMatchItemDestroyed() const { return noMatchItemDestroyed; }
    void SetNoMatchItemDestroyed(Point cell);

    // With multipleSafe, a cascade that is already running is no cause for a warning.
    void BeginCascade(bool multipleSafe);
    void UpdateInCascade(float deltaTime);
    void OnCollapseItems();
    void OnCreateItems();

    void AddScoreForItems(engine::Vec2 position, int count);
    void AddScoreForCreateEffect(engine::Vec2 position, EffectType effectType);
    void AddScoreForProp(engine::Vec2 position, PropType propType);

private:
    void AddScore(engine::Vec2 position, int baseScore);
    void DisplayScore(engine::Vec2 position, int score);

    GameContext& gameContext;
    bool isInCascade = false;
    bool noMatchItemDestroyed = false;
    bool cascadesHappened = false; // something has fallen or dropped in
    float secondsInCascade = 0;
    int itemsDestroyedInCascade = 0;
    int totalItemsDestroyed = 0;
    int preCascadeItemsDestroyed = 0;
    bool scoreVisualAlteration = false; // labels fly up and down in turn
};

} // namespace thicket
