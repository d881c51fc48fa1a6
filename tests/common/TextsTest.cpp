/*
 * Compares the text keys that the game uses with the language files under assets/text. One test
 * collects keys from source lines by pattern and from the scene and tutorial documents by walking
 * their nodes, then checks them against the English table in both directions. The other takes
 * English as the reference and holds each language file to its keys, its markup and the glyphs of
 * the default font.
 */
#include "common/Localization.h"
#include "engine/scene/Document.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "shell/Application.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace thicket {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string, std::less<>>;
using Words = std::set<std::string>;

const fs::path Source = THICKET_SOURCE_DIR;

std::string Contents(const fs::path& file)
{
    // A file that cannot be opened gives an empty string here, not an error, so a wrong path shows
    // up only as missing texts.
    std::ostringstream text;
    text << std::ifstream{file}.rdbuf();
    return text.str();
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator{Source / folder}) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    return files;
}

Texts TextsOf(const std::string& language)
{
    Localization table;
    table.Load(Contents(Source / "assets/text" / (language + ".txt")));
    return table.Entries();
}

// The first group of every match.
Words Matches(const std::string& text, const std::regex& pattern)
{
    // A set forgets order and repeats, so a translation may move its placeholders: "{0} of {1}"
    // and "{1}: {0}" both give "{0", "{1" and "}" under the markup pattern below.
    return {std::sregex_token_iterator{text.begin(), text.end(), pattern, 1}, {}};
}

// The text keys that the scene and the tutorials give, and all else that they say.
class DataWords {
public:
    Words Keys, Others;

    DataWords()
    {
        for (const char* folder : {"assets/scene", "assets/tutorials"}) {
            for (const fs::path& file : FilesIn(folder))
                Collect(engine::LoadDocument(file), "");
        }
        // This waits until all documents are read, since a variable may be defined in a later file
        // than the one that uses it. A name without a definition adds nothing.
        for (const std::string& name : keyVariables)
            Keys.merge(variables[name]);
        Keys.erase("");
        std::erase_if(Keys, [](const std::string& key) { return key.starts_with('$'); });
    }

private:
    void Collect(const engine::Node& node, std::string_view parent)
    {
        const bool isKey = (parent == "LocalText" && node.Key == "Key") || node.Key.starts_with("TextKey")
            || node.Key == "TopMessage" || node.Key == "BottomMessage";
        // A key given as $Title outside vars puts Title among the variables to look up, and $Title
        // itself among the keys, from where the constructor removes it at the end.
        if (isKey && node.Value.starts_with('$'))
            keyVariables.insert(node.Value.substr(1));
        (parent == "vars" ? variables[node.Key] : isKey ? Keys : Others).insert(node.Value);
        Others.insert(node.Key);
        for (const engine::Node& item : node.Items)
            Collect(item, node.Key);
    }

    Words keyVariables;
    std::map<std::string, Words> variables;
};

// Keys also reach Localization through variables, so every literal of several Capitalised Words counts as one,
// unless it names something in the scene.
Words KeysOfCode(const Words& sceneNames)
{
    // Of a conditional argument, as in won ? "Level Won" : "Level Lost", this captures only the
    // second literal; the first is left to the pattern for capitalised words.
    const std::regex direct{R"re(Localization::\w+\((?:\w+ \? "[^"]+" : )?"([^"]+)")re"};
    const std::regex capitalised{R"re("([A-Z][a-z]\w*(?: [A-Z0-9]\w*)+)")re"};
    Words keys;
    for (const fs::path& file : FilesIn("src")) {
        std::ifstream code{file};
        for (std::string line; std::getline(code, line);) {
            if (line.find('"') == std::string::npos || line.find("Log") != std::string::npos)
                continue;
            keys.merge(Matches(line, direct));
            for (const std::string& literal : Matches(line, capitalised)) {
                if (!sceneNames.contains(literal))
                    keys.insert(literal);
            }
        }
    }
    // The briefing counts the boosters that a level starts with.
    for (int count = 1; count <= 3; ++count)
        keys.insert(fmt::format("Booster Active {} Format", count));
    return keys;
}

TEST(TextsTest, EveryKeyInUseHasATextAndEveryTextIsUsed)
{
    DataWords data;
    data.Others.insert("Default Sprite"); // a child that an effect may have
    Words used = KeysOfCode(data.Others);
    used.merge(data.Keys);

    const Texts english = TextsOf("English");
    for (const std::string& key : used)
        EXPECT_TRUE(english.contains(key)) << "no text for " << key;
    for (const auto& [key, text] : english)
        EXPECT_TRUE(used.contains(key)) << "nothing uses " << key;
}

TEST(TextsTest, EveryLanguageHasTheSameKeysPlaceholdersAndTagsAndCanBeDrawn)
{
    const Application game{ApplicationOptions::Headless()};
    const engine::Font& font = engine::Fonts::Current().Default();
    // Shows that HasGlyph can say no; a font that claimed every character would make the check of
    // each text below pass for nothing.
    ASSERT_FALSE(font.HasGlyph(U'森'));
    const std::regex markup{R"((\{\d*|\}|<[^>]*>))"};
    const Texts english = TextsOf("English");

    for (const fs::path& file : FilesIn("assets/text")) {
        SCOPED_TRACE(file.stem());
        const Texts texts = TextsOf(file.stem());
        // Equal sizes together with every English key being present mean that the key sets are the
        // same, so an extra key fails here.
        EXPECT_EQ(texts.size(), english.size());
        for (const auto& [key, original] : english) {
            ASSERT_TRUE(texts.contains(key)) << key;
            const std::string& text = texts.at(key);
            EXPECT_NE(text, "") << key;
            EXPECT_EQ(Matches(text, markup), Matches(original, markup)) << key;
            for (std::string_view rest = text; !rest.empty();) {
                const char32_t character = engine::TakeCharacter(rest);
                EXPECT_TRUE(character == '\n' || font.HasGlyph(character)) << key << ": " << text;
            }
        }
    }
}

} // namespace
} // namespace thicket
