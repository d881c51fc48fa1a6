#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The sprites that the asset build packed into one page, and the few large ones with a page of their own.
// The rows that it left free at the bottom of the main page take pictures made at run time.
class Atlas {
public:
    explicit Atlas(const std::filesystem::path& folder);

    const Sprite* Find(std::string_view name) const;
    // A sprite that is white all over.
    const Sprite& White() const { return white; }

    // Puts a picture into the free rows and gives its texture coordinates; nothing when they are full.
    std::optional<Rect> Insert(const Bitmap& picture);
    // Empties the free rows.
    void ForgetInserted();
    // Frees the large pictures that have not been drawn for a while.
    void UnloadUnused();

private:
    std::map<std::string, Texture> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
    Texture* mainPage = nullptr;
    Sprite white;
    int freeTop = 0, shelfTop = 0, shelfHeight = 0, shelfUsed = 0;
};

} // namespace engine
