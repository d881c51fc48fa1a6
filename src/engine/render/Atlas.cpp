/*
 * Loads the sprite index and packs pictures made at run time into the rows left free on the main
 * page. The constructor fills the maps and then needs ForgetInserted to set up the shelves and the
 * white sprite. Insert fills a shelf from left to right and opens the next one below it. Sprites
 * point at their pages, which works because a map does not move its elements.
 */
#include "engine/render/Atlas.h"

#include "engine/Assets.h"
#include "engine/Time.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include <fmt/format.h>

namespace engine {

namespace {

const std::string MainPageFile = "atlas.png";
constexpr int FramesBeforeUnloading = 120;

// Texture coordinates run down from the top, so the lower left corner has the larger y.
Rect UvOf(const Texture& page, Vec2 topLeft, Vec2 size)
{
    const Vec2 pageSize{page.Width(), page.Height()};
    return {Vec2{topLeft.x, topLeft.y + size.y} / pageSize, Vec2{topLeft.x + size.x, topLeft.y} / pageSize};
}

} // namespace

Atlas::Atlas(const std::filesystem::path& folder)
{
    const std::filesystem::path indexFile = folder / "index.txt";
    std::istringstream index{ReadFile(indexFile)};

    std::string heading;
    int width = 0, height = 0;
    if (!(index >> heading >> width >> height >> freeTop))
        throw AssetError(fmt::format("{}:1: malformed", indexFile.string()));
    mainPage = &pages.try_emplace(MainPageFile, width, height, folder / MainPageFile).first->second;

    Sprite sprite;
    for (int line = 2; index >> sprite.Name; ++line) {
        std::string file;
        Vec2 topLeft{0};
        // The borders stand in the order left, top, right, bottom.
        if (!(index >> file >> topLeft.x >> topLeft.y >> width >> height >> sprite.Size.x >> sprite.Size.y
              >> sprite.BorderMin.x >> sprite.BorderMax.y >> sprite.BorderMax.x >> sprite.BorderMin.y))
            throw AssetError(fmt::format("{}:{}: malformed", indexFile.string(), line));
        // Sprites that name the same file share one page, and its first mention sets the page
        // size. For the main page, which exists already, width and height are only the sprite's.
        sprite.Page = &pages.try_emplace(file, width, height, folder / file).first->second;
        // From the middle of the outermost pixels, so that tiles meet without a seam.
        sprite.Uv = UvOf(*sprite.Page, topLeft + 0.5f, Vec2{width, height} - 1.0f);
        sprites.emplace(sprite.Name, sprite);
    }
    ForgetInserted();
}

const Sprite* Atlas::Find(std::string_view name) const
{
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

std::optional<Rect> Atlas::Insert(const Bitmap& picture)
{
    // A clear rim keeps what lay here before from bleeding into the picture.
    Bitmap framed = Bitmap::Blank(picture.Width + 2, picture.Height + 2);
    framed.Paste(picture, 1, 1);

    // A new shelf starts below the tallest picture of the last one.
    if (shelfUsed + framed.Width > mainPage->Width()) {
        shelfTop += std::exchange(shelfHeight, 0);
        shelfUsed = 0;
    }
    if (shelfTop + framed.Height > mainPage->Height() || framed.Width > mainPage->Width())
        return std::nullopt;

    const int x = std::exchange(shelfUsed, shelfUsed + framed.Width);
    shelfHeight = std::max(shelfHeight, framed.Height);
    mainPage->Patches.push_back({x, shelfTop, std::move(framed)});
    // Skips the rim: an 8 by 8 picture takes up 10 by 10 pixels, and its coordinates run from 1 to
    // 9 within them.
    return UvOf(*mainPage, Vec2{x + 1, shelfTop + 1}, Vec2{picture.Width, picture.Height});
}

void Atlas::ForgetInserted()
{
    // Coordinates that Insert gave out earlier no longer hold after this, as new pictures will
    // land on the same pixels.
    shelfTop = freeTop;
    shelfHeight = shelfUsed = 0;
    mainPage->Patches.clear();

    Bitmap square = Bitmap::Blank(4, 4);
    std::ranges::fill(square.Pixels, 255);
    // Both corners of the sprite's coordinates are the middle of the square, so that sampling
    // stays away from its edge.
    const Vec2 middle = Insert(square).value_or(Rect{}).Center();
    white = {"white", Vec2{1}, {}, {}, mainPage, {middle, middle}};
}

void Atlas::UnloadUnused()
{
    for (auto& [file, page] : pages) {
        // Only the loaded data goes. The page itself stays, since sprites still point at it.
        if (&page != mainPage && Time::FrameCount() - page.LastUsedFrame > FramesBeforeUnloading)
            page.Loaded.reset();
    }
}

} // namespace engine
