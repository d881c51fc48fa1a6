/*
 * Holds plain pointers into the scene, which Read fills and the menu states then use directly
 * through MenuScreens::MainMenu. The binding deletes none of the objects it points to, and until
 * Read has run all its pointers are null. Members of the optional group can stay null after it, so
 * their users must check.
 */
#pragma once

#include "effects/boosters/BoosterBinding.h"
#include "engine/Forward.h"

#include <string>
#include <vector>

namespace thicket {

// The widgets of the title screen, and the panels that belong to neither the map nor a level.
class MainMenuBinding {
public:
    // The title screen
    engine::SceneObject* PanelLoading = nullptr;
    // MainMenuState activates this one on entry.
    engine::SceneObject* Panel = nullptr;
    engine::Button* ButtonPlay = nullptr;
    engine::Button* ButtonPrivacy = nullptr;
    engine::Button* ButtonShowSettings = nullptr;
    engine::Button* ButtonSound = nullptr;
    // ShowSwitch receives this image and the next as a pair, together with the player's setting;
    // the music pair works the same way.
    engine::Image* ButtonSoundOn = nullptr;
    engine::Image* ButtonSoundOff = nullptr;
    engine::Button* ButtonMusic = nullptr;
    engine::Image* ButtonMusicOn = nullptr;
    engine::Image* ButtonMusicOff = nullptr;
    // The two faces shared by the sound and music buttons, chosen by whether the setting is on.
    const engine::Sprite* ToggleRoundSpriteOn = nullptr;
    const engine::Sprite* ToggleRoundSpriteOff = nullptr;
    engine::SceneObject* TextWaitForUser = nullptr;

    // Widgets that a scene may leave out
    engine::Button* ButtonRate = nullptr;
    engine::Button* ButtonAds = nullptr;
    engine::Button* ButtonHints = nullptr;
    // Names the kind of ads in use, full screen or banner, and is rewritten after each click on
    // the ads switch.
    engine::Text* LabelAds = nullptr;
    // Drawn white while hints are on and in a dark colour while they are off.
    engine::Text* LabelHints = nullptr;
    engine::SceneObject* PanelSocial = nullptr;
    engine::Text* LabelSocialName = nullptr;
    engine::RawImage* TextureSocialPortrait = nullptr;

    // The rate prompt
    engine::SceneObject* PanelBegRate = nullptr;
    engine::Button* ButtonBegRateYes = nullptr;
    engine::Button* ButtonBegRateNo = nullptr;
    // Answers for good: it sets DisabledVote, while ButtonBegRateNo leaves the question open.
    engine::Button* ButtonBegRateDisable = nullptr;

    // Reward pop-ups
    engine::SceneObject* PanelWin5Gold = nullptr;
    engine::Button* ButtonWin5Claim = nullptr;
    engine::SceneObject* PanelDailyBooster = nullptr;
    engine::Text* TextDailyBoosterDescription = nullptr;
    engine::Text* TextDailyBoosterAmount = nullptr;
    engine::Button* ButtonDailyBoosterClaim = nullptr;
    std::vector<BoosterBinding> DailyBoosterBinding;
    engine::Text* TextDailyBoosterDetails = nullptr;

    // Privacy and data deletion
    engine::SceneObject* PanelPrivacy = nullptr;
    engine::Toggle* TogglePrivacyAnalytics = nullptr;
    engine::Text* TextHintPrivacyAnalytics = nullptr;
    engine::Button* ButtonPrivacyPolicy = nullptr;
    engine::Button* ButtonPrivacyPolicyTessaro = nullptr;
    engine::Button* ButtonDeleteAnalytics = nullptr;
    engine::Button* ButtonPrivacyClose = nullptr;
    engine::Button* ButtonPrivacyOk = nullptr;
    engine::SceneObject* PanelPrivacyDelete = nullptr;
    engine::Button* ButtonPrivacyPolicyDeleteTessaro = nullptr;
    engine::Button* ButtonPrivacyDeleteClose = nullptr;
    engine::Button* ButtonPrivacyDeleteNo = nullptr;
    engine::Button* ButtonPrivacyDeleteYes = nullptr;
    // OpenLink tells the two apart by looking for "://".
    std::string PrivacyPolicyLink; // a web address, or a page among the assets

    void Read(engine::Fields& fields);

    // Touches only whether the panels are active, so texts and click handlers stay as they are.
    void HideAll();

private:
    void ReadTitle(engine::Fields& fields);
    void ReadExtras(engine::Fields& fields);
    void ReadRatePrompt(engine::Fields& fields);
    void ReadRewards(engine::Fields& fields);
    void ReadPrivacy(engine::Fields& fields);
};

} // namespace thicket
