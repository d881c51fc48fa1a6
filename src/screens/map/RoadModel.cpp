/*
 * Turns a road's control points into slots for level buttons. CreateContentSlots has UpdateSpline
 * sample the curve and UpdateData measure it, then walks the samples and drops a slot at equal
 * steps. Samples and length stay in the component, where others can read them, so they must be
 * rebuilt whenever Positions or BlockLength change.
 */
#include "screens/map/RoadModel.h"

#include "common/DebugExt.h"
#include "engine/scene/Fields.h"
#include "screens/map/CatmullRomSpline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace thicket {

REGISTER_COMPONENT(RoadModel);
REGISTER_COMPONENT(RoadItem);
REGISTER_COMPONENT(RoadGroup);

namespace {

constexpr std::size_t MinPoints = 4;
constexpr float SampleStep = 0.001f;
// Rounding may leave the walk this far short of its last slot.
constexpr float EndTolerance = 0.1f;

} // namespace

void RoadModel::Read(engine::Fields& fields)
{
    READ_FIELD(fields, ButtonDistance);
    READ_FIELD(fields, Positions);
    READ_OPTIONAL(fields, SkipButtons);
    READ_OPTIONAL(fields, BlockLength);
    READ_OPTIONAL(fields, ButtonTemplate);
    READ_OPTIONAL(fields, Buttons);
}

void RoadModel::UpdateSpline()
{
    SplinePositions.clear();
    SplineLength = 0;
    // With fewer than four points the samples stay empty and the length 0.
    if (Positions.size() < MinPoints)
        return;

    SplinePositions.push_back(CatmullRomSpline::Calculate(0.0f, Positions, false));
    float t = 0;
    // Adding a float step repeatedly may miss t = 1 by a little, so the last sample need not be
    // the exact end of the curve.
    while (t <= 1) {
        const engine::Vec3 sample = CatmullRomSpline::Calculate(t, Positions, false);
        if (glm::distance(sample, SplinePositions.back()) >= BlockLength)
            SplinePositions.push_back(sample);
        t += SampleStep;
    }
    UpdateData();
}

void RoadModel::UpdateData()
{
    if (SplinePositions.empty())
        DebugExt::LogWarning("Problem with spline on " + Name());
    SplineLength = 0;
    // Sums the straight pieces between kept samples, which comes out slightly shorter than the
    // curve itself.
    for (std::size_t i = 1; i < SplinePositions.size(); ++i)
        SplineLength += glm::distance(SplinePositions[i - 1], SplinePositions[i]);
}

void RoadModel::CreateContentSlots()
{
    UpdateSpline();
    if (SplinePositions.size() < MinPoints) {
        DebugExt::LogWarning(fmt::format("Not enough positions: {0}", SplinePositions.size()));
        return;
    }

    ButtonSlots.clear();
    CountActiveSlots = 0;
    int position = 0;
    // The position counts skipped steps too. With SkipButtons {1}, steps 0, 1 and 2 yield slots
    // for 0 and 2.
    const auto place = [&](engine::Vec3 sample) {
        if (std::ranges::find(SkipButtons, position++) == SkipButtons.end())
            ButtonSlots.push_back(sample);
    };

    // Rounding down stretches the step and never shrinks it below ButtonDistance: a length of 1050
    // at distance 100 gives 10 steps of 105.
    const float stepCount = std::floor(SplineLength / ButtonDistance);
    if (stepCount == 0) {
        place(SplinePositions.front());
        return;
    }

    const float step = SplineLength / stepCount;
    // Starting with a full step gives the first sample a slot at once.
    float walked = step;
    for (std::size_t i = 0; i < SplinePositions.size(); ++i) {
        // The next piece is added before the test, so a slot lands on the last sample before its
        // mark is passed, and the remainder carries over.
        if (i + 1 < SplinePositions.size())
            walked += glm::distance(engine::Vec2{SplinePositions[i]}, engine::Vec2{SplinePositions[i + 1]});
        if (walked >= step) {
            place(SplinePositions[i]);
            walked -= step;
        }
    }
    // If the last slot was placed in the loop, walked is back near 0; if rounding held it back,
    // walked is just under step and the slot goes here.
    if (std::abs(walked - step) < EndTolerance)
        place(SplinePositions.back());
}

void RoadModel::ShowDynamicItems(bool shown) const
{
    for (engine::SceneObject* item : DynamicItems)
        item->SetActive(shown);
}

void RoadItem::Read(engine::Fields& fields)
{
    READ_OPTIONAL(fields, NonDynamic);
}

} // namespace thicket
