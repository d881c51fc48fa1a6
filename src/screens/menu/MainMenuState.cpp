/*
 * Runs the title screen: it clears everything else away, binds the buttons and mirrors the
 * player's switches in their looks. The sound, music, hints and ads handlers change a stored
 * setting and then call UpdateInterface, which redraws all switches from the stored data and keeps
 * no copy. Play and Settings move to another state, while Rate and Privacy open something outside
 * and leave this state in place.
 */
#include "screens/menu/MainMenuState.h"

#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "data/Persistence.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/StartPlayingState.h"
#include "screens/map/MapPrepareGameState.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/SettingsState.h"
#include "services/AdSupport.h"
#include "services/RateHelper.h"
#include "shell/MainModel.h"

namespace thicket {

using namespace MenuScreens;
using InterfaceExt::SafeOnClick;

namespace {

// The f suffix matters: 37 / 255 in whole numbers would be 0, here it is about 0.145.
constexpr engine::Color HintsOffColor{0, 37 / 255.0f, 41 / 255.0f, 1};

} // namespace

void MainMenuState::PostInitialize()
{
    MainModel& main = MainModel::Instance();
    LevelScreens::HideAllMenus();
    LevelScreens::HideBoard(nullptr);
    LevelScreens::GameMenu().HideAllBoosterEffects();
    main.Background->SetEnabled(true);

    // Comes after the hiding calls, so that they cannot switch the panel off again.
    MainMenu().Panel->SetActive(true);
    BindButtons();
    UpdateInterface();

    // Ads come with a consent form, which must not appear before there is a screen to show it over.
    if (!main.AdSupport)
        main.AdSupport = &main.Object().AddComponent<AdSupport>();
}

void MainMenuState::BindButtons()
{
    const MainMenuBinding& menu = MainMenu();
    SafeOnClick(menu.ButtonPlay, Handler(&MainMenuState::OnPlayClicked));
    SafeOnClick(menu.ButtonSound, Handler(&MainMenuState::OnSoundClicked));
    SafeOnClick(menu.ButtonMusic, Handler(&MainMenuState::OnMusicClicked));
    SafeOnClick(menu.ButtonHints, Handler(&MainMenuState::OnHintsClicked));
    SafeOnClick(menu.ButtonShowSettings, Handler(&MainMenuState::OnSettingsClicked));
    SafeOnClick(menu.ButtonPrivacy, Handler(&MainMenuState::OnPrivacyClicked));
    // This handler and the next are static, so they are passed as they are, without Handler and a
    // state to call them on.
    SafeOnClick(menu.ButtonRate, OnRateClicked);
    SafeOnClick(menu.ButtonAds, OnAdsClicked);
}

void MainMenuState::UpdateInterface()
{
    const MainMenuBinding& menu = MainMenu();
    const PlayerData& player = Persistence::Player();
    const auto face = [&](bool isOn) { return isOn ? menu.ToggleRoundSpriteOn : menu.ToggleRoundSpriteOff; };
    ShowSwitch(*menu.ButtonSoundOn, *menu.ButtonSoundOff, player.SoundOn);
    ShowSwitch(*menu.ButtonMusicOn, *menu.ButtonMusicOff, player.MusicOn);
    menu.ButtonSound->GetImage()->Sprite = face(player.SoundOn);
    menu.ButtonMusic->GetImage()->Sprite = face(player.MusicOn);

    // The hints and ads labels are optional in the scene, unlike the sound and music widgets
    // above.
    if (menu.LabelHints) {
        menu.LabelHints->Color = player.HintsOn ? engine::Color::White() : HintsOffColor;
        menu.LabelHints->SetText(HintsText());
    }
    if (menu.LabelAds)
        menu.LabelAds->SetText(
            Localization::Get(Persistence::Database().InterstitialEnabled ? "Ads Full Screen" : "Ads Banner"));
}

void MainMenuState::Update(float)
{
    // The start key takes the same path as a click on Play, including its check by AcceptClick.
    if (WasStartPressed())
        OnPlayClicked();
}

void MainMenuState::OnBack()
{
    if (AcceptClick(false))
        engine::Engine::Current().Quit();
}

void MainMenuState::OnPlayClicked()
{
    if (!AcceptClick())
        return;
    // With a first level numbered 1, LevelUnlocked 0 means a new player and 1 does not. The test
    // for an empty list comes first because front() needs an element.
    const bool isNewPlayer = !Levels().empty() && Persistence::Player().LevelUnlocked < Levels().front().LevelNumber;
    // A new player without a life goes to the map like everybody else.
    if (isNewPlayer && HasLife())
        Show<StartPlayingState>(0, false, BoosterType::None);
    else
        Show<MapPrepareGameState>(true);
}

void MainMenuState::OnSettingsClicked()
{
    // Hands over a newly made main menu, not this object, as the state to go with the settings.
    if (AcceptClick())
        Show<SettingsState>(std::make_shared<MainMenuState>());
}

void MainMenuState::OnSoundClicked()
{
    // FlipSwitch takes the setting by reference and tells whether it went through; a refused click
    // redraws nothing.
    if (FlipSwitch(Persistence::Player().SoundOn))
        UpdateInterface();
}

void MainMenuState::OnMusicClicked()
{
    if (FlipSwitch(Persistence::Player().MusicOn))
        UpdateInterface();
}

void MainMenuState::OnHintsClicked()
{
    if (FlipSwitch(Persistence::Player().HintsOn))
        UpdateInterface();
}

// The ads switch still takes a click in the frame in which Play has been pressed.
void MainMenuState::OnAdsClicked()
{
    PlayButtonSound();
    // This switch lives in the database, not in the player data like the other three.
    bool& interstitial = Persistence::Database().InterstitialEnabled;
    SaveSwitch(interstitial, !interstitial);
    UpdateInterface();
}

// Having been to the store, the player is never prompted to rate.
void MainMenuState::OnRateClicked()
{
    PlayerData& player = Persistence::Player();
    player.DisabledVote = true;
    player.CastedVote = true;
    // Saved before the store opens, so the flags are kept even if the game is closed from there.
    Persistence::SaveOrCarryOn();
    RateHelper::Rate();
}

void MainMenuState::OnPrivacyClicked()
{
    // Only reads the flag and does not go through AcceptClick, as no other state follows.
    if (!ignoreEvents)
        OpenLink(MainMenu().PrivacyPolicyLink);
}

} // namespace thicket
