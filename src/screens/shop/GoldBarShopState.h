#pragma once

#include "data/Enums.h"
#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/map/LivesTimerWatch.h"
#include "services/GenericShopItem.h"

namespace thicket {

class ShopItemBinding;

// The shop that sells one kind of booster, or lives, for gold bars. To show anything new it replaces itself with a
// fresh copy.
class GoldBarShopState final : public GameState {
public:
    // Without nextStateCancel, closing also leads to nextStateBuy. With activateOnBuy, boosters that are bought are
    // also chosen for the coming level.
    GoldBarShopState(GameStatePtr nextStateBuy, GameStatePtr nextStateCancel, BoosterType boosterType,
                     bool activateOnBuy, bool rewardAdsError);

    void PostInitialize() override;
    void Update(float) override;
    void Destroy() override;
    void OnBack() override;

private:
    GameStatePtr FreshCopy(bool withAdsError) const;
    void FillCards(bool needsLives, bool isOutOfLives);
    void ShowCard(ShopItemBinding& card, const GenericShopItem& item, int price, int discount);
    void FillVideoCard(bool isOutOfLives);
    void FillHint() const;
    void UpdateLivesDisplay();
    void OnBuyClicked(GenericShopItem item, int price);
    void OnAdsClicked();
    void OnBackClicked(engine::SceneObject* sender);

    GameStatePtr nextStateBuy;
    GameStatePtr nextStateCancel;
    BoosterType boosterType;
    bool activateOnBuy;
    bool rewardAdsError;
    LivesTimerWatch livesTimer;
    int visibleLives = 0;
};

// The panel between the videos that earn lives: each one raises the reward, which may be claimed at any point.
class GoldBarShopAdsState final : public GameState {
public:
    GoldBarShopAdsState(GameStatePtr nextStateBuy, bool rewardAdsError, int rewardCount);

    void PostInitialize() override;
    void Destroy() override;
    void OnBack() override;

private:
    void OnAdsClicked();
    void OnClaimClicked(engine::SceneObject* sender);

    GameStatePtr nextStateBuy;
    bool rewardAdsError;
    int rewardCount; // videos watched so far
};

} // namespace thicket
