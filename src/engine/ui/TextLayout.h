#pragma once

#include "engine/EnumName.h"
#include "engine/Math.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
std::span<const EnumName<TextAlign>> NamesOf(TextAlign);
std::span<const EnumName<TextVerticalAlign>> NamesOf(TextVerticalAlign);

struct TextStyle {
    // Null: the scene's font "Default".
    Font* Face = nullptr;
    float Size = 32;
    // Text that does not fit its rectangle shrinks, down to this share of its size.
    float MinScale = 0.5f;
    float LineSpacing = 1.2f;
    bool Wrap = false;
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
};

// One character, standing on its baseline.
struct PlacedGlyph {
    char32_t Character = 0;
    Font* Face = nullptr;
    float Size = 0;
    Color Tint;
    // The left end of its baseline, about which it is turned.
    Vec2 Origin{0};
    float Rotation = 0;
    float Advance = 0;
};

// A text broken into lines and placed in a rectangle. A side of no length sets no limit.
struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    Rect Bounds;
    bool Overflows = false;

    void Arrange(std::string_view text, const TextStyle& style, const Rect& box);
};

// Takes one character off the front of a UTF-8 text; a malformed byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

} // namespace engine
