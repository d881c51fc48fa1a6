#pragma once

#include "autoplay/BoardHand.h"
#include "autoplay/MoveChooser.h"

#include <string>

namespace thicket {

// Plays the level on the current screen by touch, without boosters but for the one that a tutorial teaches.
class AutoPlayer {
public:
    enum class Outcome { Won, Lost, Stuck };

    AutoPlayer(BoardHand::StepFrame stepFrame, unsigned seed);

    // Returns when the victory sequence begins or the lose screen shows, or when the level cannot be played on.
    Outcome Play();
    const std::string& StuckReason() const { return stuckReason; }

private:
    bool TakeTurn(GameContext& level);
    bool FollowTutorial(GameContext& level);
    void UseTaughtBooster(BoosterType booster, Move move) const;
    bool MakeBestMove(const GameContext& level);
    Outcome GiveUp(std::string reason);

    BoardHand hand;
    MoveChooser chooser;
    int movesMade = 0;
    std::string stuckReason;
};

} // namespace thicket
