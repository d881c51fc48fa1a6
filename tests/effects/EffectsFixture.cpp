/*
 * Turns the sparse marks of a layout into the full text drawings that the base fixture starts a
 * board from, and offers the steps that tests use to set effects off and wait for them. Cells
 * without a mark get a calm jewel, the floor mark or a dot, depending on the layer.
 */
#include "effects/EffectsFixture.h"

#include "board/CascadeTracker.h"
#include "effects/HypercolorProjectileController.h"
#include "items/states/DestroyStates.h"

namespace thicket {

namespace {

// The loop runs on to the end so that a later mark replaces an earlier one; the fallback passed in
// survives if none matches.
std::string MarkAt(const std::vector<Mark>& marks, Point cell, std::string found)
{
    for (const Mark& mark : marks) {
        if (mark.Cell == cell)
            found = mark.Text;
    }
    return found;
}

std::string DrawCells(const std::function<std::string(Point)>& textAt)
{
    std::string drawing;
    // Separators depend on cells arriving row by row from the left.
    for (const Point cell : AllCells())
        drawing += (cell.X > 0 ? " " : cell.Y > 0 ? "\n" : "") + textAt(cell);
    return drawing;
}

std::string DrawLayer(const std::vector<Mark>& marks, const std::string& elsewhere)
{
    return DrawCells([&](Point cell) { return MarkAt(marks, cell, elsewhere); });
}

std::string CalmJewel(Point cell)
{
    // Neighbours in a column differ, as the index grows by one per row: (4, 1) gives (1 + 2) % 3 =
    // 0, "O", and (4, 2) gives "Y".
    const std::string_view colors = cell.X % 2 == 0 ? "OYP" : "GB";
    return {colors[(cell.Y + cell.X / 2) % colors.size()]};
}

} // namespace

void EffectsFixture::Start(const Layout& layout)
{
    BoardFixture::Start({
        .Items = DrawCells(
            [&](Point cell) { return HoldsItem(layout, cell) ? MarkAt(layout.Items, cell, CalmJewel(cell)) : "."; }),
        .Board = DrawLayer(layout.Board, layout.Floor),
        .Cover = DrawLayer(layout.Cover, "."),
        .Frames = DrawLayer(layout.Frames, "."),
        .Yaml = "Objectives: [" + layout.Objectives + "]",
        .Tutorial = layout.Tutorial,
    });
    Context().SetDelayItemRespawn(true);
    // This state is static and would otherwise carry over from the board before.
    HypercolorProjectileController::ResetLineActivation();
}

void EffectsFixture::Settle()
{
    RunUntil([this] { return !Context().IsAnythingCausalInProgress() && !Context().CascadeTracker.IsInCascade(); });
}

void EffectsFixture::BeginCascade()
{
    Context().CascadeTracker.BeginCascade(true);
}

void EffectsFixture::SetOff(Point cell)
{
    BeginCascade();
    Item(cell).Enter<ItemCascadeDestroyState>(0.0f, true, true, 1);
}

bool EffectsFixture::HoldsItem(const Layout& layout, Point cell)
{
    return MarkAt(layout.Board, cell, layout.Floor).find_first_of("#F12345678") == std::string::npos;
}

std::string EffectsFixture::Picture(const std::function<bool(Point)>& isMarked)
{
    return DrawCells([&](Point cell) { return isMarked(cell) ? "x" : "."; });
}

} // namespace thicket
