/*
 * Builds a position bottle by bottle and answers questions about it as a whole. The ways of adding
 * a bottle all end in the overload that takes a Bottle, which checks height and colour range, so a
 * bottle added to a field fits its two counts. Rules that span bottles wait for Validate, since
 * they can hold only once the last bottle is in. The solver copies a field, pours between two of
 * its bottles through operator[], and then calls Validate and IsSolved on each position that is
 * new.
 */
#include "bottles/model/Field.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace thicket::bottles {

Field::Field(int slotCount, int colorCount)
    : slotCount(slotCount)
    , colorCount(colorCount)
{
}

// The list is taken by value because it is reversed in place: {1, 1, 2, 3} becomes {3, 2, 1, 1},
// so the 3 lies at the bottom. An empty list stays empty.
void Field::AddBottleTopDown(std::vector<int> slots)
{
    std::ranges::reverse(slots);
    AddBottle(slots);
}

void Field::AddBottle(const std::vector<int>& slots)
{
    // An empty list cannot tell how high its bottle is, so slotCount supplies the height.
    AddBottle(slots.empty() ? Bottle{slotCount} : Bottle{slots});
}

void Field::AddBottle(const Bottle& bottle)
{
    if (bottle.SlotCount() != slotCount)
        throw std::invalid_argument("bottle.SlotCount != slotCount");
    // MaxColor sees only the largest value, so negative ones need a test of their own. With nine
    // colours, 0 to 9 pass, while -1 and 10 throw.
    if (std::ranges::min(bottle.Slots()) < 0 || bottle.MaxColor() > colorCount)
        throw std::invalid_argument("bottle.MaxColor < 0 || bottle.MaxColor > colorCount");
    bottles.push_back(bottle);
}

void Field::Validate() const
{
    constexpr int SlotValues = 256;
    // A slot is one signed byte, and the cast to unsigned maps it to 0 to 255, so no value can
    // index outside the table. The table lives on the stack, which matters because the solver
    // validates each new position.
    std::array<int, SlotValues> counts{};
    const auto countOf = [&](Bottle::Slot value) -> int& { return counts[static_cast<std::uint8_t>(value)]; };

    int distinctValues = 0;
    for (const Bottle& bottle : bottles) {
        // Adds one only when a counter goes from 0 to 1, that is, at the first sight of a value.
        for (const Bottle::Slot value : bottle.Slots())
            distinctValues += ++countOf(value) == 1 ? 1 : 0;
    }
    for (const Bottle& bottle : bottles) {
        for (const Bottle::Slot color : bottle.Slots()) {
            // Empty slots are exempt, as their number is not fixed by the colours.
            if (color != 0 && countOf(color) != slotCount)
                throw std::runtime_error(fmt::format("bad color: {0}, {1} != {2}", color, countOf(color), slotCount));
        }
    }
    // The extra one is the value 0 of an empty slot: nine colours need ten distinct values. This
    // catches a colour that is missing altogether, which the loop above cannot see, and a field
    // without a free slot.
    if (distinctValues != colorCount + 1)
        throw std::runtime_error("groups.Count() != colorCount");
    if (!std::ranges::all_of(bottles, &Bottle::IsValid))
        throw std::runtime_error("there is an invalid bottle");
}

bool Field::IsSolved() const
{
    // Once Validate has passed, a colour has just enough units for one bottle, so full
    // single-coloured bottles cannot split it. A field without bottles counts as solved.
    return std::ranges::all_of(bottles, [](const Bottle& bottle) { return bottle.IsEmpty() || bottle.IsSolved(); });
}

int Field::GetHashCode() const
{
    // Folds in the same members that operator== compares, so equal fields get equal codes. Bottles
    // go in by order, because order is part of a position.
    int hash = CombineHash(slotCount, colorCount);
    for (const Bottle& bottle : bottles)
        hash = CombineHash(hash, bottle.GetHashCode());
    return hash;
}

std::string Field::ToString() const
{
    std::string text;
    for (const Bottle& bottle : bottles)
        text += (text.empty() ? "" : "; ") + bottle.ToString();
    return text;
}

Field FixedPuzzle()
{
    // Nine full bottles and two empty ones: 36 units, four of each colour from 1 to 9, and eight
    // free slots. Each list reads from the top down.
    Field field{4, 9};
    field.AddBottleTopDown({1, 1, 2, 3});
    field.AddBottleTopDown({3, 2, 1, 4});
    field.AddBottleTopDown({5, 2, 6, 7});
    field.AddBottleTopDown({4, 3, 2, 4});
    field.AddBottleTopDown({8, 8, 6, 6});
    field.AddBottleTopDown({8, 1, 7, 5});
    field.AddBottleTopDown({5, 7, 8, 5});
    field.AddBottleTopDown({9, 9, 6, 3});
    field.AddBottleTopDown({9, 7, 9, 4});
    field.AddBottleTopDown({});
    field.AddBottleTopDown({});
    return field;
}

} // namespace thicket::bottles
