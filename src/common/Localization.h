#pragma once

#include "platform/DateTime.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

namespace thicket {

// The texts of the player's language, by key. They come from assets/text/<Language>.txt, one "Key = Text" a line.
class Localization {
public:
    // Makes a new table the current one and loads "English", "Spanish" or "Russian" into it.
    static Localization& CreateInstance(std::string_view lang);
    // The current table; English until another is loaded.
    static Localization& Instance();

    // A missing text shows as its key in capitals.
    static std::string Get(std::string_view key);
    static bool TryGet(std::string_view key, std::string& value);

    // The key's text with {0}, {1}... filled in. A time span takes a pattern (see TimeSpan::ToString): "{0:mm:ss}".
    // Throws fmt::format_error when the text does not fit the arguments.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args)
    {
        return fmt::format(fmt::runtime(Get(key)), args...);
    }

    // Adds the entries of a text file. Throws at a key that is already there, keeping those before it.
    void Load(std::string_view text, std::string_view fileName = "text");

    const std::map<std::string, std::string, std::less<>>& Entries() const { return mapStrings; }

private:
    std::map<std::string, std::string, std::less<>> mapStrings;
};

} // namespace thicket
