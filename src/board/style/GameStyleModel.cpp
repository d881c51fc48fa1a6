/*
 * Picks the records of one style out of the scene's tables and copies them into maps. Props are
 * keyed by type, items and frame colours by group id. The order of the item table matters too,
 * because it decides the index of each item.
 */
#include "board/style/GameStyleModel.h"

#include "board/Constants.h"
#include "board/style/ItemSetup.h"
#include "common/DebugExt.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

#include <stdexcept>

namespace thicket {

namespace {

// When the key is taken, emplace keeps the old value and reports false, so a repeat becomes an
// error and not a silent loss.
template <class Key, class Value>
void AddOnce(std::map<Key, Value>& map, Key key, const Value& value, std::string_view what)
{
    if (!map.emplace(key, value).second)
        throw std::invalid_argument(fmt::format("The style gives {} {} twice", what, key));
}

} // namespace

// Needs the MainModel instance with its ItemSetup already in place.
GameStyleModel::GameStyleModel(thicket::GameStyle gameStyle)
    : GameStyleModel(gameStyle, *MainModel::Instance().ItemSetup)
{
}

GameStyleModel::GameStyleModel(thicket::GameStyle gameStyle, const ItemSetup& setup)
{
    for (const GameStyleItem& prop : setup.Props) {
        if (prop.GameStyle == gameStyle)
            AddOnce(MapPropStyles, prop.PropType, prop, "prop");
    }
    for (const GameStyleItem& item : setup.Items) {
        if (item.GameStyle == gameStyle)
            AddItem(item);
    }
    for (const GameStyleSpecific& specific : setup.GameStyles) {
        if (specific.GameStyle != gameStyle)
            continue;
        GameStyle = specific;
        // If several records match, the last one wins. Clearing keeps the frame colours of an
        // earlier one from mixing in or counting as repeats.
        MapColorFrameColors.clear();
        for (const GroupColorBingding& frame : specific.ColorFrameColors)
            AddOnce(MapColorFrameColors, frame.GroupId, frame.Color, "the frame colour of group");
    }
}

void GameStyleModel::AddItem(const GameStyleItem& item)
{
    if (item.GroupId <= 0)
        throw std::invalid_argument("group Id must not be <= 0");

    const bool isSpecialKind = item.EffectType == EffectType::HyperColor || item.Behavior != ItemBehavior::Default;
    // Special kinds and high group ids must go together. A HyperColor item below
    // SpecialItemGroupId is reported, and so is an ordinary item at or above it, but either is
    // still added.
    if (isSpecialKind != (item.GroupId >= Constants::SpecialItemGroupId)) {
        DebugExt::LogError(fmt::format("Game style item has group: {}; EffectType: {}; Behavior: {}", item.GroupId,
                                       item.EffectType, item.Behavior),
                           DebugErrorCode::GameStyleError);
    }

    AddOnce(MapItemStyles, item.GroupId, item, "item group");
    // The size before the push is the index, so the first item gets 0. AddOnce comes earlier so
    // that a repeated group throws before it takes an index.
    MapItemIndexGroupId[static_cast<int>(groupIds.size())] = item.GroupId;
    groupIds.push_back(item.GroupId);
    // If a style has several of a kind, the last one is remembered.
    if (item.Behavior == ItemBehavior::NoMatchObject)
        noMatchItemGroupId = item.GroupId;
    if (item.Behavior == ItemBehavior::DropDownObject)
        dropDownItemGroupId = item.GroupId;
}

} // namespace thicket
