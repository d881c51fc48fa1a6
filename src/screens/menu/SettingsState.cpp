/*
 * Shows the settings panel and keeps the sound, music and hints switches in Persistence::Player().
 * A switch handler changes the stored value first, and UpdateInterface then redraws all three from
 * it, so the controls hold no state of their own. Leaving goes through ReturnTarget, which prefers
 * nextState and otherwise asks the map visit for a state.
 */
#include "screens/menu/SettingsState.h"

#include "common/InterfaceExt.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/PrivacySettingsState.h"

#include <utility>

namespace thicket {

using namespace MenuScreens;
using InterfaceExt::SafeOnClick;

// Used when opened from the map: nextState stays null, so ReturnTarget falls back on map.Return()
// with these three values.
SettingsState::SettingsState(std::optional<int> activeButtonIndex, bool floatingAdsEnabled, float floatingAdsPosition)
    : map{activeButtonIndex, floatingAdsEnabled, floatingAdsPosition}
{
}

SettingsState::SettingsState(GameStatePtr nextState)
    : nextState(std::move(nextState))
{
}

void SettingsState::PostInitialize()
{
    const MapMenuBinding& menu = MapMenu();
    menu.PanelSettings->SetActive(true);
    for (engine::Button* button : {menu.ButtonSettingsOk, menu.ButtonSettingsClose})
        SafeOnClick(button, Handler(&SettingsState::OnCloseClicked));
    SafeOnClick(menu.ButtonSound, Handler(&SettingsState::OnSoundClicked));
    SafeOnClick(menu.ButtonMusic, Handler(&SettingsState::OnMusicClicked));
    SafeOnClick(menu.ButtonSettingsHints, Handler(&SettingsState::OnHintsClicked));
    InterfaceExt::SafeOnValueChange(menu.ToggleSettingsHints, Handler(&SettingsState::OnHintsToggle));
    SafeOnClick(menu.ButtonSettingsPrivacy, Handler(&SettingsState::OnPrivacyClicked));
    UpdateInterface();
}

// The lives countdown stays in sight behind the dialog.
void SettingsState::Update(float)
{
    livesTimer.KeepMapLivesCurrent();
}

void SettingsState::UpdateInterface()
{
    const MapMenuBinding& menu = MapMenu();
    const PlayerData& player = Persistence::Player();
    ShowSwitch(*menu.ButtonSoundOn, *menu.ButtonSoundOff, player.SoundOn);
    ShowSwitch(*menu.ButtonMusicOn, *menu.ButtonMusicOff, player.MusicOn);
    menu.TextSettingsHints->SetText(HintsText());
    // Set silently, since a notification would run OnHintsToggle, which calls back into this
    // method.
    menu.ToggleSettingsHints->SetIsOnWithoutNotify(player.HintsOn);
}

void SettingsState::Destroy()
{
    MapMenu().PanelSettings->SetActive(false);
}

void SettingsState::OnBack()
{
    OnCloseClicked(nullptr);
}

// FlipSwitch reports whether the click took effect; when it did not, the interface is left alone.
void SettingsState::OnSoundClicked()
{
    if (FlipSwitch(Persistence::Player().SoundOn))
        UpdateInterface();
}

void SettingsState::OnMusicClicked()
{
    if (FlipSwitch(Persistence::Player().MusicOn))
        UpdateInterface();
}

void SettingsState::OnHintsClicked()
{
    if (FlipSwitch(Persistence::Player().HintsOn))
        UpdateInterface();
}

// Hints have two controls. The button flips the stored value, while the toggle has already changed
// on screen and hands over its new position.
void SettingsState::OnHintsToggle()
{
    if (ChangeSwitch(Persistence::Player().HintsOn, MapMenu().ToggleSettingsHints->IsOn()))
        UpdateInterface();
}

void SettingsState::OnPrivacyClicked()
{
    // The privacy panel returns to a new settings state built around the target resolved now, so a
    // visit that began on the map still ends there.
    if (AcceptClick())
        Show<PrivacySettingsState>(std::make_shared<SettingsState>(ReturnTarget()));
}

void SettingsState::OnCloseClicked(engine::SceneObject* widget)
{
    if (AcceptClick(widget != nullptr))
        SetState(ReturnTarget());
}

} // namespace thicket
