/*
 * Rate starts a routine on MainModel that asks for a review flow, waits frame by frame until it is
 * there and then launches it, so the game keeps running meanwhile. ShowPublisher just opens the
 * link from the settings.
 */
#include "services/RateHelper.h"

#include "common/DebugExt.h"
#include "engine/Routine.h"
#include "platform/Device.h"
#include "platform/services/IReview.h"
#include "platform/services/Services.h"
#include "services/ServiceSettings.h"
#include "shell/MainModel.h"

namespace thicket::RateHelper {

namespace {

engine::Routine Review(platform::IReview* reviewManager)
{
    const auto request = reviewManager->RequestReviewFlow();
    while (!request->IsDone)
        co_await engine::NextFrame{};
    if (!request->Error.empty()) {
        DebugExt::LogWarning("An error has occured, while obtaining review flow: " + request->Error,
                             DebugErrorCode::RateFail);
        co_return;
    }

    // The launch needs the ReviewInfo of a finished request, so the two steps cannot overlap.
    const auto launch = reviewManager->LaunchReviewFlow(request->ReviewInfo);
    while (!launch->IsDone)
        co_await engine::NextFrame{};
    // An empty error is all that "completed" rests on; it does not tell whether a review was
    // written.
    if (launch->Error.empty())
        DebugExt::Log("Review flow completed");
    else
        DebugExt::LogWarning("Failed to launch the review flow: " + launch->Error, DebugErrorCode::RateFail);
}

} // namespace

void Rate()
{
    MainModel::Instance().StartRoutine(Review(platform::Services::Current().Review));
}

void ShowPublisher()
{
    platform::Device::OpenUrl(ServiceSettings::Current().PublisherLink);
}

} // namespace thicket::RateHelper
