/*
 * Binds an item's scene object to the sprite parts that the game moves and draws. The parts are
 * looked up once, at construction, and Show() and Hide() switch only the sprite's renderer.
 */
#include "items/ItemView.h"

#include "engine/motion/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace thicket {
namespace {

// Throws if the child or the component is absent, so ItemView's references are never bound to
// null.
template <class Component>
Component& SpritePart(engine::SceneObject& item)
{
    engine::SceneObject* child = item.FindChild("Sprite");
    Component* component = child ? child->GetComponent<Component>() : nullptr;
    if (!component)
        throw std::runtime_error("The item template needs a child \"Sprite\" with a sprite renderer and a body");
    return *component;
}

} // namespace

ItemView::ItemView(engine::SceneObject& sceneObject)
    : SceneObject(sceneObject)
    , MainSprite(SpritePart<engine::SpriteRenderer>(sceneObject))
    , MainSpriteBody(SpritePart<engine::Body>(sceneObject))
{
}

void ItemView::Show()
{
    MainSprite.SetEnabled(true);
}

void ItemView::Hide()
{
    MainSprite.SetEnabled(false);
}

} // namespace thicket
