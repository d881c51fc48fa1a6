/*
 * Holds the colours of one bottle as a stack in a fixed array, with slot 0 at the bottom and the
 * value 0 for an empty slot. Only the first count slots belong to the bottle. Reading and taking
 * work from the topmost filled slot and adding fills the lowest empty one, which keeps the filled
 * slots together at the bottom.
 */
#include "bottles/model/Bottle.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace thicket::bottles {
namespace {

Bottle::Slot ToSlot(int color)
{
    // Rejects a colour that the narrower slot type cannot hold, which the cast would otherwise
    // silently change.
    if (!std::in_range<Bottle::Slot>(color))
        throw std::invalid_argument("the colour does not fit a slot");
    return static_cast<Bottle::Slot>(color);
}

bool IsFilled(Bottle::Slot slot)
{
    return slot != 0;
}

} // namespace

Bottle::Bottle(int slotCount)
    : count(static_cast<std::uint8_t>(slotCount))
{
    if (slotCount <= 0)
        throw std::invalid_argument("slots.Length == 0");
    if (slotCount > MaxSlotCount)
        throw std::invalid_argument("the bottle has too many slots");
}

Bottle::Bottle(std::span<const int> colors)
    : Bottle(static_cast<int>(colors.size()))
{
    // The constructor delegated to has checked the number of slots by now, so too long a list
    // throws before any colour is written.
    std::ranges::transform(colors, slots.begin(), ToSlot);
}

int Bottle::MaxColor() const
{
    return std::ranges::max(Slots());
}

bool Bottle::IsEmpty() const
{
    return TopSlot() < 0;
}

bool Bottle::IsFull() const
{
    return std::ranges::all_of(Slots(), IsFilled);
}

bool Bottle::IsValid() const
{
    // No filled slot may lie above an empty one: 1-2-0-0 is valid and 1-0-2-0 is not. An empty
    // bottle is valid too.
    return std::ranges::is_partitioned(Slots(), IsFilled);
}

bool Bottle::IsSolved() const
{
    // Every slot must hold the colour of the bottom one, so 2-2-2-2 is solved, while 2-2-0-0 and
    // an empty bottle are not.
    return IsFilled(slots[0]) && std::ranges::count(Slots(), slots[0]) == count;
}

int Bottle::TopSlot() const
{
    // Gives 1 for 1-2-0-0, and -1 when nothing is filled.
    int slot = count - 1;
    while (slot >= 0 && !IsFilled(slots[slot]))
        --slot;
    return slot;
}

int Bottle::GetTopColor() const
{
    const int top = TopSlot();
    if (top < 0)
        throw std::logic_error("the bottle is empty");
    return slots[top];
}

bool Bottle::ExtractColor(int color)
{
    const int top = TopSlot();
    // Takes one unit at most, and false means nothing changed. Repeated calls with the same colour
    // therefore stop at the end of the top run.
    if (top < 0 || slots[top] != color)
        return false;
    slots[top] = 0;
    return true;
}

void Bottle::AddColor(int color)
{
    // The search covers the whole array, so a hit at or past count means that this bottle is full.
    const auto lowestEmpty = std::ranges::find_if_not(slots, IsFilled);
    if (lowestEmpty - slots.begin() >= count)
        throw std::logic_error("the bottle is full");
    *lowestEmpty = ToSlot(color);
}

int Bottle::GetHashCode() const
{
    // Runs over the bottle's own slots from the bottom up, so bottles with equal slots get equal
    // hashes.
    return std::accumulate(slots.begin(), slots.begin() + count, 0, CombineHash);
}

std::string Bottle::ToString() const
{
    return fmt::format("{}", fmt::join(Slots(), "-"));
}

} // namespace thicket::bottles
