/*
 * Tests rewarded videos and the consent that ads and analytics depend on. The first fixture drives
 * the ad support alone against a fake network whose loads and show events happen when the test
 * fires them, and compares callbacks and reported codes. The second runs the whole game, answers
 * the consent request by command, and looks at whether ads were requested and events sent.
 * NewCodes gives what was reported since it was last read, so the order of the checks matters.
 */
#include "platform/services/Services.h"
#include "services/AdSupport.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdSupportGoogle.h"
#include "services/ads/IConsentProvider.h"

namespace thicket {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An ad network that does only what the test makes it do.
struct FakeAd final : platform::IRewardedAd {
    bool CanShowAd() override { return CanShow; }
    // Keeps the handlers and calls none of them, so a test can fire them later, in any order and
    // more than once.
    void Show(Handlers handlers) override { Events = std::move(handlers); }
    void Destroy() override { IsDestroyed = true; }

    Handlers Events;
    bool CanShow = true, IsDestroyed = false;
};

struct FakeNetwork final : platform::IAds {
    void SetRequestConfiguration(platform::ChildDirectedTreatment) override {}
    void Initialize(std::function<void()> completion) override { completion(); }
    void LoadRewardedAd(const std::string&, LoadCompletion completion) override
    {
        if (Throws)
            throw std::runtime_error("broken");
        // Holds one completion at a time; a further load that gets here replaces it.
        Complete = std::move(completion);
    }

    LoadCompletion Complete;
    bool Throws = false;
};

struct ConsentGiven final : IConsentProvider {
    void Start() override {}
    void Update(float) override {}
    bool Updated() const override { return true; }
    bool CanShowAds() const override { return true; }
    bool CanRunAnalytics() const override { return true; }
};

class AdsTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        // Set before the first Update, so that the ad support finds this network when it starts
        // its work.
        platform::Services::Current().Ads = &network;
        ads.Update(0);
    }
    // The network is a member of the fixture, so the global pointer must be cleared before the
    // fixture is destroyed.
    void TearDown() override { platform::Services::Current().Ads = nullptr; }

    // Needs a state with no video loaded or loading. Otherwise the request is refused, and
    // Complete would be an old completion or an empty one.
    std::shared_ptr<FakeAd> Load()
    {
        auto ad = std::make_shared<FakeAd>();
        ads.TryLoadRewardVideo();
        network.Complete(ad, std::nullopt);
        return ad;
    }

    void Show()
    {
        outcome.clear();
        // The callbacks append, so a second call would show as a doubled word instead of being
        // hidden by the first.
        ads.ShowRewardVideo([this] { outcome += "success"; }, [this] { outcome += "failure"; });
    }

    FakeNetwork network;
    ConsentGiven consent;
    // Declared after the consent it is built on, so it is created later and destroyed earlier.
    AdSupportGoogle ads{consent};
    std::string outcome;
};

TEST_F(AdsTest, ExactlyOneCallbackRunsWhateverTheNetworkSends)
{
    struct Case {
        std::string Events; // Rewarded, Closed, Failed to open
        std::string Outcome;
        std::vector<int> Codes;
    };
    // The first event settles the outcome, and a second can only add a code. Reward and then close
    // is the normal course and reports nothing. Codes are listed in ascending order, not as they
    // came: in CC the first close reports 20 and the second 10.
    const Case cases[] = {
        {"RC", "success", {}},       {"RR", "success", {50}},     {"RF", "success", {30}},
        {"CR", "failure", {20, 40}}, {"CC", "failure", {10, 20}}, {"CF", "failure", {20, 30}},
        {"FC", "failure", {10, 30}}, {"FR", "failure", {30, 40}}, {"FF", "failure", {30, 30}},
    };
    for (const Case& show : cases) {
        SCOPED_TRACE(show.Events);
        const auto ad = Load();
        Show();
        for (const char event : show.Events) {
            if (event == 'F')
                ad->Events.FailedToOpen("no");
            else
                (event == 'R' ? ad->Events.Rewarded : ad->Events.Closed)();
        }
        EXPECT_EQ(outcome, show.Outcome);
        EXPECT_EQ(NewCodes(), show.Codes);
        // A video is used up by being shown, however the showing ended.
        EXPECT_FALSE(ads.IsRewardVideoAvailable(1));
    }
}

TEST_F(AdsTest, ALateEventLeavesTheNextVideoAlone)
{
    const auto first = Load();
    Show();
    first->Events.Rewarded();
    Load();
    EXPECT_TRUE(first->IsDestroyed);
    // The handlers of the first video are still in the test's hands. They must not touch the
    // second one, which is loaded by now.
    first->Events.Closed();
    first->Events.FailedToOpen("late");
    EXPECT_TRUE(ads.IsRewardVideoAvailable(1));
}

TEST_F(AdsTest, ShowingFailsAtOnceWithoutAVideoToShow)
{
    Show();
    EXPECT_EQ(outcome, "failure");
    EXPECT_THAT(NewCodes(), ElementsAre(81));

    ads.TryLoadRewardVideo();
    // The second request comes while the first is loading. It is refused and reported, and so is
    // the attempt to show.
    ads.TryLoadRewardVideo();
    Show();
    EXPECT_EQ(outcome, "failure");
    EXPECT_THAT(NewCodes(), ElementsAre(60, 80));

    const auto stale = std::make_shared<FakeAd>();
    stale->CanShow = false;
    // Completes the load begun above with a video that can no longer be shown. It still blocks a
    // new load until the attempt to show it throws it away.
    network.Complete(stale, std::nullopt);
    ads.TryLoadRewardVideo();
    Show();
    EXPECT_EQ(outcome, "failure");
    EXPECT_THAT(NewCodes(), ElementsAre(61, 82));
    EXPECT_TRUE(stale->IsDestroyed);
    EXPECT_FALSE(ads.IsRewardVideoAvailable(1));
}

TEST_F(AdsTest, AFailedLoadLeavesTheWayFreeForTheNext)
{
    ads.TryLoadRewardVideo();
    network.Complete(nullptr, "no fill");
    EXPECT_THAT(NewCodes(), ElementsAre(71));

    ads.TryLoadRewardVideo();
    // A video that arrives together with an error counts as a failed load and gets a code of its
    // own.
    network.Complete(std::make_shared<FakeAd>(), "half loaded");
    EXPECT_THAT(NewCodes(), ElementsAre(70, 71));

    network.Throws = true;
    ads.TryLoadRewardVideo();
    EXPECT_THAT(NewCodes(), ElementsAre(72));
    // The exception must not leave the loading mark set, or later requests would be refused.
    EXPECT_FALSE(ads.IsRewardVideoLoading() || ads.IsRewardVideoAvailable(1));
}

class ConsentTest : public ServicesFixture {
protected:
    // What the game does with its consent over a visit to the map and its shop.
    std::string Use()
    {
        OpenMap();
        Drive("tap MapMenu.ButtonRealMoneyShop; back");
        const bool ads = Local().Ads.RequestCount() > 0;
        // Cross-checks: a video is available exactly when one was requested, and the social
        // service logs exactly when events were sent.
        EXPECT_EQ(Main().AdSupport->IsRewardVideoAvailable(1), ads);
        EXPECT_EQ(Local().Social.LogsAppEvents, !Events().empty());
        return fmt::format("{}, {}", ads ? "ads" : "no ads", Events().empty() ? "no events" : "events");
    }

    void StoreConsentString(const char* purposes) { Local().Preferences.Set("IABTCF_PublisherConsent", purposes); }
};

TEST_F(ConsentTest, NothingIsRequestedOrCollectedWithoutConsent)
{
    for (const char* commands : {"", "service consent error", "service consent refuse"}) {
        Start(commands);
        EXPECT_EQ(Use(), "no ads, no events") << commands;
    }
    // Doing without consent is a normal state, not an error, so nothing is reported.
    EXPECT_THAT(NewCodes(), IsEmpty());
}

TEST_F(ConsentTest, TheFormIsAskedOnceAndHoldsTheKeys)
{
    Start("service consent ask");
    // With the form open, neither input may leave the main menu or quit the game.
    Drive("back; pad");
    EXPECT_EQ(Screen(), "MainMenuState");
    EXPECT_FALSE(engine::Engine::Current().HasQuit());
    Drive("tap ConsentForm/Allow; wait 0.5");
    EXPECT_EQ(Use(), "ads, events");

    // The same command would ask again, but the answer given before outlasts the restart.
    Start("service consent ask");
    EXPECT_FALSE(IsShown("ConsentForm"));
    EXPECT_EQ(Use(), "ads, events");
}

TEST_F(ConsentTest, AnalyticsNeedsTheTenthPurposeUnlessNoFormIsRequired)
{
    Start("service consent exempt");
    EXPECT_EQ(Use(), "ads, events");

    // Each digit stands for one purpose, and the tenth decides about events. The second string has
    // a 0 there and the third ends after nine digits, which counts as a refusal. The last grants
    // the tenth alone, so events run without ads.
    const std::pair<const char*, const char*> cases[] = {
        {"1111111111", "ads, events"},
        {"11111111101", "ads, no events"},
        {"111111111", "ads, no events"},
        {"0000000001", "no ads, events"},
    };
    for (const auto& [purposes, use] : cases) {
        StoreConsentString(purposes);
        Start("");
        EXPECT_EQ(Use(), use) << purposes;
    }
}

TEST_F(ConsentTest, AFailedUpdateIsRetriedEveryFiveMinutes)
{
    Start("service consent offline; service consent offline; service consent allow");
    // The first update fails at the start and the next at 300 seconds, so the third is due at 600:
    // not yet at 598, done by 602.
    Drive("wait 598");
    EXPECT_FALSE(Main().AdSupport->ConsentUpdateCompleted());
    Drive("wait 4");
    EXPECT_TRUE(Main().AdSupport->ConsentUpdateCompleted());
}

TEST_F(ConsentTest, TheFormWaitsUntilTheLevelIsOver)
{
    Start("service consent offline; service consent ask");
    // The retry falls due at 300 seconds, in the middle of the level, so the form is already
    // waiting when it is checked.
    Drive("level 2; wait 302");
    EXPECT_FALSE(IsShown("ConsentForm"));
    Drive("back; wait 0.5; tap GameMenu.ButtonPauseQuit; wait 0.5; tap GameMenu.ButtonQuitYes");
    Drive("until MapGameState; wait 0.5");
    EXPECT_TRUE(IsShown("ConsentForm"));
}

TEST_F(ConsentTest, ALoadingVideoCountsAsAvailable)
{
    Start();
    AdSupport& ads = *Main().AdSupport;
    Drive("service ads none");
    ads.TryLoadRewardVideo();
    ads.TryLoadRewardVideo();
    // The request is still open here. The next frame brings its failure, and the video stops
    // counting as available.
    EXPECT_TRUE(ads.IsRewardVideoAvailable(3));
    Step();
    EXPECT_FALSE(ads.IsRewardVideoAvailable(1));
    // Only the failed load is reported; the repeated request adds no code here.
    EXPECT_THAT(NewCodes(), ElementsAre(71));
}

TEST_F(ConsentTest, ThePlayersSwitchStopsAndRestartsCollection)
{
    Start();
    Persistence::Database().AllowAnalytics = OptionalBool::False;
    EXPECT_EQ(Use(), "ads, no events");
    EXPECT_FALSE(Local().Social.CollectsAdvertiserId);
    Persistence::Database().AllowAnalytics = OptionalBool::True;
    EXPECT_EQ(Use(), "ads, events");
    // Collection was switched off and on again, but the social service is activated only once in a
    // run.
    EXPECT_EQ(Local().Social.Activations, 1);
}

} // namespace
} // namespace thicket
