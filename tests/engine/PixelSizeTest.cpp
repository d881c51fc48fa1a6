#include "engine/PixelSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {

// Printed by the failure messages below.
static std::ostream& operator<<(std::ostream& out, const PixelSize& size)
{
    return out << size.Width << " x " << size.Height;
}

namespace {

TEST(PixelSize, FitsTheShapeToTheTighterSide)
{
    struct Case {
        PixelSize Shape, Bounds, Fitted;
    };
    for (const auto& [shape, bounds, fitted] : {
             Case{{540, 960}, {540, 960}, {540, 960}},
             // A tall window on a 1280 x 1024 display, less the title bar.
             Case{{1080, 2400}, {1280, 976}, {439, 976}},
             Case{{1920, 1080}, {1280, 976}, {1280, 720}},
             // Maximised, the picture grows to the window.
             Case{{540, 960}, {2560, 1581}, {889, 1581}},
             Case{{540, 960}, {3840, 2400}, {1350, 2400}},
             Case{{1, 10000}, {100, 100}, {1, 100}},
             Case{{30000, 20000}, {30000, 30000}, {30000, 20000}},
         })
        EXPECT_EQ(FitShape(shape, bounds), fitted) << shape << " in " << bounds;
}

TEST(PixelSize, FittedSizesStayInBoundsAndKeepTheirShape)
{
    for (const PixelSize shape : {PixelSize{540, 960}, {1080, 2400}, {1000, 1000}, {1920, 1080}, {7, 3}}) {
        for (int width = 50; width <= 4000; width += 97) {
            for (int height = 50; height <= 4000; height += 89) {
                const PixelSize fitted = FitShape(shape, {width, height});
                ASSERT_TRUE(fitted.Width <= width && fitted.Height <= height
                            && (fitted.Width == width || fitted.Height == height))
                    << shape << " in " << width << " x " << height << " is " << fitted;
                // Within a pixel of the shape, on the side that was rounded.
                const double exactWidth = static_cast<double>(fitted.Height) * shape.Width / shape.Height;
                const double exactHeight = static_cast<double>(fitted.Width) * shape.Height / shape.Width;
                ASSERT_TRUE(std::abs(fitted.Width - exactWidth) < 1 || std::abs(fitted.Height - exactHeight) < 1)
                    << shape << " in " << width << " x " << height << " is " << fitted;
            }
        }
    }
}

TEST(PixelSize, ShrinksOnlyASizeThatDoesNotFit)
{
    EXPECT_EQ(ShrunkToFit({540, 960}, {1280, 976}), (PixelSize{540, 960}));
    EXPECT_EQ(ShrunkToFit({300, 400}, {3840, 2352}), (PixelSize{300, 400}));
    EXPECT_EQ(ShrunkToFit({1080, 2400}, {1280, 976}), (PixelSize{439, 976}));
    EXPECT_EQ(ShrunkToFit({2000, 500}, {1280, 976}), (PixelSize{1280, 320}));
    EXPECT_EQ(ShrunkToFit({540, 960}, {1280, 652}), (PixelSize{366, 652}));
}

TEST(PixelSize, FitsTheWholeFrameOnTheDisplay)
{
    constexpr FrameBorders TitleAndEdges{.Top = 24, .Left = 1, .Bottom = 1, .Right = 1};
    struct Case {
        PixelSize Size, Usable;
        FrameBorders Borders;
        PixelSize Fitted;
    };
    for (const auto& [size, usable, borders, fitted] : {
             // A tall window and a wide one on a 1280 x 1024 display, with a title bar and thin edges.
             Case{{1080, 2400}, {1280, 1024}, TitleAndEdges, {449, 999}},
             Case{{2400, 1080}, {1280, 1024}, TitleAndEdges, {1278, 575}},
             // Room to spare, or just enough, leaves the size alone.
             Case{{540, 960}, {1280, 1024}, TitleAndEdges, {540, 960}},
             Case{{540, 999}, {1280, 1024}, TitleAndEdges, {540, 999}},
             Case{{540, 1000}, {1280, 1024}, TitleAndEdges, {539, 999}},
             // Without a frame the window may fill the display; a panel's strip is already off the usable bounds.
             Case{{1080, 2400}, {1400, 1100}, {}, {495, 1100}},
             Case{{1080, 2400}, {1280, 984}, {.Top = 30, .Left = 4, .Bottom = 4, .Right = 4}, {427, 950}},
             // Borders wider than the display still leave a window.
             Case{{540, 960}, {100, 100}, {.Top = 200, .Left = 60, .Bottom = 0, .Right = 60}, {1, 1}},
         })
        EXPECT_EQ(FramedToFit(size, usable, borders), fitted) << size << " in " << usable;
}

} // namespace
} // namespace engine
