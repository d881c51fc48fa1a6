#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Pixels in memory: four bytes (red, green, blue, alpha) each, rows from the top.
struct Bitmap {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Pixels;

    static Bitmap Blank(int width, int height);
    std::uint8_t* At(int x, int y) { return Pixels.data() + 4 * (std::ptrdiff_t{y} * Width + x); }
    const std::uint8_t* At(int x, int y) const { return Pixels.data() + 4 * (std::ptrdiff_t{y} * Width + x); }
    // The part must fit.
    void Paste(const Bitmap& part, int x, int y);

    // Both throw when the file cannot be read or written.
    static Bitmap LoadPng(const std::filesystem::path& file);
    // Writes 24 bits a pixel.
    void SavePng(const std::filesystem::path& file) const;
};

// The picture that the game draws, in pixels from its lower left corner. Resizing the window letterboxes it: the
// picture keeps its shape and takes the window's pixels.
namespace Screen {

int Width();
int Height();
Vec2 Size();
// The part of the screen that no notch covers.
Rect SafeArea();
void SetResolution(int width, int height, bool fullscreen);
void SetKeepAwake(bool keepAwake);
bool IsKeptAwake();
// Draws the scene as it is now.
Bitmap Capture();

} // namespace Screen

} // namespace engine
