/*
 * Builds one line of points from the samples of all roads under a group and hands it to the Ribbon
 * on the same object. Start reads SplinePositions as they stand, so the roads must have been
 * sampled before it runs.
 */
#include "screens/map/RoadSurface.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "screens/map/RoadModel.h"

#include <utility>

namespace thicket {

REGISTER_COMPONENT(RoadSurface);

namespace {

// Fine enough for a smooth edge in the tightest bend.
constexpr float PointDistance = 14;

} // namespace

void RoadSurface::Read(engine::Fields& fields)
{
    fields.Required("Roads", roads);
    fields.Optional("Overrun", overrun);
    // Start uses the Ribbon without a check and relies on this one.
    if (!Object().GetComponent<engine::Ribbon>())
        fields.Fail("a road surface needs a Ribbon beside it");
}

void RoadSurface::Start()
{
    // The layouts must be applied before any world matrix is read, or the roads would be taken at
    // their old places.
    engine::ApplyLayouts(*roads);
    const engine::Affine fromWorld = Object().WorldMatrix().Inverse();
    std::vector<engine::Vec2> line;
    for (const RoadModel* road : roads->GetComponentsInChildren<RoadModel>(true)) {
        // Leads from the road's own space through world space into this object's space.
        const engine::Affine fromRoad = fromWorld * road->Object().WorldMatrix();
        for (const engine::Vec3& sample : road->SplinePositions) {
            const engine::Vec2 point = fromRoad * engine::Vec2{sample};
            // The distance is also tested across the joint of two roads, so a shared end point is
            // not added twice.
            if (line.empty() || glm::distance(point, line.back()) >= PointDistance)
                line.push_back(point);
        }
    }
    if (line.size() < 2)
        return;

    // Extends the line away from its second point: from (0, 0) and (0, 20), an overrun of 50 puts
    // the new start at (0, -50).
    line.insert(line.begin(), line.front() + engine::Normalized(line[0] - line[1]) * overrun);
    line.push_back(line.back() + engine::Normalized(line.back() - line[line.size() - 2]) * overrun);
    Object().GetComponent<engine::Ribbon>()->SetPoints(std::move(line));
}

} // namespace thicket
