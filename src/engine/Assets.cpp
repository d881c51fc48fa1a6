/*
 * Finds the game's files across several root folders and hands out text, sprites and sound clips
 * from them. Lookups go through RootOf, which settles on one root per top folder; sprites come
 * from an atlas picked by screen height at construction, and clips are kept after the first find.
 */
#include "engine/Assets.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Atlas.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Up to this screen height the art at its drawn size is sharp enough.
constexpr int TallestSmallScreen = 1400;

} // namespace

// The atlas is found through PathOf, so roots must be filled first. A height of 1400 takes
// atlas/100, 1401 takes atlas/150.
Assets::Assets(std::vector<fs::path> rootFolders, int screenHeight)
    : roots(std::move(rootFolders))
    , atlas(std::make_unique<Atlas>(PathOf(screenHeight <= TallestSmallScreen ? "atlas/100" : "atlas/150")))
{
}

Assets::~Assets() = default;

// Tests the first path element alone: for levels/a/b only levels must exist, and a file missing
// below it is not sought in later roots.
const fs::path* Assets::RootOf(const fs::path& relative) const
{
    const auto found = std::ranges::find_if(
        roots, [&](const fs::path& root) { return !relative.empty() && fs::exists(root / *relative.begin()); });
    return found == roots.end() ? nullptr : &*found;
}

fs::path Assets::PathOf(const fs::path& relative) const
{
    if (const fs::path* root = RootOf(relative))
        return *root / relative;
    throw AssetError(fmt::format("{}: not found", (roots.back() / relative).string()));
}

std::string Assets::ReadText(const fs::path& relative) const
{
    return ReadFile(PathOf(relative));
}

std::vector<fs::path> Assets::List(const fs::path& folder, std::string_view extension) const
{
    std::vector<fs::path> files;
    const fs::path* root = RootOf(folder);
    if (!root || !fs::is_directory(*root / folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(*root / folder)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting keeps the result the same from run to
    // run.
    std::ranges::sort(files);
    return files;
}

const Sprite* Assets::FindSprite(std::string_view name) const
{
    return atlas->Find(name);
}

// The map owns each clip through a pointer, so addresses given out stay valid as it grows. A name
// not found is not remembered and is looked up again next time.
const AudioClip* Assets::FindClip(std::string_view name)
{
    if (const auto known = clips.find(name); known != clips.end())
        return known->second.get();
    for (const std::string_view extension : {".wav", ".ogg"}) {
        const fs::path file = PathOf("clips") / fmt::format("{}{}", name, extension);
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) {
            auto clip = std::make_unique<AudioClip>(AudioClip{std::string{name}, file});
            return clips.emplace(name, std::move(clip)).first->second.get();
        }
    }
    return nullptr;
}

std::string ReadFile(const fs::path& file)
{
    std::ifstream stream{file, std::ios::binary};
    if (!stream)
        throw AssetError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

} // namespace engine
