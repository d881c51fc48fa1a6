/*
 * Runs two dialogs of the main menu: one with the analytics switch and privacy links, one that
 * confirms the deletion of analytics data. The choice lives in
 * Persistence::Database().AllowAnalytics, and both dialogs write it through the AllowAnalytics
 * helper, which saves at once. Asking to delete opens the second dialog with a new settings state
 * as its nextState, so either answer leads back to a panel filled from the stored value. Each
 * PostInitialize shows its panel and each Destroy hides it.
 */
#include "screens/menu/PrivacySettingsState.h"

#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "screens/menu/MenuScreens.h"
#include "services/AdSupport.h"
#include "services/AnalyticsExt.h"
#include "shell/MainModel.h"

#include <utility>

namespace thicket {

using namespace MenuScreens;
using InterfaceExt::SafeOnClick;

namespace {

constexpr float DisabledOpacity = 0.45f;

void AllowAnalytics(bool allowed)
{
    Persistence::Database().AllowAnalytics = allowed ? OptionalBool::True : OptionalBool::False;
    Persistence::SaveOrCarryOn();
}

// A player who refused in the consent form cannot switch analytics on here.
void ApplyConsent(const MainMenuBinding& menu)
{
    // Without ad support, or before the consent update is complete, there is no answer to apply,
    // so the switch and the stored choice are left as they are.
    const AdSupport* ads = MainModel::Instance().AdSupport;
    if (!ads || !ads->ConsentUpdateCompleted())
        return;
    const bool isAllowed = ads->CanRunAnalytics();
    menu.TogglePrivacyAnalytics->SetEnabled(isAllowed);
    menu.TogglePrivacyAnalytics->Object().Opacity = isAllowed ? 1 : DisabledOpacity;
    if (isAllowed)
        return;
    DebugExt::Log("Disabling toggle analytics, because consent was not given");
    // The refusal is saved as well as shown, so an earlier True does not outlive it.
    AllowAnalytics(false);
    menu.TextHintPrivacyAnalytics->SetText(Localization::Get("Analytics Hint Disabled"));
}

} // namespace

PrivacySettingsState::PrivacySettingsState(GameStatePtr nextState)
    : nextState(std::move(nextState))
{
}

void PrivacySettingsState::PostInitialize()
{
    const MainMenuBinding& menu = MainMenu();
    menu.PanelPrivacy->SetActive(true);
    // Set before ApplyConsent, which may replace it with the hint for a disabled switch.
    menu.TextHintPrivacyAnalytics->SetText(Localization::Get("Analytics Hint"));
    ApplyConsent(menu);
    // Read after ApplyConsent, which may just have stored False. Any value other than False shows
    // as on, and the silent setter keeps this from counting as a choice by the player.
    menu.TogglePrivacyAnalytics->SetIsOnWithoutNotify(Persistence::Database().AllowAnalytics != OptionalBool::False);

    for (engine::Button* button : {menu.ButtonPrivacyOk, menu.ButtonPrivacyClose})
        SafeOnClick(button, Handler(&PrivacySettingsState::OnCloseClicked));
    InterfaceExt::SafeOnValueChange(menu.TogglePrivacyAnalytics, Handler(&PrivacySettingsState::OnAnalyticsToggle));
    SafeOnClick(menu.ButtonPrivacyPolicy, Handler(&PrivacySettingsState::OnPrivacyClicked));
    SafeOnClick(menu.ButtonPrivacyPolicyTessaro, Handler(&PrivacySettingsState::OnTessaroPrivacyClicked));
    SafeOnClick(menu.ButtonDeleteAnalytics, Handler(&PrivacySettingsState::OnDeleteClicked));
}

void PrivacySettingsState::Destroy()
{
    MainMenu().PanelPrivacy->SetActive(false);
}

void PrivacySettingsState::OnBack()
{
    OnCloseClicked(nullptr);
}

void PrivacySettingsState::OnAnalyticsToggle()
{
    // The panel stays open after a change, so this tests ignoreEvents alone, while the buttons
    // that leave the panel go through AcceptClick.
    if (!ignoreEvents)
        AllowAnalytics(MainMenu().TogglePrivacyAnalytics->IsOn());
}

void PrivacySettingsState::OnPrivacyClicked()
{
    if (!ignoreEvents)
        OpenLink(MainMenu().PrivacyPolicyLink);
}

void PrivacySettingsState::OnTessaroPrivacyClicked()
{
    if (!ignoreEvents)
        OpenLink(AnalyticsExt::PrivacyUrl());
}

void PrivacySettingsState::OnDeleteClicked()
{
    // The new state receives the same nextState, so closing the settings after the deletion dialog
    // still leads where it would have led before.
    if (AcceptClick())
        Show<PrivacySettingsDeleteState>(std::make_shared<PrivacySettingsState>(nextState));
}

// OnBack comes here with a null widget, which tells AcceptClick that no button was pressed.
void PrivacySettingsState::OnCloseClicked(engine::SceneObject* widget)
{
    if (AcceptClick(widget != nullptr))
        SetState(nextState);
}

PrivacySettingsDeleteState::PrivacySettingsDeleteState(GameStatePtr nextState)
    : nextState(std::move(nextState))
{
}

void PrivacySettingsDeleteState::PostInitialize()
{
    const MainMenuBinding& menu = MainMenu();
    menu.PanelPrivacyDelete->SetActive(true);
    for (engine::Button* button : {menu.ButtonPrivacyDeleteClose, menu.ButtonPrivacyDeleteNo})
        SafeOnClick(button, Handler(&PrivacySettingsDeleteState::OnCloseClicked));
    SafeOnClick(menu.ButtonPrivacyDeleteYes, Handler(&PrivacySettingsDeleteState::OnDeleteClicked));
    SafeOnClick(menu.ButtonPrivacyPolicyDeleteTessaro, Handler(&PrivacySettingsDeleteState::OnTessaroPrivacyClicked));
}

void PrivacySettingsDeleteState::Destroy()
{
    MainMenu().PanelPrivacyDelete->SetActive(false);
}

void PrivacySettingsDeleteState::OnBack()
{
    OnCloseClicked(nullptr);
}

void PrivacySettingsDeleteState::OnTessaroPrivacyClicked()
{
    if (!ignoreEvents)
        OpenLink(AnalyticsExt::PrivacyUrl());
}

void PrivacySettingsDeleteState::OnDeleteClicked()
{
    if (!AcceptClick())
        return;
    AnalyticsExt::RequestDataDeletion();
    // Stored before nextState is entered, so the settings panel that follows reads False and shows
    // the switch off.
    AllowAnalytics(false);
    SetState(nextState);
}

void PrivacySettingsDeleteState::OnCloseClicked(engine::SceneObject* widget)
{
    if (AcceptClick(widget != nullptr))
        SetState(nextState);
}

} // namespace thicket
