#include "platform/Device.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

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

// The system's way to hand an address to the user's browser. On the way it tells of every browser that it looks for and
// does not find, which is no business of the player's: the game says itself, in one line, when a link did not open.
constexpr const char* Opener = "xdg-open";

void WaitForOpener(pid_t opener, const std::string& url)
{
    int status = 0;
    while (waitpid(opener, &status, 0) < 0) {
        if (errno != EINTR)
            return;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return;
    const std::string ending = WIFEXITED(status) ? fmt::format("ended with status {}", WEXITSTATUS(status))
                                                 : fmt::format("was stopped by signal {}", WTERMSIG(status));
    engine::Log::Warning(fmt::format("Cannot open {}: {} could not open it ({})", url, Opener, ending));
}

void Open(const std::string& url)
{
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    std::string program = Opener, address = url;
    std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    const int error = posix_spawnp(&opener, Opener, &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        engine::Log::Warning(
            fmt::format("Cannot open {}: {} cannot be started: {}", url, Opener, std::strerror(error)));
        return;
    }
    // The opener may stay until the browser that it started is closed, which the game does not wait for.
    std::thread{WaitForOpener, opener, url}.detach();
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
    throw std::runtime_error("there is no home folder to keep the saved game in");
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
    if (opensLinks)
        Open(url);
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
