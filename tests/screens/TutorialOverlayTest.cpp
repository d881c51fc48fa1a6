#include "drive/Driver.h"
#include "engine/Screen.h"
#include "support/Pictures.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace thicket {
namespace {

using ::testing::IsEmpty;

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
