/*
 * Offers a review flow whose calls do not wait: each hands back a shared operation, and the caller
 * watches IsDone before reading Error.
 */
#pragma once

#include "platform/services/IReview.h"
#include "platform/services/local/Decisions.h"
#include "platform/services/local/Worker.h"

namespace platform {

// A review dialog whose rating goes nowhere.
class LocalReview final : public IReview {
public:
    LocalReview(Worker& worker, Decisions& decisions);

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) override;

private:
    void Finish(std::shared_ptr<ReviewOperation> operation, std::string error);

    // Held by reference, so the worker and the decisions must outlive this object.
    Worker& worker;
    Decisions& decisions;
};

} // namespace platform
