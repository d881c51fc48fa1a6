/*
 * Rasterises a draw list on the CPU into a bitmap. RenderInSoftware takes the passes in list order
 * and paints the triangles of each into a texture's pixels or onto the screen. A texture keeps its
 * pixels between passes, so a pass that samples a target has to come after the one that fills it.
 * DrawTriangle tests pixel centres against three edges, blends the corners' values, samples the
 * source and mixes the result into the target. Pixel values are floats from 0 to 255 with alpha
 * multiplied in, until Store turns them back into bytes.
 */
#include "engine/render/SoftwareRenderer.h"

#include "engine/render/Texture.h"

#include <cstring>
#include <span>

namespace engine {

namespace {

// The four channels of a pixel, worked on together.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = std::int32_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

// Corners snap to this fraction of a pixel, so that the edge two triangles share is exactly the same for both.
constexpr std::int64_t Subpixels = 64;
// Keeps the whole-number arithmetic of Edge in range: a side of this length is 64 million
// subpixels, and the product of two such sides is about 4e15, while 64 bits hold about 9e18.
constexpr float FarthestCorner = 1e6f;

struct Pixels final : Texture::Resource {
    Bitmap Content;
};

Bitmap& PixelsOf(Texture& texture)
{
    if (!texture.Loaded) {
        auto pixels = std::make_unique<Pixels>();
        pixels->Content = texture.LoadPixels();
        texture.Loaded = std::move(pixels);
    }
    // The cast is unchecked, so a texture drawn here must not already hold another backend's
    // resource.
    Bitmap& content = static_cast<Pixels&>(*texture.Loaded).Content;
    // Patches go on in order, so the later one wins where two overlap. This also runs for textures
    // loaded long ago.
    for (const Texture::Patch& patch : texture.Patches)
        content.Paste(patch.Pixels, patch.X, patch.Y);
    texture.Patches.clear();
    return content;
}

Channels Load(const std::uint8_t* pixel)
{
    Bytes bytes;
    std::memcpy(&bytes, pixel, sizeof bytes);
    return __builtin_convertvector(__builtin_convertvector(bytes, WholeChannels), Channels);
}

void Store(std::uint8_t* pixel, Channels value)
{
    const Channels full{255, 255, 255, 255};
    // Adding a half makes the cut to whole numbers round to the nearest. Additive sums can pass
    // 255 and would wrap without the limit; there is no lower limit, so values must not be
    // negative.
    const Channels limited = __builtin_elementwise_min(value + 0.5f, full);
    const Bytes bytes = __builtin_convertvector(__builtin_convertvector(limited, WholeChannels), Bytes);
    std::memcpy(pixel, &bytes, sizeof bytes);
}

Channels Sample(const Bitmap& source, Vec2 uv)
{
    // Texel centres lie at halves. With a width of 4, a uv.x of 0.5 gives 1.5, an even mix of
    // columns 1 and 2; a uv.x of 0 gives -0.5, which is clamped to column 0.
    const float x = std::clamp(uv.x * static_cast<float>(source.Width) - 0.5f, 0.0f, source.Width - 1.0f);
    const float y = std::clamp(uv.y * static_cast<float>(source.Height) - 0.5f, 0.0f, source.Height - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, source.Width - 1);
    const int bottom = std::min(top + 1, source.Height - 1);
    const auto across = [&](int row) {
        const Channels first = Load(source.At(left, row));
        return first + (Load(source.At(right, row)) - first) * (x - static_cast<float>(left));
    };
    const Channels upper = across(top);
    return upper + (across(bottom) - upper) * (y - static_cast<float>(top));
}

// How far inside one edge of a triangle a pixel's centre is, times the edge's length.
struct Edge {
    Edge(Vec2 from, Vec2 to)
    {
        const auto snap = [](float value) { return std::llround(value * Subpixels); };
        const std::int64_t dx = snap(to.x) - snap(from.x);
        const std::int64_t dy = snap(to.y) - snap(from.y);
        PerColumn = -dy * Subpixels;
        PerRow = dx * Subpixels;
        // The cross product of the edge with the way to the centre of pixel (0, 0), which lies
        // half a pixel, or 32 subpixels, in.
        AtOrigin = dx * (Subpixels / 2 - snap(from.y)) - dy * (Subpixels / 2 - snap(from.x));
        // A centre right on the edge belongs to only one of the two triangles that share it.
        Least = dy < 0 || (dy == 0 && dx > 0) ? 0 : 1;
    }
    std::int64_t At(int x, int y) const { return AtOrigin + PerColumn * x + PerRow * y; }

    std::int64_t PerColumn, PerRow, AtOrigin, Least;
};

void DrawTriangle(Bitmap& target, const Bitmap& source, const Rect& clip, Vertex a, Vertex b, Vertex c)
{
    const Rect extent{glm::min(a.Position, glm::min(b.Position, c.Position)),
                      glm::max(a.Position, glm::max(b.Position, c.Position))};
    const bool isOfSaneSize = extent.Width() < FarthestCorner && extent.Height() < FarthestCorner;
    if (!isOfSaneSize || !extent.Overlaps(clip))
        return;
    const Vec2 ab = b.Position - a.Position;
    const Vec2 ac = c.Position - a.Position;
    // Edge counts the inside as positive for one winding only, so a triangle that winds the other
    // way has two corners swapped.
    if (ab.x * ac.y - ab.y * ac.x < 0)
        std::swap(b, c);

    const Edge facingA{b.Position, c.Position}, facingB{c.Position, a.Position}, facingC{a.Position, b.Position};
    // The three values add up to twice the area at whichever pixel they are taken. Corners (0, 0),
    // (2, 0) and (0, 2) give 8192 + 4096 + 4096 = 16384, so pixel (0, 0) gets shares of 0.5, 0.25
    // and 0.25. Snapping can flatten a sliver to zero, which would break the division below.
    const std::int64_t area = facingA.AtOrigin + facingB.AtOrigin + facingC.AtOrigin;
    if (area <= 0)
        return;

    const float perArea = 1 / static_cast<float>(area);
    const Channels colorA = Load(a.Color.data()) / 255, colorB = Load(b.Color.data()) / 255,
                   colorC = Load(c.Color.data()) / 255;
    // The box is not compared with the target's size, so the clip has to lie within the target.
    const Rect box = clip.Intersection({glm::floor(extent.Min), glm::ceil(extent.Max)});
    for (int y = static_cast<int>(box.Min.y); y < static_cast<int>(box.Max.y); ++y) {
        for (int x = static_cast<int>(box.Min.x); x < static_cast<int>(box.Max.x); ++x) {
            const std::int64_t nearA = facingA.At(x, y), nearB = facingB.At(x, y), nearC = facingC.At(x, y);
            if (nearA < facingA.Least || nearB < facingB.Least || nearC < facingC.Least)
                continue;
            const float shareA = static_cast<float>(nearA) * perArea;
            const float shareB = static_cast<float>(nearB) * perArea;
            const float shareC = static_cast<float>(nearC) * perArea;
            const Channels color = Sample(source, a.Uv * shareA + b.Uv * shareB + c.Uv * shareC)
                * (colorA * shareA + colorB * shareB + colorC * shareC);
            std::uint8_t* pixel = target.At(x, y);
            // The new colour is added whole and the old one fades by the new alpha. With alpha 0
            // the old pixel stays whole, which makes the sprite additive.
            Store(pixel, color + Load(pixel) * (1 - color[3] / 255));
        }
    }
}

void Clear(Bitmap& target, Color color)
{
    const Channels value = Channels{color.R, color.G, color.B, 1} * Clamp01(color.A) * 255;
    for (std::size_t i = 0; i < target.Pixels.size(); i += 4)
        Store(&target.Pixels[i], value);
}

} // namespace

Bitmap RenderInSoftware(const DrawList& list, int width, int height)
{
    Bitmap screen = Bitmap::Blank(width, height);
    Clear(screen, Color::Black());
    for (const DrawList::Pass& pass : list.Passes) {
        Bitmap& target = pass.Target ? PixelsOf(*pass.Target) : screen;
        // A texture is cleared even to full transparency, or its last picture would show through.
        // The screen is left alone by a transparent clear, so that a later pass can draw over an
        // earlier one.
        if (pass.Target || pass.Clear.A > 0)
            Clear(target, pass.Clear);
        for (const DrawList::Batch& batch : std::span{list.Batches}.subspan(pass.FirstBatch, pass.BatchCount)) {
            const Bitmap& source = PixelsOf(*batch.Source);
            for (int i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; i += 3)
                DrawTriangle(target, source, batch.Clip, list.Vertices[i], list.Vertices[i + 1], list.Vertices[i + 2]);
        }
    }
    return screen;
}

} // namespace engine
