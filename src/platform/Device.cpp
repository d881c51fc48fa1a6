#include "platform/Device.h"

#include "engine/Log.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <SDL.h>

namespace platform::Device {

namespace {

std::filesystem::path dataFolder;
LanguageSource languageSource;
bool opensLinks = true;
std::vector<std::string> openedUrls;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "es_MX.UTF-8" gives "es_MX".
std::string SystemLanguage()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Environment(variable); !locale.empty())
            return locale.substr(0, locale.find_first_of(":.@"));
    }
    return "en";
}

} // namespace

const std::filesystem::path& DataFolder()
{
    return dataFolder;
}

void SetDataFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    dataFolder = std::filesystem::absolute(folder);
}

std::filesystem::path UserDataFolder(const std::string& applicationName)
{
    if (const std::filesystem::path dataHome = Environment("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / applicationName;
    if (const std::filesystem::path home = Environment("HOME"); !home.empty())
        return home / ".local/share" / applicationName;
    throw std::runtime_error("There is no home folder to keep the saved game in");
}

void RequestLanguage(std::function<void(std::string)> deliver)
{
    if (languageSource)
        languageSource(std::move(deliver));
    else
        std::thread{std::move(deliver), SystemLanguage()}.detach();
}

void SetLanguageSource(LanguageSource source)
{
    languageSource = std::move(source);
}

void OpenUrl(const std::string& url)
{
    openedUrls.push_back(url);
    if (opensLinks && SDL_OpenURL(url.c_str()) != 0)
        engine::Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

void SetOpensLinks(bool opens)
{
    opensLinks = opens;
}

const std::vector<std::string>& OpenedUrls()
{
    return openedUrls;
}

void ForgetOpenedUrls()
{
    openedUrls.clear();
}

} // namespace platform::Device
