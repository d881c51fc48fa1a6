/*
 * Answers ad requests from scripted decisions instead of a network. LoadRewardedAd posts its
 * result to the worker, as a fresh ad or as a "No fill" error. Showing that ad asks Decisions for
 * an outcome, and the answer goes back through the worker to the handlers, so callbacks run as
 * jobs and not inside the call that caused them.
 */
#include "platform/services/local/LocalAds.h"

#include "engine/Log.h"

namespace platform {

namespace {

class StandInAd final : public IRewardedAd {
public:
    StandInAd(Worker& worker, Decisions& decisions)
        : worker(worker)
        , decisions(decisions)
    {
    }

    // A network that has run out of videos also withdraws the one it has already sent.
    bool CanShowAd() override { return !isSpent && !decisions.IsScripted(Step::Video, Outcome::NoFill); }
    void Destroy() override { isSpent = true; }

    void Show(Handlers handlers) override
    {
        isSpent = true;
        // The callback captures the worker and the handlers but not the ad, so the ad may be
        // destroyed before the answer comes.
        decisions.Ask({Step::Video, {}, {}, [&thread = worker, handlers = std::move(handlers)](Outcome outcome) {
                           thread.Post([handlers, outcome] { Report(handlers, outcome); });
                       }});
    }

private:
    static void Report(const Handlers& handlers, Outcome outcome)
    {
        // Accept gives Rewarded and then Closed, Dismiss gives Closed alone, and other outcomes
        // give FailedToOpen.
        if (outcome == Outcome::Accept)
            handlers.Rewarded();
        if (outcome == Outcome::Accept || outcome == Outcome::Dismiss)
            handlers.Closed();
        else
            handlers.FailedToOpen("The video cannot be played");
    }

    Worker& worker;
    Decisions& decisions;
    bool isSpent = false;
};

} // namespace

LocalAds::LocalAds(Worker& worker, Decisions& decisions)
    : worker(worker)
    , decisions(decisions)
{
}

void LocalAds::Initialize(std::function<void()> completion)
{
    worker.Post(std::move(completion));
}

void LocalAds::LoadRewardedAd(const std::string& adUnitId, LoadCompletion completion)
{
    ++requestCount;
    engine::Log::Info("Ads: a video is requested for " + adUnitId);
    // Settled when the request is made, so a script that changes before the job runs does not
    // alter this result.
    const bool hasFill = !decisions.IsScripted(Step::Video, Outcome::NoFill);
    worker.Post([this, hasFill, completion = std::move(completion)] {
        if (hasFill)
            completion(std::make_shared<StandInAd>(worker, decisions), std::nullopt);
        else
            completion(nullptr, "No fill");
    });
}

} // namespace platform
