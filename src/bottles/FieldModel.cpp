/*
 * Lays the bottles out, turns points into bottles, tracks the selection and carries out pours. The
 * number of bottles picks a row layout and the size of a unit, and drawing and hit testing both
 * derive from these two. A touch goes from point to row, from row to column, and from both to a
 * bottle index, with None passed along after a miss. CreateBottles has to run before CreateViews,
 * and Update then advances the flights and the hint until Destroy clears the screen.
 */
#include "bottles/FieldModel.h"

#include "bottles/BottleSetup.h"
#include "common/DebugExt.h"
#include "effects/pools/AnimatedSpritePool.h"
#include "engine/scene/SceneObject.h"
#include "shell/MainModel.h"
#include "shell/Sounds.h"

#include <numeric>

namespace thicket::bottles {
namespace {

// Keeps a point on the very edge inside the last row or column.
constexpr float EdgeTolerance = 0.0001f;

// Which of `count` equal bands across `length` holds the offset.
int BandAt(float offset, float length, int count)
{
    // The clamp catches offsets on or past the ends. With length 12 and 3 bands, offset 5 falls in
    // band 1, and offset 12 would give 3 but is held at 2.
    return std::clamp(static_cast<int>(std::floor(offset / (length / static_cast<float>(count)))), 0, count - 1);
}

void ShowAt(engine::SceneObject& object, engine::Vec2 position, engine::Vec2 scale)
{
    object.SetLocalScale(scale);
    object.SetLocalPosition(position);
    object.SetActive(true);
}

} // namespace

// The keys run from 3 to 12, and the lookups use at(), so any other number of bottles throws.
const std::map<int, FieldModel::Layout> FieldModel::MapLayouts = {
    {3, {{3}}},    {4, {{4}}},    {5, {{3, 2}}},  {6, {{3, 3}}},  {7, {{4, 3}}},
    {8, {{4, 4}}}, {9, {{5, 4}}}, {10, {{5, 5}}}, {11, {{6, 5}}}, {12, {{6, 6}}},
};

// Bottles stand one unit apart. All but the fullest rows also get a unit of margin on either side.
float FieldModel::GetItemSize(int bottleCount)
{
    constexpr int FullestRow = MaxBottleCount / 2;
    const int longestRow = std::ranges::max(MapLayouts.at(bottleCount).Rows);
    // A row of n bottles takes n units and n - 1 gaps. Five bottles need 9 slices plus 2 of
    // margin, and six need 11 without margin, so both get the same size. Three need only 7, which
    // MinSlices raises to 8.
    const int slices = 2 * longestRow - 1 + (longestRow < FullestRow ? 2 : 0);
    return MainModel::Instance().WorldWidth / static_cast<float>(std::max(MinSlices, slices));
}

// The layout and the size are read from the field member, since the parameter has been moved from
// by then. The member must therefore stay declared ahead of them.
FieldModel::FieldModel(Field start)
    : field(std::move(start))
    , layout(MapLayouts.at(field.BottleCount()))
    , itemSize(GetItemSize(field.BottleCount()))
{
    MainModel::Instance().SelectionBottles->SetLocalScale(ItemScale());
}

void FieldModel::CreateBottles()
{
    // Going row by row and left to right appends the bottles in the order that GetBottleIdx counts
    // them, so an index also finds its bottle in the vector.
    for (int row = 0; row < Rows(); ++row) {
        for (int col = 0; col < layout.Rows[row]; ++col)
            CreateBottle(col, row);
    }
}

void FieldModel::CreateBottle(int col, int row)
{
    const MainModel& main = MainModel::Instance();
    const int index = GetBottleIdx(col, row);
    const engine::Vec2 slotScale = main.Slots.front()->LocalScale() * ItemScale();
    // Each bottle owns a run of SlotCount scene objects in the shared list: bottle 2 uses 8 to 11.
    for (int slot = 0; slot < SlotCount; ++slot)
        ShowAt(*main.BottleSlots.at(index * SlotCount + slot), GetPosition(col, row, slot), slotScale);
    ShowAt(*main.BottleSetup->Glasses.at(index), GetPosition(col, row, 0), engine::Vec2{ItemScale()});
    bottles.push_back(std::make_unique<BottleController>(index, col, row, *this));
}

void FieldModel::CreateViews()
{
    for (const auto& bottle : bottles)
        bottle->CreateViews();
}

float FieldModel::Height() const
{
    // One row is 4 units high; two rows are 2 * 4 + 1.5 = 9.5.
    const auto rows = static_cast<float>(Rows());
    return itemSize * ((rows - 1) * SlotsBetweenRows + SlotCount * rows);
}

engine::Vec2 FieldModel::GetPosition(int col, int row, int slot) const
{
    // Measured down to the centre of the slot, hence the half unit. In the second of two rows,
    // slot 0 lies 5.5 + 4 - 0.5 = 9 units below the top, at -4.25 units from the middle.
    const float unitsFromTop =
        (SlotCount + SlotsBetweenRows) * static_cast<float>(row) + SlotCount - 0.5f - static_cast<float>(slot);
    // Centres the row on x = 0 with two units between neighbours: three bottles stand at -2, 0 and
    // 2 units, two at -1 and 1.
    return {itemSize * static_cast<float>(2 * col - layout.Rows.at(row) + 1), Height() / 2 - itemSize * unitsFromTop};
}

int FieldModel::GetClickedRow(engine::Vec2 point) const
{
    const float top = Height() / 2;
    // A touch up to half a unit above or below the field still counts, and the clamp below draws
    // it to the nearest row.
    if (std::abs(point.y) > top + itemSize / 2)
        return None;
    return BandAt(top - std::clamp(point.y, EdgeTolerance - top, top), Height(), Rows());
}

int FieldModel::GetClickedColumn(engine::Vec2 point, int row) const
{
    if (!HasRow(row))
        return None;
    const int count = layout.Rows[row];
    // Every bottle owns a band two units wide, centred on it, so no gap between neighbours is
    // dead. A row of three reaches from -3 to 3 units, and x = 0 falls in band 1, the middle one.
    const float right = itemSize * static_cast<float>(count);
    if (std::abs(point.x) > right)
        return None;
    return BandAt(std::clamp(point.x, EdgeTolerance - right, right - EdgeTolerance) + right, 2 * right, count);
}

int FieldModel::GetBottleIdx(int col, int row) const
{
    if (col == None || !HasRow(row))
        return None;
    // The column is the starting value, and the rows above are added to it. With rows of 4 and 3,
    // column 2 of row 1 is bottle 6.
    return std::accumulate(layout.Rows.begin(), layout.Rows.begin() + row, col);
}

bool FieldModel::CanInteractWithBottle(int bottleIndex, int selectedBottleIndex) const
{
    // None must be ruled out first, because the index operator throws on it.
    if (bottleIndex == None || (*this)[bottleIndex].IsBusy())
        return false;
    const Bottle& bottle = field[bottleIndex];
    // An empty bottle can only receive, so it needs a selected one to pour from. A solved bottle
    // is closed to touches.
    return bottle.IsEmpty() ? selectedBottleIndex != None : !bottle.IsSolved();
}

bool FieldModel::CanInteract(int col, int row, int selectedBottleIndex) const
{
    return CanInteractWithBottle(GetBottleIdx(col, row), selectedBottleIndex);
}

void FieldModel::SetSelection(int bottle)
{
    selectedBottle = bottle;
    // Zero makes the next Update trigger the hint at once.
    hintTriggerTime = 0;
    if (bottle >= 0 && bottle < BottleCount())
        (*this)[bottle].SetSelection();
}

void FieldModel::ResetSelection(int bottle)
{
    // A call for a bottle that is no longer the selected one changes nothing, so it cannot clear a
    // newer selection.
    if (bottle != selectedBottle || bottle == None)
        return;
    (*this)[bottle].ResetSelection();
    selectedBottle = None;
    ResetHint();
}

void FieldModel::Exchange(int srcIndex, int dstIndex)
{
    BottleController& source = (*this)[srcIndex];
    BottleController& target = (*this)[dstIndex];
    // The colour is fixed before the loop, so the pour ends with the top run and does not go on to
    // the colour beneath.
    const int color = source.GetTopColor();
    history.Push(field);

    ItemView* view = nullptr;
    int slot = None;
    // Room is tested before a unit is taken out, so no unit leaves the source without a place to
    // go. Pouring 1-3-3-3 into 3-3-0-0 moves two units and leaves one 3 behind.
    while (!target.IsFull() && source.ExtractColor(color, view, slot))
        source.VisualTransferTo(*view, slot, target, target.AddColor(color, *view));
    Sounds::PlaySound(MainModel::Instance().BottleSetup->PourSound);
}

void FieldModel::Update(float deltaTime)
{
    for (const auto& bottle : bottles)
        bottle->UpdateTransfers(deltaTime);
    UpdateHint(deltaTime);
}

// The selected units hop twice, rest, and hop twice again.
void FieldModel::UpdateHint(float deltaTime)
{
    if (selectedBottle == None)
        return ResetHint();
    hintTriggerTime -= deltaTime;
    if (hintTriggerTime > 0)
        return;
    // After a reset the index steps to 1 first: a hop, 0.5 of a wait, a second hop, then 1.5
    // before the pair repeats.
    hintTriggerIndex = (hintTriggerIndex + 1) % HintTriggerPeriods.size();
    hintTriggerTime = HintTriggerPeriods[hintTriggerIndex];
    (*this)[selectedBottle].TriggerHint();
}

void FieldModel::ResetHint()
{
    hintTriggerIndex = 0;
    hintTriggerTime = 0;
}

void FieldModel::Destroy()
{
    // A pour keeps its target busy as well, so every pour is stopped before any bottle goes.
    for (const auto& bottle : bottles)
        bottle->DestroyTransfers();
    for (const auto& bottle : bottles)
        bottle->Destroy();

    // The slots and glasses belong to the shared scene, so they are hidden here and not deleted.
    // That covers the whole lists, whatever number of bottles was in play.
    const MainModel& main = MainModel::Instance();
    for (engine::SceneObject* slot : main.BottleSlots)
        slot->SetActive(false);
    for (engine::SceneObject* glass : main.BottleSetup->Glasses)
        glass->SetActive(false);
    main.SelectionBottles->SetActive(false);

    // A wrong pool size is only logged; the teardown goes on.
    if (std::ssize(main.BottleSlots) != PoolSlotCount)
        DebugExt::LogWarning("mainModel.BottleSlots.Length != PoolSlotCount", DebugErrorCode::BottleSlotPoolSize);
    if (main.BottleSetup->ItemPool.Count() != PoolSlotCount) {
        DebugExt::LogWarning("mainModel.BottleSetup.ItemPool.Count != PoolSlotCount",
                             DebugErrorCode::BottleItemPoolSize);
    }
    main.BottleSetup->CarrierPool->SafetyCheckPool();
}

} // namespace thicket::bottles
