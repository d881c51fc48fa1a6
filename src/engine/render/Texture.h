#pragma once

#include "engine/Screen.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

namespace engine {

// A picture to draw from or into. Its pixels are loaded by the backend when it is first drawn, and have their colour
// multiplied by their alpha: that lets plain and additive sprites share one blend mode, and so one draw call.
class Texture {
public:
    // The backend's own copy of the pixels.
    struct Resource {
        virtual ~Resource() = default;
    };

    struct Patch {
        int X, Y;
        Bitmap Pixels;
    };

    // Without a file it is a camera's target.
    Texture(int pixelWidth, int pixelHeight, std::filesystem::path pngFile = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsTarget() const { return file.empty(); }
    // Begins to read the file on another thread, so that LoadPixels has less to wait for.
    void Preload();
    Bitmap LoadPixels();

    std::unique_ptr<Resource> Loaded;
    // Changes that the backend has yet to make to its copy.
    std::vector<Patch> Patches;
    std::int64_t LastUsedFrame = 0;

private:
    Bitmap ReadFile() const;

    int width, height;
    std::filesystem::path file;
    std::future<Bitmap> preloaded;
};

} // namespace engine
