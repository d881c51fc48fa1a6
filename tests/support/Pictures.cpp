/*
 * Lists the inner rows whose pixels are all darker than those directly above and below, taking the
 * plain sum of a pixel's first three bytes as brightness.
 */
#include "support/Pictures.h"

#include <cstdint>

namespace thicket {

std::vector<int> RowsDarkerThanTheirNeighbours(const engine::Bitmap& picture)
{
    const auto brightness = [&](int x, int y) {
        const std::uint8_t* pixel = picture.At(x, y);
        return pixel[0] + pixel[1] + pixel[2];
    };
    std::vector<int> rows;
    // Border rows lack a neighbour and are skipped.
    for (int y = 1; y + 1 < picture.Height; ++y) {
        bool isDarker = true;
        for (int x = 0; x < picture.Width && isDarker; ++x) {
            const int here = brightness(x, y);
            isDarker = here < brightness(x, y - 1) && here < brightness(x, y + 1);
        }
        if (isDarker)
            rows.push_back(y);
    }
    return rows;
}

} // namespace thicket
