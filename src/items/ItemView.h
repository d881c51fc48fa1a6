#pragma once

#include "engine/Forward.h"

namespace thicket {

// One pooled item scene object. The object stands where the item is; its child "Sprite" is what blasts, falls and
// hints push about, so that child's local position is the item's wobble.
class ItemView {
public:
    explicit ItemView(engine::SceneObject& sceneObject);

    void Show();
    void Hide();

    engine::SceneObject& SceneObject;
    engine::SpriteRenderer& MainSprite;
    engine::Body& MainSpriteBody;
};

} // namespace thicket
