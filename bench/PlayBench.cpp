#include "Meters.h"
#include "autoplay/GameRun.h"
#include "board/level/GameMapModel.h"
#include "engine/Log.h"
#include "screens/level/StartPlayingState.h"
#include "shell/Application.h"
#include "shell/MainModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace thicket {
namespace {

constexpr float FrameTime = 1.0f / 60;

// The game at its title screen, with its log kept out of the results.
struct QuietGame {
    QuietGame()
    {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        Game.StepToTitleScreen();
    }
    ~QuietGame() { engine::Log::SetSink({}); }

    Application Game{ApplicationOptions::Headless()};
};

// One iteration is one autoplayed game, on levels from all over the map. Only the game's frames are timed, without
// drawing and without the player's thinking; the board is in motion in nearly all of them.
void FrameOfPlay(benchmark::State& state)
{
    constexpr int LevelStride = 11;
    QuietGame quiet;
    std::vector<double> microseconds;
    const auto timedFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        quiet.Game.Step(FrameTime);
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    };

    int game = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int level = game * LevelStride % MainModel::Instance().Map->LevelCount();
        if (PlayGame(timedFrame, level, game++, 1).Outcome == AutoPlayer::Outcome::Stuck)
            return state.SkipWithError("a game got stuck");
    }

    std::ranges::sort(microseconds);
    const auto frames = static_cast<double>(microseconds.size());
    state.counters["frames"] = frames;
    state.counters["mean_us"] = std::reduce(microseconds.begin(), microseconds.end()) / frames;
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    // The slowest tenth of all frames is where the heavy cascades are; this is its own 99th percentile.
    state.counters["heavy_p99_us"] = microseconds[microseconds.size() * 999 / 1000];
}
BENCHMARK(FrameOfPlay)->Iterations(40)->Unit(benchmark::kMillisecond);

// One iteration is one autoplayed level. Memory is read once the pools have grown, and again a thousand levels later.
void MemoryOverLevels(benchmark::State& state)
{
    QuietGame quiet;
    const int levelCount = MainModel::Instance().Map->LevelCount();
    int game = 0;
    const auto playNext = [&] {
        PlayGame([&] { quiet.Game.Step(FrameTime); }, game % levelCount, game, 1);
        ++game;
    };

    while (game < levelCount)
        playNext();
    state.counters["before_mb"] = ResidentMegabytes();
    for ([[maybe_unused]] auto iteration : state)
        playNext();
    state.counters["after_mb"] = ResidentMegabytes();
}
BENCHMARK(MemoryOverLevels)->Iterations(1000)->Unit(benchmark::kMillisecond);

// One iteration is one frame of a board that the player is looking at, with the hint and the highlights showing.
void IdleFrame(benchmark::State& state)
{
    constexpr int FramesUntilAllHintsShow = 600;
    QuietGame quiet;
    const auto& levels = MainModel::Instance().Map->Levels;
    const auto level = std::ranges::find_if_not(levels, &GameLevelModel::IsTutorial);
    MainModel::Instance().SetState(
        std::make_shared<StartPlayingState>(static_cast<int>(level - levels.begin()), false, BoosterType::None));
    const BoardHand hand([&] { quiet.Game.Step(FrameTime); });
    if (!hand.Settle())
        return state.SkipWithError("the board does not come to rest");
    for (int frame = 0; frame < FramesUntilAllHintsShow; ++frame)
        hand.Step();

    std::size_t allocated = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = AllocationCount();
        hand.Step();
        allocated += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(IdleFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace thicket
