/*
 * Carries out the blasts and colour bombs directly on the grid. Line and square blasts show their
 * effect, send their cells through the shared hit helpers, then push the neighbouring items and
 * add up the hits. Colour bombs work in one of two ways: DirectHypercolorMagicEffect does
 * everything in a single call, while the Setup functions only capture the targets, so that
 * HypercolorPerItemEffect can hit them one at a time. The two file-level buffers are scratch
 * space, emptied at the start of the call that fills them.
 */
#include "effects/EffectImplementation.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "common/DebugExt.h"
#include "common/OrderedMap.h"
#include "common/Rnd.h"
#include "effects/CellArea.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"
#include "items/states/IdleStates.h"
#include "shell/MainModel.h"

#include <array>
#include <numbers>

namespace thicket::EffectImplementation {

namespace {

constexpr float WeakestLinePush = 0.1f;
constexpr float StrongestLinePush = 1.25f;
// A colour bomb breaks the barriers beside an item just before the item itself goes.
constexpr float BarrierHeadStart = 0.033333335f;

// Kept between calls and cleared before each use, so neither buffer may be in use by two calls at
// once.
OrderedMap<int, int> GroupCountBuffer;
BarrierSet BarrierBuffer;

// Rejects NoGroup as well as the ids from SpecialItemGroupId upward, which belong to no ordinary
// colour.
bool IsColor(int groupId)
{
    return groupId != ItemController::NoGroup && groupId < Constants::SpecialItemGroupId;
}

// Does not check the item's state; callers test it with IsValidItem or pass an item that they have
// already picked.
void HitItem(ItemController& item, bool currency, float delay)
{
    item.Enter<ItemCascadeDestroyState>(delay, true, currency, 1);
}

void HitProps(GameContext& context, Point cell, float delay)
{
    // ConsumeByAny is a fallback: it runs only if ConsumeByMagic returned false, so one hit never
    // succeeds at both.
    if (!ItemConsumingState::ConsumeByMagic(delay, context, cell.X, cell.Y))
        ItemConsumingState::ConsumeByAny(delay, context, cell.X, cell.Y);
}

// True when it hit an item.
bool HitCell(GameContext& context, Point cell, bool currency, float delay)
{
    ItemController* item = context.Grid.Item(cell);
    // Decided before the hit, because HitItem changes the state that IsValidItem looks at.
    const bool hitsItem = IsValidItem(item);
    if (hitsItem)
        HitItem(*item, currency, delay);
    // Runs for empty cells and for cells whose item is not valid too, so props are hit whatever
    // stands on them.
    HitProps(context, cell, delay);
    return hitsItem;
}

void PushAwayFromLine(GridModel& grid, const CellArea& line)
{
    // Growing the line by one cell gives the line and its border; the line's own cells are then
    // left out, so only the neighbours move.
    line.Grown(1).ForEach([&](Point cell) {
        ItemController* item = grid.Item(cell);
        if (!item || line.Contains(cell))
            return;
        // Clamping finds the nearest cell of the line. For row 4, the neighbour (3, 5) clamps to
        // (3, 4), so it is pushed straight away from the row and not sideways.
        const Point onLine(std::clamp(cell.X, line.Left, line.Right), std::clamp(cell.Y, line.Top, line.Bottom));
        const engine::Vec2 away = engine::Normalized(GridModel::WorldPos(cell) - GridModel::WorldPos(onLine));
        const float strength = Rnd::RangeFloat(WeakestLinePush, StrongestLinePush, RndType::Aesthetic);
        item->AddForce(away * Constants::PhysicsForceFire * strength);
    });
}

// The push fades to nothing at the corners of the ring around the blast.
void PushAwayFromCenter(GridModel& grid, Point center, int size)
{
    // The diagonal of the ring's corner. With size 1 the ring lies two cells out, so the reach is
    // about 2.83 item sizes, and an item one item size from the centre gets (2.83 - 1) / 2.83, or
    // about 65% of the force. The small addend keeps the factor at the corner from rounding below
    // zero, which would turn the push into a pull.
    const float reach = std::numbers::sqrt2_v<float> * static_cast<float>(size + 1) * Constants::ItemSize + 0.0001f;
    CellArea::Around(center, size + 1).ForEach([&](Point cell) {
        ItemController* item = grid.Item(cell);
        // The centre has no direction to be pushed in, as its offset is zero.
        if (!item || cell == center)
            return;
        const engine::Vec2 offset = GridModel::WorldPos(cell) - GridModel::WorldPos(center);
        item->AddForce(engine::Normalized(offset) * Constants::PhysicsForceExplosion * (reach - glm::length(offset))
                       / reach);
    });
}

// With ignoreItems only the props are hit and the result is 0, but the neighbours are still
// pushed.
int BlastLine(GameContext& context, const CellArea& line, bool currency, float delay, bool ignoreItems)
{
    int count = 0;
    line.ForEach([&](Point cell) {
        if (ignoreItems)
            HitProps(context, cell, delay);
        else if (HitCell(context, cell, currency, delay))
            ++count;
    });
    PushAwayFromLine(context.Grid, line);
    return count;
}

void ShowSquare(GameContext& context, EffectType effectType, Point center)
{
    const auto& pools = context.Pools().MapMagicPools;
    const auto pool = pools.find(effectType);
    // A missing pool costs only the picture: the warning is logged and the caller goes on with the
    // blast.
    if (pool == pools.end()) {
        DebugExt::LogWarning(fmt::format("Can't find effect pool: {}", effectType), DebugErrorCode::NoEffectPool);
        return;
    }
    const ItemController* item = context.Grid.Item(center);
    // An empty centre cell has no style colour to lend, so the effect is shown in white.
    Show(*pool->second, GridModel::WorldPos(center), item ? item->StyleColor() : engine::Color::White());
}

// The cells are not clipped to the board: a centre in column 0 also yields column -1.
std::array<Point, 5> PlusShape(Point center)
{
    const auto [x, y, isValid] = center;
    return {Point(x - 1, y), Point(x, y - 1), center, Point(x, y + 1), Point(x + 1, y)};
}

void Capture(const void* captureObject, ItemController& item, std::vector<ItemController*>& items)
{
    // The warning does not stop the capture. IsValidItem also lets through items in the
    // pre-consume state, so being valid is not the same as being idle.
    if (!item.IsInIdleState())
        DebugExt::LogWarning("Found a non-idle item in SetupHypercolorList()",
                             DebugErrorCode::SetupHypercolorListNoIdle);
    item.Enter<ItemCapturedState>(captureObject);
    items.push_back(&item);
}

// State and colour are tested as each cell is reached, so a change made by an earlier visit counts
// for the cells after it. `except` keeps the bomb's own cell out.
template <class Visitor>
void ForEachItemOfColor(GridModel& grid, int groupId, Point except, Visitor&& visit)
{
    CellArea{}.ForEach([&](Point cell) {
        ItemController* item = grid.Item(cell);
        if (cell != except && IsValidItem(item) && grid.MatchItem(cell.X, cell.Y, groupId, true))
            visit(*item);
    });
}

// The middle row and column belong to the top and the left half.
CellArea HalfOfField(EffectType effectType)
{
    // Integer division: for a width of 9 the middle column is 4, so the left half is columns 0 to
    // 4 and the right half 5 to 8. The sides that a case does not name keep CellArea's defaults.
    constexpr int MiddleColumn = Constants::GridWidth / 2;
    constexpr int MiddleRow = Constants::GridHeight / 2;
    switch (effectType) {
    case EffectType::ClearEntireFieldTop: return {.Bottom = MiddleRow};
    case EffectType::ClearEntireFieldBottom: return {.Top = MiddleRow + 1};
    case EffectType::ClearEntireFieldLeft: return {.Right = MiddleColumn};
    case EffectType::ClearEntireFieldRight: return {.Left = MiddleColumn + 1};
    default: return {};
    }
}

} // namespace

bool IsValidItem(const ItemController* item)
{
    return item && (!item->IsBusy() || item->IsInPreConsumeState());
}

void Show(IUnmanagedPool& pool, engine::Vec2 boardPosition, engine::Color tint)
{
    // The position is local to the play field and must be converted, or the effect would ignore
    // where the field stands.
    pool.SafeActivateManaged(MainModel::Instance().PlayField->LocalToWorld(boardPosition), tint);
}

// The item must have passed IsValidItem or have been captured beforehand, since nothing is tested
// here.
void HitItemAndProps(GameContext& context, ItemController& item, bool currency, float delay)
{
    HitItem(item, currency, delay);
    HitProps(context, item.Point(), delay);
}

int HorizontalMagicEffect(GameContext& context, int y, bool currency, bool sound, float delay, bool ignoreItems)
{
    PoolContainer& pools = context.Pools();
    // Only the height comes from the row; the horizontal place is 0 in board space for every row.
    // The pool is looked up without a fallback, so it must exist, unlike those of the square
    // effects.
    Show(*pools.MapMagicPools.at(EffectType::Horizontal), {0, GridModel::WorldPos(0, y).y}, engine::Color::White());
    if (sound)
        pools.PlaySound(context.GameStyle().HorizontalEffectSound);
    return BlastLine(context, CellArea::Row(y), currency, delay, ignoreItems);
}

int VerticalMagicEffect(GameContext& context, int x, bool currency, bool sound, float delay, bool ignoreItems)
{
    PoolContainer& pools = context.Pools();
    Show(*pools.MapMagicPools.at(EffectType::Vertical), {GridModel::WorldPos(x, 0).x, 0}, engine::Color::White());
    if (sound)
        pools.PlaySound(context.GameStyle().VerticalEffectSound);
    return BlastLine(context, CellArea::Column(x), currency, delay, ignoreItems);
}

int CrossMagicEffect(GameContext& context, int x, int y, bool currency, bool sound, float delay)
{
    // Stored first so that the column surely goes before the row; within one sum C++ leaves the
    // order of the two calls open. The crossing cell is reached by both lines, and its item counts
    // again only if it is still valid after the first hit.
    const int inColumn = VerticalMagicEffect(context, x, currency, sound, delay, false);
    return inColumn + HorizontalMagicEffect(context, y, currency, sound, delay, false);
}

int SquareMagicEffect(GameContext& context, EffectType effectType, int x, int y, int size, bool currency, bool sound,
                      std::string_view soundId, float delay, bool useRandomDelay, float minRandomDelay)
{
    const Point center(x, y);
    // Shown before any cell is hit, since the tint comes from the item at the centre.
    // EffectType::None blasts without a picture.
    if (effectType != EffectType::None)
        ShowSquare(context, effectType, center);
    if (sound)
        context.Pools().PlaySound(soundId);

    int count = 0;
    CellArea::Around(center, size).ForEach([&](Point cell) {
        // With a delay of 0.3 and a minimum of 0.1, the cells go at separate moments between 0.1
        // and 0.4. Without the random delay, minRandomDelay is ignored.
        const float cellDelay = useRandomDelay ? Rnd::Value(RndType::Aesthetic) * delay + minRandomDelay : delay;
        if (HitCell(context, cell, currency, cellDelay))
            ++count;
    });
    PushAwayFromCenter(context.Grid, center, size);
    return count;
}

int SquareBlast(GameContext& context, EffectType effectType, Point center, int size, bool currency, float delay)
{
    return SquareMagicEffect(context, effectType, center.X, center.Y, size, currency, true,
                             context.GameStyle().NineCellsEffectSound, delay, false, 0);
}

int GetTargetGroupId(GridModel& grid, int targetGroupId)
{
    // An ordinary colour is returned as it is, even if no item on the board has it.
    if (IsColor(targetGroupId))
        return targetGroupId;

    GroupCountBuffer.Clear();
    for (const ItemController* item : grid.Items) {
        // Counts only items that the effect could take and that behave like plain ones. With five
        // such items of group 2 and seven of group 5, the result is 5.
        if (IsValidItem(item) && IsColor(item->GroupId()) && !item->HasHyperColorEffect()
            && item->Behavior() == ItemBehavior::Default)
            ++GroupCountBuffer[item->GroupId()];
    }
    // Of equally frequent colours, the one that was met first wins.
    const auto leader = std::ranges::max_element(GroupCountBuffer, {}, &OrderedMap<int, int>::Entry::second);
    return leader == GroupCountBuffer.end() ? ItemController::NoGroup : leader->first;
}

void SetupHyperColorList(const void* captureObject, std::vector<ItemController*>& items, GameContext& context,
                         int hypercolorX, int hypercolorY, int targetGroupId)
{
    // Does not search for a colour itself: anything but an ordinary colour leaves the list as it
    // was, so a colour must be chosen first, as GetTargetGroupId does.
    if (!IsColor(targetGroupId))
        return;
    ForEachItemOfColor(context.Grid, targetGroupId, Point(hypercolorX, hypercolorY),
                       [&](ItemController& item) { Capture(captureObject, item, items); });
}

void SetupClearFieldList(const void* captureObject, std::vector<ItemController*>& items, GameContext& context,
                         EffectType effectType)
{
    // An effect type other than the four halves gives CellArea's default area, so callers should
    // check ClearsHalfOfField first.
    HalfOfField(effectType).ForEach([&](Point cell) {
        ItemController* item = context.Grid.Item(cell);
        if (IsValidItem(item) && !item->HasHyperColorEffect() && item->Behavior() != ItemBehavior::DropDownObject)
            Capture(captureObject, *item, items);
    });
}

bool HypercolorPerItemEffect(GameContext& context, ItemController& item, BarrierSet& barrierBuffer, bool currency,
                             float destroyDelay)
{
    HitItemAndProps(context, item, currency, destroyDelay);
    for (const Point cell : PlusShape(item.Point())) {
        // The set must live as long as the bomb, as it is what limits each barrier to one hit. For
        // targets at (3, 3) and (4, 3), both plus shapes hold those two cells, and only the first
        // target hits their barriers. Behaviour items have no such limit and are reached again for
        // each target.
        if (barrierBuffer.insert(cell).second)
            ItemConsumingState::ConsumeBarrier(destroyDelay - BarrierHeadStart, context, cell.X, cell.Y);
        ItemConsumingState::ConsumeBehaviorItems(destroyDelay, context, cell.X, cell.Y);
    }
    return true;
}

int DirectHypercolorMagicEffect(GameContext& context, int hypercolorX, int hypercolorY, int targetGroupId,
                                bool currency, bool sound)
{
    // Drops the cells left by the previous bomb, whose barriers would otherwise be hit again by
    // this one.
    BarrierBuffer.clear();
    if (sound)
        context.Pools().PlaySound(context.GameStyle().HyperEffectSound);
    // Settled before the first hit, so the loop cannot change which colour is the most frequent.
    const int groupId = GetTargetGroupId(context.Grid, targetGroupId);
    if (!IsColor(groupId))
        return 0;

    constexpr float Delay = Constants::MagicDestroyDelay;
    int count = 0;
    ForEachItemOfColor(context.Grid, groupId, Point(hypercolorX, hypercolorY), [&](ItemController& item) {
        HitItemAndProps(context, item, currency, Delay);
        ++count;
        for (const Point cell : PlusShape(item.Point()))
            BarrierBuffer.insert(cell);
        CellArea::Around(item.Point(), 1).ForEach([&](Point cell) {
            ItemConsumingState::ConsumeBehaviorItems(Delay, context, cell.X, cell.Y);
        });
        for (const Point cell : BarrierBuffer)
            ItemConsumingState::ConsumeBarrier(Delay, context, cell.X, cell.Y);
    });
    return count;
}

bool ClearsHalfOfField(EffectType effectType)
{
    // Relies on the order of the enum: the four ClearEntireField values must stay next to each
    // other, with Top first and Right last.
    return effectType >= EffectType::ClearEntireFieldTop && effectType <= EffectType::ClearEntireFieldRight;
}

} // namespace thicket::EffectImplementation
