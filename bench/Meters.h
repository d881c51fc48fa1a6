#pragma once

#include <cstddef>

namespace thicket {

// Calls of operator new so far.
std::size_t AllocationCount();
double ResidentMegabytes();
double SecondsSinceLaunch();

} // namespace thicket
