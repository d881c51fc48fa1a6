#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <optional>
#include <string_view>

namespace engine {

// What an object has from those above it, and itself.
struct Placement {
    Affine World;
    float Opacity = 1;
    std::string_view Layer = "World";
    const engine::Canvas* Canvas = nullptr;
    // In the world.
    std::optional<Rect> Clip;
};

enum class WalkFor { Drawing, Touching };

// Calls visit(object, placement) for every shown object below `parent`, in the order in which a canvas draws them.
template <class Visit>
void WalkScene(const SceneObject& parent, const Placement& above, WalkFor purpose, Visit&& visit)
{
    for (SceneObject* object : parent.Children()) {
        if (!object->IsActiveSelf())
            continue;
        const SceneObject::Roles& roles = object->GetRoles();
        if (roles.Canvas && !roles.Canvas->IsEnabled())
            continue;

        Placement here = above;
        const float squash = purpose == WalkFor::Drawing ? object->Squash : 1;
        here.World =
            above.World * Affine::From(object->LocalPosition(), object->LocalRotation(), object->LocalScale() * squash);
        here.Opacity *= object->Opacity;
        if (!object->Layer.empty() && object->Layer != above.Layer)
            here = {here.World, here.Opacity, object->Layer, nullptr, std::nullopt};
        if (roles.Canvas && roles.Canvas->Camera)
            here.Canvas = roles.Canvas;
        visit(*object, here);

        if (roles.ClipsChildren) {
            const Rect bounds = here.World.Bounds(object->LocalRect());
            here.Clip = here.Clip ? bounds.Intersection(*here.Clip) : bounds;
        }
        WalkScene(*object, here, purpose, visit);
    }
}

} // namespace engine
