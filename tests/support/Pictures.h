#pragma once

#include "engine/Screen.h"

#include <vector>

namespace thicket {

// The rows of a picture that are darker than the rows above and below them at every column: where two pieces of a
// shade overlap by a row, such a line runs across the whole picture.
std::vector<int> RowsDarkerThanTheirNeighbours(const engine::Bitmap& picture);

} // namespace thicket
