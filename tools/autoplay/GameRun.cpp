/*
 * Runs one game from a reset state to its teardown and measures it. PlayGame sets the clock and
 * the carried-over state, starts the level, lets an AutoPlayer play it and waits out the victory
 * sequence of a win. The error codes, exceptions and frames are running totals, so they are read
 * before the start and subtracted at the end. The order of the steps matters throughout, because
 * several values change as the game moves from screen to screen.
 */
#include "autoplay/GameRun.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/level/GameMapModel.h"
#include "common/DebugExt.h"
#include "data/Persistence.h"
#include "effects/ButterflyController.h"
#include "effects/HypercolorProjectileController.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "items/ItemController.h"
#include "platform/Clock.h"
#include "screens/level/QuitState.h"
#include "screens/level/StartPlayingState.h"
#include "screens/victory/WinGameState.h"
#include "shell/MainModel.h"

#include <array>
#include <random>

namespace thicket {
namespace {

// Shows and does nothing between two games.
class IntermissionState final : public GameState {};

unsigned GameSeed(int levelIndex, int game, unsigned seed)
{
    // Position counts in the mix: level 3, game 0 and level 0, game 3 feed in different sequences,
    // where a plain sum would make them equal.
    std::seed_seq mixer{seed, static_cast<unsigned>(levelIndex), static_cast<unsigned>(game)};
    std::array<unsigned, 1> mixed{};
    mixer.generate(mixed.begin(), mixed.end());
    return mixed[0];
}

// A level takes its seed from the clock, and a few turn orders carry over from level to level.
void PrepareFreshStart(unsigned gameSeed)
{
    platform::Clock::Set(platform::DateTime::FromCalendar(2026, 1, 1) + platform::TimeSpan{gameSeed});
    ButterflyController::ResetPropTypeOrderGroup();
    ButterflyController::ResetOrbits();
    HypercolorProjectileController::ResetLineActivation();
    // Lives lost in earlier games must not carry over into this one.
    Persistence::Player().Lives = Constants::MaxLives;
    // Setting the clock back would revive them: a new profile's endless boosters end at the moment it is made.
    for (auto& [booster, endTime] : Persistence::Player().MapEndlessBoostersTime)
        endTime = platform::DateTime::MinValue();
}

std::map<int, int> CodeCounts()
{
    std::map<int, int> counts;
    for (const auto& [code, count] : DebugExt::CodeCounts())
        counts[static_cast<int>(code)] = count;
    return counts;
}

// Codes whose count has not changed are dropped: with {5: 2} before and {5: 2, 7: 1} now, the
// result is {7: 1}.
std::map<int, int> CodesSince(const std::map<int, int>& before)
{
    std::map<int, int> counts = CodeCounts();
    for (const auto& [code, count] : before)
        counts[code] -= count;
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}

void DumpBusyItems(const GameContext& level)
{
    for (const ItemController* item : level.Grid.Items) {
        if (item && item->IsBusy())
            item->DebugDump();
    }
}

bool IsOnWinScreen()
{
    return dynamic_cast<const WinGameState*>(MainModel::Instance().State().get()) != nullptr;
}

} // namespace

GameResult PlayGame(const BoardHand::StepFrame& stepFrame, int levelIndex, int game, unsigned seed)
{
    MainModel& main = MainModel::Instance();
    const std::map<int, int> codesBefore = CodeCounts();
    const int exceptionsBefore = engine::Log::UncaughtCount();
    const std::int64_t firstFrame = engine::Time::FrameCount();
    const unsigned gameSeed = GameSeed(levelIndex, game, seed);

    // Must come before the level is created, which reads the clock for its seed.
    PrepareFreshStart(gameSeed);
    main.SetState(std::make_shared<StartPlayingState>(levelIndex, false, BoosterType::None));
    // Holding the context keeps it alive after the level screen is gone, for the dump and for
    // QuitState. StartPlayingState has to provide it as soon as it is set.
    const GameContextPtr level = BoardHand::Level()->shared_from_this();
    // The shared pointer keeps this game's record readable even if CurrentGame is replaced later.
    const std::shared_ptr<const GameData> record = Persistence::Player().CurrentGame;
    const int moves = record->SwapLimit;

    GameResult result;
    result.Level = levelIndex;
    result.Game = game;
    AutoPlayer player(stepFrame, gameSeed);
    result.Outcome = player.Play();
    result.StuckReason = player.StuckReason();
    // Taken before the victory sequence is waited for. A limit of 25 at the start and 9 now gives
    // 9 moves left and 16 used.
    result.MovesLeft = record->SwapLimit;
    result.MovesUsed = moves - record->SwapLimit;
    // Only a win is waited on. If WinGameState does not come up within the hand's patience, the
    // win is turned into Stuck.
    if (result.Outcome == AutoPlayer::Outcome::Won && !BoardHand(stepFrame).WaitUntil(IsOnWinScreen)) {
        result.Outcome = AutoPlayer::Outcome::Stuck;
        result.StuckReason = "the victory sequence does not get past " + main.State()->ClassName();
    }
    // Read after the wait, so that points added on the way to the win screen are counted.
    result.Score = record->Score;
    if (result.Outcome == AutoPlayer::Outcome::Stuck)
        DumpBusyItems(*level);

    // The teardown and one more frame run before the totals are read again, so errors logged while
    // quitting are charged to this game.
    main.SetState(std::make_shared<QuitState>(level, std::make_shared<IntermissionState>(), true));
    stepFrame();

    result.Frames = engine::Time::FrameCount() - firstFrame;
    result.Codes = CodesSince(codesBefore);
    result.Exceptions = engine::Log::UncaughtCount() - exceptionsBefore;
    return result;
}

std::string GameOverLine(const GameResult& result)
{
    // A stuck game is written as "win: False", just like a lost one. at() throws if the map has no
    // such level.
    const GameLevelModel& level = MainModel::Instance().Map->Levels.at(result.Level);
    return fmt::format("Reached a game over state, win: {}; moves: {}; score: {}; level: {} {}; ver: {}",
                       result.Outcome == AutoPlayer::Outcome::Won ? "True" : "False", result.MovesUsed, result.Score,
                       level.LevelNumber, level.LevelId, level.LevelVersion);
}

} // namespace thicket
