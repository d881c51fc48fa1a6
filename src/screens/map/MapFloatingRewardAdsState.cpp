/*
 * Runs the dialog that offers a gift for a video, and the grant that follows it. Watching picks
 * the gift, then shows the video state with two follow-ups: the apply state, and a new copy of
 * this dialog with its error flag set. The apply state credits the player, spends the offer and
 * moves on to the pop-up. Closing the dialog spends the offer as well and returns to the map.
 */
#include "screens/map/MapFloatingRewardAdsState.h"

#include "common/InterfaceExt.h"
#include "data/Persistence.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "screens/level/PlayRewardAdsState.h"
#include "screens/map/MapVisit.h"
#include "screens/menu/MenuScreens.h"
#include "screens/victory/RewardDailyBoosterGameState.h"
#include "services/AnalyticsExt.h"

#include <utility>

namespace thicket {

using namespace MenuScreens;
using InterfaceExt::SafeOnClick;

namespace {

// Used for both the pop-up and the grant, so the amount announced is the amount credited: 3 for
// gold bars, 1 for another booster.
int GiftAmount(BoosterType gift)
{
    constexpr int GoldBarsInGift = 3;
    return gift == BoosterType::GoldBars ? GoldBarsInGift : 1;
}

} // namespace

void SpendFloatingOffer()
{
    // MapGameState holds the offer back while this number is at least LevelUnlocked. Spent at 12,
    // it stays away until LevelUnlocked reaches 13.
    PlayerData& player = Persistence::Player();
    player.MapBoosterLevelNumber = player.LevelUnlocked;
    Persistence::SaveOrCarryOn();
}

MapFloatingRewardAdsState::MapFloatingRewardAdsState(int activeButtonIndex, bool rewardAdsError)
    : activeButtonIndex(activeButtonIndex)
    , rewardAdsError(rewardAdsError)
{
}

void MapFloatingRewardAdsState::PostInitialize()
{
    MapMenuBinding& menu = MapMenu();
    menu.HideAuxMapButtons();
    menu.PanelGameMapRewardAds->SetActive(true);

    // After a failed attempt the flag keeps Watch hidden even if a video is available by now.
    const bool isAvailable = IsVideoAvailable() && !rewardAdsError;
    menu.LabelGameMapRewardAdsError->SetActive(!isAvailable);
    menu.ButtonGameMapRewardAdsUnavailable->SetObjectActive(!isAvailable);
    menu.ButtonGameMapRewardAdsWatch->SetObjectActive(isAvailable);
    SafeOnClick(menu.ButtonGameMapRewardAdsWatch, Handler(&MapFloatingRewardAdsState::OnAdsClicked));
    for (engine::Button* button : {menu.ButtonGameMapRewardAdsUnavailable, menu.ButtonGameMapRewardAdsClose})
        SafeOnClick(button, Handler(&MapFloatingRewardAdsState::OnBackClicked));
}

// The lives countdown stays in sight behind the dialog.
void MapFloatingRewardAdsState::Update(float)
{
    livesTimer.KeepMapLivesCurrent();
}

void MapFloatingRewardAdsState::Destroy()
{
    const MapMenuBinding& menu = MapMenu();
    InterfaceExt::RemoveAllListeners(menu.ButtonGameMapRewardAdsWatch);
    InterfaceExt::RemoveAllListeners(menu.ButtonGameMapRewardAdsClose);
    menu.PanelGameMapRewardAds->SetActive(false);
}

void MapFloatingRewardAdsState::OnBack()
{
    // The null widget marks the back key, so that AcceptClick is told no button was pressed.
    OnBackClicked(nullptr);
}

void MapFloatingRewardAdsState::OnAdsClicked()
{
    if (!AcceptClick())
        return;
    // Drawn once, before the video, because the pop-up and the apply state must hold the same
    // gift.
    const BoosterType gift = BoosterTools::GenerateMapAdsReward(activeButtonIndex);
    const auto popUp = std::make_shared<RewardDailyBoosterGameState>(nullptr, MapVisit{activeButtonIndex}.Return(),
                                                                     gift, GiftAmount(gift), "Reward Video Ad", false);
    Show<PlayRewardAdsState>(std::make_shared<MapFloatingRewardAdsApplyState>(gift, popUp),
                             std::make_shared<MapFloatingRewardAdsState>(activeButtonIndex, true), false);
    AnalyticsExt::Custom("fl_ad_watch");
}

void MapFloatingRewardAdsState::OnBackClicked(engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    SpendFloatingOffer();
    SetState(MapVisit{activeButtonIndex}.Return());
    AnalyticsExt::Custom("fl_ad_closed");
}

MapFloatingRewardAdsApplyState::MapFloatingRewardAdsApplyState(BoosterType boosterType, GameStatePtr nextState)
    : boosterType(boosterType)
    , nextState(std::move(nextState))
{
}

void MapFloatingRewardAdsApplyState::PostInitialize()
{
    PlayerData& player = Persistence::Player();
    // A reference, so the addition changes the player's data directly. It must come before
    // SpendFloatingOffer, whose save then covers both the gift and the spent offer.
    int& stock = boosterType == BoosterType::GoldBars ? player.GoldBarsCurrent : player.Boosters[boosterType];
    stock += GiftAmount(boosterType);
    SpendFloatingOffer();
}

void MapFloatingRewardAdsApplyState::Update(float)
{
    SetState(nextState);
}

} // namespace thicket
