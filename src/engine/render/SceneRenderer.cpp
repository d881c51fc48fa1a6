/*
 * Builds the draw list of a frame in two stages: one walk collects the running cameras and visible
 * pictures, then each camera paints the pictures of its layer. The list is the renderer's own, and
 * the next Build overwrites it.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"

#include <algorithm>

namespace engine {

const DrawList& SceneRenderer::Build(const Scene& scene)
{
    Collect(scene);
    PaintAll();
    // Painting can fill the room for glyphs. The second run starts from empty lists and uses the
    // same collected entries, so no second walk is needed.
    if (Fonts::Current().MakeRoomIfFull())
        PaintAll();
    return list;
}

void SceneRenderer::Collect(const Scene& scene)
{
    cameras.clear();
    entries.clear();
    backToFront.clear();
    WalkScene(scene.Root(), {}, WalkFor::Drawing, [this](const SceneObject& object, const Placement& place) {
        const SceneObject::Roles& roles = object.GetRoles();
        if (roles.Camera && roles.Camera->IsEnabled())
            cameras.push_back(roles.Camera);
        if (roles.Picture && roles.Picture->IsEnabled() && place.Opacity > 0) {
            // The index breaks ties: among equal orders, as for pictures on one canvas, what the
            // walk met later lies on top.
            backToFront.emplace_back(place.Canvas ? place.Canvas->Order : roles.Picture->Order, entries.size());
            entries.push_back({roles.Picture, place});
        }
    });
    std::ranges::sort(backToFront);
    // Textures are drawn into before the screen shows them.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair{!camera->Target(), camera->Depth}; });
}

void SceneRenderer::PaintAll()
{
    list.Passes.clear();
    list.Batches.clear();
    list.Vertices.clear();
    for (const Camera* camera : cameras) {
        Painter painter{list, *camera};
        for (const auto& [order, index] : backToFront) {
            if (const Entry& entry = entries[index]; entry.Place.Layer == camera->Layer)
                painter.Paint(*entry.Picture, entry.Place);
        }
    }
}

} // namespace engine
