/*
 * Imitates the two steps of a review, each returning at once an operation that a worker job
 * completes. The request's outcome is settled during the call, while the launch waits for an
 * answer from Decisions.
 */
#include "platform/services/local/LocalReview.h"

namespace platform {

LocalReview::LocalReview(Worker& worker, Decisions& decisions)
    : worker(worker)
    , decisions(decisions)
{
}

std::shared_ptr<const ReviewOperation> LocalReview::RequestReviewFlow()
{
    auto operation = std::make_shared<ReviewOperation>();
    operation->ReviewInfo = "local";
    Finish(operation, decisions.IsScripted(Step::ReviewRequest, Outcome::Fail) ? "RequestRefused" : "");
    return operation;
}

std::shared_ptr<const ReviewOperation> LocalReview::LaunchReviewFlow(const std::string&)
{
    auto operation = std::make_shared<ReviewOperation>();
    // The callback shares ownership, so the operation lives on even if the caller drops it.
    auto onAnswer = [this, operation](Outcome outcome) {
        Finish(operation, outcome == Outcome::Fail ? "LaunchFailed" : "");
    };
    decisions.Ask({Step::ReviewDialog, {}, {}, std::move(onAnswer)});
    return operation;
}

void LocalReview::Finish(std::shared_ptr<ReviewOperation> operation, std::string error)
{
    worker.Post([operation = std::move(operation), error = std::move(error)] {
        // The error goes in first, so the result is in place when the operation is marked as done.
        operation->Error = error;
        operation->IsDone = true;
    });
}

} // namespace platform
