#pragma once

#include "board/IUpdateItem.h"
#include "data/Enums.h"
#include "effects/WobblingProjectile.h"

#include <optional>

namespace thicket {

class GameContext;
class ItemController;

// Carries one special from the moves counter to an item, and keeps the board busy until a little after it lands.
class PreWinCreateEffectController final : public IUpdateItem {
public:
    static constexpr float Velocity = 20;

    // Reserves the item and joins the update list.
    PreWinCreateEffectController(GameContext& context, ItemController& item, EffectType effectType);

    void Update(float deltaTime) override;
    void Cleanup() override;

private:
    GameContext& context;
    std::optional<WobblingProjectile> projectile;
    bool isFinalDelay = false;
    float finalDelay = 0.5f;
    ItemController& selectedItem;
    EffectType effectType;
};

} // namespace thicket
