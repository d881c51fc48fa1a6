#pragma once

#include "engine/Forward.h"

#include <span>

namespace thicket {

// The panel between rewarded videos watched in a row, which the lose screen (for moves) and the gold-bar shop (for
// lives) each have: a check mark for every video watched, and the offer of the next one while there is one to show.
struct VideoLadder {
    // The most videos that a player may watch in a row; each one raises the reward.
    static constexpr int MaxVideos = 3;

    engine::SceneObject& Window;
    engine::Text& Message;
    std::span<engine::SceneObject* const> Checks;
    engine::Button& ButtonNextVideo;
    engine::SceneObject& Error;

    // Shows the rung after rewardCount videos; rewardAdsError tells that the last one failed.
    void Show(int rewardCount, bool rewardAdsError) const;
};

} // namespace thicket
