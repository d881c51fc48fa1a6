#pragma once

#include "engine/Forward.h"

namespace thicket {

// The pooled picture of one prop: four sprite renderers, stacked.
class StaticPropView {
public:
    explicit StaticPropView(engine::SceneObject& sceneObject);

    engine::SceneObject& SceneObject;
    engine::SpriteRenderer* OverlaySprite = nullptr;
    engine::SpriteRenderer* FrontSprite = nullptr;
    engine::SpriteRenderer* UnderlaySprite = nullptr;
    engine::SpriteRenderer* BackSprite = nullptr;
};

} // namespace thicket
