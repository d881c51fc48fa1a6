/*
 * Plain records that ItemSetup holds as tables and that GameStyleModel copies for the one style it
 * serves. The initial values double as the defaults for optional keys. Sprites and templates are
 * bare pointers, so a copied record shares them and does not own them.
 */
#pragma once

#include "data/Enums.h"
#include "engine/Forward.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace thicket {

// How one kind of item or prop looks and sounds.
struct GameStyleItem {
    // The type is qualified because the member has the same name and hides it inside the struct.
    thicket::GameStyle GameStyle = thicket::GameStyle::Gems;
    // Has to be positive for an item and unique within its style; props can leave it at 0.
    int GroupId = 0;
    thicket::EffectType EffectType = thicket::EffectType::None;
    thicket::PropType PropType = thicket::PropType::None;
    // Anything but Default counts as a special kind, whose group is expected at
    // Constants::SpecialItemGroupId or above.
    ItemBehavior Behavior = ItemBehavior::Default;
    thicket::DispenserType DispenserType = thicket::DispenserType::None;
    const engine::Sprite* Overlay = nullptr;
    const engine::Sprite* Sprite = nullptr;
    const engine::Sprite* Underlay = nullptr;
    const engine::Sprite* Background = nullptr;
    engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string AnimationIdle;
    std::string AnimationExplode;
    std::string AnimationBlock;
    float Scale = 1.0f;
    float ScaleFlyingObjective = 1.0f;
    bool RandomRotation = false;
    std::string SoundExplode;
    std::string SoundBlock;
    thicket::ManaType ManaType = thicket::ManaType::None;

    void Read(engine::Fields& fields);
};

// The colour of the frames that ask for one group.
struct GroupColorBingding {
    // May appear once within a style; GameStyleModel throws on a repeat.
    int GroupId = 0;
    engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};

    void Read(engine::Fields& fields);
};

// What a style has besides its items and props.
struct GameStyleSpecific {
    thicket::GameStyle GameStyle = thicket::GameStyle::Gems;
    std::string MoveForwardSound;
    std::string MoveBackSound;
    std::string ItemFallSound;
    std::string ItemWipeSound;
    std::string ComboSound;
    std::string HyperEffectSound;
    std::string HyperEffectProjectileSound;
    std::string VerticalEffectSound;
    std::string HorizontalEffectSound;
    std::string NineCellsEffectSound;
    // GameStyleModel turns this list into a map by group id.
    std::vector<GroupColorBingding> ColorFrameColors;

    void Read(engine::Fields& fields);
};

// The template for one type of dispenser in one style. FindDispenser returns the first record that
// matches both, so a later one with the same pair is not reached.
struct DispenserStyleItem {
    thicket::GameStyle GameStyle = thicket::GameStyle::Gems;
    thicket::DispenserType DispenserType = thicket::DispenserType::None;
    const engine::Template* Template = nullptr;

    void Read(engine::Fields& fields);
};

} // namespace thicket
