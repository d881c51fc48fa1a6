/*
 * Fits sizes into bounds in whole pixels, with the shape kept up to rounding; the frame version
 * first takes the borders off the room.
 */
#include "engine/PixelSize.h"

#include <algorithm>
#include <cstdint>

namespace engine {

PixelSize FitShape(PixelSize shape, PixelSize bounds)
{
    // Whichever side is the tighter fills its bound, and the other follows it, rounded down.
    const auto follow = [](int bound, int side, int otherSide) {
        // The product is taken in 64 bits, as two int sides can overflow 32; a very thin shape
        // still gets one pixel.
        return std::max(1, static_cast<int>(std::int64_t{bound} * side / otherSide));
    };
    // Compares the proportions by cross-multiplying, without division. For 540 x 960 in 1000 x
    // 800, 960000 exceeds 432000, so the height fills and the width is 800 * 540 / 960 = 450.
    if (std::int64_t{bounds.Width} * shape.Height <= std::int64_t{bounds.Height} * shape.Width)
        return {bounds.Width, follow(bounds.Width, shape.Height, shape.Width)};
    return {follow(bounds.Height, shape.Width, shape.Height), bounds.Height};
}

PixelSize ShrunkToFit(PixelSize size, PixelSize room)
{
    return size.Width <= room.Width && size.Height <= room.Height ? size : FitShape(size, room);
}

PixelSize FramedToFit(PixelSize size, PixelSize usable, FrameBorders borders)
{
    // Borders wider than the usable area still leave a room of one pixel.
    const PixelSize room{std::max(1, usable.Width - borders.Left - borders.Right),
                         std::max(1, usable.Height - borders.Top - borders.Bottom)};
    return ShrunkToFit(size, room);
}

} // namespace engine
