/*
 * Paints single sprites and textured bands through the Painter, and registers both classes so that
 * scene data can name them. Read fills the fields, and Paint turns them into quads around the
 * object's origin or along the points. A ribbon's points go through SetPoints, which also keeps
 * the bounds that Paint uses to skip a band out of view.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(Ribbon);

void SpriteRenderer::Read(Fields& fields)
{
    Graphic::Read(fields);
    READ_OPTIONAL(fields, Sprite);
    READ_OPTIONAL(fields, Size);
}

void SpriteRenderer::Paint(Painter& painter)
{
    if (!Sprite)
        return;
    const Vec2 half = Size.value_or(Sprite->Size * painter.UnitsPerSpritePixel()) * 0.5f;
    if (Size)
        painter.Slices(*Sprite, {-half, half}, 1, Color);
    else
        painter.Quad(*Sprite->Page, {-half, half}, Sprite->Uv, Color);
}

void Ribbon::SetPoints(std::vector<Vec2> line)
{
    points = std::move(line);
    // Starts at the first point, so that the box covers nothing but the points given.
    bounds = points.empty() ? Rect{} : Rect{points.front(), points.front()};
    for (const Vec2& point : points)
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
}

void Ribbon::Read(Fields& fields)
{
    Graphic::Read(fields);
    READ_FIELD(fields, Sprite);
    READ_FIELD(fields, Width);
    // Paint divides by a tile length that grows with the width, so zero would give endless tiles.
    if (Width <= 0)
        fields.Fail("Width must be above 0");
    if (std::vector<Vec2> line; fields.Optional("Points", line))
        SetPoints(std::move(line));
}

// From the middle of the band to its right edge.
Vec2 Ribbon::SideAt(std::size_t index) const
{
    // The direction runs from the previous point to the next, so both stretches at a bend share
    // one side and meet without a gap. For (0, 0), (1, 0), (1, 1) the middle point's direction is
    // the diagonal. At the ends the point itself stands in for the missing neighbour.
    const Vec2 along = Normalized(points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0]);
    return Vec2{along.y, -along.x} * Width * 0.5f;
}

void Ribbon::Paint(Painter& painter)
{
    if (!Sprite || !painter.VisibleRect().Overlaps({bounds.Min - Width, bounds.Max + Width}))
        return;

    const float tileLength = Width * Sprite->Size.y / Sprite->Size.x;
    // Carried over from stretch to stretch, so the pattern runs on round bends: after a stretch of
    // 2.5 tiles, the next begins halfway up the sprite.
    float tilePart = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float tiles = glm::distance(points[i], points[i + 1]) / tileLength;
        const Vec2 side = SideAt(i);
        const Vec2 nextSide = SideAt(i + 1);
        // A stretch is cut wherever the sprite starts over.
        for (float done = 0; tiles - done > 1e-4f;) {
            const float step = std::min(tiles - done, 1 - tilePart);
            const float from = done / tiles;
            const float to = (done + step) / tiles;
            const Vec2 start = Lerp(points[i], points[i + 1], from);
            const Vec2 end = Lerp(points[i], points[i + 1], to);
            const Vec2 startSide = Lerp(side, nextSide, from);
            const Vec2 endSide = Lerp(side, nextSide, to);
            painter.Quad(*Sprite->Page, {start - startSide, start + startSide, end + endSide, end - endSide},
                         {Sprite->Uv.At({0, tilePart}), Sprite->Uv.At({1, tilePart + step})},
                         {Color, Color, Color, Color});
            done += step;
            tilePart = tilePart + step > 0.9999f ? 0 : tilePart + step;
        }
    }
}

} // namespace engine
