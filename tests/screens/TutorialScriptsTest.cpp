/*
 * Plays each tutorial level of the map to a win with the autoplayer, in map order and then
 * backwards on one running game, and does so at several frame rates. A second test matches the
 * tutorial ids the levels name against the loaded tutorials and looks up the texts of their steps
 * in three languages. Both find their levels by reading the map from the MainModel singleton, so
 * the Driver has to finish its start-up first.
 */
#include "board/GameContext.h"
#include "board/level/GameMapModel.h"
#include "board/level/TutorialDescriptor.h"
#include "common/Localization.h"
#include "drive/Driver.h"
#include "screens/GameState.h"
#include "screens/level/QuitState.h"
#include "shell/MainModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace thicket {
namespace {

std::vector<int> TutorialLevelIndexes()
{
    const GameMapModel& map = *MainModel::Instance().Map;
    std::vector<int> indexes;
    for (int index = 0; index < map.LevelCount(); ++index) {
        if (map.Levels[index].IsTutorial())
            indexes.push_back(index);
    }
    return indexes;
}

class BetweenLevels final : public GameState {};

// Unlike PlayGame, this resets nothing that carries over from one level to the next.
void PlayAndLeave(Driver& driver, int index)
{
    MainModel& main = MainModel::Instance();
    driver.Run(fmt::format("level {}\nuntil TutorialWaitStepState", index));
    // Taken while the level runs, because QuitState needs its context after the autoplay; the
    // shared pointer keeps it alive until then.
    const GameContextPtr level = BoardHand::Level()->shared_from_this();
    driver.Run("autoplay");
    // Where the autoplay stops in a pre-win state, the rest of the victory is played out before
    // leaving.
    if (main.State()->IsPreWinState())
        driver.Run("until WinGameState");
    main.SetState(std::make_shared<QuitState>(level, std::make_shared<BetweenLevels>(), true));
    driver.Step();
    driver.Run("expect /codes []");
}

class TutorialScriptsAtFrameRate : public ::testing::TestWithParam<int> {};

// The autoplayer does just what each step shows, and a level cannot end while steps remain. On the way back, every
// tutorial starts with what other levels have left behind.
TEST_P(TutorialScriptsAtFrameRate, EveryOneIsFinishedByDoingWhatItShows)
{
    Driver driver({.Fps = GetParam()});
    driver.FinishStartUp();
    const std::vector<int> forwards = TutorialLevelIndexes();
    ASSERT_FALSE(forwards.empty());
    std::vector<int> thereAndBack = forwards;
    // Indexes 0, 3 and 7 would give 0, 3, 7, 7, 3, 0, so the last tutorial also follows itself.
    thereAndBack.insert(thereAndBack.end(), forwards.rbegin(), forwards.rend());

    for (const int index : thereAndBack) {
        SCOPED_TRACE(fmt::format("level index {}", index));
        ASSERT_NO_THROW(PlayAndLeave(driver, index));
    }
}

INSTANTIATE_TEST_SUITE_P(, TutorialScriptsAtFrameRate, ::testing::Values(30, 60, 144, 0),
                         [](const auto& rate) { return rate.param > 0 ? fmt::format("Fps{}", rate.param) : "Jitter"; });

TEST(TutorialScripts, EachBelongsToALevelAndHasItsTextsInEveryLanguage)
{
    Driver driver;
    driver.FinishStartUp();
    const MainModel& main = MainModel::Instance();
    std::vector<std::string> used;
    for (const int index : TutorialLevelIndexes())
        used.push_back(main.Map->Levels[index].TutorialId);

    std::vector<std::string> written;
    std::vector<std::string> keys;
    for (const auto& [id, tutorial] : main.MapTutorials) {
        written.push_back(id);
        for (const TutorialStep& step : tutorial->Steps)
            keys.insert(keys.end(), {step.TopMesssageKey, step.BottomMessageKey});
    }
    // Each loaded tutorial must be named by exactly one level: an unused one, an unknown id or an
    // id used twice fails here.
    EXPECT_THAT(used, ::testing::UnorderedElementsAreArray(written));

    std::erase(keys, "");
    for (const char* language : {"English", "Spanish", "Russian"}) {
        const Localization& texts = Localization::CreateInstance(language);
        for (const std::string& key : keys)
            EXPECT_TRUE(texts.Entries().contains(key)) << language << " lacks " << key;
    }
}

} // namespace
} // namespace thicket
