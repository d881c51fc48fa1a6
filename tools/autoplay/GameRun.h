#pragma once

#include "autoplay/AutoPlayer.h"

#include <cstdint>
#include <map>
#include <string>

namespace thicket {

// How one autoplayed game went.
struct GameResult {
    int Level = 0;
    int Game = 0;
    AutoPlayer::Outcome Outcome = AutoPlayer::Outcome::Stuck;
    std::string StuckReason;
    std::int64_t Score = 0; // of a win: with all that the victory sequence adds
    int MovesUsed = 0;
    int MovesLeft = 0;
    std::int64_t Frames = 0;
    std::map<int, int> Codes; // how often each error code was logged
    int Exceptions = 0;
};

// Plays one whole game in the running application: the start, every move, the victory sequence and the teardown.
// The same level, game number and seed give the same game, whatever was played before.
GameResult PlayGame(const BoardHand::StepFrame& stepFrame, int levelIndex, int game, unsigned seed);

// The line that the level statistics count a game by.
std::string GameOverLine(const GameResult& result);

} // namespace thicket
