#pragma once

#include "common/Rnd.h"

#include <iterator>
#include <utility>

namespace thicket {

// One draw for each element, the last included: scripted boards depend on the exact draws.
template <class Sequence>
void Shuffle(Sequence& elements, RndType stream)
{
    const int count = static_cast<int>(std::size(elements));
    for (int i = 0; i < count; ++i)
        std::swap(elements[i], elements[Rnd::Range(i, count, stream)]);
}

} // namespace thicket
