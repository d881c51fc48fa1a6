/*
 * Runs purchases, reward videos, the consent choice and a review while the services answer on
 * their own, so an answer can arrive between any two frames. A test first scripts the answer with
 * Drive, then makes the request, then polls with Until, which steps frames until the result shows.
 * That order matters, because a request may be answered before the next line of the test runs.
 */
#include "screens/level/PlayRewardAdsState.h"
#include "screens/shop/RealMoneyShopState.h"
#include "services/AdSupport.h"
#include "services/InAppSupport.h"
#include "services/RateHelper.h"
#include "services/ServicesFixture.h"

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace thicket {
namespace {

// The services answer while frames run, as they do in a window. These tests earn their keep under ThreadSanitizer.
class ThreadedServicesTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        LaunchFreely();
        // AdSupport is checked for presence first, so the wait also covers the time before it
        // exists. The tests dereference it without a check afterwards.
        Until("the services to start", [] { return Main().AdSupport && Main().InAppSupport->IsInitialized(); });
    }

    void LaunchFreely()
    {
        Launch();
        Local().Worker.RunFreely();
        Drive("service consent allow; until MainMenuState");
    }

    // Runs frames in which no time passes, so that nothing gives up on a thread that is slow to be scheduled. A
    // thread that has not answered within the patience is taken to have lost the answer.
    static void Until(std::string_view what, const std::function<bool()>& isDone)
    {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (!isDone()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error(fmt::format("Gave up waiting for {}", what));
            engine::Engine::Current().Step(0);
            // Gives the threads that answer a chance to run between two frames.
            std::this_thread::yield();
        }
    }

    static constexpr std::chrono::seconds Patience{20};

    // A screen without behaviour of its own. The test tells two of them apart by address.
    struct Marker final : GameState {};

    static constexpr int Rounds = 30;
};

TEST_F(ThreadedServicesTest, EveryPurchaseGetsItsResult)
{
    const int before = Player().GoldBarsCurrent;
    for (int round = 0; round < Rounds; ++round) {
        const bool pays = round % 2 == 0;
        Drive(pays ? "service store buy" : "service store decline");
        // Stays empty until the callback has run, which keeps "no answer yet" apart from "answered
        // without an error".
        std::optional<bool> failed;
        Main().InAppSupport->InitiatePurchase("bundle_gold_10", round,
                                              [&](int, bool isError, auto, const auto&) { failed = isError; });
        Until("the result of a purchase", [&] { return failed.has_value(); });
        EXPECT_EQ(*failed, !pays);
    }
    // Even rounds pay, so 15 of the 30 rounds bring ten bars and the player gains 150.
    EXPECT_EQ(Player().GoldBarsCurrent, before + Rounds / 2 * 10);
}

TEST_F(ThreadedServicesTest, EveryVideoLeadsToItsScreen)
{
    AdSupport& ads = *Main().AdSupport;
    Until("a video to load", [&] {
        // The load is asked for again before every check, so an attempt that ends without a video
        // does not end the wait.
        ads.TryLoadRewardVideo();
        return ads.IsRewardVideoAvailable(1);
    });
    const std::array<std::string, 3> outcomes{"reward", "close", "fail"};
    for (int round = 0; round < Rounds; ++round) {
        const std::string& outcome = outcomes[round % outcomes.size()];
        Drive("service ads " + outcome);
        const GameStatePtr success = std::make_shared<Marker>(), failure = std::make_shared<Marker>();
        Main().SetState(std::make_shared<PlayRewardAdsState>(success, failure, false));
        Until("the video to end", [] { return Screen() != "PlayRewardAdsState"; });
        // Closing the video early counts as a failure, just as a video that cannot be shown does.
        EXPECT_EQ(Main().State(), outcome == "reward" ? success : failure) << round;
    }
}

TEST_F(ThreadedServicesTest, ConsentSwitchesCollectionOnAndAReviewCompletes)
{
    Until("data collection to be switched on", [] { return Local().Social.Activations == 1; });
    EXPECT_TRUE(Main().AdSupport->CanRunAnalytics());

    // Scripted before the request, since the review may be answered at once.
    Drive("service review fail");
    RateHelper::Rate();
    Until("an event", [] { return !Events().empty(); });
    EXPECT_THAT(Events(), ::testing::ElementsAre("error_n {code_n: 2220}"));
}

TEST_F(ThreadedServicesTest, QuittingWhileTheStoreAnswersLosesNothing)
{
    const int before = Player().GoldBarsCurrent;
    Drive("service store buy");
    Main().InAppSupport->InitiatePurchase("bundle_gold_25", 1, [](auto&&...) {});
    Main().AdSupport->TryLoadRewardVideo();
    Step();

    LaunchFreely();
    // Compares with the count from before the purchase, so it holds whether the gold arrives
    // before or after the second launch.
    Until("the gold bought before quitting", [&] { return Player().GoldBarsCurrent != before; });
    EXPECT_EQ(Player().GoldBarsCurrent, before + 25);
}

} // namespace
} // namespace thicket
