/*
 * Follows the game from its construction to the title screen and checks pools, camera, language
 * and saving on the way. Every test that needs a game builds its own headless one and steps the
 * frames itself, so it can look at the state between two frames or change the device before
 * start-up gets to it.
 */
#include "common/DebugExt.h"
#include "common/Localization.h"
#include "engine/render/Camera.h"
#include "platform/Device.h"
#include "shell/Application.h"
#include "shell/MainModel.h"
#include "shell/StartUpStates.h"
#include "support/TestProcess.h"

#include <gmock/gmock.h>

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float FrameTime = 1.0f / 60;

TEST(StartUp, FillsThePoolsInSlicesOnTheWayToTheTitleScreen)
{
    Application game{ApplicationOptions::Headless()};
    const MainModel& main = MainModel::Instance();
    EXPECT_FALSE(main.IsInterruptAllowed());

    std::vector<std::string> screens;
    // The limit ends the loop if the title screen never comes; the list of screens then fails the
    // test.
    for (int frame = 0; frame < 1000 && !main.IsMainMenuState(); ++frame) {
        const int viewsBefore = main.ItemPool.Count();
        game.Step(FrameTime);
        // A frame may add ten views at most. The 243 views, three times the 81 slots, therefore
        // need at least 25 frames when the pool starts empty.
        EXPECT_LE(main.ItemPool.Count() - viewsBefore, 10);
        if (const std::string screen = main.State()->ClassName(); screens.empty() || screens.back() != screen)
            screens.push_back(screen);
    }

    EXPECT_THAT(
        screens,
        ElementsAre("PrepareToInitializeState", "InitializeLanguageState", "InitializePoolsState", "MainMenuState"));
    EXPECT_TRUE(main.IsInterruptAllowed());
    EXPECT_EQ(main.ItemPool.Count(), 243);
    EXPECT_EQ(main.StaticPropPool.Count(), 243);
    EXPECT_EQ(main.Slots.size(), 81u);
    EXPECT_TRUE(exists(platform::Device::DataFolder() / "game.data"));
    EXPECT_THAT(DebugExt::CodeCounts(), IsEmpty());
    EXPECT_EQ(TestProcess::UncaughtCount(), 0);
}

TEST(StartUp, FitsTheWorldAndClearsTheNotchOnEveryShapeOfScreen)
{
    // The camera size is half the visible height. At 540 x 960 that is 960 / 540 / 2 = 0.8889
    // world widths, so the world fills the width exactly. At 540 x 771 the same sum gives 0.714,
    // but 1 / 1.1 = 0.909 is expected, so more than the world's width shows. The last two rows
    // also expect the top to move by half the notch: 120 gives -60.
    const struct {
        int Width, Height, Notch;
        float CameraSizePerWorldWidth, TopAnchor;
    } screens[] = {
        {540, 960, 0, 0.8889f, 0},
        {500, 1000, 80, 1, -80},
        {540, 771, 120, 1 / 1.1f, -60},
        {768, 960, 80, 1 / 1.05f, -40},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.Width, screen.Height));
        ApplicationOptions options = ApplicationOptions::Headless();
        options.Engine.Width = screen.Width;
        options.Engine.Height = screen.Height;
        options.Engine.Notch = screen.Notch;
        Application game{options};
        game.Step(FrameTime);

        const MainModel& main = MainModel::Instance();
        EXPECT_NEAR(main.MainCamera->OrthographicSize / main.WorldWidth, screen.CameraSizePerWorldWidth, 1e-4);
        EXPECT_EQ(MainModel::SafeAreaTopAnchor().y, screen.TopAnchor);
        // The distance between opposite corners of the view is its size in world units, which the
        // background has to cover.
        const engine::Vec2 backgroundInView =
            main.BackgroundCamera->ViewportToWorld({1, 1}) - main.BackgroundCamera->ViewportToWorld({0, 0});
        EXPECT_LE(backgroundInView.x, main.BackgroundWidth + 1e-3f);
        EXPECT_LE(backgroundInView.y, main.BackgroundHeight + 1e-3f);
    }
}

TEST(StartUp, ChoosesTheTextsByLanguageCode)
{
    // Case matters in part: "ES" alone falls back to English, while "es" and "ES_AR" are Spanish.
    // "est" shows that beginning with a known code is not enough.
    const std::pair<const char*, std::vector<const char*>> languages[] = {
        {"Russian", {"ru", "RU", "ru_RU"}},
        {"Spanish", {"es", "es-MX", "ES_AR", "Español", "Spanish"}},
        {"English", {"ES", "e", "est", "de", "C", ""}},
    };
    for (const auto& [texts, codes] : languages) {
        for (const char* code : codes)
            EXPECT_EQ(InitializeLanguageState::SetupLanguage(code), texts) << code;
    }
}

TEST(StartUp, LoadsTheDevicesLanguageOrEnglishWhenTheDeviceNeverAnswers)
{
    for (const bool answers : {true, false}) {
        ApplicationOptions options = ApplicationOptions::Headless();
        options.Locale = "ru_RU";
        Application game{options};
        // This source takes the request and never answers. It is set before the first frame, and
        // start-up still has to reach the title screen.
        if (!answers)
            platform::Device::SetLanguageSource([](const auto&) {});
        game.StepToTitleScreen();

        // A text that is not in the table comes back as its key in capitals.
        EXPECT_EQ(Localization::Get("No such text"), "NO SUCH TEXT");
        const auto loaded = Localization::Instance().Entries();
        EXPECT_TRUE(loaded == Localization::CreateInstance(answers ? "Russian" : "English").Entries()) << answers;
    }
}

TEST(StartUp, ReachesTheTitleScreenWhenNothingCanBeSaved)
{
    Application game{ApplicationOptions::Headless()};
    game.Step(FrameTime);
    // Takes the folder away under a game that is already running, so the start itself succeeds and
    // the later saves meet the loss.
    remove_all(platform::Device::DataFolder());
    game.StepToTitleScreen();
    EXPECT_EQ(TestProcess::UncaughtCount(), 0);
}

TEST(StartUp, RefusesAScreenSizeThatIsNotOne)
{
    engine::EngineOptions options;
    ASSERT_TRUE(ParseScreenSize("540x960", options));
    EXPECT_EQ(std::pair(options.Width, options.Height), std::pair(540, 960));
    // Covers missing and surplus parts, zero, a negative width and a height that does not fit into
    // an int.
    for (const char* text : {"", "540", "540x", "x960", "540x960x2", "0x0", "-540x960", "540x99999999999"}) {
        options.Width = options.Height = 600;
        EXPECT_FALSE(ParseScreenSize(text, options)) << text;
    }
}

} // namespace
} // namespace thicket
