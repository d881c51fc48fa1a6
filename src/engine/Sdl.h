/*
 * Gives SDL objects single owners that release them by the matching SDL call, chosen by pointer
 * type, and wraps a bitmap as a surface without copying it.
 */
#pragma once

#include "engine/Screen.h"

#include <memory>

#include <SDL.h>

// For the engine's own source files only.
namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// A surface that shares the bitmap's pixels.
inline SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap)
{
    // The surface doesn't own the pixels: the bitmap must outlive it and keep its buffer
    // unresized. The cast only satisfies SDL's signature, so drawing into the surface would change
    // a const bitmap. Rows are tightly packed, four bytes a pixel.
    return SdlPtr<SDL_Surface>{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.Pixels.data()),
                                                                  bitmap.Width, bitmap.Height, 32, 4 * bitmap.Width,
                                                                  SDL_PIXELFORMAT_RGBA32)};
}

} // namespace engine
