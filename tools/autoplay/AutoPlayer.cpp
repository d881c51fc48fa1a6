/*
 * Plays one level to its end through a BoardHand. Each round of Play waits for a result or a ready
 * board, checks the result, the move cap and the progress, and then takes one turn, either a
 * tutorial step or the chooser's move. When the waiting, the progress or the moves give out, it
 * stores a reason and returns Stuck.
 */
#include "autoplay/AutoPlayer.h"

#include "board/GameContext.h"
#include "board/TutorialContext.h"
#include "board/level/TutorialDescriptor.h"
#include "data/GameData.h"
#include "effects/boosters/BoosterBinding.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "screens/level/ActivateBoosterState.h"
#include "screens/level/LoseGameState.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <tuple>

namespace thicket {
namespace {

// Where the player gives up on a level without a move limit.
constexpr int MaxMoves = 500;

const GameState& Screen()
{
    return *MainModel::Instance().State();
}

std::optional<AutoPlayer::Outcome> Result()
{
    if (Screen().IsPreWinState())
        return AutoPlayer::Outcome::Won;
    if (dynamic_cast<const LoseGameState*>(&Screen()))
        return AutoPlayer::Outcome::Lost;
    return std::nullopt;
}

// Changes with every turn that comes to something.
auto Progress(const GameContext& level)
{
    return std::tuple(level.CurrentGame().SwapLimit, level.CurrentGame().Score, level.TutorialContext.StepIndex);
}

} // namespace

AutoPlayer::AutoPlayer(BoardHand::StepFrame stepFrame, unsigned seed)
    : hand(std::move(stepFrame))
    , chooser(seed)
{
}

AutoPlayer::Outcome AutoPlayer::Play()
{
    // Empty at first, so the first comparison differs and sets progressTime before it is used.
    std::optional<decltype(Progress(*BoardHand::Level()))> progress;
    double progressTime = 0;
    // A result ends the wait too; otherwise a finished game whose board never gets ready again
    // would pass for a stuck one.
    while (hand.WaitUntil([] { return Result() || BoardHand::IsBoardReady(); })) {
        if (const auto result = Result())
            return *result;
        // Only moves picked by the chooser are counted, not the swaps and taps a tutorial
        // dictates.
        if (movesMade >= MaxMoves)
            return Outcome::Lost;

        GameContext& level = *BoardHand::Level();
        // Stores the new progress and compares the old with it. A turn without effect is no
        // failure yet, as a booster takes two turns; the player gives up once nothing has changed
        // for longer than Patience.
        if (std::exchange(progress, Progress(level)) != Progress(level))
            progressTime = engine::Time::RealTime();
        else if (engine::Time::RealTime() - progressTime > BoardHand::Patience)
            return GiveUp(level.TutorialContext.IsInTutorial()
                              ? fmt::format("tutorial step {} cannot be done", level.TutorialContext.StepIndex)
                              : "the board sends every move back");
        if (!TakeTurn(level))
            return GiveUp("the board has no move and is not renewed");
    }
    return GiveUp(fmt::format("the board does not come to rest in {}", Screen().ClassName()));
}

AutoPlayer::Outcome AutoPlayer::GiveUp(std::string reason)
{
    stuckReason = std::move(reason);
    return Outcome::Stuck;
}

bool AutoPlayer::TakeTurn(GameContext& level)
{
    return level.TutorialContext.IsInTutorial() ? FollowTutorial(level) : MakeBestMove(level);
}

bool AutoPlayer::FollowTutorial(GameContext& level)
{
    const TutorialStep& step = level.TutorialContext.Step();
    const Move shown{{step.AllowMoveFrom.X, step.AllowMoveFrom.Y}, {step.AllowMoveTo.X, step.AllowMoveTo.Y}};
    if (step.Action == TutorialActionType::NextStepOnTap) {
        hand.TapWidget(MainModel::Instance().Menu->TutorialMenu.FullBlockButton->Object());
    } else if (step.Action == TutorialActionType::NextStepOnBooster) {
        UseTaughtBooster(level.TutorialContext.Descriptor().Booster, shown);
    } else if (step.LimitMovement) {
        hand.Swap(shown.From, shown.To);
    } else {
        // A step that dictates nothing is played like a normal board, and is the only kind that
        // can report a lack of moves.
        return MakeBestMove(level);
    }
    // True even if the action had no effect: the progress check in Play catches a step that leads
    // nowhere.
    return true;
}

// Takes two turns: one for the booster's button, one for the board.
void AutoPlayer::UseTaughtBooster(BoosterType booster, Move move) const
{
    // In this state the button has been pressed and the booster waits for its target. A free swap
    // needs both cells; for the others the first cell is given twice.
    if (dynamic_cast<const ActivateBoosterState*>(&Screen())) {
        hand.Swap(move.From, booster == BoosterType::FreeSwap ? move.To : move.From);
        return;
    }
    for (const BoosterBinding& button : MainModel::Instance().Menu->GameMenu.Boosters) {
        if (button.Type == booster)
            hand.TapWidget(button.PairButton->Object());
    }
    // Runs a frame even if no button matched, so that Play does not come round to an unchanged
    // game.
    hand.Step();
}

// If the chooser finds nothing, waits for the board to stop being ready, which counts as a turn
// but not as a move. False means that this wait ran out as well.
bool AutoPlayer::MakeBestMove(const GameContext& level)
{
    if (const std::optional<Move> move = chooser.Choose(BoardSketch::Of(level))) {
        hand.Swap(move->From, move->To);
        ++movesMade;
        return true;
    }
    // The move detector looks only ten times a second.
    return hand.WaitUntil([] { return !BoardHand::IsBoardReady(); });
}

} // namespace thicket
