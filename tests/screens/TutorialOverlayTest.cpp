#include "drive/Driver.h"
#include "engine/Screen.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace thicket {
namespace {

using ::testing::IsEmpty;

// The rows of the picture that are darker than the rows above and below them at every column: where two pieces of a
// shade overlap by a row, the line runs across the whole picture.
std::vector<int> RowsDarkerThanTheirNeighbours(const engine::Bitmap& picture)
{
    const auto brightness = [&](int x, int y) {
        const std::uint8_t* pixel = picture.At(x, y);
        return pixel[0] + pixel[1] + pixel[2];
    };
    std::vector<int> rows;
    for (int y = 1; y + 1 < picture.Height; ++y) {
        bool isDarker = true;
        for (int x = 0; x < picture.Width && isDarker; ++x) {
            const int here = brightness(x, y);
            isDarker = here < brightness(x, y - 1) && here < brightness(x, y + 1);
        }
        if (isDarker)
            rows.push_back(y);
    }
    return rows;
}

// A lesson shades all but a few cells. The window may change size while a step is shown; however it does, the pieces
// of the shade meet edge to edge, and no row is shaded twice. The first and the fourth level's lessons were seen with
// such lines.
TEST(TutorialOverlay, TheShadesPiecesMeetAtEverySizeTheScreenTakes)
{
    for (const int levelIndex : {0, 3}) {
        Driver driver;
        driver.FinishStartUp();
        driver.Run(fmt::format("level {}\nuntil TutorialWaitStepState\nwait 1", levelIndex));

        // Pictures of the window's shape, as the window gives them at heights 600 to 980 in steps of 7 pixels.
        for (int height = 600; height <= 980; height += 7) {
            const int width = height * 540 / 960;
            engine::Screen::SetResolution(width, height, false);
            driver.Step();
            EXPECT_THAT(RowsDarkerThanTheirNeighbours(engine::Screen::Capture()), IsEmpty())
                << fmt::format("level index {}, at {} x {}", levelIndex, width, height);
        }
    }
}

} // namespace
} // namespace thicket
