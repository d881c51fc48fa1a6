/*
 * Turns a field definition or a saved game into board contents: it fills the grid's respawn,
 * dispenser and portal maps and creates the prop controllers cell by cell. BuildUtilities has to
 * run before BuildProps, whose dispenser check reads the map that BuildUtilities fills. Restore
 * does the same work from saved cells in one pass and puts the items back too, but clears nothing
 * first. The objects made here live in the context's arena, so they outlast their own teardown.
 */
#include "board/FieldBuilder.h"

#include "board/CascadeTracker.h"
#include "board/DispenserModel.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/ItemGenerator.h"
#include "board/PortalLinkModel.h"
#include "board/level/GameLevelModel.h"
#include "board/style/GameStyleItem.h"
#include "common/DebugExt.h"
#include "data/GameData.h"
#include "effects/props/DynamicPropController.h"
#include "effects/props/StaticPropController.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

#include <stdexcept>

namespace thicket {

namespace {

// A prop clears its own slot.
template <class Prop>
void CleanUpLayer(const CellArray<Prop*>& layer)
{
    for (Prop* prop : layer) {
        if (prop)
            prop->Cleanup();
    }
}

} // namespace

FieldBuilder::FieldBuilder(GameContext& context, PortalLinkModel& portals)
    : context(context)
    , grid(context.Grid)
    , portals(portals)
{
}

void FieldBuilder::BuildUtilities(const GameFieldModel& field)
{
    // RespawnPoints is emptied before the dispensers go in, because AddDispenser adds each
    // dispenser's cell to it.
    grid.RespawnPoints.Clear();
    portals.Destroy();
    // This walks MapDispensers, so it has to come before the map is cleared, or the old views
    // would stay.
    DestroyDispensers();
    grid.MapDispensers.Clear();

    for (const Point cell : AllCells()) {
        const DispenserType type = field.Dispensers[CellIndex(cell)];
        if (type == DispenserType::None)
            continue;
        AddDispenser(cell, type, field.DispenserCount[CellIndex(cell)], 0);
        // The dispenser's view takes the cell above, so an item there is removed. A dispenser in
        // row 0 has no such cell on the board.
        if (cell.Y > 0)
            RemoveItem({cell.X, cell.Y - 1});
    }
    InitializeDispensers();

    for (const Point cell : AllCells()) {
        if (HasCell(field.RespawnPoints, cell.X, cell.Y))
            grid.RespawnPoints.Add(cell);
    }
    portals.Initialize(field);

    // Dispenser cells count here too: a field with one dispenser and no respawn points of its own
    // keeps just that one. The top row stands in only when the field gives neither.
    if (grid.RespawnPoints.IsEmpty()) {
        for (int x = 0; x < Constants::GridWidth; ++x)
            grid.RespawnPoints.Add({x, 0});
    }
}

void FieldBuilder::BuildProps(const GameFieldModel& field)
{
    DestroyProps();
    for (int y = 0; y < Constants::GridHeight; ++y) {
        for (int x = Constants::GridWidth - 1; x >= 0; --x) {
            const PropType props = field.PropsAt(x, y);
            // The field counts colour frames from 1: a stored 3 becomes index 2, and 0 becomes -1,
            // the default special index.
            CreatePropControllers({x, y}, props, field.ColorFrameCells[CellIndex(x, y)] - 1);
            CheckRoomForDispenser({x, y}, props);
        }
    }
}

void FieldBuilder::Restore(const GameData& gameData)
{
    for (int index = 0; index < std::ssize(gameData.Cells); ++index) {
        const SerializedCell& saved = gameData.Cells[index];
        const Point cell = CellAt(index);
        // Props go in before the item, since RestoreItem asks IsHole, which reads BackProps. The
        // saved colour index already counts from 0, so nothing is subtracted as in BuildProps.
        CreatePropControllers(cell, saved.PropType, saved.ColorFrameIndex);
        if (saved.IsRespawn)
            grid.RespawnPoints.Add(cell);
        if (const Point exit(saved.PortalToX, saved.PortalToY); exit.IsValid) {
            grid.MapPortalsFromTo.TryAdd(cell, exit);
            grid.MapPortalsToFrom.TryAdd(exit, cell);
        }
        // The saved counter goes back in, so the dispenser carries on mid-count, where
        // BuildUtilities starts it at 0.
        if (saved.Dispenser != DispenserType::None)
            AddDispenser(cell, saved.Dispenser, saved.DispenserDefinedCounter, saved.DispenserCounter);
        RestoreItem(cell, saved);
    }
    // The views wait until the loop has entered the saved links. CurrentField picks its field from
    // the player's current game, or field 0 without one, so that game must be set by now.
    portals.InitializeViews(context.CurrentField().Field);
    InitializeDispensers();
    context.CascadeTracker.BeginCascade(false);
}

void FieldBuilder::Destroy()
{
    DestroyProps();
    portals.Destroy();
    DestroyDispensers();
}

void FieldBuilder::AddDispenser(Point cell, DispenserType type, int period, int counter)
{
    // Throws std::out_of_range if the current game style has no entry for this dispenser type.
    const DispenserStyleItem& style = *context.MapDispenserStyles.at(type);
    grid.MapDispensers.Set(cell,
                           &context.Make<DispenserModel>(context.CascadeTracker, cell, style, type, period, counter));
    grid.RespawnPoints.Add(cell);
}

void FieldBuilder::InitializeDispensers()
{
    for (const Point cell : grid.MapDispensers.Keys())
        grid.MapDispensers.At(cell)->Initialize();
}

void FieldBuilder::DestroyDispensers()
{
    for (const Point cell : grid.MapDispensers.Keys())
        grid.MapDispensers.At(cell)->Destroy();
}

void FieldBuilder::DestroyProps()
{
    CleanUpLayer(grid.UnderlayProps);
    CleanUpLayer(grid.BackProps);
    CleanUpLayer(grid.FrontProps);
    CleanUpLayer(grid.OverlayProps);
    CleanUpLayer(grid.DynamicProps);
}

void FieldBuilder::CreatePropControllers(Point cell, PropType props, int colorIndex)
{
    const int index = CellIndex(cell);
    MainModel::Instance().Slots.at(index)->SetActive(!HasAny(props, PropType::Hole));

    const auto create = [&](CellArray<StaticPropController*>& layer, PropType type, int specialIndex = -1) {
        if (type != PropType::None) {
            layer[index] = &context.Make<StaticPropController>(cell.X, cell.Y, type, context, specialIndex,
                                                               Constants::PropRespawnTime);
        }
    };

    // The item goes first: once the cell is a hole, it can no longer be reached.
    if (HasAny(props, PropType::AnyNoFreezeHole))
        RemoveItem(cell);

    const PropLayers layers(props);
    const bool isBlock = HasAny(layers.Back, PropType::AnyBlock);
    if (!isBlock)
        create(grid.BackProps, layers.Back);
    create(grid.FrontProps, layers.Front);
    create(grid.OverlayProps, layers.Overlay);
    if (isBlock) {
        // Overwriting a live controller would drop it from the grid, and DestroyProps, which finds
        // props through their slots, would no longer reach it.
        if (grid.BackProps[index])
            throw std::logic_error("Grid.BackProps[i] != null");
        create(grid.BackProps, layers.Back);
    }
    create(grid.UnderlayProps, layers.Underlay, colorIndex);
}

// A dispenser is drawn in the cell above its own.
void FieldBuilder::CheckRoomForDispenser(Point cell, PropType props) const
{
    // Looks one row down: for a prop at (3, 4) the dispenser would be at (3, 5). A clash is logged
    // and building goes on.
    const DispenserModel* dispenser = grid.MapDispensers.Get({cell.X, cell.Y + 1});
    if (dispenser && props != PropType::Hole) {
        DebugExt::LogError(fmt::format("Error on map at: {}; there is a dispenser: {}; but prop is: {}", cell,
                                       dispenser->DispenserType, props),
                           DebugErrorCode::GameContextErrorDispenserOnMap);
    }
}

void FieldBuilder::RemoveItem(Point cell)
{
    if (ItemController* item = grid.Item(cell))
        item->Enter<ItemSimpleDestroyState>(0.0f, false, false, 0, false, false);
}

void FieldBuilder::RestoreItem(Point cell, const SerializedCell& saved)
{
    if (saved.GroupId == ItemController::NoGroup) {
        ++grid.WorldVersion;
        return;
    }
    // An item without a style is left out and its cell stays empty, so one bad entry doesn't stop
    // the rest of the board from loading.
    if (!context.MapItemStyles().contains(saved.GroupId)) {
        DebugExt::LogError(fmt::format("Found an item which doesn't have a style: {}", saved.GroupId),
                           DebugErrorCode::GameContextNoStyle);
        ++grid.WorldVersion;
        return;
    }
    // SetItem throws on a hole, so the cell is checked first.
    if (grid.IsHole(cell.X, cell.Y)) {
        DebugExt::LogError("Found an item serialized above a hole", DebugErrorCode::GameContextAboveHole);
        return;
    }

    auto& item = context.Make<ItemController>(saved.GroupId, saved.Behavior, grid, context);
    grid.SetItem(cell, &item);
    item.SetEffect(saved.EffectType, false);
    item.IsPredefined = saved.IsPredefined;
    item.PredefinedAtPoint = Point(saved.PredefinedAtX, saved.PredefinedAtY);
    ItemGenerator::DropIn(item);
}

} // namespace thicket
