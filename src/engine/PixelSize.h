#pragma once

namespace engine {

struct PixelSize {
    int Width = 0, Height = 0;

    bool operator==(const PixelSize&) const = default;
};

// How far a window manager's frame reaches beyond the window on each side.
struct FrameBorders {
    int Top = 0, Left = 0, Bottom = 0, Right = 0;

    bool operator==(const FrameBorders&) const = default;
};

// The largest size of `shape`'s proportions that fits in `bounds`.
PixelSize FitShape(PixelSize shape, PixelSize bounds);
// `size` itself where it fits in `room`, or else the largest of its shape that does.
PixelSize ShrunkToFit(PixelSize size, PixelSize room);
// The window of `size`, or the largest of its shape whose frame, borders and all, fits in `usable`.
PixelSize FramedToFit(PixelSize size, PixelSize usable, FrameBorders borders);

} // namespace engine
