/*
 * Checks the reader of language files on small texts, and then the real files against each other.
 * KeysAndArguments reduces a language to a set of keys and argument numbers, so a missing key and
 * a missing argument show up alike as a difference between two sets.
 */
#include "common/Localization.h"
#include "engine/Assets.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Localization, ReadsOneEntryALine)
{
    // The heading has no equals sign and is passed over. The first equals sign splits a line, so
    // later ones stay in the text, and the spaces and the carriage return around key and text are
    // dropped.
    Localization table;
    table.Load("A heading\n\n  Spaced Key  =  a text \r\nSum = 1 + 1 = 2\nLines = one\\ntwo\n= no key\nEmpty =",
               "Test.txt");
    EXPECT_THAT(table.Entries(),
                ElementsAre(Pair("", "no key"), Pair("Empty", ""), Pair("Lines", "one\ntwo"),
                            Pair("Spaced Key", "a text"), Pair("Sum", "1 + 1 = 2")));
}

TEST(Localization, ARepeatedKeyStopsTheLoadingAtItsLine)
{
    Localization table;
    EXPECT_THAT([&] { table.Load("A = 1\n\nA = 2\nB = 3", "Test.txt"); },
                ThrowsMessage<engine::AssetError>(StartsWith("Test.txt:3:")));
    EXPECT_THAT(table.Entries(), ElementsAre(Pair("A", "1")));
}

// Each key of a language, with the numbers of the arguments that its text takes: "Score Format 0".
std::set<std::string> KeysAndArguments(std::string_view language)
{
    // Captures just the digits after the brace, so an argument with a format counts the same as a
    // plain one.
    static const std::regex argument{R"(\{(\d+))"};
    const std::string file = fmt::format("{}/assets/text/{}.txt", THICKET_SOURCE_DIR, language);
    Localization table;
    table.Load(engine::ReadFile(file), file);

    std::set<std::string> found;
    for (const auto& [key, text] : table.Entries()) {
        found.insert(key);
        for (std::sregex_iterator use{text.begin(), text.end(), argument}, end; use != end; ++use)
            found.insert(key + ' ' + use->str(1));
    }
    return found;
}

TEST(Localization, EveryLanguageHasTheSameKeysAndArguments)
{
    const std::set<std::string> english = KeysAndArguments("English");
    // Makes sure that keys and arguments were found at all, since empty sets would compare equal.
    ASSERT_TRUE(english.contains("Lives Timer Format 0"));
    for (const char* language : {"Spanish", "Russian"})
        EXPECT_THAT(KeysAndArguments(language), testing::ContainerEq(english)) << language;
}

} // namespace
} // namespace thicket
