/*
 * Drives the rating dialog and the Twitter sign-in against the local services, and judges them by
 * error codes, log text and recorded callbacks. The log keeps growing through a test, so a check
 * that some text is absent has to come before the step that writes it.
 */
#include "services/ITwitter.h"
#include "services/RateHelper.h"
#include "services/ServiceSettings.h"
#include "services/ServicesFixture.h"

namespace thicket {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using ClientsTest = ServicesFixture;

TEST_F(ClientsTest, AReviewShowsItsDialogUnlessTheServiceFails)
{
    Start();
    for (const std::string failure : {"refuse", "fail"}) {
        Drive("service review " + failure);
        RateHelper::Rate();
        Drive("wait 0.5");
        // NewCodes forgets what it has returned, so each round must log 2220 afresh, and the check
        // after the loop sees nothing of these two.
        EXPECT_THAT(NewCodes(), ElementsAre(2220)) << failure;
        EXPECT_FALSE(IsShown("ReviewDialog"));
    }
    EXPECT_THAT(Log(), Not(HasSubstr("Review flow completed")));

    RateHelper::Rate();
    Drive("wait 0.5; tap ReviewDialog/Star5; wait 0.1");
    EXPECT_THAT(Log(), HasSubstr("Review flow completed"));
    EXPECT_THAT(NewCodes(), IsEmpty());
}

TEST_F(ClientsTest, ASignInEndsOnDenialAndLogsNoToken)
{
    struct Screen final : ITwitterCallback {
        void SetSubmitStatus(bool enabled) override { Calls.emplace_back(enabled ? "enable" : "disable"); }
        void OnAuthCancel() override { Calls.emplace_back("cancel"); }
        void OnAuthFailed() override { Calls.emplace_back("fail"); }
        std::vector<std::string> Calls;
    } screen;

    Launch();
    TwitterAndroid client;
    client.SetCallback(&screen);
    client.SignIn();
    client.SignIn();
    client.AuthCallback("thicket://sign-in?token=secret");
    client.AuthCallback("thicket://sign-in#token=secret");
    // Neither callback with a token reports a result to the screen: a cancel or a fail would stand
    // after the two disables.
    EXPECT_THAT(screen.Calls, ElementsAre("disable", "disable"));

    client.AuthCallback(ServiceSettings::Current().SignInDeniedPrefix + "=secret");
    client.SignIn();
    EXPECT_THAT(screen.Calls, ElementsAre("disable", "disable", "cancel", "disable"));
    // The address is logged up to its ? or #, which keeps the token out of the log in both forms.
    EXPECT_THAT(Log(), HasSubstr("Twitter AuthCallback: thicket://sign-in\n"));
    EXPECT_THAT(Log(), Not(HasSubstr("secret")));
}

} // namespace
} // namespace thicket
