#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace platform {

// A step of the review service, finished on any thread. The rest may be read once it is done.
struct ReviewOperation {
    std::atomic<bool> IsDone = false;
    std::string Error; // its name; empty after a success
    std::string ReviewInfo;
};

// The store's in-app review service. Whether it shows its dialog is its own decision.
class IReview {
public:
    virtual ~IReview() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

} // namespace platform
