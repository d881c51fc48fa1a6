#pragma once

#include "board/HintEntry.h"
#include "board/MoveFinder.h"
#include "common/Point.h"

#include <vector>

namespace thicket {

class GameContext;
class GridModel;

// Watches an idle board: answers whether the player has a move, and offers help when the board stays still.
// First the best move is nudged, then the last cells of an objective light up, then the objectives themselves.
class MovementDetector {
public:
    static constexpr float DetectionPeriod = 0.1f;

    bool HasMoves = true;
    HintEntry Hint;
    bool HolesCanBeFilled = false;

    explicit MovementDetector(GameContext& context);

    void Update(float deltaTime);
    bool DetectMoves(bool updateHints);

    // The number of items that have a move; with countOne the count stops at the first.
    int CountMoves(bool countOne);

    // Every possible move. The list is reused by the next call.
    const std::vector<HintEntry>& PopulateHintBuffer();

    void ForceTutorialHint(Point moveFrom, Point moveTo);
    void ResetHint();

private:
    void NoteFillableCells();
    bool IsHelpDue(float stillTime, float delay) const;
    void ResetStillTimers();
    void UpdateHint();
    void ShowHint(const HintEntry& hint);
    void TriggerHint(float deltaTime);
    void UpdateObjectivesHint();
    void UpdateObjectivesGui();

    GameContext& context;
    GridModel& grid;
    MoveFinder moveFinder;
    std::vector<HintEntry> hintBuffer;
    std::vector<Point> pointBuffer;

    bool hintConfigEnabled; // as the setting stood when the level started
    int worldVersion;
    float detectionTime = DetectionPeriod;
    float hintTime = 0.0f;
    int hintTriggerIndex = 0;

    // How long the board has been unchanged, for each kind of help.
    float constantWorldTimeHint = 0.0f;
    float constantWorldTimeObjectives = 0.0f;
    float constantWorldTimeObjectivesGui = 0.0f;
    bool objectivesHighlightOn = false;
    bool objectivesGuiOn = false;
};

} // namespace thicket
