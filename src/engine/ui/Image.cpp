/*
 * Paints a sprite or a plain box into its object's rectangle, and the texture of a camera for
 * RawImage. Image::Paint compares the rectangle with the sprite's natural size, and the mode turns
 * the two ratios into a single quad, a sliced sprite or a run of tiles. The fields are looked at
 * on each call, so a changed sprite or mode shows at the next painting.
 */
#include "engine/ui/Image.h"

#include "engine/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

namespace {

void PaintTiles(Painter& painter, const Sprite& sprite, const Rect& rect, Vec2 tile, Color color, float fadeHeight)
{
    const Rect shown = rect.Intersection(painter.VisibleRect());
    const auto colorAt = [&](float y) {
        return fadeHeight > 0 ? color.WithAlpha(color.A * Clamp01((y - rect.Min.y) / fadeHeight)) : color;
    };
    // Only tiles that touch the visible part are drawn. With tiles 100 wide and 250 to 420
    // visible, first is 2 and end is 5, so columns 2 to 4 are painted.
    const glm::ivec2 first = glm::floor((shown.Min - rect.Min) / tile);
    const glm::ivec2 end = glm::ceil((shown.Max - rect.Min) / tile);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Rect piece =
                rect.Intersection({rect.Min + tile * Vec2{column, row}, rect.Min + tile * Vec2{column + 1, row + 1}});
            const Color low = colorAt(piece.Min.y);
            const Color high = colorAt(piece.Max.y);
            // The grid starts at the lower left corner, so only tiles at the right and top are
            // cut. Their texture is cut by the same share, not squeezed: 30 units of a 100-unit
            // tile show its left 30 percent.
            painter.Quad(*sprite.Page, Painter::CornersOf(piece), {sprite.Uv.Min, sprite.Uv.At(piece.Size() / tile)},
                         {low, low, high, high});
        }
    }
}

} // namespace

std::span<const EnumName<Image::Fill>> NamesOf(Image::Fill)
{
    using enum Image::Fill;
    static constexpr EnumName<Image::Fill> Names[] = {
        {Auto, "Auto"}, {Stretch, "Stretch"}, {Fit, "Fit"}, {Cover, "Cover"}, {Tile, "Tile"}};
    return Names;
}

void Image::Read(Fields& fields)
{
    Graphic::Read(fields);
    READ_OPTIONAL(fields, Sprite);
    READ_OPTIONAL(fields, Mode);
    READ_OPTIONAL(fields, DetailScale);
    READ_OPTIONAL(fields, FadeBottom);
    // The tile size is a multiple of this value and PaintTiles divides by it, so a value near zero
    // would mean an enormous number of tiles.
    if (DetailScale < 0.01f)
        fields.Fail("DetailScale is too small");
    isPlainColor = Sprite == nullptr;
}

void Image::Paint(Painter& painter)
{
    Rect rect = Object().LocalRect();
    if (!Sprite) {
        if (const engine::Sprite& white = Assets::Current().SpriteAtlas().White(); isPlainColor)
            painter.Slices(white, rect, 1, Color);
        return;
    }
    // A sprite set after reading counts too: once one has been painted, taking it away leaves
    // nothing instead of a box.
    isPlainColor = false;

    const Vec2 natural = Sprite->Size * painter.UnitsPerSpritePixel();
    const bool hasBorders = Sprite->BorderMin + Sprite->BorderMax != Vec2{0};
    // The natural size is laid around the pivot: 100 by 40 with pivot (0.5, 0) spans -50 to 50
    // across and 0 to 40 up.
    if (rect.Size() == Vec2{0} && !hasBorders)
        rect = {-natural * Object().Pivot(), natural * (1.0f - Object().Pivot())};
    const Vec2 factors = rect.Size() / natural;
    if (factors.x <= 0 || factors.y <= 0)
        return;

    if (Mode == Fill::Tile) {
        PaintTiles(painter, *Sprite, rect, natural * DetailScale, Color, FadeBottom);
    } else if (Mode == Fill::Cover) {
        // The larger ratio fills the rectangle and the other axis is cropped evenly at both ends.
        // Ratios (2, 1) give (0.5, 0.25): the full width and the middle half of the height.
        const Vec2 half = factors / std::max(factors.x, factors.y) * 0.5f;
        painter.Quad(*Sprite->Page, rect, {Sprite->Uv.At(0.5f - half), Sprite->Uv.At(0.5f + half)}, Color);
    } else if (Mode == Fill::Fit || (Mode == Fill::Auto && !hasBorders)) {
        const Vec2 half = natural * std::min(factors.x, factors.y) * 0.5f;
        painter.Quad(*Sprite->Page, {rect.Center() - half, rect.Center() + half}, Sprite->Uv, Color);
    } else if (Mode == Fill::Stretch) {
        painter.Quad(*Sprite->Page, rect, Sprite->Uv, Color);
    } else {
        // Auto gets here only for a sprite with borders.
        painter.Slices(*Sprite, rect, DetailScale, Color);
    }
}

void RawImage::Read(Fields& fields)
{
    Graphic::Read(fields);
    READ_OPTIONAL(fields, Camera);
    READ_OPTIONAL(fields, ViewportMin);
    READ_OPTIONAL(fields, ViewportMax);
}

void RawImage::Paint(Painter& painter)
{
    if (Camera && Camera->Target() && Camera->IsRunning()) {
        // The vertical texture coordinate runs against the viewport's y, so the default viewport
        // goes from 1 at the bottom to 0 at the top.
        painter.Quad(*Camera->Target(), Object().LocalRect(),
                     {{ViewportMin.x, 1 - ViewportMin.y}, {ViewportMax.x, 1 - ViewportMax.y}}, Color);
    }
}

} // namespace engine
