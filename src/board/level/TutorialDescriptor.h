#pragma once

#include "data/Enums.h"
#include "engine/Forward.h"

#include <string>
#include <vector>

namespace thicket {

// What ends a step. A step with None never ends.
enum class TutorialActionType { None = 0, NextStepOnSwap = 10, NextStepOnTap = 20, NextStepOnBooster = 30 };

enum class TutorialSpecialImage {
    None = 0,
    Butterfly = 10,
    Vertical = 20,
    Horizontal = 30,
    Explosion = 40,
    Hypercolor = 50,
};

std::span<const engine::EnumName<TutorialActionType>> NamesOf(TutorialActionType);
std::span<const engine::EnumName<TutorialSpecialImage>> NamesOf(TutorialSpecialImage);

struct TutorialMove {
    int X = 0;
    int Y = 0;

    bool operator==(const TutorialMove&) const = default;
};

struct TutorialStep {
    TutorialActionType Action = TutorialActionType::None;
    bool FullBlock = false;     // a blocker covers the screen and takes the tap
    bool LimitMovement = false; // only the swap below is allowed, either way round
    TutorialMove AllowMoveFrom;
    TutorialMove AllowMoveTo;
    std::string TopMesssageKey;
    const engine::Sprite* TopImage = nullptr;
    TutorialSpecialImage SpecialImage = TutorialSpecialImage::None;
    bool ShowArrowToObjectives = false;
    std::string BottomMessageKey;
    const engine::Sprite* BottomImage = nullptr;

    // The columns and rows that the masks leave uncovered; all 0 uncovers the whole board.
    int HideLeft = 0;
    int HideRight = 0;
    int HideTop = 0;
    int HideBottom = 0;
    bool ExpandHide = false; // by half a cell on every side

    void Read(engine::Fields& fields);

    bool IsMovementAllowed(int x1, int y1, int x2, int y2) const
    {
        const TutorialMove a{x1, y1};
        const TutorialMove b{x2, y2};
        return !LimitMovement || (a == AllowMoveFrom && b == AllowMoveTo) || (b == AllowMoveFrom && a == AllowMoveTo);
    }
};

// The script of one tutorial level; docs/levels.md describes its file.
struct TutorialDescriptor {
    std::string Id;
    bool DisableBriefing = false;
    int RandomSeed = 0;
    BoosterType Booster = BoosterType::None; // the booster it teaches, free while steps remain
    std::vector<TutorialStep> Steps;

    void Read(engine::Fields& fields);
};

// Reads every file of assets/tutorials; a file's name is its tutorial's id. Throws engine::AssetError for a bad file.
std::vector<TutorialDescriptor> LoadTutorials();

} // namespace thicket
