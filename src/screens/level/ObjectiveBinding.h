#pragma once

#include "data/Enums.h"
#include "engine/Forward.h"

namespace thicket {

class GameContext;
class GameStyleModel;
struct GameObjective;

// The widgets of one objective slot, on the play screen or in the briefing.
class ObjectiveBinding {
public:
    engine::SceneObject* Root = nullptr;
    engine::Text* TextCount = nullptr;
    engine::Image* Image = nullptr; // collected things fly here
    engine::SceneObject* CheckMark = nullptr;
    engine::SceneObject* HighlightRoot = nullptr; // optional; shown while a hint points at this objective

    void Read(engine::Fields& fields);

    // Objectives of any other type are neither shown nor counted.
    static bool CanShow(GameObjectiveType type);
    static const engine::Sprite* IconOf(const GameObjective& objective, const GameStyleModel& style,
                                        const engine::Sprite* butterflySprite);

    // The objective as it stands at the start of the level.
    void ShowObjective(const GameObjective& objective, const GameContext& context,
                       const engine::Sprite* butterflySprite) const;
    void ShowLeft(int left) const;
};

} // namespace thicket
