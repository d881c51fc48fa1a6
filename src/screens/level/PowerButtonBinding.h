#pragma once

#include "data/Enums.h"
#include "engine/Forward.h"

namespace thicket {

// The button of a mana power. No level has powers yet.
struct PowerButtonBinding {
    PowerButtonBinding(engine::SceneObject& sceneObject, thicket::ManaType manaType);

    engine::SceneObject& SceneObject;
    engine::Button* Button;
    engine::Text* Label = nullptr;
    engine::SceneObject* Highlight;
    thicket::ManaType ManaType;
};

} // namespace thicket
