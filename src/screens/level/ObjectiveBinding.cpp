/*
 * Fills one objective slot with an icon, a count and a check mark. ShowObjective sets the slot up
 * from the objective and the board, and ShowLeft then updates the number as the objective is
 * worked off. CanShow decides which types get a slot, and IconOf picks their pictures from the
 * style of the level.
 */
#include "screens/level/ObjectiveBinding.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/level/GameObjective.h"
#include "board/style/GameStyleModel.h"
#include "common/StringPool.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace thicket {

const engine::Sprite* ObjectiveBinding::IconOf(const GameObjective& objective, const GameStyleModel& style,
                                               const engine::Sprite* butterflySprite)
{
    const auto& items = style.MapItemStyles;
    const auto& props = style.MapPropStyles;
    switch (objective.Type) {
    // Regular items take two lookups, from the item's index to its group and from the group to its
    // style.
    case GameObjectiveType::RegularItem: return items.at(style.MapItemIndexGroupId.at(objective.ItemIndex)).Sprite;
    case GameObjectiveType::DropDownItem: return items.at(style.DropDownItemGroupId()).Sprite;
    case GameObjectiveType::NoMatchItem: return items.at(style.NoMatchItemGroupId()).Sprite;
    // The butterfly is the one effect with a picture, and it comes from the caller, not from the
    // style. Other effects give null.
    case GameObjectiveType::Effect: return objective.Effect == EffectType::Butterfly ? butterflySprite : nullptr;
    case GameObjectiveType::Flowers: return props.at(PropType::CompletedFlower).Overlay;
    case GameObjectiveType::FrozenCells: return props.at(PropType::Freeze1).Sprite;
    case GameObjectiveType::BlockedCells: return props.at(PropType::Block2).Underlay;
    case GameObjectiveType::Barriers: return props.at(PropType::Barrier3).Sprite;
    case GameObjectiveType::ColorFrames: return props.at(PropType::ColorFrame).Background;
    default: return nullptr;
    }
}

void ObjectiveBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Root);
    READ_FIELD(fields, TextCount);
    READ_FIELD(fields, Image);
    READ_FIELD(fields, CheckMark);
    READ_OPTIONAL(fields, HighlightRoot);
}

bool ObjectiveBinding::CanShow(GameObjectiveType type)
{
    using enum GameObjectiveType;
    // The types named here are counted by the objective itself; the rest qualify by having props
    // on the board to count.
    return type == RegularItem || type == DropDownItem || type == NoMatchItem || type == Effect
        || GameObjective::PropMask(type) != PropType::None;
}

void ObjectiveBinding::ShowObjective(const GameObjective& objective, const GameContext& context,
                                     const engine::Sprite* butterflySprite) const
{
    // Comes before the type check, so that a check mark from earlier use goes away even if nothing
    // else in the slot is changed.
    CheckMark->SetActive(false);
    if (!CanShow(objective.Type))
        return;
    const PropType props = GameObjective::PropMask(objective.Type);
    Image->Sprite = IconOf(objective, context.GameStyleModel, butterflySprite);
    // An objective without props shows its own Count, say 20. One with props ignores Count and
    // shows the charges found on the grid at this moment.
    TextCount->SetText(
        StringPool::GetSimpleNumber(props == PropType::None ? objective.Count : context.Grid.CountCharges(props)));
}

void ObjectiveBinding::ShowLeft(int left) const
{
    // 3 left shows "3" without a check mark; 0 or less shows the check mark and no number.
    TextCount->SetText(left > 0 ? std::string_view{StringPool::GetSimpleNumber(left)} : std::string_view{});
    CheckMark->SetActive(left <= 0);
}

} // namespace thicket
