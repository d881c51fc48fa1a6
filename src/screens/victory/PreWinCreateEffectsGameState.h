/*
 * Makes specials out of the moves left, one at a time, as a skippable stage that sits between the
 * board's coming to rest and the explosions. The counts are set once in PostInitialize and then
 * run down by the steps.
 */
#pragma once

#include "data/Enums.h"
#include "screens/victory/PreWinState.h"

#include <array>
#include <unordered_set>

namespace thicket {

class GridModel;
class ItemController;

// Third stage of a victory: the moves left fly to the board and become specials.
class PreWinCreateEffectsGameState final : public SkippablePreWinState {
public:
    // Launches follow this order from a random starting point.
    static constexpr std::array AvailableEffects{EffectType::Butterfly, EffectType::NineCells, EffectType::Horizontal,
                                                 EffectType::Vertical};
    static constexpr float TimePerEffect = 0.1f;

    PreWinCreateEffectsGameState(GameContextPtr context, bool isSkippingEffects);

    void PostInitialize() override;
    void Update(float deltaTime) override;

    static int EffectsForMoves(int movesLeft);

private:
    bool RunOneUpdate(float deltaTime) override;
    void LaunchEffect();
    ItemController* SelectItem() const;
    ItemController* TryRandomCells(int tries, bool checkInteract) const;
    bool IsValidItem(const ItemController* item, const GridModel& grid, bool checkInteract) const;

    int effectCount = 0; // still to make
    // The two totals keep the starting values, as floats for the counter's interpolation.
    float totalEffectCount = 0;
    float totalMovesCount = 0;
    float nextEffectTime = 0;
    int effectIndex = 0;
    // Grows for the whole stage, so no item is picked twice.
    std::unordered_set<const ItemController*> setSelectedItems;
};

} // namespace thicket
