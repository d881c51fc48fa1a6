#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace thicket::bottles {

// A stack of slots, bottom first, each empty (0) or holding one unit of a colour (1 and up). It is a value no larger
// than a shared pointer, because the solver keeps tens of millions of them.
class Bottle {
public:
    using Slot = std::int8_t;
    static constexpr int MaxSlotCount = 15;

    explicit Bottle(int slotCount);
    explicit Bottle(std::span<const int> colors);

    std::span<const Slot> Slots() const { return {slots.data(), count}; }
    int SlotCount() const { return count; }
    int MaxColor() const;
    bool IsEmpty() const;
    bool IsFull() const;
    // No unit floats above an empty slot.
    bool IsValid() const;
    // Full of one colour.
    bool IsSolved() const;

    int GetTopColor() const;
    // Takes the top unit out, if it has that colour.
    bool ExtractColor(int color);
    void AddColor(int color);

    Bottle Clone() const { return *this; }
    bool operator==(const Bottle&) const = default;
    int GetHashCode() const;
    std::string ToString() const;

private:
    // The highest filled slot, or -1.
    int TopSlot() const;

    std::array<Slot, MaxSlotCount> slots{};
    std::uint8_t count = 0;
};

// Folds one more value into a hash code.
constexpr int CombineHash(int hash, int value)
{
    constexpr std::uint32_t Multiplier = 397;
    return static_cast<int>(static_cast<std::uint32_t>(value) ^ (static_cast<std::uint32_t>(hash) * Multiplier));
}

} // namespace thicket::bottles
