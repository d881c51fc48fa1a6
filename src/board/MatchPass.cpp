/*
 * Resolves one round of matches on the grid: it flags the matched items, takes the effects off the
 * specials among them, merges large runs and shapes into new specials, destroys the other matched
 * items by colour group and then lets the removed effects explode. The phases hand work on through
 * the IsMatched flag and the item states, so an item claimed by one phase is passed over by the
 * next once it is busy for matching. The buffers are members reused between passes, and they tie
 * the phases to the order in Run. Item counts go both to the score and to the total that Run
 * returns.
 */
#include "board/MatchPass.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/MatchThreeController.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "data/GameData.h"
#include "items/ItemController.h"
#include "items/states/MatchStates.h"

#include <fmt/format.h>

#include <algorithm>

namespace thicket {

namespace {

// How often the cell of a new special is drawn before the cells are simply tried in order.
constexpr int MaxCellDraws = 100;

// The cell at `index` along the row or column of `cell`.
Point AlongRun(Point cell, int index, bool vertical)
{
    return vertical ? Point(cell.X, index) : Point(index, cell.Y);
}

} // namespace

MatchPass::MatchPass(GridModel& grid, GameContext& context, MatchThreeController& controller)
    : grid(grid)
    , context(context)
    , controller(controller)
{
    // One entry per cell is the most that these buffers can need in a pass, so they do not grow
    // while they are filled.
    itemBufferSimple.reserve(Constants::CellCount);
    detachedEffects.reserve(Constants::CellCount);
    preservedEffects.reserve(Constants::CellCount);
    comboCells.reserve(Constants::GridWidth);
}

int MatchPass::Run()
{
    destroyedItems = 0;
    if (!MatchItems())
        return 0;

    // Has to come before the combinations: RunThrough needs specialCells, and GenerateSpecial
    // expects an item without an effect.
    DetachEffects();
    // The best special that a match can make takes its items first.
    if (!controller.LimitSpecial || controller.SpecialCount > 0) {
        DestroyCombos(Constants::HyperCombo);
        DestroyPatterns(Pattern::FiveCells);
        DestroyPatterns(PatternType::O);
        DestroyCombos(Constants::LineCombo);
    }
    // Whatever the combinations did not claim is destroyed here. The old effects go off only after
    // that, when the matched groups have already been counted.
    PreDestroy();
    DestroySimple();
    ExplodeDetachedEffects();
    RestorePreservedEffects();
    CheckNothingLeftBehind();
    return destroyedItems;
}

bool MatchPass::MatchItems()
{
    matchPatternBuffer.Clear();
    bool anyMatched = false;
    for (const Point cell : AllCells()) {
        ItemController* item = grid.Item(cell);
        if (!item || item->IsBusyForMatching())
            continue;
        if (item->IsMatched) {
            DebugExt::LogWarning(fmt::format("A matched item found during matching process: {}", cell),
                                 DebugErrorCode::MatchThreeControllerMatchedFound);
        }

        // Three things make a match: a forced item, a run through the cell, or a shape found
        // earlier in this scan. The buffer lets a cell of such a shape count even if its own arm
        // would not.
        if (item->IsForcedMatch() || grid.CheckNeighbors(cell.X, cell.Y, item->GroupId(), true, true)
            || matchPatternBuffer.Contains(cell)) {
            item->IsMatched = true;
            anyMatched = true;
            MarkShapeAt(cell);
        } else {
            // An item that was looked at and found unmatched loses its swap marks; a busy one was
            // skipped above and keeps them.
            item->IsSwapped = false;
            item->IsNullSwapped = false;
        }
    }
    return anyMatched;
}

// An arm of a shape that is all frozen is no match by itself, but is one as part of the shape.
void MatchPass::MarkShapeAt(Point anchor)
{
    const PatternResult shape = grid.CheckPatterns(anchor.X, anchor.Y, Pattern::FiveCells, true);
    if (shape.AllFrozen())
        return;
    // Result is not tested, so this relies on the shape being empty when none was found.
    for (const Pattern::Offset offset : shape.Pattern)
        matchPatternBuffer.Add({anchor.X + offset.X, anchor.Y + offset.Y});
}

// The cell's item, if it is matched and its fate is still open.
ItemController* MatchPass::MatchedItem(Point cell) const
{
    ItemController* item = grid.Item(cell);
    return item && item->IsMatched && !item->IsBusyForMatching() ? item : nullptr;
}

// Splits the matched specials in two: immobilized ones get their effect back at the end of the
// pass, the others have theirs exploded. Colour bombs are left alone and stay out of specialCells
// too.
void MatchPass::DetachEffects()
{
    detachedEffects.clear();
    preservedEffects.clear();
    specialCells.Clear();
    for (const Point cell : AllCells()) {
        ItemController* item = MatchedItem(cell);
        if (!item || item->Effect() == EffectType::None || item->HasHyperColorEffect())
            continue;
        specialCells.Add(cell);
        if (item->IsImmobilized()) {
            // The record is built from the item, so it has to be taken before the effect is
            // removed.
            preservedEffects.emplace_back(context, *item);
            item->SetEffect(EffectType::None, true);
        } else {
            detachedEffects.emplace_back(context, *item);
            item->DetachOrTriggerEffect(false);
        }
    }
}

// The board no longer knows that a run held a special: its effect has been taken off by now.
CountResult MatchPass::RunThrough(Point cell, bool vertical) const
{
    // The cell must hold an item; DestroyCombos makes sure of that with MatchedItem.
    const int groupId = grid.Item(cell)->GroupId();
    CountResult run = vertical ? grid.CountAdjVertical(cell.X, cell.Y, groupId, true)
                               : grid.CountAdjHorizontal(cell.X, cell.Y, groupId, true);
    // For example, a run over columns 2 to 5 whose item in column 3 was a special gets HasSpecial
    // here. Its ComboLevel drops from 4 to 1, and it earns no new special.
    for (int index = run.MinIndex; index <= run.MaxIndex; ++index)
        run.HasSpecial |= specialCells.Contains(AlongRun(cell, index, vertical));
    return run;
}

void MatchPass::DestroyCombos(int minComboSize)
{
    for (const Point cell : AllCells()) {
        if (!MatchedItem(cell))
            continue;
        const CountResult row = RunThrough(cell, false);
        const CountResult column = RunThrough(cell, true);
        // The longer direction wins and a tie goes to the row. With a row level of 3 and a column
        // level of 5, the column is taken.
        const bool vertical = row.ComboLevel() < column.ComboLevel();
        const CountResult& run = vertical ? column : row;
        if (run.ComboLevel() >= minComboSize)
            GenerateSpecialRun(cell, run, vertical);
    }
}

void MatchPass::DestroyPatterns(PatternType patternTypes)
{
    for (const Point cell : AllCells()) {
        if (!MatchedItem(cell))
            continue;
        const PatternResult shape = grid.CheckPatterns(cell.X, cell.Y, patternTypes, true);
        // An all frozen shape earns no special, just as ComboLevel rules out an all frozen run.
        if (shape.Result && !shape.AllFrozen())
            GenerateSpecialPattern(cell, shape);
    }
}

void MatchPass::GenerateSpecialRun(Point cell, const CountResult& run, bool vertical)
{
    const auto cellAt = [&](int index) { return AlongRun(cell, index, vertical); };
    comboCells.clear();
    for (int index = run.MinIndex; index <= run.MaxIndex; ++index)
        comboCells.push_back(cellAt(index));

    Point choice = cellAt(run.GenerateSwapIndex());
    // Without a swapped item, GenerateSwapIndex has already drawn a cell, so counting starts at 1.
    // The upper bound is exclusive: a run over 2 to 5 draws from 2 up to, but not including, 6.
    for (int draws = run.SwapIndex == -1 ? 1 : 0; draws < MaxCellDraws && !AcceptsEffect(choice); ++draws)
        choice = cellAt(Rnd::Range(run.MinIndex, run.MaxIndex + 1, RndType::MatchThree));

    // The line effect points along the run that made it. Count and ComboLevel are equal here,
    // since a run with a special or with only frozen items did not get this far.
    const EffectType line = vertical ? EffectType::Vertical : EffectType::Horizontal;
    MergeIntoSpecial(SettleSpecialCell(choice), run.Count < Constants::HyperCombo ? line : EffectType::HyperColor,
                     run.ComboLevel());
}

void MatchPass::GenerateSpecialPattern(Point anchor, const PatternResult& shape)
{
    comboCells.clear();
    for (const Pattern::Offset offset : shape.Pattern)
        comboCells.emplace_back(anchor.X + offset.X, anchor.Y + offset.Y);

    // The swapped cell has the first claim. SwapX and SwapY are -1 unless the shape set them, in
    // which case the draws below choose the cell.
    Point choice(shape.SwapX, shape.SwapY);
    // Weight is twice the number of cells, so halving the draw gives each cell the same chance:
    // for five cells, 0 to 9 becomes an index from 0 to 4.
    for (int draws = 0; draws < MaxCellDraws && !AcceptsEffect(choice); ++draws)
        choice = comboCells[Rnd::Range(0, shape.Weight(), RndType::MatchThree) / 2];

    MergeIntoSpecial(SettleSpecialCell(choice),
                     shape.IsButterflyPattern() ? EffectType::Butterfly : EffectType::NineCells, shape.Weight());
}

bool MatchPass::AcceptsEffect(Point cell) const
{
    // Validity is tested first because the item is then used without a null check; a valid cell
    // passed in must hold an item.
    return cell.IsValid && !grid.Item(cell)->EffectsDisabled();
}

// The chosen cell if it can take a special, or else the first of the combination that can.
Point MatchPass::SettleSpecialCell(Point choice) const
{
    if (AcceptsEffect(choice))
        return choice;
    // Reached when the draws ran out on refusing cells. Searches comboCells, so the caller has to
    // fill it first, and answers Point::Invalid if every cell refuses.
    const auto first = std::ranges::find_if(comboCells, [this](Point cell) { return AcceptsEffect(cell); });
    return first != comboCells.end() ? *first : Point::Invalid;
}

// Without a cell for the special, the items are left to be destroyed like any others.
void MatchPass::MergeIntoSpecial(Point cell, EffectType effect, int itemCount)
{
    if (!cell.IsValid)
        return;
    GenerateSpecial(cell, effect);

    const engine::Vec2 target = GridModel::WorldPos(cell);
    ItemController* special = grid.Item(cell);
    for (const Point other : comboCells) {
        // The cell of the special is left out, as GenerateSpecial has already put that item into
        // its own state.
        if (ItemController* item = grid.Item(other); item && other != cell)
            item->Enter<ItemMergeParticipationState>(target, special, false, true);
    }
    // Counts the whole combination, including the item that became the special: 4 for a run of
    // four, but 10 for a shape of five cells, whose weight is doubled.
    CountDestroyed(target, itemCount);
}

void MatchPass::GenerateSpecial(Point cell, EffectType effect)
{
    context.Pools().PlaySound(context.GameStyle().ComboSound);
    ItemController* item = grid.Item(cell);
    if (!item)
        return;
    // This only logs; the new effect is created all the same.
    if (item->Effect() != EffectType::None || item->EffectsDisabled()) {
        DebugExt::LogError(
            fmt::format("Generating an effect on an item, which already has an effect or effects are disabled: {}; {}",
                        item->Effect(), cell),
            DebugErrorCode::MatchThreeControllerBadGenerateEffect);
    }

    item->Enter<ItemCreateEffectState>(effect);
    context.CascadeTracker.AddScoreForCreateEffect(GridModel::WorldPos(cell), effect);
    GameData& game = context.CurrentGame();
    game.HyperColorCreated |= effect == EffectType::HyperColor;
    ++game.CreatedEffectCount[effect];
    // The remaining allowance shrinks only while the limit is on and never drops below zero here.
    if (controller.LimitSpecial && controller.SpecialCount > 0)
        --controller.SpecialCount;
}

// All are marked busy first, so that nothing set off by one of them can claim another.
void MatchPass::PreDestroy()
{
    itemBufferSimple.clear();
    for (const Point cell : AllCells()) {
        if (ItemController* item = MatchedItem(cell)) {
            item->Enter<ItemPreConsumeState>();
            itemBufferSimple.push_back(item);
        }
    }
}

void MatchPass::DestroySimple()
{
    for (const ItemController* item : itemBufferSimple) {
        // An earlier flood has already taken this item along with its group.
        if (item->IsConsuming())
            continue;
        // The group can come back empty, for instance if the starting item is a colour bomb.
        // AveragePosition then divides by 1, and a count of 0 adds nothing.
        const DestroyResult group = DestroyItems(item->GroupId(), item->X, item->Y);
        CountDestroyed(group.AveragePosition(), group.Count);
    }
    itemBufferSimple.clear();
}

// Floods through the touching matched items of one colour, so that the group is scored once.
DestroyResult MatchPass::DestroyItems(int groupId, int x, int y)
{
    ItemController* item = IsInsideBoard(x, y) ? grid.Item(x, y) : nullptr;
    // The flood stops at the board's edge, at an empty cell, another colour, a colour bomb, an
    // unmatched item or one already being consumed.
    if (!item || item->GroupId() != groupId || item->HasHyperColorEffect() || !item->IsMatched || item->IsConsuming())
        return {};
    if (item->Behavior() != ItemBehavior::Default) {
        DebugExt::LogError(fmt::format("Destroying an item with behavior: {}", item->Behavior()),
                           DebugErrorCode::MatchThreeControllerDestroyBehavior);
    }

    DestroyResult group{1, item->ViewPosition()};
    // Must come before the recursion: the IsConsuming test is what turns a neighbour's call back
    // from this item. Otherwise two touching items would call each other without end.
    item->Enter<ItemDestroyParticipationState>(false, true, 1, false, true);
    for (const Pattern::Offset side : Pattern::Sides)
        group = group + DestroyItems(groupId, x + side.X, y + side.Y);
    // Counts and positions are summed on the way back, so three touching items give a Count of 3
    // and the sum of three positions.
    return group;
}

// A nine-cell special goes off twice, so it gets its effect back after the first blast and keeps it until the second.
void MatchPass::ExplodeDetachedEffects()
{
    // Explode is called while this vector is being walked. A pass started from inside it would
    // clear the vector in DetachEffects and break the loop.
    for (const DetachedEffect& effect : detachedEffects) {
        ItemController& source = *effect.SourceItem;
        if (source.IsTriggered && effect.WasTriggered) {
            source.SetEffect(effect.Effect, true);
            if (!source.IsInTriggeredState()) {
                DebugExt::LogWarning("Item is not in triggered state, when re-attaching an effect",
                                     DebugErrorCode::MatchThreeControllerNotTriggeredReattach);
            }
            continue;
        }
        CountDestroyed(GridModel::WorldPos(effect.X, effect.Y), effect.Explode().DestroyedItemCount);
        // The effect goes back on only if the item still owes a blast after this one.
        if (source.OwesExplosion())
            source.SetEffect(effect.Effect, true);
    }
    detachedEffects.clear();
}

void MatchPass::RestorePreservedEffects()
{
    for (const DetachedEffect& effect : preservedEffects) {
        // Looks the item up by its cell instead of using SourceItem, and copes with a cell that is
        // empty by now.
        if (ItemController* item = grid.Item(effect.X, effect.Y)) {
            item->SetEffect(effect.Effect, true);
        } else {
            DebugExt::LogWarning("Item is missing when re-attaching a preserved effect",
                                 DebugErrorCode::MatchThreeControllerMissingReattach);
        }
    }
    preservedEffects.clear();
}

void MatchPass::CheckNothingLeftBehind() const
{
    // PreDestroy puts items into this state and DestroySimple is meant to move them on. This only
    // reports leftovers and changes nothing.
    for (const ItemController* item : grid.Items) {
        if (item && item->IsInPreConsumeState()) {
            DebugExt::LogError(
                fmt::format("Some items are still in pre consume state after destroying: {}; {}", item->X, item->Y),
                DebugErrorCode::MatchThreeControllerPreConsumeError);
        }
    }
}

void MatchPass::CountDestroyed(engine::Vec2 position, int count)
{
    // The total follows the scoring counts, so it can exceed the number of items that took part.
    // The controller only asks whether it is above zero.
    destroyedItems += count;
    context.CascadeTracker.AddScoreForItems(position, count);
}

} // namespace thicket
