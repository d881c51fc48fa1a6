/*
 * Reads each cell's portal exit from the field, records the link in the grid's two maps, one per
 * direction, and builds an enter and an exit view for it. Initialize fills the maps first, because
 * InitializeViews walks them and not the field.
 */
#include "board/PortalLinkModel.h"

#include "board/GridModel.h"
#include "board/level/GameFieldModel.h"
#include "board/style/ItemSetup.h"
#include "board/style/SpriteContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

#include <stdexcept>

namespace thicket {

namespace {

struct PortalLook {
    float Offset; // from the cell's centre
    float Scale;
};

// Both ends of a link within one column may face each other across a single hole, so they are drawn smaller.
constexpr PortalLook SameColumnLook{0.34f, 0.6f};
constexpr PortalLook CrossingLook{0.36f, 0.75f};
constexpr engine::Color Dimming{0.85f, 0.85f, 0.85f, 0.85f};

engine::SceneObject* MakeView(const engine::Template& model, engine::Vec2 position, engine::Color color, float scale)
{
    engine::SceneObject& view = model.Instantiate(MainModel::Instance().PlayField);
    view.SetLocalPosition(position);
    view.SetLocalRotation(0);
    view.SetLocalScale(scale);
    if (auto* sprites = view.GetComponent<SpriteContainer>())
        sprites->SetColor(color);
    return &view;
}

} // namespace

PortalLinkModel::PortalLinkModel(GridModel& gridModel)
    : gridModel(gridModel)
{
}

void PortalLinkModel::Initialize(const GameFieldModel& field)
{
    for (const Point entry : AllCells()) {
        const Point exit = field.PortalExitAt(entry.X, entry.Y);
        if (!exit.IsValid)
            continue;
        // The second map catches a shared exit: if (1, 2) and (4, 2) both lead to (3, 7), the
        // second entry is new but its exit is taken, and this throws before any view is made.
        if (!gridModel.MapPortalsFromTo.TryAdd(entry, exit) || !gridModel.MapPortalsToFrom.TryAdd(exit, entry))
            throw std::invalid_argument(
                fmt::format("The portal from {} to {} shares an end with another", entry, exit));
    }
    InitializeViews(field);
}

void PortalLinkModel::InitializeViews(const GameFieldModel& field)
{
    const ItemSetup& setup = *MainModel::Instance().ItemSetup;
    std::size_t colorIndex = 0;
    for (const Point entry : gridModel.MapPortalsFromTo.Keys()) {
        const Point exit = gridModel.MapPortalsFromTo.At(entry);
        // Colours in the field count from 1, and 0 means the next in turn. With four colours,
        // portals marked 0, 3, 0 and 0 get the indexes 0, 2, 3 and 0: a named colour also moves
        // the place from which the turn goes on.
        if (const std::size_t named = field.PortalColor[CellIndex(entry)]; named > 0)
            colorIndex = named - 1;
        const engine::Color color = setup.PortalColors.at(colorIndex) * Dimming;
        const PortalLook look = entry.X == exit.X ? SameColumnLook : CrossingLook;
        const engine::Vec2 up{0, look.Offset};

        // The axis points up, so the entry's view sits below the centre of its cell and the exit's
        // above.
        portalViews.push_back(MakeView(*setup.PortalEnterTemplate, GridModel::WorldPos(entry) - up, color, look.Scale));
        portalViews.push_back(MakeView(*setup.PortalExitTemplate, GridModel::WorldPos(exit) + up, color, look.Scale));
        colorIndex = (colorIndex + 1) % setup.PortalColors.size();
    }
}

void PortalLinkModel::HideAllViews()
{
    for (engine::SceneObject* view : portalViews)
        view->SetActive(false);
}

void PortalLinkModel::Destroy()
{
    gridModel.MapPortalsFromTo.Clear();
    gridModel.MapPortalsToFrom.Clear();
    for (engine::SceneObject* view : portalViews)
        view->Destroy();
    // Leaves no pointer to a destroyed view for HideAllViews or a second Destroy.
    portalViews.clear();
}

} // namespace thicket
