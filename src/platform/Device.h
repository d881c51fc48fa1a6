#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What the game asks of the machine it runs on.
namespace platform::Device {

// The folder for the game's own files. It exists once it has been set.
const std::filesystem::path& DataFolder();
void SetDataFolder(const std::filesystem::path& folder);
// The folder of that name in the user's XDG data folder.
std::filesystem::path UserDataFolder(const std::string& applicationName);

// Hands the language code of the system's locale, such as "es_MX", to `deliver` on another thread.
using LanguageSource = std::function<void(std::function<void(std::string)> deliver)>;
void RequestLanguage(std::function<void(std::string)> deliver);
// Answers in the system's place; an empty source restores the system's.
void SetLanguageSource(LanguageSource source);

// Opens an address in the browser, without waiting for it. What the system prints on the way is held back, and a link
// that does not open is logged in a line. With links switched off it is only noted.
void OpenUrl(const std::string& url);
void SetOpensLinks(bool opens);
const std::vector<std::string>& OpenedUrls();
void ForgetOpenedUrls();

} // namespace platform::Device
