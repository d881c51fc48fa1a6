#pragma once

#include "engine/Forward.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Atlas;

// A missing or malformed asset. The message names the file and, where there is one, the line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's files. Each top folder ("scene", "levels", "text", "atlas", "clips", "fonts") comes from the first root
// that has it, so that a tool or test can lay its own levels over the built assets.
class Assets {
public:
    Assets(std::vector<std::filesystem::path> rootFolders, int screenHeight);
    ~Assets();

    static Assets& Current();

    // Throws AssetError when no root has the top folder.
    std::filesystem::path PathOf(const std::filesystem::path& relative) const;
    std::string ReadText(const std::filesystem::path& relative) const;
    // The files with that extension in a folder and below it, sorted by path. A missing folder has none.
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension) const;

    // Null when there is none of that name.
    const Sprite* FindSprite(std::string_view name) const;
    const AudioClip* FindClip(std::string_view name);

    Atlas& SpriteAtlas() { return *atlas; }

private:
    const std::filesystem::path* RootOf(const std::filesystem::path& relative) const;

    std::vector<std::filesystem::path> roots;
    std::unique_ptr<Atlas> atlas;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};

// The whole of a file; throws AssetError when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

} // namespace engine
