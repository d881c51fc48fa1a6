#pragma once

#include "common/ArrayStack.h"
#include "data/Enums.h"
#include "engine/Routine.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace thicket {
class AnimatedSpritePool;
class ItemView;
} // namespace thicket

namespace thicket::bottles {

// How the units of one colour look.
struct BottleColorBinding {
    int Index = 0;
    const engine::Sprite* Sprite = nullptr;
    // In a slot as large as a cell of the board.
    float BaseScale = 1;
    bool RandomRotation = false;

    void Read(engine::Fields& fields);
};

struct BottleStyleItem {
    GameStyle Style = GameStyle::None;
    std::vector<BottleColorBinding> Items;
    std::map<int, const BottleColorBinding*> MapIndex;

    void Read(engine::Fields& fields);
};

// The look and the pools of the bottles puzzle.
class BottleSetup final : public engine::Component {
public:
    void Read(engine::Fields& fields) override;
    // Builds the tables, then fills the pools over a few frames.
    engine::Routine Initialize();
    const BottleColorBinding& BindingOf(int color) const;

    std::vector<BottleStyleItem> Styles;
    const engine::Template* ItemTemplate = nullptr;
    // The glass around a bottle's slots, with its origin at the bottom slot.
    const engine::Template* GlassTemplate = nullptr;
    AnimatedSpritePool* CarrierPool = nullptr;
    std::string PourSound, LandSound;

    ArrayStack<ItemView*> ItemPool;
    std::vector<engine::SceneObject*> Glasses;
    std::map<GameStyle, const BottleStyleItem*> MapStyles;
    bool IsReady = false;

private:
    void BuildTables();
};

} // namespace thicket::bottles
