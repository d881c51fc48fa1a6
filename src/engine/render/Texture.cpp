/*
 * Loads, saves and patches four-byte pixels, and supplies a texture's pixels to the backend.
 * LoadPixels gives a blank bitmap for a target; otherwise it takes the result of Preload if one is
 * waiting, or reads the file itself. ReadFile checks the size and multiplies the colours by alpha.
 */
#include "engine/render/Texture.h"

#include "engine/Assets.h"
#include "engine/Sdl.h"

#include <cstring>

#include <SDL_image.h>

namespace engine {

Bitmap Bitmap::Blank(int width, int height)
{
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file)
{
    const SdlPtr<SDL_Surface> loaded{IMG_Load(file.c_str())};
    if (!loaded)
        throw AssetError(file.string() + ": " + SDL_GetError());
    Bitmap bitmap = Blank(loaded->w, loaded->h);
    // Blending would multiply the colours by alpha here, and ReadFile would then do it a second
    // time.
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    const SdlPtr<SDL_Surface> opaque{SDL_ConvertSurfaceFormat(SurfaceOver(*this).get(), SDL_PIXELFORMAT_RGB24, 0)};
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": " + SDL_GetError());
}

void Bitmap::Paste(const Bitmap& part, int x, int y)
{
    // Nothing is clipped: the part must fit inside this bitmap at the given place.
    for (int row = 0; row < part.Height; ++row)
        std::memcpy(At(x, y + row), part.At(0, row), std::size_t{4} * part.Width);
}

Texture::Texture(int pixelWidth, int pixelHeight, std::filesystem::path pngFile)
    : width(pixelWidth)
    , height(pixelHeight)
    , file(std::move(pngFile))
{
}

void Texture::Preload()
{
    // SDL_image sets itself up on first use, which two threads must not do at once.
    IMG_Init(IMG_INIT_PNG);
    // The thread uses this texture's address, so the texture must not move meanwhile. On
    // destruction the future goes first and waits for the thread, while the file path still
    // exists.
    preloaded = std::async(std::launch::async, &Texture::ReadFile, this);
}

Bitmap Texture::LoadPixels()
{
    if (IsTarget())
        return Bitmap::Blank(width, height);
    // Taking the result empties the future, so a second call reads the file again. An error from
    // the thread is thrown here.
    return preloaded.valid() ? preloaded.get() : ReadFile();
}

Bitmap Texture::ReadFile() const
{
    Bitmap bitmap = Bitmap::LoadPng(file);
    if (bitmap.Width != width || bitmap.Height != height)
        throw AssetError(file.string() + ": not the size that the atlas index gives");
    for (std::size_t i = 0; i < bitmap.Pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.Pixels[i];
        // Adding 127 rounds to the nearest: 100 at alpha 129 gives 13027 / 255 = 51, where 12900 /
        // 255 would be cut to 50.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return bitmap;
}

} // namespace engine
