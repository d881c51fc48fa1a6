/*
 * Walks through the screens of a level in three languages on three screen shapes, and checks at
 * each stop that the texts fit their boxes and lie within the safe area. VisitLevelScreens starts
 * a new driver for each combination and moves on by script or by setting a state directly, and
 * both ways end in ExpectTextsFit. The order of the steps matters, since a state shown near the
 * end needs the context of the level played before it.
 */
#include "board/GameContext.h"
#include "drive/Driver.h"
#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "screens/level/LoseGameRewardAdsState.h"
#include "screens/victory/RewardDailyBoosterGameState.h"
#include "screens/victory/RewardWin5GameState.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <gtest/gtest.h>

namespace thicket {
namespace {

struct Device {
    int Width, Height, Notch;
    const char* Locale;
};

void ExpectTextsFit()
{
    const engine::Rect safeArea = engine::Screen::SafeArea();
    for (engine::Text* text : engine::Scene::Current().Find("Canvas")->GetComponentsInChildren<engine::Text>(false)) {
        SCOPED_TRACE(text->Object().Path() + ": " + text->Value());
        EXPECT_FALSE(text->Overflows());
        // Two opposite corners are enough, as long as the text is not rotated and the safe area is
        // a rectangle.
        for (const engine::Vec2& corner : {text->Bounds().Min, text->Bounds().Max})
            EXPECT_TRUE(safeArea.Contains(engine::EventSystem::ScreenPoint(text->Object(), corner).value()));
    }
}

void VisitLevelScreens(const Device& device)
{
    DriverOptions options;
    options.Game.Engine.AssetRoots = {THICKET_SOURCE_DIR "/tests/scenarios/short-levels"};
    options.Game.Engine.Width = device.Width;
    options.Game.Engine.Height = device.Height;
    options.Game.Engine.Notch = device.Notch;
    options.Game.Locale = device.Locale;
    Driver driver{options};

    const auto look = [&](std::string_view script) {
        driver.Run(script);
        // Gives a screen that is still moving a second to settle before its texts are measured.
        driver.Wait(1);
        ExpectTextsFit();
    };
    const auto show = [&](GameStatePtr screen) {
        MainModel::Instance().SetState(std::move(screen));
        look("");
    };

    look("level 2");
    look("back");
    look("back");
    look("back\n pad\n autoplay\n until LoseGameState");
    const GameMenuBinding& menu = MainModel::Instance().Menu->GameMenu;
    // Switched on by hand, so that these texts are measured whatever the screen itself would show.
    menu.SubpanelRewardAds->SetActive(true);
    for (engine::SceneObject* widget : menu.RewardAdsUnavailable)
        widget->SetActive(true);
    look("");
    look("back\n until MapGameState\n level 1\n settle\n swap 4 5 4 4\n until PreWinGameState");
    look("until PreWinCreateEffectsGameState");
    // An owning pointer, so that the context outlives the level's own states and can be handed to
    // the one shown below.
    const GameContextPtr context = MainModel::Instance().State()->GetGameContext()->shared_from_this();
    look("until WinGameState");

    show(std::make_shared<LoseGameRewardAdsState>(context, nullptr, false, 1));
    show(std::make_shared<RewardWin5GameState>(nullptr));
    for (const BoosterBinding& prize : MainModel::Instance().Menu->MainMenu.DailyBoosterBinding)
        show(std::make_shared<RewardDailyBoosterGameState>(nullptr, nullptr, prize.Type, 30, "Reward Welcome Lives",
                                                           true));
}

TEST(LevelLayout, TextsFitOnEveryScreenShapeInEveryLanguage)
{
    for (const char* locale : {"en", "es", "ru"}) {
        // Only the first entry names its type. The list's type is deduced from it, and the bare
        // braces convert to it.
        for (const Device& device : {Device{540, 960, 0, locale}, {1080, 2400, 90, locale}, {1536, 2048, 0, locale}}) {
            SCOPED_TRACE(fmt::format("{} x {}, {}", device.Width, device.Height, locale));
            VisitLevelScreens(device);
        }
    }
}

} // namespace
} // namespace thicket
