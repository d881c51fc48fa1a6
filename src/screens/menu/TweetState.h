#pragma once

#include "screens/GameState.h"
#include "services/ITwitter.h"

namespace thicket {

// Stands by while the social client signs in, and returns to the title screen if that is called off. No screen leads
// here.
class TweetState final : public GameState, public ITwitterCallback {
public:
    void OnBack() override { OnAuthCancel(); }
    void SetSubmitStatus(bool enabled) override;
    void OnAuthCancel() override;
    void OnAuthFailed() override {}

    void OnTweet() {}
    void OnCancel() { OnAuthCancel(); }
};

} // namespace thicket
