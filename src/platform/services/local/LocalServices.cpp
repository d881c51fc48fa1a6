/*
 * Builds the local services around one shared worker and one set of decisions, and publishes them
 * through Services::Current() until destruction. The frame loop has to call EndFrame, which
 * updates the decisions and the store before it lets the worker run.
 */
#include "platform/services/local/LocalServices.h"

#include "platform/services/Services.h"

#include <stdexcept>

namespace platform {

namespace {

LocalServices* current = nullptr;

} // namespace

LocalServices::LocalServices(const std::filesystem::path& folder, StoreSettings storeSettings, std::string privacyUrl)
    : Preferences(folder / PreferencesFileName)
    , Store(Worker, Decisions, std::move(storeSettings), folder)
    , Ads(Worker, Decisions)
    , Consent(Worker, Decisions, Preferences)
    , Analytics(std::move(privacyUrl))
    , Social(Worker)
    , Review(Worker, Decisions)
{
    current = this;
    Services::Current() = {this, &Store, &Ads, &Consent, &Preferences, &Analytics, &Social, &Review};
}

LocalServices::~LocalServices()
{
    // Stopped first, because jobs hold pointers to the members and none may run while those are
    // being destroyed.
    Worker.Stop();
    Services::Current() = {};
    current = nullptr;
}

LocalServices& LocalServices::Current()
{
    if (!current)
        throw std::logic_error("The local services are not running");
    return *current;
}

void LocalServices::EndFrame(float deltaTime)
{
    Decisions.Update();
    Store.Update(deltaTime);
    // Last, so that a payment that comes due in Store.Update can reach the game in the same frame.
    Worker.EndFrame();
}

void LocalServices::Initialize(const std::string& environmentName, Completion completion)
{
    std::optional<std::string> error;
    if (Decisions.IsScripted(Step::CoreStart, Outcome::Fail))
        error = "The environment \"" + environmentName + "\" cannot be reached";
    Worker.Post([completion = std::move(completion), error = std::move(error)] { completion(error); });
}

} // namespace platform
