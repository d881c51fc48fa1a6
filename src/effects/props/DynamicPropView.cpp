#include "effects/props/DynamicPropView.h"

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace thicket {

namespace {

// On the object itself, else on an active child, else on any child.
template <class T>
T* FindComponent(const engine::SceneObject& object)
{
    if (T* own = object.GetComponent<T>())
        return own;
    for (const bool includeInactive : {false, true}) {
        if (const std::vector<T*> found = object.GetComponentsInChildren<T>(includeInactive); !found.empty())
            return found.front();
    }
    return nullptr;
}

} // namespace

DynamicPropView::DynamicPropView(engine::SceneObject& sceneObject)
    : SceneObject(sceneObject)
    , MainSprite(FindComponent<engine::SpriteRenderer>(sceneObject))
    , SpriteAnimator(FindComponent<engine::Animator>(sceneObject))
{
}

} // namespace thicket
