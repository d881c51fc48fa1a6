/*
 * Runs the no-move check and the idle help of a level, driven by Update. At most once in 0.1
 * seconds it asks the move finder whether a move exists and gives each kind of help that is not
 * yet showing a chance to start. Three timers measure how long the grid's world version has stood
 * still, and a new version sets them back to zero. ForceTutorialHint puts a hint in place past the
 * timers and the ranking, and ResetHint takes all help down.
 */
#include "board/MovementDetector.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/TutorialContext.h"
#include "common/DebugExt.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/ObjectiveBinding.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <algorithm>

namespace thicket {

namespace {

// The pauses between a hint's nudges, used in turn.
constexpr std::array HintTriggerPeriods{0.5f, 1.5f};

constexpr int TutorialHintScore = 1000;
constexpr std::size_t MaxHighlightedCells = 5;
// Room reserved ahead, not a cap: a longer list makes the vector grow.
constexpr std::size_t UsualMoveCountLimit = 256;

const std::vector<ObjectiveBinding>& ObjectiveSlots()
{
    return MainModel::Instance().Menu->GameMenu.ObjectiveBinding;
}

void Nudge(ItemController& item, engine::Vec2 direction)
{
    if (item.IsInIdleState())
        item.AddForce(direction * Constants::PhysicsForceHint);
}

} // namespace

// Takes over the current world version, so the first Update counts as still time unless the board
// has changed since.
MovementDetector::MovementDetector(GameContext& context)
    : context(context)
    , grid(context.Grid)
    , moveFinder(grid)
    , hintConfigEnabled(context.Player.HintsOn)
    , worldVersion(grid.WorldVersion)
{
    hintBuffer.reserve(UsualMoveCountLimit);
    pointBuffer.reserve(Constants::CellCount);
}

void MovementDetector::Update(float deltaTime)
{
    detectionTime -= deltaTime;
    if (detectionTime <= 0) {
        // The period restarts in full instead of carrying the overshoot: a frame of 0.35 seconds
        // brings one check, not three.
        detectionTime = DetectionPeriod;
        DetectMoves(true);
    }

    if (worldVersion == grid.WorldVersion) {
        constantWorldTimeHint += deltaTime;
        constantWorldTimeObjectives += deltaTime;
        constantWorldTimeObjectivesGui += deltaTime;
    } else {
        ResetStillTimers();
        worldVersion = grid.WorldVersion;
    }

    if (Hint.IsValid())
        TriggerHint(deltaTime);
}

// While anything is in progress the moves are not counted: the answer is true and no holes are
// reported. A caller must not read that as a move having been found.
bool MovementDetector::DetectMoves(bool updateHints)
{
    HasMoves = true;
    HolesCanBeFilled = false;
    if (context.IsAnythingInProgress())
        return HasMoves;

    HasMoves = CountMoves(true) > 0;
    if (updateHints) {
        if (!Hint.IsValid())
            UpdateHint();
        if (!objectivesHighlightOn)
            UpdateObjectivesHint();
        if (!objectivesGuiOn)
            UpdateObjectivesGui();
    }
    return HasMoves;
}

// This and PopulateHintBuffer can raise HolesCanBeFilled but not lower it; DetectMoves is what
// clears it.
int MovementDetector::CountMoves(bool countOne)
{
    NoteFillableCells();
    return moveFinder.CountMoves(countOne);
}

const std::vector<HintEntry>& MovementDetector::PopulateHintBuffer()
{
    NoteFillableCells();
    hintBuffer.clear();
    moveFinder.ListMoves(hintBuffer);
    return hintBuffer;
}

// Not the board's cached count: generation fills cells without moving its version.
void MovementDetector::NoteFillableCells()
{
    HolesCanBeFilled |= std::ranges::any_of(
        AllCells(), [this](Point cell) { return grid.IsEmpty(cell.X, cell.Y) && grid.CanBeFilled(cell.X, cell.Y); });
}

void MovementDetector::ForceTutorialHint(Point moveFrom, Point moveTo)
{
    if (moveFrom == moveTo)
        return;
    ItemController* from = moveFinder.MovableItem(moveFrom);
    if (!from) {
        DebugExt::LogError("Invalid source tutorial item", DebugErrorCode::MovementDetectorInvalidSourceTutorial);
        return;
    }
    ItemController* to = moveFinder.MovableItem(moveTo);
    if (!to) {
        DebugExt::LogError("Invalid destination tutorial item", DebugErrorCode::MovementDetectorInvalidDestTutorial);
        return;
    }
    // Clamping turns the distance into a direction: from (2, 4) to (5, 4) gives (1, 0), and from
    // (3, 4) to (3, 3) gives (0, -1), which is upward because rows count downward.
    ShowHint({*from, TutorialHintScore, *to, std::clamp(moveTo.X - moveFrom.X, -1, 1),
              std::clamp(moveTo.Y - moveFrom.Y, -1, 1)});
}

void MovementDetector::ResetHint()
{
    objectivesHighlightOn = false;
    objectivesGuiOn = false;
    Hint = {};
    for (const ObjectiveBinding& slot : ObjectiveSlots())
        slot.HighlightRoot->SetActive(false);
    MainModel::Instance().Pools->ObjectiveHighlightPool->Cleanup();
    ResetStillTimers();
}

bool MovementDetector::IsHelpDue(float stillTime, float delay) const
{
    return hintConfigEnabled && !grid.ItemSwapLocked && stillTime > delay;
}

void MovementDetector::ResetStillTimers()
{
    constantWorldTimeHint = 0;
    constantWorldTimeObjectives = 0;
    constantWorldTimeObjectivesGui = 0;
}

void MovementDetector::UpdateHint()
{
    if (!IsHelpDue(constantWorldTimeHint, Constants::HintDelayTime))
        return;
    // The wait starts over before the tutorial and the empty list are checked, so a failed attempt
    // costs a full delay instead of a new move list at every detection.
    constantWorldTimeHint = 0;
    if (context.TutorialContext.IsHintBlocked())
        return;

    Hint = {};
    if (PopulateHintBuffer().empty())
        return;
    // The score decides and the random value breaks ties: (30, 7) beats (30, 2), and both beat
    // (20, 9). An empty list has no maximum to take, hence the return above.
    ShowHint(std::ranges::max(hintBuffer, {},
                              [](const HintEntry& move) { return std::pair(move.Score, move.RandomValue); }));
    hintBuffer.clear();
}

// With the pause at zero the next TriggerHint nudges at once; the nudges then fall at about 0,
// 0.5, 2 and 2.5 seconds as the two periods alternate.
void MovementDetector::ShowHint(const HintEntry& hint)
{
    Hint = hint;
    hintTime = 0;
    hintTriggerIndex = 0;
}

void MovementDetector::TriggerHint(float deltaTime)
{
    hintTime -= deltaTime;
    if (hintTime > 0)
        return;
    hintTime = HintTriggerPeriods[hintTriggerIndex];
    hintTriggerIndex = (hintTriggerIndex + 1) % static_cast<int>(HintTriggerPeriods.size());

    // Rows count downward; the play field's axis points up.
    Nudge(*Hint.MainItem, {Hint.HorizontalDirection, -Hint.VerticalDirection});
    for (ItemController* pair : Hint.Pairs())
        Nudge(*pair, engine::Normalized(Hint.MainItem->Position - pair->Position));
}

void MovementDetector::UpdateObjectivesHint()
{
    if (!IsHelpDue(constantWorldTimeObjectives, Constants::HintObjectiveDelayTime))
        return;
    constantWorldTimeObjectives = 0;
    if (context.TutorialContext.IsHintBlocked())
        return;

    const ObjectiveList objectives = context.CurrentObjectives();
    pointBuffer.clear();
    for (const Point cell : AllCells()) {
        const auto isInCell = [&](const GameObjective& objective) {
            return GameObjective::IsObjectiveInCell(objective, cell.X, cell.Y, context);
        };
        if (std::ranges::any_of(objectives, isInCell))
            pointBuffer.push_back(cell);
    }
    // One to five cells light up. With none or six the flag stays off, and the next try comes
    // after another full delay.
    if (pointBuffer.empty() || pointBuffer.size() > MaxHighlightedCells)
        return;

    objectivesHighlightOn = true;
    for (const Point cell : pointBuffer)
        context.Pools().ObjectiveHighlightPool->SafeActivateManaged(GridModel::WorldPos(cell), std::nullopt);
}

void MovementDetector::UpdateObjectivesGui()
{
    if (!IsHelpDue(constantWorldTimeObjectivesGui, Constants::HintObjectiveGuiTime)
        || context.LevelIndex > Constants::HintObjectiveGuiMaxLevelIndex)
        return;
    constantWorldTimeObjectivesGui = 0;
    if (context.TutorialContext.IsHintBlocked())
        return;

    // Set even if no slot lights up below, so the objectives are not counted again until
    // ResetHint.
    objectivesGuiOn = true;
    const ObjectiveList objectives = context.CurrentObjectives();
    for (std::size_t i = 0; i < std::min(objectives.size(), ObjectiveSlots().size()); ++i) {
        if (GameObjective::CountObjective(objectives[i], context) > 0)
            ObjectiveSlots()[i].HighlightRoot->SetActive(true);
    }
}

} // namespace thicket
