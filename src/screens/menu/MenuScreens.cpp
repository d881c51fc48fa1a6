/*
 * Gives the menu states short ways to the shared bindings, levels, player data and ads. Nothing is
 * cached here: each call goes through the current MainModel or Persistence, so MainModel, its Menu
 * and its Map must exist before the accessors are used.
 */
#include "screens/menu/MenuScreens.h"

#include "board/level/GameMapModel.h"
#include "common/Localization.h"
#include "data/Persistence.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "platform/Device.h"
#include "services/AdSupport.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <cctype>
#include <filesystem>

namespace thicket::MenuScreens {

namespace {

// The game may be installed in a folder whose name has spaces or other characters that an address must escape.
std::string FileUrl(const std::filesystem::path& file)
{
    std::string url = "file://";
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        // Works byte by byte: a space becomes %20, and an é stored as UTF-8 becomes %C3%A9. The
        // cast to unsigned char matters, since isalnum must not be given a negative value.
        const bool isPlain =
            (byte < 0x80 && std::isalnum(byte)) || std::string_view{"/-._~"}.find(c) != std::string_view::npos;
        url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return url;
}

} // namespace

MainMenuBinding& MainMenu()
{
    return MainModel::Instance().Menu->MainMenu;
}

MapMenuBinding& MapMenu()
{
    return MainModel::Instance().Menu->MapMenu;
}

std::span<const GameLevelModel> Levels()
{
    // A view, not a copy: it holds only as long as the map's list is not rebuilt.
    return MainModel::Instance().Map->Levels;
}

bool HasLife()
{
    return Persistence::Player().Lives > 0 || LevelScreens::HasEndlessLives();
}

bool IsVideoAvailable()
{
    AdSupport* ads = MainModel::Instance().AdSupport;
    // AdSupport is null until the title screen has first been set up; until then the answer is no.
    return ads && ads->IsRewardVideoAvailable(1);
}

void TryLoadVideo()
{
    if (AdSupport* ads = MainModel::Instance().AdSupport)
        ads->TryLoadRewardVideo();
}

bool WasStartPressed()
{
    return engine::Input::Current().WasPressed(engine::Key::ControllerButton7);
}

std::string HintsText()
{
    return Localization::Get(Persistence::Player().HintsOn ? "Hints On" : "Hints Off");
}

void OpenLink(const std::string& link)
{
    const bool isWebAddress = link.find("://") != std::string::npos;
    // weakly_canonical also accepts a path that does not exist, so a missing page does not throw
    // for that reason.
    platform::Device::OpenUrl(
        isWebAddress ? link : FileUrl(std::filesystem::weakly_canonical(engine::Assets::Current().PathOf(link))));
}

} // namespace thicket::MenuScreens
