#pragma once

#include "engine/Forward.h"

namespace thicket {

// The pooled picture of an animated prop.
class DynamicPropView {
public:
    explicit DynamicPropView(engine::SceneObject& sceneObject);

    engine::SceneObject& SceneObject;
    engine::SpriteRenderer* MainSprite;
    engine::Animator* SpriteAnimator;
};

} // namespace thicket
