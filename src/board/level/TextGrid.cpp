/*
 * Splits a drawing into views of the node's own text and points errors back at the drawn line. The
 * constructor takes the text one line at a time, has SplitRow cut it into cells and checks both
 * dimensions, so ForEachMark can later walk a full grid. Nothing is copied, which is why the node
 * has to stay alive.
 */
#include "board/level/TextGrid.h"

#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace thicket {

namespace {

// Takes the text up to the next separator off the front.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    // Without a separator, find gives npos and the piece is all that is left. The step past the
    // separator then has to be clamped: "ab" would otherwise remove 3 of 2 characters.
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

} // namespace

std::vector<std::string_view> SplitRow(std::string_view row)
{
    row.remove_prefix(std::min(row.find_first_not_of(' '), row.size()));
    // A blank row is empty by now, so the search gives npos; adding 1 wraps it to 0 and the row
    // stays empty.
    row = row.substr(0, row.find_last_not_of(' ') + 1);

    std::vector<std::string_view> cells;
    cells.reserve(Constants::GridWidth);
    // With the ends trimmed, a space can only stand between words. Hence ".a." gives three cells,
    // and ". ab ." also gives three, the middle one with two marks.
    if (row.find(' ') == std::string_view::npos) {
        for (std::size_t i = 0; i < row.size(); ++i)
            cells.push_back(row.substr(i, 1));
        return cells;
    }
    while (!row.empty()) {
        // Spaces in a row give empty pieces, which are skipped, so columns may be padded to line
        // up.
        if (const std::string_view word = TakeUntil(row, ' '); !word.empty())
            cells.push_back(word);
    }
    return cells;
}

TextGrid::TextGrid(const engine::Node& node)
    : node(node)
{
    if (!node.IsScalar())
        node.Fail("expected a drawing: \"|\" and then one line for each row");

    std::string_view text = node.Value;
    int y = 0;
    // A line break at the end leaves no text and so adds no row. A blank line in between does
    // count, and is refused for having 0 cells.
    for (; !text.empty(); ++y) {
        const std::vector<std::string_view> row = SplitRow(TakeUntil(text, '\n'));
        // Has to come before the copy, which would otherwise write past the last row.
        if (y == Constants::GridHeight)
            FailAtRow(y, fmt::format("expected {} rows, found more", Constants::GridHeight));
        if (row.size() != Constants::GridWidth)
            FailAtRow(y, fmt::format("expected {} cells in a row, found {}", Constants::GridWidth, row.size()));
        // Relies on CellIndex numbering the cells of a row one after another.
        std::ranges::copy(row, cells.begin() + CellIndex(0, y));
    }
    if (y != Constants::GridHeight)
        node.Fail(fmt::format("expected {} rows, found {}", Constants::GridHeight, y));
}

void TextGrid::Fail(Point cell, std::string_view reason) const
{
    FailAtRow(cell.Y, fmt::format("{} at [{}]", reason, cell));
}

// The first row stands on the line after the key.
void TextGrid::FailAtRow(int y, std::string_view reason) const
{
    node.Fail(reason, y + 1);
}

Point ReadCell(const engine::Node& node)
{
    // Convert belongs to the reader of a record, but the node here is a bare list, so an empty map
    // serves as the record.
    const engine::Node none{.Type = engine::Node::Kind::Map};
    std::array<int, 2> coordinates{};
    engine::Fields(none).Convert(node, coordinates);
    const Point cell(coordinates[0], coordinates[1]);
    if (!IsInsideBoard(cell))
        node.Fail(fmt::format("[{}] is off the board", cell));
    return cell;
}

} // namespace thicket
