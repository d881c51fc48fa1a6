/*
 * Parses text files into a map from key to text and serves look-ups from one current table. Get
 * asks TryGet, which asks Instance, so the first look-up loads English if no language was chosen
 * before. CreateInstance destroys the previous table, and references to it or its entries end
 * there.
 */
#include "common/Localization.h"

#include "engine/Assets.h"

#include <memory>

namespace thicket {

namespace {

std::unique_ptr<Localization> instance;

std::string_view Trim(std::string_view text)
{
    // The carriage return is in the set so that files with Windows line ends give the same texts.
    constexpr std::string_view WhiteSpace = " \t\r\v\f";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string WithLineBreaks(std::string_view written)
{
    std::string text{written};
    // Turns a written backslash and n, two characters, into one real line break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

Localization& Localization::CreateInstance(std::string_view lang)
{
    instance = std::make_unique<Localization>();
    const std::filesystem::path file = engine::Assets::Current().PathOf(fmt::format("text/{}.txt", lang));
    instance->Load(engine::ReadFile(file), file.string());
    return *instance;
}

Localization& Localization::Instance()
{
    return instance ? *instance : CreateInstance("English");
}

std::string Localization::Get(std::string_view key)
{
    std::string text;
    if (!TryGet(key, text)) {
        // Only the letters a to z change: "play_1" shows as "PLAY_1", and bytes of other alphabets
        // stay as they are.
        for (const char letter : key)
            text += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return text;
}

bool Localization::TryGet(std::string_view key, std::string& value)
{
    const auto& entries = Instance().mapStrings;
    const auto found = entries.find(key);
    if (found != entries.end())
        value = found->second;
    return found != entries.end();
}

void Localization::Load(std::string_view text, std::string_view fileName)
{
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line break: for a final "A=B" the line takes 3 characters, and
        // removing 4 would run past the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));

        // The first equals sign divides the line, so a text may contain more of them. Lines
        // without one, such as blank lines, are skipped.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = Trim(line.substr(0, equals));
        if (!mapStrings.emplace(key, WithLineBreaks(Trim(line.substr(equals + 1)))).second)
            throw engine::AssetError(fmt::format("{}:{}: the key \"{}\" stands twice", fileName, lineNumber, key));
    }
}

} // namespace thicket
