#pragma once

#include "engine/Component.h"
#include "engine/Forward.h"

namespace thicket {

// The widgets of one objective slot, on the play screen or in the briefing.
class ObjectiveBinding final : public engine::Component {
public:
    engine::SceneObject* Root = nullptr;
    engine::Text* TextCount = nullptr;
    engine::Image* Image = nullptr; // collected things fly here
    engine::SceneObject* CheckMark = nullptr;
    engine::SceneObject* HighlightRoot = nullptr; // shown while a hint points at this objective
};

} // namespace thicket
