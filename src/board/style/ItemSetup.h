#pragma once

#include "board/style/GameStyleItem.h"
#include "engine/Forward.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace thicket {

// The scene's tables of how everything on the board looks and sounds. In scene data every key is the name of a field,
// here and in the records; a record's GameStyle defaults to Gems.
class ItemSetup final : public engine::Component {
public:
    // A style lists its six colours first, then the colour bomb, the no-match item and the drop-down item.
    std::vector<GameStyleItem> Items;
    std::vector<GameStyleItem> Props;
    std::vector<DispenserStyleItem> Dispensers;
    std::vector<GameStyleSpecific> GameStyles;
    const engine::Template* ItemTemplate = nullptr;
    const engine::Template* SlotTemplate = nullptr;
    const engine::Template* StaticPropTemplate = nullptr;
    const engine::Template* DynamicPropTemplate = nullptr; // optional
    std::vector<engine::Color> PortalColors;
    const engine::Template* PortalEnterTemplate = nullptr; // both carry a SpriteContainer
    const engine::Template* PortalExitTemplate = nullptr;

    // Null when the style has no such dispenser.
    const DispenserStyleItem* FindDispenser(GameStyle gameStyle, DispenserType type) const;

    void Read(engine::Fields& fields) override;
};

} // namespace thicket
