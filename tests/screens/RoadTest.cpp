/*
 * Checks the curve behind the map's road and the button slots laid along it. The spline tests
 * compare hand-worked points with the results of CatmullRomSpline, and the road tests fill in a
 * RoadModel, have it create its slots, and read back their heights and the captured log.
 */
#include "engine/Log.h"
#include "screens/map/CatmullRomSpline.h"
#include "screens/map/RoadModel.h"

#include <gmock/gmock.h>

namespace thicket {
namespace {

using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

MATCHER_P(IsAt, expected, "")
{
    return glm::distance(arg, expected) < 1e-4f;
}

const std::vector<Vec3> Square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};

TEST(CatmullRomSplineTest, AnOpenCurveRunsBetweenItsInnerPoints)
{
    const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 8, 2}};
    const CatmullRomSpline spline{points, false};
    // Only the stretch from points[1] to points[3] is drawn, so 0.25 is halfway along its first
    // half: x = (9 * 4 + 9 * 4) / 16 = 4.5.
    const std::pair<float, Vec3> cases[] = {{0, points[1]}, {0.25f, {4.5f, 2, 0}}, {0.5f, points[2]}, {1, points[3]}};
    for (const auto& [t, expected] : cases) {
        EXPECT_THAT(CatmullRomSpline::Calculate(t, points, false), IsAt(expected)) << t;
        EXPECT_THAT(spline.valueAt(t), IsAt(expected)) << t;
    }
    // The last point has no neighbours ahead, whose terms simply drop out.
    EXPECT_THAT(CatmullRomSpline::Calculate(4, 0.5f, points, false), IsAt(Vec3{0, 4.25f, 1.125f}));
}

TEST(CatmullRomSplineTest, ALoopClosesAndFindsThePointsNearIt)
{
    const CatmullRomSpline loop{Square, true};
    // 0.875 of four sides is 3.5, the middle of the side that leads from the last point back to
    // the first.
    EXPECT_THAT(loop.valueAt(0.875f), IsAt(Vec3{-0.5f, 2, 0}));
    EXPECT_THAT(loop.valueAt(1.0f), IsAt(Square[0]));
    EXPECT_THAT(CatmullRomSpline::Calculate(1.0f, Square, true), IsAt(Square[0]));

    EXPECT_EQ(loop.nearest({5, 5, 0}), 2);
    EXPECT_EQ(loop.nearest({2, 2, 0}), 0) << "the first wins a tie";
    EXPECT_EQ(loop.nearest({5, 0, 0}, -1, 2), 0) << "only points 3 and 0 take part";
    // Indices wrap around the loop: 6 means point 2, the only one searched, though point 1 is
    // nearer.
    EXPECT_EQ(loop.nearest({5, 0, 0}, 6, 1), 2);
    EXPECT_FLOAT_EQ(loop.locate({1, -1, 0}), 0.25f / 4);
    // The closing side runs down from y = 4, so y = 1 is three quarters along side 3.
    EXPECT_FLOAT_EQ(loop.locate({-1, 1, 0}), 3.75f / 4);
}

class RoadTest : public ::testing::Test {
protected:
    RoadTest()
    {
        // The sink holds a pointer to this fixture, so the destructor must take it out again.
        engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { log += line; });
        road.BlockLength = 0.001f;
        // The outer positions only shape the curve; the road itself runs from height 0 to 10.
        road.Positions = {{0, -10, 0}, {0, 0, 0}, {0, 10, 0}, {0, 20, 0}};
    }
    ~RoadTest() override { engine::Log::SetSink({}); }

    std::vector<float> SlotHeights()
    {
        road.CreateContentSlots();
        std::vector<float> heights;
        for (const Vec3& slot : road.ButtonSlots)
            heights.push_back(slot.y);
        return heights;
    }

    RoadModel road;
    std::string log;
};

TEST_F(RoadTest, SlotsDivideTheRoadIntoEqualSteps)
{
    // A distance of 3 fits three times into 10, so the steps are stretched to 3.33. Skipped
    // indices leave gaps without moving the others, and a distance of 11 leaves only the start.
    const struct {
        float Distance;
        std::vector<int> Skip;
        std::vector<float> Heights;
    } cases[] = {
        {3, {}, {0, 3.33f, 6.67f, 10}},
        {3, {0}, {3.33f, 6.67f, 10}},
        {3, {1, 3}, {0, 6.67f}},
        {11, {}, {0}},
    };
    for (const auto& [distance, skip, heights] : cases) {
        road.ButtonDistance = distance;
        road.SkipButtons = skip;
        EXPECT_THAT(SlotHeights(), Pointwise(FloatNear(0.03f), heights));
    }
}

TEST_F(RoadTest, ARoadTooShortToMeasureKeepsItsSlots)
{
    road.ButtonDistance = 11;
    road.CreateContentSlots();

    // Blocks of 4 are too coarse for a road of 10, so the slot made above stays.
    road.BlockLength = 4;
    EXPECT_THAT(SlotHeights(), ElementsAre(0));
    EXPECT_THAT(log, ::testing::HasSubstr("Not enough positions: 3"));

    road.Positions.pop_back();
    EXPECT_THAT(SlotHeights(), ElementsAre(0));
    EXPECT_THAT(log, ::testing::HasSubstr("Not enough positions: 0"));
    EXPECT_EQ(road.SplineLength, 0);
}

} // namespace
} // namespace thicket
