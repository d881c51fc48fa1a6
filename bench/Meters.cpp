/*
 * Replaces the global operator new and delete to count allocations, and reads memory use and
 * process age from Linux's /proc.
 */
#include "Meters.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string>

#include <unistd.h>

namespace {

std::atomic<std::size_t> allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so a size of zero asks for
    // one byte.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

namespace thicket {

std::size_t AllocationCount()
{
    return allocations;
}

double ResidentMegabytes()
{
    double allPages = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    // The file counts in pages: 256 pages of 4096 bytes are 1 MB.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double SecondsSinceLaunch()
{
    constexpr int StartTimeField = 22;
    std::ifstream status{"/proc/self/stat"};
    std::string field;
    for (int i = 0; i < StartTimeField; ++i)
        status >> field;

    // The start time is in clock ticks since boot, so the current time must also count from boot.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9
        - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace thicket
