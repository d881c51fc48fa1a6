/*
 * Turns graphics into triangles for one camera. The constructor opens a pass, and Paint sets the
 * transform, clip, canvas and opacity before it lets the graphic call back into Quad or Slices,
 * which depend on that state. Quads go to the end of the list's last pass, so one painter must be
 * done with a list before the next is made for it.
 */
#include "engine/render/Painter.h"

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"

namespace engine {

// The camera counts y up from the bottom and the draw list counts down from the top: at a height
// of 600, y 100 becomes 500.
Painter::Painter(DrawList& drawList, const Camera& camera)
    : list(drawList)
    , worldToTarget(Affine{{1, 0}, {0, -1}, {0, camera.PixelSize().y}} * camera.ScreenMatrix())
    , targetRect{{0, 0}, camera.PixelSize()}
{
    // The pass is added even if nothing gets painted, so its clear colour still reaches the list.
    list.Passes.push_back({camera.Target(), camera.BackgroundColor, static_cast<int>(list.Batches.size()), 0});
}

void Painter::Paint(Graphic& graphic, const Placement& placement)
{
    // Set anew for each graphic, which also undoes a UseWorldSpace by the one before.
    toTarget = worldToTarget * placement.World;
    clip = targetRect;
    if (placement.Clip) {
        if (placement.Clip->Width() <= 0 || placement.Clip->Height() <= 0)
            return;
        const Rect exact = worldToTarget.Bounds(*placement.Clip);
        clip = targetRect.Intersection({glm::round(exact.Min), glm::round(exact.Max)});
    }
    canvas = placement.Canvas;
    opacity = placement.Opacity;
    isAdditive = graphic.Additive;
    graphic.Paint(*this);
}

float Painter::PixelsPerUnit() const
{
    const float actual = glm::length(toTarget.Y);
    return canvas ? std::max(actual, canvas->ScaleFactor()) : actual;
}

Painter::Corners<Vec2> Painter::CornersOf(const Rect& rect)
{
    return {rect.Min, Vec2{rect.Max.x, rect.Min.y}, rect.Max, Vec2{rect.Min.x, rect.Max.y}};
}

std::array<std::uint8_t, 4> Painter::Pack(Color color) const
{
    // White with alpha 0.8 at opacity 0.5 packs to 102 in all four bytes; an additive one has 0 in
    // the last.
    const float alpha = Clamp01(color.A * opacity);
    const auto toByte = [alpha](float value) {
        return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * alpha * 255));
    };
    return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(isAdditive ? 0 : 1)};
}

void Painter::Quad(Texture& source, const Corners<Vec2>& points, const Rect& uv, const Corners<Color>& colors)
{
    if (std::ranges::all_of(colors, [](Color color) { return color.A <= 0; }))
        return;

    Corners<Vertex> corners;
    const Corners<Vec2> uvs = CornersOf(uv);
    Rect bounds{toTarget * points[0], toTarget * points[0]};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 position = toTarget * points[i];
        // A corner coloured like the one before reuses its bytes, so a plain quad is packed once.
        const bool isSameColor = i > 0 && colors[i] == colors[i - 1];
        corners[i] = {position, isSameColor ? corners[i - 1].Color : Pack(colors[i]), uvs[i]};
        bounds = {glm::min(bounds.Min, position), glm::max(bounds.Max, position)};
    }
    // Only quads whose bounds miss the clip are dropped. Others go in whole, with the clip kept in
    // their batch.
    if (!bounds.Overlaps(clip))
        return;

    DrawList::Pass& pass = list.Passes.back();
    // The count is tested first, because with an empty pass the last batch may belong to another
    // pass or not exist. Only the last batch can be extended, which keeps the painting order.
    if (pass.BatchCount == 0 || list.Batches.back().Source != &source || list.Batches.back().Clip != clip) {
        list.Batches.push_back({&source, clip, static_cast<int>(list.Vertices.size()), 0});
        ++pass.BatchCount;
        // Atlas::UnloadUnused goes by this frame number.
        source.LastUsedFrame = Time::FrameCount();
    }
    // Two triangles that share the diagonal from lower left to upper right, which relies on the
    // order of CornersOf.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        list.Vertices.push_back(corners[corner]);
    list.Batches.back().VertexCount += 6;
}

void Painter::Quad(Texture& source, const Affine& place, const Rect& rect, const Rect& uv, Color color)
{
    Corners<Vec2> points = CornersOf(rect);
    for (Vec2& point : points)
        point = place * point;
    Quad(source, points, uv, {color, color, color, color});
}

void Painter::Quad(Texture& source, const Rect& rect, const Rect& uv, Color color)
{
    Quad(source, CornersOf(rect), uv, {color, color, color, color});
}

void Painter::Slices(const Sprite& sprite, const Rect& rect, float borderScale, Color color)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;

    // Along a side without borders the whole sprite stretches, and the other side's borders keep their shape with it.
    // Borders that do not fit shrink together.
    const Vec2 borders = sprite.BorderMin + sprite.BorderMax;
    float scale = borderScale * UnitsPerSpritePixel();
    for (const int axis : {0, 1}) {
        // A sprite 30 wide without side borders, in a rectangle 60 wide, gets scale 2, so a top
        // border of 5 becomes 10 high.
        if (borders[axis] == 0)
            scale = rect.Size()[axis] / sprite.Size[axis];
    }
    for (const int axis : {0, 1}) {
        // Borders of 10 and 10 across a width of 15 allow a scale of at most 0.75.
        if (borders[axis] > 0)
            scale = std::min(scale, rect.Size()[axis] / borders[axis]);
    }

    const Vec2 lines[] = {rect.Min, rect.Min + sprite.BorderMin * scale, rect.Max - sprite.BorderMax * scale, rect.Max};
    const Vec2 uvs[] = {sprite.Uv.Min, sprite.Uv.At(sprite.BorderMin / sprite.Size),
                        sprite.Uv.At(1.0f - sprite.BorderMax / sprite.Size), sprite.Uv.Max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            // A missing border gives a slice of no size, so a sprite without borders comes out as
            // the middle slice alone.
            if (slice.Width() > 0 && slice.Height() > 0)
                Quad(*sprite.Page, slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
        }
    }
}

} // namespace engine
