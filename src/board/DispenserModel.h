#pragma once

#include "common/Point.h"
#include "data/Enums.h"
#include "engine/Forward.h"

namespace thicket {

class CascadeTracker;
class GameContext;
struct DispenserStyleItem;

// Sits above a respawn cell and, every so many refills, drops a special, a rock or an acorn instead of a jewel.
class DispenserModel {
public:
    thicket::DispenserType DispenserType;
    int DefinedCounter; // fires on every DefinedCounter-th refill
    int Counter;        // refills since it last fired

    DispenserModel(const CascadeTracker& cascadeTracker, Point point, const DispenserStyleItem& dispenserStyle,
                   thicket::DispenserType dispenserType, int definedCounter, int counter);

    // Makes the view, in the cell above.
    void Initialize();

    // Counts one refill and answers whether the dispenser fires.
    bool UpdateRespawnTurn(const GameContext& context);

    bool DropsBehaviorItem() const;
    EffectType GetEffect() const;
    ItemBehavior GetBehavior() const;

    void Disable() { disabled = true; }
    void Destroy();

private:
    const CascadeTracker& cascadeTracker;
    Point point;
    const DispenserStyleItem& dispenserStyle;
    engine::SceneObject* gameObject = nullptr;
    bool disabled = false;
};

} // namespace thicket
