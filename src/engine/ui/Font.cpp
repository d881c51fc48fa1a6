/*
 * Measures characters and draws them into the sprite atlas on demand, caching both results.
 * Measures are taken at one large fixed size and divided by it, while Rasterized picks a size from
 * a short list and leaves the drawing to Rasterize. Both use one open face whose size changes, so
 * UseSize must come before any call that depends on the size. A glyph that the atlas refuses sets
 * ranOutOfRoom, and Fonts::MakeRoomIfFull later empties the atlas and the glyph caches of all
 * fonts together.
 */
#include "engine/ui/Font.h"

#include "engine/Assets.h"
#include "engine/Sdl.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Document.h"

#include <utility>

#include <SDL_ttf.h>

namespace engine {

namespace {

constexpr int MeasuringSize = 256;
// Every stroke is thickened by this share of the font size: thin letters get lost on a busy picture.
constexpr float ExtraWeight = 0.016f;
constexpr float ExtraAdvance = 0.012f;

// Glyphs are drawn at a few sizes only, each a little larger than it is shown.
int RasterSize(float pixelSize)
{
    // Takes the first size that is not smaller: 30 gives 35. Anything above 110 gives 150, even if
    // it is shown larger than that.
    for (const int size : {14, 17, 20, 24, 29, 35, 42, 52, 66, 84, 110}) {
        if (pixelSize <= static_cast<float>(size))
            return size;
    }
    return 150;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y)
{
    // The pitch counts bytes, so the row is found before the cast to whole pixels. The shift
    // relies on 32-bit pixels with alpha in the top byte, as SDL_ttf's blended rendering makes
    // them.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

SDL_Rect InkOf(const SDL_Surface& surface)
{
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            // SDL_UnionRect ignores an empty rectangle, so the zero start does not pull the box to
            // the corner. A surface without ink leaves the width at 0, which Rasterize checks.
            if (const SDL_Rect pixel{x, y, 1, 1}; AlphaAt(surface, x, y) > 0)
                SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

// The ink in white with its edge moved outward by `radius`, on a bitmap `margin` larger all round.
Bitmap Grown(const SDL_Surface& surface, const SDL_Rect& ink, float radius, int margin)
{
    Bitmap grown = Bitmap::Blank(ink.w + 2 * margin, ink.h + 2 * margin);
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            // With a radius of 1.5, an offset of one pixel gains 127 and keeps a solid pixel
            // solid; an offset of two loses 127, so a solid pixel gives 128 there. At -255 or
            // below nothing could remain, and the offset is skipped.
            const int gain = static_cast<int>((radius - glm::length(Vec2{dx, dy})) * 255);
            for (int y = 0; gain > -255 && y < ink.h; ++y) {
                for (int x = 0; x < ink.w; ++x) {
                    // Faint pixels at the edge gain less, which keeps the edge smooth.
                    const int alpha = AlphaAt(surface, ink.x + x, ink.y + y);
                    const int cover = std::min({alpha + gain, alpha * 4, 255});
                    std::uint8_t* pixel = grown.At(margin + x + dx, margin + y + dy);
                    // Overlapping contributions keep the strongest rather than add up. All four
                    // channels get the same value, which is white with premultiplied alpha.
                    if (cover > pixel[3])
                        std::fill_n(pixel, 4, static_cast<std::uint8_t>(cover));
                }
            }
        }
    }
    return grown;
}

} // namespace

Font::Font(const std::filesystem::path& file)
    : faceSize(MeasuringSize)
{
    TTF_Init();
    face = TTF_OpenFont(file.c_str(), MeasuringSize);
    if (!face) {
        // The destructor does not run when a constructor throws, so the TTF_Init above is balanced
        // here.
        TTF_Quit();
        throw AssetError(file.string() + ": " + SDL_GetError());
    }
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    int top = 0;
    TTF_GlyphMetrics32(face, U'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight = static_cast<float>(top) / MeasuringSize;
}

Font::~Font()
{
    TTF_CloseFont(face);
    TTF_Quit();
}

bool Font::HasGlyph(char32_t character) const
{
    return TTF_GlyphIsProvided32(face, character) != 0;
}

float Font::Advance(char32_t character)
{
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        UseSize(MeasuringSize);
        int advance = 0;
        TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 128 at the measuring size gives 128 / 256 + 0.012 = 0.512 of the font
        // size.
        entry->second = static_cast<float>(advance) / MeasuringSize + ExtraAdvance;
    }
    return entry->second;
}

const Font::Glyph& Font::Rasterized(char32_t character, float pixelSize, float spread)
{
    constexpr float StepsPerPixel = 2;
    const int size = RasterSize(pixelSize);
    // The spread is rounded up to half pixels, so that nearby values share a glyph: 0.1 at size 42
    // is 8.4 steps, rounded to 9, or 4.5 pixels. The largest, 0.5 at size 150, is 150 steps and
    // fits the key's 8 bits.
    const auto steps = static_cast<std::uint8_t>(std::ceil(std::clamp(spread, 0.0f, 0.5f) * size * StepsPerPixel));
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(size) << 8 | steps;
    // Blank and failed glyphs are cached as well, so they are not drawn again at each call. The
    // returned reference survives later insertions, but not MakeRoomIfFull.
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew)
        entry->second = Rasterize(character, size, steps / StepsPerPixel);
    return entry->second;
}

Font::Glyph Font::Rasterize(char32_t character, int pixelSize, float spreadPixels)
{
    UseSize(pixelSize);
    const SdlPtr<SDL_Surface> surface{TTF_RenderGlyph32_Blended(face, character, SDL_Color{255, 255, 255, 255})};
    const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
    if (ink.w == 0)
        return {};

    const auto size = static_cast<float>(pixelSize);
    const float radius = spreadPixels + ExtraWeight * size;
    // Coverage fades out within one pixel beyond the radius, and the extra pixel holds that fade.
    // Size 42 without a spread has a radius of 0.672 and a margin of 2.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    const Bitmap picture = Grown(*surface, ink, radius, margin);
    const std::optional<Rect> uv = Assets::Current().SpriteAtlas().Insert(picture);
    if (!uv) {
        ranOutOfRoom = true;
        return {};
    }

    // The surface is one line high, and is extended where the glyph reaches left of the pen or above the line.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    const int baseline = std::max(TTF_FontAscent(face), top);
    // Surface rows run down while the box runs up from the baseline. With baseline 40, ink from
    // row 10, 30 rows high, and margin 2, the bottom is at -2.
    const Vec2 corner{ink.x + std::min(left, 0) - margin, baseline - ink.y - ink.h - margin};
    return {{corner / size, (corner + Vec2{picture.Width, picture.Height}) / size}, *uv};
}

void Font::UseSize(int pixelSize)
{
    if (std::exchange(faceSize, pixelSize) != pixelSize)
        TTF_SetFontSize(face, pixelSize);
}

void Fonts::Add(const Node& entry)
{
    // Names that share a file share one Font, and with it its caches. Adding a name again points
    // it to the new file.
    if (!byFile.contains(entry.Value))
        byFile.emplace(entry.Value, std::make_unique<Font>(Assets::Current().PathOf("fonts") / entry.Value));
    byName[entry.Key] = byFile[entry.Value].get();
}

Font* Fonts::Find(std::string_view name) const
{
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

Font& Fonts::Default() const
{
    if (Font* font = Find("Default"))
        return *font;
    throw AssetError("the scene has no font \"Default\"");
}

bool Fonts::MakeRoomIfFull()
{
    if (std::ranges::none_of(byFile, [](const auto& entry) { return entry.second->ranOutOfRoom; }))
        return false;
    // Every font is cleared, not just the one that ran out, because their cached rectangles all
    // point into the atlas that is emptied below. Advances do not depend on the atlas and stay.
    for (const auto& [file, font] : byFile) {
        font->glyphs.clear();
        font->ranOutOfRoom = false;
    }
    Assets::Current().SpriteAtlas().ForgetInserted();
    return true;
}

} // namespace engine
