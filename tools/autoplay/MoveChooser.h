#pragma once

#include "autoplay/BoardSketch.h"

#include <optional>
#include <random>

namespace thicket {

// The item in `From` is dragged to its neighbour `To`.
struct Move {
    Point From;
    Point To;

    bool operator==(const Move&) const = default;
};

// Picks moves as an attentive player does: by what each would clear at once and which specials it would make or set
// off, weighed by the open goals. It looks no further than that, and among moves of nearly equal worth takes any.
class MoveChooser {
public:
    explicit MoveChooser(unsigned seed)
        : random(seed)
    {
    }

    // Nothing when the board has no move.
    std::optional<Move> Choose(const BoardSketch& board);

    // Nothing for a move that the board would send back.
    static std::optional<float> Worth(const BoardSketch& board, Move move);

private:
    std::minstd_rand random;
};

} // namespace thicket
