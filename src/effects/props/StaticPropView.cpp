/*
 * Looks up the four sprite renderers of a prop among its scene object's children by fixed names,
 * once, so that the states can use them directly.
 */
#include "effects/props/StaticPropView.h"

#include "common/DebugExt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace thicket {

namespace {

engine::SpriteRenderer* RendererOfChild(const engine::SceneObject& parent, std::string_view name)
{
    const engine::SceneObject* child = parent.FindChild(name);
    return child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
}

} // namespace

StaticPropView::StaticPropView(engine::SceneObject& sceneObject)
    : SceneObject(sceneObject)
    , OverlaySprite(RendererOfChild(sceneObject, "Overlay"))
    , FrontSprite(RendererOfChild(sceneObject, "Front"))
    , UnderlaySprite(RendererOfChild(sceneObject, "Underlay"))
    , BackSprite(RendererOfChild(sceneObject, "Back"))
{
    // A null comes from a missing child or from a child without a SpriteRenderer; the warning does
    // not tell which, and construction carries on.
    if (!FrontSprite || !BackSprite || !OverlaySprite || !UnderlaySprite)
        DebugExt::LogWarning(
            "FrontSprite == null || BackSprite == null || OverlaySprite == null || UnderlaySprite == null");
}

} // namespace thicket
