/*
 * Loads the looks of the bottles puzzle and prepares its views and glasses before play. Read fills
 * the styles, then Initialize builds the lookup tables and the pools, and sets IsReady at the end.
 * BindingOf depends on those tables, so it works only once Initialize has begun.
 */
#include "bottles/BottleSetup.h"

#include "bottles/FieldModel.h"
#include "common/Arena.h"
#include "effects/pools/AnimatedSpritePool.h"
#include "engine/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "items/ItemView.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

namespace thicket::bottles {

REGISTER_COMPONENT(BottleSetup);

namespace {

constexpr int ViewsPerFrame = 10;

// The copy stays hidden until its user activates it, as BottleController::CreateViews does for
// units.
engine::SceneObject& MakeInactiveCopy(const engine::Template& source)
{
    engine::SceneObject& object = source.Instantiate(MainModel::Instance().PlayFieldBottles);
    object.SetActive(false);
    return object;
}

} // namespace

void BottleColorBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Index);
    READ_FIELD(fields, Sprite);
    READ_FIELD(fields, BaseScale);
    READ_OPTIONAL(fields, RandomRotation);
}

void BottleStyleItem::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Style);
    READ_FIELD(fields, Items);
}

void BottleSetup::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Styles);
    READ_FIELD(fields, ItemTemplate);
    READ_FIELD(fields, GlassTemplate);
    READ_FIELD(fields, CarrierPool);
    READ_OPTIONAL(fields, PourSound);
    READ_OPTIONAL(fields, LandSound);
}

// The maps point into Styles and the Items of each style, so neither may grow or be reassigned
// afterwards. A second run would find every style already listed and throw.
void BottleSetup::BuildTables()
{
    // Taken by reference, because the map inside the style is filled and its address is kept.
    for (BottleStyleItem& style : Styles) {
        if (!MapStyles.emplace(style.Style, &style).second)
            throw engine::AssetError(fmt::format("{}: the style {} is listed twice", Object().Path(), style.Style));
        for (const BottleColorBinding& item : style.Items) {
            if (!style.MapIndex.emplace(item.Index, &item).second)
                throw engine::AssetError(fmt::format("{}: the colour {} is listed twice", Object().Path(), item.Index));
        }
    }
}

engine::Routine BottleSetup::Initialize()
{
    BuildTables();
    ItemPool = ArrayStack<ItemView*>(FieldModel::PoolSlotCount);
    co_await engine::NextFrame{};

    while (ItemPool.Count() < FieldModel::PoolSlotCount) {
        ItemPool.Push(&MainModel::Instance().Views->Make<ItemView>(MakeInactiveCopy(*ItemTemplate)));
        // Pauses after views 10, 20 and so on, so that creating them all does not hold up a single
        // frame.
        if (ItemPool.Count() % ViewsPerFrame == 0)
            co_await engine::NextFrame{};
    }
    // The glasses are made in one go, without a pause.
    while (Glasses.size() < FieldModel::MaxBottleCount)
        Glasses.push_back(&MakeInactiveCopy(*GlassTemplate));
    // Set last, so it is true only when both pools are full.
    IsReady = true;
}

// Looks in the Gems style whatever other styles are listed. A colour that style lacks makes at()
// throw.
const BottleColorBinding& BottleSetup::BindingOf(int color) const
{
    return *MapStyles.at(GameStyle::Gems)->MapIndex.at(color);
}

} // namespace thicket::bottles
