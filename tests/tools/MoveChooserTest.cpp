/*
 * Tests the choice of moves on boards drawn as text, without running the game. Sketch turns the
 * signs into cells; Worth is asked about one given swap, and Choose about a whole board.
 * ExpectChoice repeats the latter with many seeds, while goals and effects on the board decide
 * which of several possible swaps is right.
 */
#include "autoplay/MoveChooser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string_view>

namespace thicket {
namespace {

// Jewels use their letter's character code as group, so these two lie far above those.
constexpr int RockGroup = 1000001;
constexpr int AcornGroup = 1000002;

// A letter is a jewel of that colour, and under ice in lower case; '@' is a colour bomb, 'o' an acorn, '#' a rock.
// Every other cell is a hole.
BoardSketch Sketch(std::initializer_list<std::string_view> rows)
{
    BoardSketch board;
    int y = 0;
    for (const std::string_view row : rows) {
        int x = 0;
        for (const char sign : row) {
            BoardSketch::Cell& cell = board.At({x++, y});
            // Also true for '.', which stays a cell without an item that a jewel can be swapped
            // into.
            cell.CanSwap = sign != ' ';
            if (sign == '@') {
                cell.Group = Constants::SpecialItemGroupId;
                cell.Effect = EffectType::HyperColor;
            } else if (sign == 'o' || sign == '#') {
                cell.Group = sign == 'o' ? AcornGroup : RockGroup;
                cell.Behavior = sign == 'o' ? ItemBehavior::DropDownObject : ItemBehavior::NoMatchObject;
            } else if (std::isalpha(sign)) {
                cell.Group = std::toupper(sign);
                // An iced jewel cannot be swapped but keeps its group, so it can still be part of
                // a run.
                cell.CanSwap = std::isupper(sign);
                cell.Props = cell.CanSwap ? PropType::None : PropType::Freeze1;
            }
        }
        ++y;
    }
    return board;
}

void ExpectChoice(const BoardSketch& board, Point a, Point b)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::optional<Move> move = MoveChooser(seed).Choose(board);
        // Leaves the function on an empty result, before the dereference below.
        ASSERT_TRUE(move);
        EXPECT_TRUE((*move == Move{a, b} || *move == Move{b, a}))
            << move->From.ToString() << " to " << move->To.ToString();
    }
}

TEST(MoveChooser, KnowsWhichMovesTheBoardAccepts)
{
    // Every case swaps the first two cells of the top row: "RGRR" becomes G R R R, while in "GRBB"
    // the partner R lands above two others.
    const struct {
        const char* Name;
        BoardSketch Board;
        bool IsAccepted;
    } cases[] = {
        {"a run", Sketch({"RGRR"}), true},
        {"no run", Sketch({"RGRB"}), false},
        {"a run made by the partner", Sketch({"GRBB", "R", "R"}), true},
        {"a square", Sketch({"RGR", " RR"}), true},
        {"into an empty cell", Sketch({"R.RR"}), true},
        {"a frozen partner", Sketch({"RgRR"}), false},
        {"a colour bomb with a jewel", Sketch({"@G"}), true},
        {"a colour bomb with a rock", Sketch({"@#"}), false},
        {"rocks in a row", Sketch({"#G##"}), false},
    };
    for (const auto& [name, board, isAccepted] : cases)
        EXPECT_EQ(MoveChooser::Worth(board, {{0, 0}, {1, 0}}).has_value(), isAccepted) << name;
    EXPECT_FALSE(MoveChooser(1).Choose(Sketch({"RGB", "GBR"})));
}

TEST(MoveChooser, ServesTheOpenGoal)
{
    BoardSketch board = Sketch({"RYRR", "", "GYGG", "", "BYBb", "", "  o", "PYPP"});
    board.WantedGroups = {'R'};
    ExpectChoice(board, {0, 0}, {1, 0});
    board.WantedGroups = {'G'};
    ExpectChoice(board, {0, 2}, {1, 2});
    board.WantedGroups = {AcornGroup};
    // Swapping P and Y puts three P in columns 1 to 3, right under the acorn in column 2.
    ExpectChoice(board, {0, 7}, {1, 7});
    board.WantedGroups = {};
    board.WantedProps = PropType::AnyFreeze;
    // Gives Y B B b, a run that takes in the iced jewel.
    ExpectChoice(board, {0, 4}, {1, 4});
}

TEST(MoveChooser, MakesAndCombinesSpecials)
{
    BoardSketch board = Sketch({"RRGRR", "  R", "", "BYBB"});
    // Lifting the R into the gap makes five in a row, against three in the bottom row.
    ExpectChoice(board, {2, 0}, {2, 1});

    board = Sketch({"RGBYRGBYR", "", "BYBB"});
    board.At({3, 0}).Effect = EffectType::Horizontal;
    board.At({4, 0}).Effect = EffectType::Vertical;
    board.WantedGroups = {'R'};
    // This swap makes no run, so it counts only for the two effects that meet.
    ExpectChoice(board, {3, 0}, {4, 0});
}

} // namespace
} // namespace thicket
