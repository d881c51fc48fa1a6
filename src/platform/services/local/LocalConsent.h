#pragma once

#include "platform/services/IConsent.h"
#include "platform/services/local/Decisions.h"
#include "platform/services/local/RecordFile.h"
#include "platform/services/local/Worker.h"

namespace platform {

// A consent form with one question, asked once: the consent string that it writes is also its memory.
class LocalConsent final : public IConsent {
public:
    LocalConsent(Worker& worker, Decisions& decisions, RecordFile& preferences);

    void UpdateInformation(Completion completion) override;
    void LoadAndShowFormIfRequired(Completion dismissed) override;
    bool CanRequestAds() const override;
    bool ArePrivacyOptionsRequired() const override { return !isExempt; }

private:
    void Complete(Completion completion, std::optional<FormError> error);

    Worker& worker;
    Decisions& decisions;
    RecordFile& preferences;
    // The player is somewhere that requires no form.
    bool isExempt = false;
};

} // namespace platform
