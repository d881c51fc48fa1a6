/*
 * Runs two small components in scenes of their own, without a board, and reads their effect from
 * glyph positions and a sprite's colour.
 */
#include "effects/extras/WarpTextExample.h"
#include "effects/pools/SmallScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace thicket {
namespace {

TEST(WarpText, ArchesTheTextOnceAndAgainWhenItChanges)
{
    // The curve peaks at 1 halfway along, so a scale of 20 lifts the middle glyph by 20 and tilts
    // its neighbours in opposite directions.
    SmallScene scene{R"(
objects:
  - {name: Flat, Text: {Text: OOOOO}}
  - {name: Title, Text: {Text: OOOOO}, WarpTextExample: {VertexCurve: [[0, 0], [0.5, 1], [1, 0]], CurveScale: 20}}
)"};
    auto& title = scene.Get<engine::Text>("Title");
    auto& warp = scene.Get<WarpTextExample>("Title");
    const float baseline = scene.Get<engine::Text>("Flat").Glyphs()[0].Origin.y;
    // Time must pass before each reading, because the warp is applied while the scene runs.
    const auto liftOf = [&](int index) {
        scene.Wait(0.125f);
        return title.Glyphs()[index].Origin.y - baseline;
    };

    EXPECT_NEAR(liftOf(2), 20, 0.1);
    EXPECT_GT(title.Glyphs()[1].Rotation, 10);
    EXPECT_LT(title.Glyphs()[3].Rotation, -10);

    warp.SetCurveScale(10);
    EXPECT_NEAR(liftOf(2), 10, 0.1);
    title.SetText("OOO");
    EXPECT_NEAR(liftOf(1), 10, 0.1);

    // Switching the component back on has to warp the text again although the text has not changed
    // since.
    warp.SetEnabled(false);
    title.SetText("O");
    EXPECT_NEAR(liftOf(0), 0, 0.1);
    warp.SetEnabled(true);
    EXPECT_NEAR(liftOf(0), 10, 0.1);
}

TEST(FlightProbe, IsGreenOnlyWhileItFacesItsPeer)
{
    SmallScene scene{R"(
objects:
  - {name: Left, position: [-1, 0]}
  - {name: Probe, SpriteRenderer: {Sprite: fx/dot}, DirectionalFlightDebug: {Sprite: ., Peer: Left}}
)"};
    const auto& sprite = scene.Get<engine::SpriteRenderer>("Probe");
    // It has 22.5, then 11.25 degrees to go, faces the peer, and is 11.25 past it.
    scene.Wait(0.625f);
    // Readings are 0.125 s and 11.25 degrees apart, the first at 0.75 s.
    for (const float green : {0, 1, 1, 0}) {
        scene.Wait(0.125f);
        EXPECT_EQ(sprite.Color, (engine::Color{1 - green, green, 0, 1}));
    }
}

} // namespace
} // namespace thicket
