#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

struct Node;

// A typeface. Its measures are shares of the font size and the same at every resolution, so that a text breaks into
// the same lines on every screen. Its glyphs are drawn into the atlas as they are needed.
class Font {
public:
    struct Glyph {
        // Around the left end of the baseline; empty for a blank.
        Rect Box;
        Rect Uv;
    };

    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character);
    float CapHeight() const { return capHeight; }

    // The glyph drawn about `pixelSize` high and grown by `spread` of that all round, for an outline.
    const Glyph& Rasterized(char32_t character, float pixelSize, float spread);

private:
    friend class Fonts;

    Glyph Rasterize(char32_t character, int pixelSize, float spreadPixels);
    void UseSize(int pixelSize);

    _TTF_Font* face = nullptr;
    int faceSize = 0;
    float capHeight = 0;
    bool ranOutOfRoom = false;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

// The fonts by the names that the scene gives them.
class Fonts {
public:
    static Fonts& Current();

    // An entry "name: file" of the scene's `fonts`.
    void Add(const Node& entry);
    Font* Find(std::string_view name) const;
    Font& Default() const;

    // When a glyph has found no room in the atlas, forgets all of them and answers true: the frame must be painted
    // again.
    bool MakeRoomIfFull();

private:
    std::map<std::string, std::unique_ptr<Font>> byFile;
    std::map<std::string, Font*, std::less<>> byName;
};

} // namespace engine
