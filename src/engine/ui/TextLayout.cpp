/*
 * Breaks tagged UTF-8 text into lines and places its glyphs in a box. Arrange runs Shape and then
 * PlaceLines for one scale after another until the block fits or may shrink no further. Lines are
 * first placed around a local origin with y pointing up, so they hang at negative heights; the
 * finished block is then moved into the box. Blanks stay in the list until then, because line
 * breaking and line heights need them.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <bit>
#include <charconv>

namespace engine {

namespace {

constexpr float ShrinkStep = 0.04f;
// A block 100.5 wide still fits a box of 100.
constexpr float Tolerance = 0.5f;

// Takes a tag that it knows off the front of the text, and lets it change the pen that later characters are written
// with.
bool TakeTag(std::string_view& text, PlacedGlyph& pen, const PlacedGlyph& plain)
{
    // Without a closing bracket nothing is taken, and Shape goes on to treat the '<' as an
    // ordinary character.
    const std::size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (close == std::string_view::npos)
        return false;
    const std::string_view tag = text.substr(1, close - 1);
    // Parsing stops at the first character that is no digit, such as '%'. With no digits at all
    // the number stays 0.
    const auto numberAfter = [tag](std::string_view prefix, int base) {
        int number = 0;
        std::from_chars(tag.data() + prefix.size(), tag.data() + tag.size(), number, base);
        return number;
    };

    if (constexpr std::string_view Size = "size="; tag.starts_with(Size)) {
        // With a plain size of 32, "150%" gives 48 and "20" gives 20. The share is of the plain
        // size, so nested tags do not multiply.
        pen.Size = static_cast<float>(numberAfter(Size, 10)) * (tag.ends_with('%') ? plain.Size / 100 : 1);
    } else if (constexpr std::string_view Tint = "color=#"; tag.starts_with(Tint)) {
        // For ff8000 the shifts by 16, 8 and 0 give 255, 128 and 0, so about 1, 0.5 and 0.
        const auto channel = [rgb = numberAfter(Tint, 16)](int shift) {
            return static_cast<float>(rgb >> shift & 255) / 255;
        };
        pen.Tint = {channel(16), channel(8), channel(0)};
    } else if (constexpr std::string_view Face = "font=\""; tag.starts_with(Face)) {
        Font* named = Fonts::Current().Find(tag.substr(Face.size(), tag.find('"', Face.size()) - Face.size()));
        pen.Face = named ? named : plain.Face;
    } else if (tag == "/size") {
        // Closing tags go back to the plain style, not to the enclosing tag's, as no stack is
        // kept.
        pen.Size = plain.Size;
    } else if (tag == "/color") {
        pen.Tint = plain.Tint;
    } else if (tag == "/font") {
        pen.Face = plain.Face;
    } else {
        // An unknown tag stays in the text and is shown letter by letter.
        return false;
    }
    text.remove_prefix(close + 1);
    return true;
}

// Every character of the text, blanks and line breaks too, with its size and advance but no place yet.
void Shape(std::string_view text, const TextStyle& style, float scale, std::vector<PlacedGlyph>& glyphs)
{
    PlacedGlyph plain;
    plain.Face = style.Face ? style.Face : &Fonts::Current().Default();
    plain.Size = style.Size;
    glyphs.clear();
    for (PlacedGlyph pen = plain; !text.empty();) {
        if (TakeTag(text, pen, plain))
            continue;
        // The scale goes into the copy, not into the pen, or it would build up from one character
        // to the next.
        PlacedGlyph& glyph = glyphs.emplace_back(pen);
        glyph.Character = TakeCharacter(text);
        glyph.Size *= scale;
        glyph.Advance = glyph.Character == U'\n' ? 0 : glyph.Face->Advance(glyph.Character) * glyph.Size;
    }
}

bool IsBlank(const PlacedGlyph& glyph)
{
    // Other white space, such as a tab, is treated as a visible glyph.
    return glyph.Character == U' ' || glyph.Character == U'\n';
}

// How many glyphs go on the next line, with the blank that ends it. A word is never split.
std::size_t LineLength(std::span<const PlacedGlyph> glyphs, float maxWidth)
{
    // With advances of 10 and a maxWidth of 35, "ab cd" passes the limit at 'c' and yields 3, the
    // blank included. A first word wider than the limit runs on to its end. Glyphs that are not
    // empty yield at least 1, which lets PlaceLines advance.
    float width = 0;
    std::size_t afterLastBlank = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].Character == U'\n')
            return i + 1;
        width += glyphs[i].Advance;
        if (IsBlank(glyphs[i]))
            afterLastBlank = i + 1;
        else if (maxWidth > 0 && width > maxWidth && afterLastBlank > 0)
            return afterLastBlank;
    }
    return glyphs.size();
}

// Hangs the lines down from the origin, which is at the share `align` of each line's width. Returns the block's size.
Vec2 PlaceLines(std::span<PlacedGlyph> glyphs, float lineSpacing, float maxWidth, float align)
{
    Vec2 block{0};
    while (!glyphs.empty()) {
        const std::span<PlacedGlyph> line = glyphs.first(LineLength(glyphs, maxWidth));
        glyphs = glyphs.subspan(line.size());

        float pen = 0, width = 0, size = 0;
        for (PlacedGlyph& glyph : line) {
            glyph.Origin.x = pen;
            pen += glyph.Advance;
            // Trailing blanks do not count, so they cannot push a centred or right-aligned line
            // aside.
            width = IsBlank(glyph) ? width : pen;
            // Blanks count here, which gives an empty line its height.
            size = std::max(size, glyph.Size);
        }
        // Two lines of size 32 at a spacing of 1.2 take 32 + 6.4 + 32 = 70.4; the first line gets
        // no gap above it.
        if (block.y > 0)
            block.y += size * (lineSpacing - 1);
        // Capitals sit in the middle of their line.
        const float baseline = block.y + size * (1 + line.front().Face->CapHeight()) / 2;
        for (PlacedGlyph& glyph : line)
            glyph.Origin = {glyph.Origin.x - width * align, -baseline};
        block = {std::max(block.x, width), block.y + size};
    }
    return block;
}

} // namespace

// The argument's value is unused; its type picks the overload.
std::span<const EnumName<TextAlign>> NamesOf(TextAlign)
{
    using enum TextAlign;
    static constexpr EnumName<TextAlign> Names[] = {{Left, "Left"}, {Center, "Center"}, {Right, "Right"}};
    return Names;
}

std::span<const EnumName<TextVerticalAlign>> NamesOf(TextVerticalAlign)
{
    using enum TextVerticalAlign;
    static constexpr EnumName<TextVerticalAlign> Names[] = {{Top, "Top"}, {Middle, "Middle"}, {Bottom, "Bottom"}};
    return Names;
}

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Rect& box)
{
    // Relies on the order of the enumerators: Left, Center and Right give 0, 0.5 and 1, while Top,
    // Middle and Bottom give 1, 0.5 and 0, as y points up.
    const Vec2 align{static_cast<float>(style.Align) / 2, 1 - static_cast<float>(style.VerticalAlign) / 2};
    const Vec2 room = box.Size();
    Vec2 block{0};
    // With a MinScale of 0.5 the scales run 1, 0.96, 0.92 and so on to 0.52, then 0.5.
    for (float scale = 1;; scale = std::max(scale - ShrinkStep, style.MinScale)) {
        Shape(text, style, scale, Glyphs);
        block = PlaceLines(Glyphs, style.LineSpacing, style.Wrap ? room.x : 0, align.x);
        Overflows = (room.x > 0 && block.x > room.x + Tolerance) || (room.y > 0 && block.y > room.y + Tolerance);
        // ShrinkStep as a floor ends the loop even when MinScale is 0.
        if (!Overflows || scale <= std::max(style.MinScale, ShrinkStep))
            break;
    }

    const Vec2 anchor = box.At(align);
    Bounds = {anchor - block * align, anchor + block * (1.0f - align)};
    std::erase_if(Glyphs, IsBlank);
    for (PlacedGlyph& glyph : Glyphs)
        glyph.Origin += Vec2{anchor.x, Bounds.Max.y};
}

// The text must not be empty. At least one byte is taken, which is what ends the loop in Shape.
char32_t TakeCharacter(std::string_view& text)
{
    constexpr char32_t Malformed = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a longer sequence. A
    // single one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Malformed;

    char32_t character = lead & (0xff >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in place, so a cut-off sequence does not swallow the
        // character after it.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return Malformed;
        // E2 82 AC builds up as 2, then 0x82, then 0x20AC.
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace engine
