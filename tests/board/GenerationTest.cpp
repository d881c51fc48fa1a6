/*
 * Starts levels from drawn or open boards and checks what the generator puts there: colours,
 * possible moves, cell layers, boosters, renewals and restored saves. Most cases begin a level
 * through the fixture, let it settle and read the board back as text. The seed of the level makes
 * a game repeatable, which lets whole games be compared as strings. Expected error codes are named
 * at the end of the cases that cause them.
 */
#include "board/HintEntry.h"
#include "board/input/InputController.h"
#include "data/Persistence.h"
#include "support/BoardFixture.h"

#include <algorithm>
#include <set>

namespace thicket {
namespace {

// Nine rows of nine open cells; the two literals join into one string.
constexpr const char* OpenBoard = "........./........./........./........./........./........./........./........./"
                                  ".........";

class GenerationTest : public BoardFixture {
protected:
    std::string Colors() const
    {
        // The set drops duplicates and sorts, so the result compares directly with a string of
        // letters in alphabetical order.
        std::set<char> marks;
        for (const Point cell : AllCells())
            marks.insert(TextAt(cell).front());
        return {marks.begin(), marks.end()};
    }

    int CountSpecials(EffectType effect) const
    {
        // The grid holds null for a cell without an item, so the pointer is tested first.
        return static_cast<int>(std::ranges::count_if(
            Grid().Items, [effect](const ItemController* item) { return item && item->Effect() == effect; }));
    }

    void PlayFirstMove()
    {
        // at() throws when there is no move, which fails the test instead of reading past the end.
        const HintEntry move = Context().PossibleMoves().at(0);
        const Point from = move.Point();
        Drag(from, {from.X + move.HorizontalDirection, from.Y + move.VerticalDirection});
        Settle();
    }

    // Plays 15 turns by taking the first move offered and records the full board and the score
    // after each, so that two games differ as soon as one item or point does.
    std::string History(int seed)
    {
        Start({.Board = OpenBoard, .Yaml = "Colors: 5", .Seed = seed, .PlayScreen = true});
        std::string history = FullText();
        for (int turn = 0; turn < 15; ++turn) {
            PlayFirstMove();
            history += fmt::format("\n{} {}", FullText(), Game().Score);
        }
        return history;
    }
};

TEST_F(GenerationTest, ANewBoardIsFullAndHasMovesButNoMatch)
{
    for (int seed = 1; seed <= 12; ++seed) {
        // The seeds run through 3 to 6 colours three times: seed 1 gives 4, seed 3 gives 6 and
        // seed 4 gives 3.
        Start({.Board = OpenBoard, .Yaml = fmt::format("Colors: {}", 3 + seed % 4), .Seed = seed});
        EXPECT_EQ(std::ranges::count(Grid().Items, nullptr), 0);
        // A score of 0 shows that nothing matched while the new board settled.
        EXPECT_EQ(Game().Score, 0) << "seed " << seed;
        std::set<const ItemController*> movable;
        for (const HintEntry& move : Context().PossibleMoves())
            movable.insert(move.MainItem);
        // One item may have several moves, so distinct items are counted, not entries.
        EXPECT_GE(movable.size(), 8u) << "seed " << seed;
    }
}

TEST_F(GenerationTest, ExcludedColoursAreSkipped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "BGOPRY"},
        {"Colors: 4\nWithout: [Orange]", "BGRY"},
        {"Colors: 4\nWithout: [Purple]", "BGORY"},
        {"Colors: 3\nWithout: [Red, Orange, Green, Blue]", "ORY"},
    };
    // In the last case four of the six colours are excluded, which leaves fewer than the three
    // asked for, so excluded ones appear after all.
    for (const auto& [yaml, colors] : cases) {
        Begin({.Board = OpenBoard, .Yaml = yaml});
        EXPECT_EQ(Colors(), colors) << yaml;
    }
    ExpectCode(1980);
}

TEST_F(GenerationTest, EqualSeedsGiveEqualGames)
{
    const std::string first = History(7);
    EXPECT_NE(History(8), first);
    // The game with seed 8 in between shows that nothing carries over from one game to the next.
    EXPECT_EQ(History(7), first);
}

TEST_F(GenerationTest, CellsThatNothingReachesStartEmptyUnlessDrawn)
{
    // The middle row cuts off the bottom one. No colour is drawn at (0, 2), so it stays empty,
    // while the B drawn at (1, 2) is placed although nothing could fall there.
    Start({.Items = "... / ... / -B.", .Board = "... / 111 / ..1"});
    EXPECT_EQ(TextAt({0, 2}), "_");
    EXPECT_EQ(TextAt({1, 2}), "B");
    ExpectCode(1990);
}

TEST_F(GenerationTest, EachLayerTakesOnlyWhatFitsTheCell)
{
    // One group of marks per cell, separated by spaces. The higher mark of a kind wins, as 12
    // gives Freeze2; the hole and the barrier keep neither cover nor frame, and the flower drops
    // the block and the frame.
    Start({.Board = "lL #l 28 Fl l", .Cover = "12C 1 C 3C KUS", .Frames = "R R R R ."});
    using enum PropType;
    EXPECT_EQ(Props({0, 0}), Block2 | Freeze2 | Chains1 | ColorFrame);
    EXPECT_EQ(Props({1, 0}), Hole);
    EXPECT_EQ(Props({2, 0}), Barrier8);
    EXPECT_EQ(Props({3, 0}), Flower5 | Freeze3 | Chains1);
    EXPECT_EQ(Props({4, 0}), Block);
    // Charges add up over the board: 2 from the first cell and 3 from the fourth.
    EXPECT_EQ(Grid().CountCharges(AnyFreeze), 5);
    EXPECT_THROW(Grid().SetItem(2, 0, nullptr), std::logic_error);
}

TEST_F(GenerationTest, ARenewalKeepsSpecialsRocksAndUntouchedJewelsOfTheLayout)
{
    Start({.Items = "R R G R # Y- # P # / # # # # # X # # #", .Yaml = "Colors: 3"});
    // The swap makes three R and leaves G in a cell where the layout did not draw it. That is why
    // the renewal replaces G but spares P, which has not moved.
    Swap({3, 0}, {2, 0});
    Settle();
    ASSERT_EQ(Text(), "? ? ? G # Y- # P # / # # # # # X # # #");

    EXPECT_TRUE(Context().HandleNoMoves());
    Settle();
    EXPECT_EQ(Text(), "? ? ? ? # Y- # P # / # # # # # X # # #");
    EXPECT_FALSE(Context().PossibleMoves().empty());
}

TEST_F(GenerationTest, ThePlayScreenNeverRestsOnABoardWithoutMoves)
{
    Start({.Board = ".... / ....", .PlayScreen = true});
    for (int turn = 0; turn < 25; ++turn) {
        ASSERT_FALSE(Context().PossibleMoves().empty()) << FullText();
        PlayFirstMove();
    }
    // The 25 turns take one move each from a limit of 50, so the renewals in between cost none.
    EXPECT_EQ(Game().SwapLimit, 25);
}

TEST_F(GenerationTest, ABoardThatCannotBeRenewedHasNoMove)
{
    Begin({.Board = ".."});
    bool hasMoves = true;
    // Two cells can never hold a match. Update reports this by returning false, and the frame
    // limit keeps the test finite if it does not.
    for (int frame = 0; frame < 600 && hasMoves; ++frame)
        hasMoves = Context().Update(FrameTime, true);
    EXPECT_FALSE(hasMoves);
}

TEST_F(GenerationTest, ChosenBoostersArePlantedAndPaidFor)
{
    PlayerData& player = Persistence::Player();
    for (const BoosterType type : {BoosterType::NineCells, BoosterType::ThreeButterflies})
        player.ActivatedBoosters[type] = true;
    player.Boosters[BoosterType::NineCells] = 2;
    Start({.Board = OpenBoard, .Reward = BoosterType::Hypercolor});
    // One booster plants two specials but takes one from the stock, which goes from 2 to 1. The
    // reward comes on top and leaves its own stock at 0.
    EXPECT_EQ(CountSpecials(EffectType::NineCells), 2);
    EXPECT_EQ(CountSpecials(EffectType::HyperColor), 1);
    EXPECT_EQ(CountSpecials(EffectType::Butterfly), 0) << "none in stock";
    EXPECT_EQ(player.Boosters[BoosterType::NineCells], 1);
    EXPECT_EQ(player.Boosters[BoosterType::Hypercolor], 0);

    // One jewel and one rock leave no room for the booster that is still activated, but extra
    // moves need no cell.
    Start({.Items = "RX", .Reward = BoosterType::ThreeMoves});
    EXPECT_EQ(Game().SwapLimit, 53);
    EXPECT_EQ(player.Boosters[BoosterType::NineCells], 1) << "a booster without room is not spent";
    ExpectCode(2010);
}

TEST_F(GenerationTest, ASavedBoardIsRestoredCellForCell)
{
    const TestLevel level{.Items = "# R- G / * X B / Y P .",
                          .Board = "#.. / .l. / ..2",
                          .Cover = "... / ... / 2C.",
                          .Frames = "..B / ... / ...",
                          .Yaml = "Portals: [{From: [1, 2], To: [2, 0]}]\n"
                                  "Dispensers: [{At: [0, 1], Drops: Butterfly, Every: 4}]"};
    Start(level);
    Context().SaveGame(false);
    // Copied before the level ends, so the comparison below does not depend on the fixture's game.
    const auto saved = std::make_shared<GameData>(Game());
    const GameLevelModel& model = Context().CurrentLevel();
    EndLevel();

    Persistence::Player().CurrentGame = saved;
    GameContext restored(std::make_shared<InputController>(nullptr), GameStyle::Gems, model, level.Index);
    restored.RestoreGameField(*saved);
    // Runs until the restored board is at rest, as a cell is compared whole and not only by its
    // item. After 3600 frames the test fails instead of hanging.
    for (int frame = 0; restored.IsAnythingInProgress(); ++frame) {
        if (frame == 60 * 60) {
            ADD_FAILURE() << "Gave up waiting for the restored board to settle";
            break;
        }
        restored.Update(FrameTime, false);
    }
    for (const Point cell : AllCells())
        EXPECT_TRUE(restored.Grid.GetCell(cell.X, cell.Y) == saved->Cells[CellIndex(cell)]) << cell.ToString();
    restored.Destroy();
}

} // namespace
} // namespace thicket
