/*
 * Shows the grid of avatars over the map and returns to the map once a face is chosen or the
 * dialog is closed. PostInitialize ties each button to its index and marks the current one, whose
 * index then sets the scroll position; Destroy unhooks the avatar buttons and hides the panel. A
 * choice is saved before the map comes back.
 */
#include "screens/map/AvatarMenuState.h"

#include "common/InterfaceExt.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "screens/menu/MenuScreens.h"
#include "services/AnalyticsExt.h"

#include <algorithm>

namespace thicket {

using namespace MenuScreens;
using InterfaceExt::SafeOnClick;

AvatarMenuState::AvatarMenuState(std::optional<int> activeLevelButtonIndex, bool floatingAdsEnabled,
                                 float floatingAdsPosition)
    : map{activeLevelButtonIndex, floatingAdsEnabled, floatingAdsPosition}
{
}

void AvatarMenuState::PostInitialize()
{
    MapMenuBinding& menu = MapMenu();
    menu.InitializeAvatarButtons();
    menu.PanelAvatarSelection->SetActive(true);
    menu.HideAuxMapButtons();

    for (int i = 0; i < std::ssize(menu.ButtonsAvatarSelection); ++i) {
        engine::Button* button = menu.ButtonsAvatarSelection[i];
        const bool isCurrent = i == Persistence::Player().AvatarIndex;
        SafeOnClick(button, Handler(&AvatarMenuState::OnAvatarClicked, i));
        button->GetImage()->Sprite = isCurrent ? menu.SpriteSelectedAvatar : menu.SpriteDefaultAvatar;
        // If the stored index matches no button, activeButtonIndex keeps its 0 and the list shows
        // its top.
        if (isCurrent)
            activeButtonIndex = i;
    }
    for (engine::Button* button : {menu.ButtonAvatarSelect, menu.ButtonAvatarBack})
        SafeOnClick(button, Handler(&AvatarMenuState::OnBackClicked));
    ScrollToCurrentAvatar();
}

// The lives countdown stays in sight behind the dialog.
void AvatarMenuState::Update(float)
{
    livesTimer.KeepMapLivesCurrent();
}

// Brings its row up to second from the top.
void AvatarMenuState::ScrollToCurrentAvatar() const
{
    const MapMenuBinding& menu = MapMenu();
    const engine::GridLayoutGroup& grid = *menu.GridAvatarSelection;
    // Layouts are brought up to date before the content is moved, since a pending one could place
    // it anew.
    engine::ApplyLayouts(menu.ScrollViewAvatarSelection->Object());
    // With 4 columns, avatar 9 is in row 2, so one row is scrolled away. Rows 0 and 1 both give 0;
    // without the max, row 0 would give -1 and push the list down.
    const int rowsAbove = std::max(0, activeButtonIndex / grid.Columns - 1);
    menu.ContentAvatarSelection->SetLocalPosition(
        {0, (grid.CellSize.y + grid.Spacing.y) * static_cast<float>(rowsAbove)});
    // Ends any scrolling still under way, which would carry the content off the position just set.
    menu.ScrollViewAvatarSelection->StopMovement();
}

void AvatarMenuState::Destroy()
{
    for (engine::Button* button : MapMenu().ButtonsAvatarSelection)
        InterfaceExt::RemoveAllListeners(button);
    MapMenu().PanelAvatarSelection->SetActive(false);
}

void AvatarMenuState::OnBack()
{
    OnBackClicked(nullptr);
}

void AvatarMenuState::OnAvatarClicked(int index)
{
    if (!AcceptClick())
        return;
    // The clamped index is the one saved, shown and reported, so the three agree.
    const int chosen = MapMenu().ClampAvatarIndex(index);
    Persistence::Player().AvatarIndex = chosen;
    Persistence::SaveOrCarryOn();
    MapMenu().SetAvatar(chosen);
    SetState(map.Return());
    AnalyticsExt::Custom("avatar_sel", {"idx", chosen});
}

void AvatarMenuState::OnBackClicked(engine::SceneObject* widget)
{
    // OnBack passes a null widget, which tells AcceptClick that no button was touched.
    if (AcceptClick(widget != nullptr))
        SetState(map.Return());
}

} // namespace thicket
