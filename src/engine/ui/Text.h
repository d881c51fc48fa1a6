#pragma once

#include "engine/EnumName.h"
#include "engine/render/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text in its object's rectangle, or around its object's origin where the rectangle has no size.
// It understands <size=150%>, <color=#rrggbb> and <font="Name"> with their closing tags.
class Text : public Graphic {
public:
    engine::Color OutlineColor = engine::Color::Black();
    // In the same units as the font size.
    float Outline = 0;
    // Where a copy in the outline's colour lies behind the text.
    Vec2 Shadow{0};

    const std::string& Value() const { return value; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& newStyle);

    // The size that the text takes at its full font size, wrapped to the rectangle's width if it wraps.
    Vec2 PreferredSize();
    // Whether it sticks out of its rectangle even at the smallest size it may shrink to.
    bool Overflows() { return Arranged().Overflows; }
    // The visible characters as they will be drawn. Changes to them last until the text is arranged anew.
    std::span<PlacedGlyph> Glyphs() { return Arranged().Glyphs; }
    Rect Bounds() { return Arranged().Bounds; }
    void Rearrange() { isStale = true; }

    void Read(Fields& fields) override;
    void Paint(Painter& painter) override;

private:
    TextLayout& Arranged();
    void Invalidate();

    std::string value;
    TextStyle style;
    TextLayout layout;
    Rect arrangedIn;
    bool isStale = true;
};

} // namespace engine
