/*
 * Walks through the title, settings, privacy, rating and sign-in screens and checks what they
 * show, save and record. The tests act mostly through Drive or Touch, then compare the widgets on
 * screen, the live player data and the profile read back from disk. Two derived fixtures change
 * the starting conditions in their constructors, one the consent answer and the other the locale.
 */
#include "common/Localization.h"
#include "data/Persistence.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "screens/MenuFixture.h"
#include "screens/menu/BegRateGameState.h"
#include "screens/menu/MainMenuState.h"
#include "screens/menu/TweetState.h"
#include "shell/MainModel.h"

namespace thicket {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;

class MenuTest : public MenuFixture {
protected:
    void OpenPrivacy()
    {
        // Has to start on the title screen. The settings buttons belong to the map's menu even
        // when settings are opened from the title, hence MapMenu in the second tap.
        Drive("tap MainMenu.ButtonShowSettings; wait 0.5; tap MapMenu.ButtonSettingsPrivacy; wait 0.5");
    }
};

TEST_F(MenuTest, SwitchesAreSavedAtOnceAndShownAfterARestart)
{
    Drive("tap MainMenu.ButtonSound; tap MainMenu.ButtonAds");
    // A restart doesn't save, so what shows afterwards was written to the profile by the taps
    // themselves.
    Restart();
    EXPECT_FALSE(Title().ButtonSoundOn->IsEnabled());
    EXPECT_TRUE(Title().ButtonSoundOff->IsEnabled());
    EXPECT_EQ(Title().ButtonSound->GetImage()->Sprite, Title().ToggleRoundSpriteOff);
    EXPECT_EQ(Title().ButtonMusic->GetImage()->Sprite, Title().ToggleRoundSpriteOn);
    // The expected text follows the saved flag, so the check holds whichever ads mode the tap
    // ended on.
    EXPECT_EQ(Title().LabelAds->Value(),
              Localization::Get(Saved().InterstitialEnabled ? "Ads Full Screen" : "Ads Banner"));

    Drive("tap MainMenu.ButtonShowSettings; wait 0.5; tap MapMenu.ButtonMusic; tap MapMenu.ToggleSettingsHints");
    EXPECT_EQ(Map().TextSettingsHints->Value(), "Hints: off");
    Restart();
    // Sound was switched off before the first restart, music and hints before the second, so this
    // also shows that a later save keeps the earlier change.
    EXPECT_FALSE(Player().SoundOn || Player().MusicOn || Player().HintsOn);
    EXPECT_EQ(Title().LabelHints->Value(), "Hints: off");

    // Hints went off through the toggle and come back on through the button; the toggle has to
    // follow.
    Drive("tap MainMenu.ButtonShowSettings; wait 0.5; tap MapMenu.ButtonSettingsHints");
    EXPECT_TRUE(Map().ToggleSettingsHints->IsOn());
    EXPECT_TRUE(Saved().Player->HintsOn);
}

TEST_F(MenuTest, AScreenThatHasBeenLeftIgnoresItsButtons)
{
    OpenMap(20);
    // The rows are the map, the settings, the privacy screen and its delete question. The last row
    // begins with No, so Yes is pressed only after the question has been left and must not switch
    // analytics off.
    const std::vector<std::vector<engine::Button*>> screens = {
        {Map().ButtonMapSettings, Map().ButtonMapPlay, Map().ButtonLivesTop, Map().ButtonGoldBarsTop,
         Map().ButtonOpenAvatarSelection, Map().ButtonFloatingAds, Map().ButtonMapBack},
        {Map().ButtonSettingsPrivacy, Map().ButtonSettingsOk, Map().ButtonSound},
        {Title().ButtonDeleteAnalytics, Title().ButtonPrivacyOk, Title().ButtonPrivacyPolicy},
        {Title().ButtonPrivacyDeleteNo, Title().ButtonPrivacyDeleteYes, Title().ButtonPrivacyPolicyDeleteTessaro},
    };
    // The first button of each screen leads to the next screen.
    for (const auto& buttons : screens) {
        // Holding the state keeps it alive after it has been left, so that OnBack can still be
        // called on it below.
        const GameStatePtr before = MainModel::Instance().State();
        buttons.front()->Clicked.Invoke();
        const GameStatePtr after = MainModel::Instance().State();
        EXPECT_NE(after, before);
        // Invoking Clicked directly reaches buttons that a touch no longer could. The loop begins
        // with the button just used, so a second press is covered as well.
        for (engine::Button* button : buttons)
            button->Clicked.Invoke();
        before->OnBack();
        EXPECT_EQ(MainModel::Instance().State(), after) << before->ClassName();
    }
    // These are the traces a late press would leave: ButtonSound flips the sound, the Yes button
    // refuses analytics, and the policy buttons open pages.
    EXPECT_TRUE(Player().SoundOn);
    EXPECT_NE(Persistence::Database().AllowAnalytics, OptionalBool::False);
    EXPECT_THAT(platform::Device::OpenedUrls(), ::testing::IsEmpty());
}

// A player who presses a button on the title screen sees it do something: another screen opens, a setting changes
// and is saved, or a page opens.
TEST_F(MenuTest, EveryButtonOnTheTitleScreenDoesSomething)
{
    Player().LevelUnlocked = 3;
    // Saved before the loop takes its first copy of the file, so this progress can't pass for a
    // change made by a button.
    Persistence::SaveDatabase();
    const auto buttons = Title().Panel->GetComponentsInChildren<engine::Button>(false);
    // Without this check an empty list would let the loop pass with nothing tested.
    ASSERT_THAT(buttons, Contains(Title().ButtonPlay));
    const auto savedBytes = [] { return engine::ReadFile(platform::Device::DataFolder() / "player.data"); };
    for (engine::Button* button : buttons) {
        const GameStatePtr screen = MainModel::Instance().State();
        const std::string saved = savedBytes();
        const std::size_t links = platform::Device::OpenedUrls().size();
        Touch(button->Object());
        const bool isOtherScreen = MainModel::Instance().State() != screen;
        EXPECT_TRUE(isOtherScreen || savedBytes() != saved || platform::Device::OpenedUrls().size() != links)
            << button->Object().Path() << " does nothing";
        if (isOtherScreen) {
            // The buttons were gathered once, so the title screen must be back before the next one
            // is touched.
            MenuScreens::Show<MainMenuState>();
            Drive("until MainMenuState; wait 0.5");
        }
    }
}

TEST_F(MenuTest, DialogsBlockWhatIsBehindThem)
{
    Drive("tap MainMenu.ButtonShowSettings; wait 0.5");
    // Drive throws when a command fails, so an exception here means that the covered button could
    // not be tapped.
    EXPECT_ANY_THROW(Drive("tap MainMenu.ButtonSound"));
    OpenMap(20);
    Drive("pad; wait 0.5");
    EXPECT_ANY_THROW(Drive("tap MapMenu.ButtonLivesTop"));
}

TEST_F(MenuTest, TheBackKeyLeavesTheGameFromTheTitleScreenOnly)
{
    OpenMap(3);
    Drive("back");
    EXPECT_FALSE(engine::Engine::Current().HasQuit());
    // The first back only left the map. This one goes straight to the title screen's state and
    // quits.
    MainModel::Instance().State()->OnBack();
    EXPECT_TRUE(engine::Engine::Current().HasQuit());
}

TEST_F(MenuTest, DeletingAnalyticsEmptiesThemAndSwitchesThemOff)
{
    OpenMap(3);
    // Opening the avatar selection records an event, which gives the deletion something to remove.
    // The two backs return to the title screen, where OpenPrivacy starts.
    Drive("tap MapMenu.ButtonOpenAvatarSelection; back; back");
    OpenPrivacy();
    EXPECT_TRUE(Title().TogglePrivacyAnalytics->IsOn());
    Drive("tap MainMenu.TogglePrivacyAnalytics");
    EXPECT_EQ(Saved().AllowAnalytics, OptionalBool::False);
    // Analytics go on again so that No has a setting to preserve and Yes has one to switch off.
    Drive("tap MainMenu.TogglePrivacyAnalytics");

    Drive("tap MainMenu.ButtonDeleteAnalytics; wait 0.5; tap MainMenu.ButtonPrivacyDeleteNo; wait 0.5");
    EXPECT_EQ(Saved().AllowAnalytics, OptionalBool::True);
    EXPECT_THAT(Events(), Contains("avatar_clicked"));

    Drive("tap MainMenu.ButtonDeleteAnalytics; wait 0.5; tap MainMenu.ButtonPrivacyDeleteYes; wait 0.5");
    EXPECT_EQ(Screen(), "PrivacySettingsState");
    EXPECT_FALSE(Title().TogglePrivacyAnalytics->IsOn());
    EXPECT_EQ(Saved().AllowAnalytics, OptionalBool::False);
    EXPECT_THAT(Events(), ::testing::IsEmpty());
}

TEST_F(MenuTest, PrivacyLinksOpenPagesThatShipWithTheGame)
{
    Drive("tap MainMenu.ButtonPrivacy");
    OpenPrivacy();
    Drive("tap MainMenu.ButtonPrivacyPolicyTessaro");
    // With the link replaced, the third address expected below can only come from this field.
    Title().PrivacyPolicyLink = "https://example.org/privacy";
    Drive("tap MainMenu.ButtonPrivacyPolicy");
    EXPECT_THAT(
        platform::Device::OpenedUrls(),
        ElementsAre(EndsWith("/pages/privacy.html"), EndsWith("/pages/analytics.html"), "https://example.org/privacy"));
    for (const char* page : {"pages/privacy.html", "pages/analytics.html"})
        EXPECT_THAT(engine::Assets::Current().ReadText(page), ::testing::HasSubstr("Thicket"));
}

class RefusedConsentTest : public MenuTest {
protected:
    RefusedConsentTest() { consent = "refuse"; }
};

TEST_F(RefusedConsentTest, AnalyticsCannotBeSwitchedOnAndNoOfferFlies)
{
    // The live profile now says yes although consent was refused; the refusal has to win on the
    // screen and in the saved file.
    Persistence::Database().AllowAnalytics = OptionalBool::True;
    OpenPrivacy();
    // Touch is used because a tap command that fails would throw and end the test before the
    // checks.
    Touch(Title().TogglePrivacyAnalytics->Object());
    EXPECT_FALSE(Title().TogglePrivacyAnalytics->IsOn());
    EXPECT_EQ(Saved().AllowAnalytics, OptionalBool::False);
    EXPECT_EQ(Title().TextHintPrivacyAnalytics->Value(), Localization::Get("Analytics Hint Disabled"));

    OpenMap(20);
    // The offer gets time to appear, otherwise its absence would prove little.
    Drive("wait 5");
    EXPECT_FALSE(IsShown(Map().FloatingAdsPointer));
}

TEST_F(MenuTest, TheRatePromptRemembersItsAnswer)
{
    // Each row gives an input, the two flags expected in the profile and the last event expected.
    // Going back counts as No and the pad as Yes. The third row expects DisabledVote to be false
    // again after the second set it, so each answer must overwrite the one before.
    const struct {
        const char* Input;
        bool Disabled, Casted;
        const char* Event;
    } cases[] = {
        {"tap MainMenu.ButtonBegRateNo", false, false, "rate_no"},
        {"tap MainMenu.ButtonBegRateDisable", true, false, "rate_never"},
        {"back", false, false, "rate_no"},
        {"pad", true, true, "rate_yes"},
    };
    for (const auto& [input, disabled, casted, event] : cases) {
        // Raising the level each round makes LevelVote differ from the last saved value, so a
        // prompt that failed to store it would be noticed.
        Player().LevelUnlocked += 200;
        MenuScreens::Show<BegRateGameState>(nullptr, std::make_shared<MainMenuState>());
        Drive("wait 0.5");
        EXPECT_EQ(Events().back(), "rate_show");
        Drive(input);
        const PlayerData saved = *Saved().Player;
        EXPECT_EQ(std::tuple(saved.DisabledVote, saved.CastedVote, saved.LevelVote),
                  std::tuple(disabled, casted, Player().LevelUnlocked))
            << input;
        EXPECT_EQ(Events().back(), event);
        EXPECT_EQ(Screen(), "MainMenuState");
    }
}

TEST_F(MenuTest, RatingFromTheTitleScreenEndsThePrompts)
{
    Drive("tap MainMenu.ButtonRate");
    EXPECT_TRUE(Saved().Player->DisabledVote && Saved().Player->CastedVote);
}

TEST_F(MenuTest, TheSignInScreenLeavesOnlyWhenCalledOff)
{
    const auto tweet = std::make_shared<TweetState>();
    MenuScreens::SetState(tweet);
    tweet->OnAuthFailed();
    EXPECT_EQ(Screen(), "TweetState");

    TwitterAndroid client;
    // The client gets a raw pointer; the local shared pointer keeps the state alive even after the
    // cancel has replaced it as the current screen.
    client.SetCallback(tweet.get());
    client.AuthCancel();
    EXPECT_EQ(Screen(), "MainMenuState");
}

class MenuTextTest : public MenuFixture, public ::testing::WithParamInterface<const char*> {
protected:
    MenuTextTest() { options.Game.Locale = GetParam(); }
};

TEST_P(MenuTextTest, EveryLabelIsTranslatedAndFitsItsPlace)
{
    Drive("tap MainMenu.ButtonShowSettings; wait 0.5; tap MapMenu.ButtonSettingsPrivacy");
    // Long values go in before the map opens, so that labels are measured with more than zeros:
    // boosters with 50 hours left, which is 180000 seconds, and a five-digit gold count.
    for (const BoosterBinding& booster : Map().Boosters)
        Player().MapEndlessBoostersTime[booster.Type] = platform::Clock::UtcNow().AddSeconds(50 * 3600);
    Player().GoldBarsCurrent = 99999;
    // Index 199 is level 200, the next one to play once 199 are won.
    Levels()[199].VisualDifficulty = GameLevelDifficulty::Hard;
    OpenMap(199);
    Drive("pad");

    const auto panels = {Title().Panel,        Title().PanelPrivacy,       Title().PanelPrivacyDelete,
                         Title().PanelBegRate, Map().PanelGameMap,         Map().PanelTop,
                         Map().PanelSettings,  Map().PanelAvatarSelection, Map().PanelWaitLives,
                         Map().PanelBriefing,  Map().PanelGameMapRewardAds};
    // Hidden labels are switched on too, so texts that appear only in some situations are also
    // checked. The game then runs briefly before anything is measured.
    for (engine::SceneObject* panel : panels) {
        for (engine::Text* label : panel->GetComponentsInChildren<engine::Text>(true))
            label->SetObjectActive(true);
        panel->SetActive(true);
    }
    Drive("wait 0.1");
    for (const engine::SceneObject* panel : panels) {
        for (engine::Text* label : panel->GetComponentsInChildren<engine::Text>(false)) {
            EXPECT_FALSE(label->Overflows()) << label->Object().Path() << ": " << label->Value();
            // Three Latin capitals in a row are taken for a raw key: "PLAY" would fail and "Play"
            // would pass. Shown texts therefore can't contain such a run, even on purpose.
            EXPECT_THAT(label->Value(), ::testing::Not(::testing::ContainsRegex("[A-Z]{3}")))
                << "a key in place of its text";
        }
    }

    // The generated levels have a single kind of objective, so the other task texts are put into
    // the first slot by hand.
    engine::Text& task = *Map().ObjectiveBinding[0].TextCount;
    for (const char* key :
         {"Collect Jewels", "Collect Acorns", "Mend Flowers", "Activate Butterflies", "Activate Effects", "Break Rocks",
          "Melt Ice", "Clean Leaves", "Clean Fossils", "Break Frames"}) {
        task.SetText(Localization::Instance().Entries().at(key));
        EXPECT_FALSE(task.Overflows()) << task.Value();
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuTextTest, ::testing::Values("en", "es", "ru"));

} // namespace
} // namespace thicket
