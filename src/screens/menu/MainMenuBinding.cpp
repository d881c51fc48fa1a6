/*
 * Fills the binding from the scene's fields, one group of widgets per method, and can hide all its
 * panels at once. A new widget needs a member and a line in the matching Read method; a new panel
 * also needs a place in HideAll's list, or it stays visible when the screens are cleared.
 */
#include "screens/menu/MainMenuBinding.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace thicket {

void MainMenuBinding::Read(engine::Fields& fields)
{
    ReadTitle(fields);
    ReadExtras(fields);
    ReadRatePrompt(fields);
    ReadRewards(fields);
    ReadPrivacy(fields);
}

// Read as required, because MainMenuState uses several of these without a null check, among them
// the on and off images and the sound and music buttons.
void MainMenuBinding::ReadTitle(engine::Fields& fields)
{
    READ_FIELD(fields, PanelLoading);
    READ_FIELD(fields, Panel);
    READ_FIELD(fields, ButtonPlay);
    READ_FIELD(fields, ButtonPrivacy);
    READ_FIELD(fields, ButtonShowSettings);
    READ_FIELD(fields, ButtonSound);
    READ_FIELD(fields, ButtonSoundOn);
    READ_FIELD(fields, ButtonSoundOff);
    READ_FIELD(fields, ButtonMusic);
    READ_FIELD(fields, ButtonMusicOn);
    READ_FIELD(fields, ButtonMusicOff);
    READ_FIELD(fields, ToggleRoundSpriteOn);
    READ_FIELD(fields, ToggleRoundSpriteOff);
    READ_FIELD(fields, TextWaitForUser);
}

// Whatever the scene leaves out here keeps its null default, so code that touches the labels has
// to test them first, as MainMenuState::UpdateInterface does.
void MainMenuBinding::ReadExtras(engine::Fields& fields)
{
    READ_OPTIONAL(fields, ButtonRate);
    READ_OPTIONAL(fields, ButtonAds);
    READ_OPTIONAL(fields, ButtonHints);
    READ_OPTIONAL(fields, LabelAds);
    READ_OPTIONAL(fields, LabelHints);
    READ_OPTIONAL(fields, PanelSocial);
    READ_OPTIONAL(fields, LabelSocialName);
    READ_OPTIONAL(fields, TextureSocialPortrait);
}

// BegRateGameState activates the panel without a check, so it may not be left out.
void MainMenuBinding::ReadRatePrompt(engine::Fields& fields)
{
    READ_FIELD(fields, PanelBegRate);
    READ_FIELD(fields, ButtonBegRateYes);
    READ_FIELD(fields, ButtonBegRateNo);
    READ_FIELD(fields, ButtonBegRateDisable);
}

void MainMenuBinding::ReadRewards(engine::Fields& fields)
{
    READ_FIELD(fields, PanelWin5Gold);
    READ_FIELD(fields, ButtonWin5Claim);
    READ_FIELD(fields, PanelDailyBooster);
    READ_FIELD(fields, TextDailyBoosterDescription);
    READ_FIELD(fields, TextDailyBoosterAmount);
    READ_FIELD(fields, ButtonDailyBoosterClaim);
    // The one list among these fields; the others here are single widgets.
    READ_FIELD(fields, DailyBoosterBinding);
    READ_FIELD(fields, TextDailyBoosterDetails);
}

// Covers two panels, the settings and the question before deletion, each with its own buttons.
void MainMenuBinding::ReadPrivacy(engine::Fields& fields)
{
    READ_FIELD(fields, PanelPrivacy);
    READ_FIELD(fields, TogglePrivacyAnalytics);
    READ_FIELD(fields, TextHintPrivacyAnalytics);
    READ_FIELD(fields, ButtonPrivacyPolicy);
    READ_FIELD(fields, ButtonPrivacyPolicyTessaro);
    READ_FIELD(fields, ButtonDeleteAnalytics);
    READ_FIELD(fields, ButtonPrivacyClose);
    READ_FIELD(fields, ButtonPrivacyOk);
    READ_FIELD(fields, PanelPrivacyDelete);
    READ_FIELD(fields, ButtonPrivacyPolicyDeleteTessaro);
    READ_FIELD(fields, ButtonPrivacyDeleteClose);
    READ_FIELD(fields, ButtonPrivacyDeleteNo);
    READ_FIELD(fields, ButtonPrivacyDeleteYes);
    READ_FIELD(fields, PrivacyPolicyLink);
}

void MainMenuBinding::HideAll()
{
    // Walks only the top-level objects; TextWaitForUser stands in the list because it is a scene
    // object switched on and off like the panels.
    for (engine::SceneObject* panel : {PanelLoading, Panel, PanelSocial, PanelBegRate, TextWaitForUser, PanelWin5Gold,
                                       PanelDailyBooster, PanelPrivacy, PanelPrivacyDelete}) {
        // PanelSocial is optional and may be null, so the test is needed.
        if (panel)
            panel->SetActive(false);
    }
}

} // namespace thicket
