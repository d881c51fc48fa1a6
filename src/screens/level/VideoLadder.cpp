#include "screens/level/VideoLadder.h"

#include "common/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "services/AdSupport.h"
#include "shell/MainModel.h"

namespace thicket {

namespace {

// At the top of the ladder there is no button for another video, and the window closes up over its place.
constexpr engine::Vec2 WindowWhileClimbing{600, 750};
constexpr engine::Vec2 WindowAtTheTop{600, 610};

} // namespace

void VideoLadder::Show(int rewardCount, bool rewardAdsError) const
{
    const int videosLeft = MaxVideos - rewardCount;
    const bool offersMore =
        videosLeft > 0 && MainModel::Instance().AdSupport->IsRewardVideoAvailable(videosLeft) && !rewardAdsError;
    Message.SetText(Localization::Get(offersMore ? "Reward Earned More" : "Reward Earned All"));
    Window.SetSizeDelta(videosLeft > 0 ? WindowWhileClimbing : WindowAtTheTop);
    for (int video = 0; engine::SceneObject * check : Checks)
        check->SetActive(video++ < rewardCount);
    ButtonNextVideo.SetObjectActive(offersMore);
    Error.SetActive(!offersMore && videosLeft > 0);
}

} // namespace thicket
