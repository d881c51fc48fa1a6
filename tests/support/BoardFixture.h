#pragma once

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/level/TutorialDescriptor.h"
#include "common/Point.h"
#include "data/GameData.h"
#include "items/ItemController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace thicket {

// A level for one test. The drawings use the marks of docs/levels.md, with "/" or a line break between rows. They may
// be smaller than the board: they stand in its top left corner, and the rest is holes. Items may also draw holes.
struct TestLevel {
    std::string Items;
    std::string Board;
    std::string Cover;
    std::string Frames;
    std::string Yaml; // further keys of a level file; by default it has 50 moves and an objective out of reach
    int Seed = 1;     // setting it moves the calendar clock on by up to eight minutes
    int Index = 25;   // high enough for every booster
    BoosterType Reward = BoosterType::None;
    TutorialDescriptor Tutorial; // used when it has steps; its id and seed are filled in

    // Off: only the board and its input run, so that a small board is never renewed, won or lost, and no moves are
    // counted. On: the real play screen runs.
    bool PlayScreen = false;
};

// Runs test levels in the real game, without a display.
//
//     Start({.Items = "RRGR / GBRB"});
//     Swap({2, 1}, {2, 0});
//     Settle();
//     EXPECT_EQ(Text(), "? ? R- ? / G B G B");
//
// A test fails if it leaves an error code or an uncaught exception in the log that it has not called ExpectCode for.
// The last level is torn down too, so that a token or a pooled view left behind fails it as well.
class BoardFixture : public ::testing::Test {
public:
    static constexpr float FrameTime = 1.0f / 60;

    BoardFixture();
    ~BoardFixture() override;
    void TearDown() override;

    // Ends the level before, if there was one. Start also waits until the new board has settled and takes input.
    void Begin(const TestLevel& level);
    void Start(const TestLevel& level);
    void EndLevel();

    void Step(int frames = 1);
    void Wait(float seconds);
    // Both throw after a minute of game time, naming what was waited for and the line that waited.
    void RunUntil(const std::function<bool()>& done, std::string_view what = "the condition",
                  std::source_location caller = std::source_location::current());
    void Settle(std::source_location caller = std::source_location::current());

    // Swap starts the items' swap states directly; Drag and Tap go through the touch screen. None of them settles.
    void Swap(Point from, Point to);
    void Drag(Point from, Point to);
    void Tap(Point cell);
    static engine::Vec2 ScreenPosition(Point cell);

    // The drawn part of the board, as "R G- # / _ ? *": "#" is a hole, a fossil or a flower, "_" an empty cell, and
    // "?" a plain jewel that was not on the board at the start. FullText shows those by colour too.
    std::string Text() const;
    std::string FullText() const;
    std::string TextAt(Point cell) const;

    GameContext& Context() const;
    GridModel& Grid() const { return Context().Grid; }
    GameData& Game() const { return Context().CurrentGame(); }
    ItemController& Item(Point cell) const; // throws for an empty cell
    PropType Props(Point cell) const { return Grid().GetCell(cell.X, cell.Y).PropType; }
    int Group(char mark) const; // of "R", "X", "A", ...
    int Collected(char mark) const { return Game().CollectedItems.GetOrDefault(Group(mark)); }

    // The code must have been logged by the end of the test.
    void ExpectCode(int code);
    template <class Code>
    void ExpectCode(Code code)
    {
        ExpectCode(static_cast<int>(code));
    }

private:
    struct Parts;

    std::string Draw(bool showRefills) const;

    std::unique_ptr<Parts> parts;
};

} // namespace thicket
