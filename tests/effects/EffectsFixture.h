#pragma once

#include "common/DebugErrorCode.h"
#include "effects/props/StaticPropController.h"
#include "engine/scene/SceneObject.h"
#include "support/BoardFixture.h"

#include <ostream>

namespace thicket {

struct Mark {
    Point Cell;
    std::string Text;
};

// What a test puts on a full board that is otherwise calm. The marks are those of level files; a later one for the
// same cell wins.
struct Layout {
    std::vector<Mark> Items = {};
    std::vector<Mark> Board = {};
    std::vector<Mark> Cover = {};
    std::vector<Mark> Frames = {};
    std::string Objectives = "{Explode: TwentyFiveCells, Count: 99}";
    std::string Floor = "."; // the Board mark of every other cell
    TutorialDescriptor Tutorial = {};
};

// A board on which only the effect under test does anything: neighbouring columns share no colour, so falling jewels
// hardly ever match, nothing is red unless the test says so, and no new jewels drop in.
class EffectsFixture : public BoardFixture {
protected:
    void Start(const Layout& layout);
    void Settle();

    void BeginCascade();
    // Destroys the item in the next frame, as a blast would.
    void SetOff(Point cell);

    static bool HoldsItem(const Layout& layout, Point cell);
    // The board with "x" where the predicate holds.
    static std::string Picture(const std::function<bool(Point)>& isMarked);
};

inline void PrintTo(Point cell, std::ostream* out)
{
    *out << "(" << cell.ToString() << ")";
}

} // namespace thicket
