/*
 * Plays many games of the asked levels without a display and reports each level as a line of JSON
 * on standard output, with progress and problems on standard error. The command line becomes one
 * set of options, from which each worker finds its own share of the games. A worker sends each
 * result back as a line of JSON, and the parent groups these by level until a level has all its
 * games. A run succeeds only when all workers ended well and no game got stuck or threw.
 */
#include "autoplay/LevelReport.h"
#include "autoplay/Workers.h"
#include "board/level/GameMapModel.h"
#include "engine/Log.h"
#include "shell/Application.h"
#include "shell/MainModel.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace thicket {
namespace {

struct Options {
    std::vector<std::filesystem::path> Assets;
    std::vector<int> Levels;
    int Games = 0;
    int Fps = 60; // 0: every frame has another length
    unsigned Seed = 1;
    int Jobs = 1;
    std::filesystem::path Logs;
};

// Warnings and errors go to standard error, with the game they came from; with a folder, every line goes to a file.
class GameLog {
public:
    GameLog(const Options& options, int worker)
    {
        // The worker's number in the name keeps processes from sharing a file. With failbit set
        // before the open, a file that cannot be opened throws here instead of losing its lines
        // silently.
        if (!options.Logs.empty()) {
            const auto path = options.Logs / fmt::format("autoplay-seed{}-job{}.log", options.Seed, worker);
            file.exceptions(std::ios::failbit);
            file.open(path);
        }
        // The sink holds `this`, so the destructor has to take it away before the members go.
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) { Write(level, text); });
    }
    ~GameLog() { engine::Log::SetSink({}); }

    // Lines logged before the first game carry the origin `start-up`. The notes are emptied, so
    // that a stuck game shows just its own.
    void BeginGame(int level, int game)
    {
        origin = fmt::format("level {} game {}", level, game);
        notes.clear();
    }

    // What was only noted while a game was played may explain why it got stuck.
    void ReportStuck(const std::string& reason) const
    {
        fmt::print(stderr, "{}: stuck: {}\n{}", origin, reason, notes);
    }

private:
    void Write(engine::Log::Level level, std::string_view text)
    {
        using enum engine::Log::Level;
        const char* tag = level == Info ? "Log" : level == Warning ? "Warning" : "Error";
        const std::string line = fmt::format("{} [{}]: {}\n", origin, tag, text);
        if (file.is_open())
            file << line;
        if (level == Info)
            notes += line;
        else
            std::fputs(line.c_str(), stderr);
    }

    std::ofstream file;
    std::string origin = "start-up";
    std::string notes;
};

// The games are dealt to the workers in turn, so that one level keeps them all busy too.
void PlayShare(const Options& options, int worker, const LineSink& send)
{
    // Declared before the application, so that it hears the start-up and outlives the application.
    GameLog log(options, worker);
    ApplicationOptions setup = ApplicationOptions::Headless();
    setup.Engine.AssetRoots.insert(setup.Engine.AssetRoots.begin(), options.Assets.begin(), options.Assets.end());
    Application application(setup);
    application.StepToTitleScreen();
    // Checking the last entry covers the whole list only when that entry is the largest.
    if (const int count = MainModel::Instance().Map->LevelCount(); options.Levels.back() >= count)
        throw std::out_of_range(fmt::format("there is no level {}: the last is {}", options.Levels.back(), count - 1));

    std::minstd_rand jitter;
    std::uniform_real_distribution<float> jitteredFrame(1.0f / 240, 1.0f / 15);
    const auto stepFrame = [&] {
        application.Step(options.Fps > 0 ? 1.0f / static_cast<float>(options.Fps) : jitteredFrame(jitter));
    };

    int turn = 0;
    for (const int level : options.Levels) {
        for (int game = 0; game < options.Games; ++game) {
            // Every worker counts all the games and plays those whose turn falls to it. With 3
            // jobs and 2 levels of 2 games the turns are 0 to 3, and worker 0 plays turns 0 and 3:
            // the first game of the first level and the last of the second.
            if (turn++ % options.Jobs != worker)
                continue;
            log.BeginGame(level, game);
            // Seeded anew for each game, so that the frame lengths do not depend on what this
            // worker played before. With seed 1, game 3 gets 4 in any worker.
            jitter.seed(options.Seed + static_cast<unsigned>(game));
            const GameResult result = PlayGame(stepFrame, level, game, options.Seed);
            if (result.Outcome == AutoPlayer::Outcome::Stuck)
                log.ReportStuck(result.StuckReason);
            else
                engine::Log::Info(GameOverLine(result));
            // `dump` without an indent writes no line break, which matters because a line break
            // ends a message in the pipe.
            send(nlohmann::json(result).dump());
        }
    }
}

// Prints each level as soon as it and all before it are complete. False when a game got stuck or threw.
bool PlayAll(const Options& options)
{
    std::map<int, std::vector<GameResult>> results;
    std::size_t reported = 0;
    bool allSound = true;
    const auto receive = [&](const std::string& line) {
        const auto result = nlohmann::json::parse(line).get<GameResult>();
        allSound &= result.Outcome != AutoPlayer::Outcome::Stuck && result.Exceptions == 0;
        results[result.Level].push_back(result);
        // Games of several levels arrive mixed. For levels 3 and 5 with 2 games each, both games
        // of 5 may come first; they wait until the second game of 3 arrives, and then the loop
        // prints both levels.
        while (reported < options.Levels.size() && std::ssize(results[options.Levels[reported]]) == options.Games) {
            const int level = options.Levels[reported++];
            const auto report = LevelReport(level, std::move(results[level]));
            fmt::print("{}\n", report.dump());
            std::fflush(stdout);
            fmt::print(stderr, "[{}/{}] level {}: won {} of {}\n", reported, options.Levels.size(), level,
                       report["wins"].get<int>(), options.Games);
        }
    };
    const auto work = [&](int worker, const LineSink& send) { PlayShare(options, worker, send); };
    // The call has to stand on the left: `allSound` is settled only after all results have been
    // received.
    return RunWorkers(options.Jobs, work, receive) && allSound;
}

} // namespace
} // namespace thicket

int main(int argc, char** argv)
try {
    thicket::Options options;
    std::string levels;
    std::string fps = "60";
    CLI::App app{"Plays levels by touch, without boosters, and prints one line of JSON for each."};
    app.add_option("--assets", options.Assets, "A folder laid over the built assets")->check(CLI::ExistingDirectory);
    app.add_option("--levels", levels, "Level indexes, such as 0-9,14,20-29")->required();
    app.add_option("--games", options.Games, "Games of each level")->required()->check(CLI::PositiveNumber);
    app.add_option("--fps", fps, "Frames a second, or jitter")->check(CLI::Range(4, 1000) | CLI::IsMember({"jitter"}));
    app.add_option("--seed", options.Seed, "Equal seeds give equal games");
    app.add_option("--jobs", options.Jobs, "Processes to play in")->check(CLI::Range(1, 256));
    app.add_option("--logs", options.Logs, "A folder for logs that the level statistics can read");
    CLI11_PARSE(app, argc, argv);

    options.Levels = thicket::ParseLevelRanges(levels);
    // 0 means jitter and lies outside the range allowed above, so it cannot be entered as a
    // number.
    options.Fps = fps == "jitter" ? 0 : std::stoi(fps);
    if (!options.Logs.empty())
        std::filesystem::create_directories(options.Logs);
    return thicket::PlayAll(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "thicket-autoplay: {}\n", error.what());
    return EXIT_FAILURE;
}
