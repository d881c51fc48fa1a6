/*
 * Turns a string and its style into textured quads. Setters only mark the arrangement stale;
 * Arranged lays the text out again when something next asks for glyphs, bounds or a painting.
 * Measuring borrows the same layout, so PreferredSize leaves it stale too.
 */
#include "engine/ui/Text.h"

#include "engine/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"

#include <utility>

namespace engine {

REGISTER_COMPONENT(Text);

void Text::SetText(std::string_view text)
{
    // Setting the same text again costs one comparison and keeps the arrangement, with any changes
    // made through Glyphs.
    if (value == text)
        return;
    value = text;
    Invalidate();
}

void Text::SetStyle(const TextStyle& newStyle)
{
    style = newStyle;
    Invalidate();
}

void Text::Invalidate()
{
    isStale = true;
    if (Object().GetRoles().Fitter)
        Scene::Current().InvalidateLayout();
}

Vec2 Text::PreferredSize()
{
    // With MinScale at 1 the first attempt is final, and the height of 0 sets no limit. The glyphs
    // are now placed for this measuring box, hence the stale mark below.
    TextStyle unshrunk = style;
    unshrunk.MinScale = 1;
    layout.Arrange(value, unshrunk, {{0, 0}, {Object().LocalRect().Width(), 0}});
    isStale = true;
    return layout.Bounds.Size();
}

TextLayout& Text::Arranged()
{
    // The exchange stands first so that it clears the flag even when the box has changed too;
    // otherwise the next call would arrange again.
    if (const Rect box = Object().LocalRect(); std::exchange(isStale, false) || box != arrangedIn) {
        arrangedIn = box;
        layout.Arrange(value, style, box);
    }
    return layout;
}

void Text::Read(Fields& fields)
{
    Graphic::Read(fields);
    READ_OPTIONAL(fields, Outline);
    READ_OPTIONAL(fields, OutlineColor);
    READ_OPTIONAL(fields, Shadow);
    fields.Optional("Text", value);
    fields.Optional("Size", style.Size);
    fields.Optional("MinScale", style.MinScale);
    fields.Optional("LineSpacing", style.LineSpacing);
    fields.Optional("Wrap", style.Wrap);
    fields.Optional("Align", style.Align);
    fields.Optional("VerticalAlign", style.VerticalAlign);
    if (style.Size <= 0)
        fields.Fail("Size must be above 0");
    if (const Node* name = fields.Take("Font")) {
        style.Face = Fonts::Current().Find(name->Value);
        if (!style.Face)
            name->Fail("there is no font \"" + name->Value + "\"");
    }
    // Room for any number, so that a counter can change without an allocation.
    constexpr std::size_t UsualLength = 12;
    layout.Glyphs.reserve(UsualLength);
}

void Text::Paint(Painter& painter)
{
    const TextLayout& arranged = Arranged();
    // Bounds widened by one font size: at Size 32, a block from 0 to 100 is tested as -32 to 132.
    if (Color.A <= 0
        || !painter.VisibleRect().Overlaps({arranged.Bounds.Min - style.Size, arranged.Bounds.Max + style.Size}))
        return;

    Texture& page = *Assets::Current().SpriteAtlas().White().Page;
    const float pixelsPerUnit = painter.PixelsPerUnit();
    const auto paintGlyphs = [&](Vec2 offset, float outline, auto colorOf) {
        for (const PlacedGlyph& placed : arranged.Glyphs) {
            // An Outline of 4 at Size 32 is passed as 0.125, also for letters shrunk to 16; a
            // letter of 64 gets 0.0625.
            const Font::Glyph& glyph = placed.Face->Rasterized(placed.Character, placed.Size * pixelsPerUnit,
                                                               outline / std::max(style.Size, placed.Size));
            painter.Quad(page, Affine::From(placed.Origin + offset, placed.Rotation, Vec2{placed.Size}), glyph.Box,
                         glyph.Uv, colorOf(placed));
        }
    };

    // The outline fades faster than the letters, or it would darken them from behind.
    const auto outlineColor = [this](const PlacedGlyph&) {
        // At half opacity the outline keeps a quarter of its own.
        return OutlineColor.WithAlpha(OutlineColor.A * Color.A * Color.A);
    };
    if (Shadow != Vec2{0})
        paintGlyphs(Shadow, Outline, outlineColor);
    if (Outline > 0)
        paintGlyphs({0, 0}, Outline, outlineColor);
    paintGlyphs({0, 0}, 0, [this](const PlacedGlyph& glyph) {
        // A white tint counts as none and gives way to Color; other tints take just its opacity.
        return glyph.Tint == engine::Color::White() ? Color : glyph.Tint.WithAlpha(Color.A);
    });
}

} // namespace engine
