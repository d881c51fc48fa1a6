#pragma once

namespace engine {

struct PixelSize {
    int Width = 0, Height = 0;

    bool operator==(const PixelSize&) const = default;
};

// The largest size of `shape`'s proportions that fits in `bounds`.
PixelSize FitShape(PixelSize shape, PixelSize bounds);
// `size` itself where it fits in `room`, or else the largest of its shape that does.
PixelSize ShrunkToFit(PixelSize size, PixelSize room);

} // namespace engine
