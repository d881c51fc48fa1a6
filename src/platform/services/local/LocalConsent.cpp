/*
 * Decides whether ads may be requested, from a stored consent string or from an exemption that
 * lasts only as long as this object. LoadAndShowFormIfRequired asks only when no string is stored,
 * saves the answer and then reports through the worker; CanRequestAds reads the result.
 */
#include "platform/services/local/LocalConsent.h"

namespace platform {

namespace {

// CanRequestAds looks at the first character alone: '1' here allows ads, '0' in NoPurposes does
// not.
constexpr const char* AllPurposes = "11111111111";
constexpr const char* NoPurposes = "00000000000";
constexpr int InternalErrorCode = 1;
constexpr int NetworkErrorCode = 2;

} // namespace

LocalConsent::LocalConsent(Worker& worker, Decisions& decisions, RecordFile& preferences)
    : worker(worker)
    , decisions(decisions)
    , preferences(preferences)
{
}

void LocalConsent::UpdateInformation(Completion completion)
{
    if (decisions.IsScripted(Step::ConsentUpdate, Outcome::Fail))
        Complete(std::move(completion), FormError{NetworkErrorCode, "The consent service is offline"});
    else
        Complete(std::move(completion), std::nullopt);
}

void LocalConsent::LoadAndShowFormIfRequired(Completion dismissed)
{
    if (preferences.GetString(PublisherConsentKey)) {
        Complete(std::move(dismissed), std::nullopt);
        return;
    }
    auto onAnswer = [this, dismissed = std::move(dismissed)](Outcome outcome) {
        // Nothing is stored on failure, so the next call asks again.
        if (outcome == Outcome::Fail) {
            Complete(dismissed, FormError{InternalErrorCode, "The form cannot be shown"});
            return;
        }
        // An exemption is not written to the preferences, so a later call asks again. Outcomes
        // other than Accept, Exempt and Fail are stored as a refusal.
        isExempt = outcome == Outcome::Exempt;
        if (!isExempt)
            preferences.Set(std::string{PublisherConsentKey}, outcome == Outcome::Accept ? AllPurposes : NoPurposes);
        Complete(dismissed, std::nullopt);
    };
    decisions.Ask({Step::ConsentForm, {}, {}, std::move(onAnswer)});
}

bool LocalConsent::CanRequestAds() const
{
    // The first purpose is keeping data on the device, without which no ad can be shown.
    return isExempt || preferences.GetString(PublisherConsentKey).value_or("").starts_with('1');
}

void LocalConsent::Complete(Completion completion, std::optional<FormError> error)
{
    worker.Post([completion = std::move(completion), error = std::move(error)] { completion(error); });
}

} // namespace platform
