#pragma once

#include "common/OrderedMap.h"
#include "engine/Forward.h"
#include "platform/services/IStore.h"
#include "screens/GameState.h"
#include "screens/shop/RealMoneyShopBundle.h"

#include <span>
#include <string>

namespace thicket {

class ShopItemBinding;

// The shop that sells bundles and the piggy bank for money. One object serves one visit and at most one purchase.
class RealMoneyShopState final : public GameState {
public:
    static constexpr int FullShopLevelNumber = 0;
    static constexpr double DefaultGold10Price = 0.99;

    // The catalogue: the cards in the order shown, the piggy bank, and all of them by product id.
    static std::span<RealMoneyShopBundle> Bundles();
    static RealMoneyShopBundle& BundlePig();
    static const OrderedMap<std::string, RealMoneyShopBundle*>& MapBundle();
    // Every price back to the catalogue's, as before the store named its own.
    static void ForgetStorePrices();

    // What to tell the player about a failure; empty when there is nothing useful to say.
    static std::string GetReason(platform::PurchaseFailureReason reason);

    explicit RealMoneyShopState(GameStatePtr nextState);

    void PostInitialize() override;
    void Destroy() override;
    void OnBack() override;

private:
    void FillContent();
    void FillPig();
    void FillCard(ShopItemBinding& card, const RealMoneyShopBundle& bundle);
    void OnBuyClicked(const RealMoneyShopBundle* bundle);
    void OnPurchaseCompleted(int resultId, bool isError, platform::PurchaseFailureReason reason,
                             const std::string& purchaseFailureMessage);
    void OnBackClicked(engine::SceneObject* sender);

    static inline int CallbackIdCycle = 1'000'000;

    GameStatePtr nextState;
    int callbackId;
    bool hidBackground = false;
    bool hidMap = false;
};

// Says that the store is unavailable, or why a purchase failed.
class RealMoneyShopStateError final : public GameState {
public:
    RealMoneyShopStateError(GameStatePtr nextState, std::string message);

    void PostInitialize() override;
    void Destroy() override;
    void OnBack() override;

private:
    void OnBackClicked(engine::SceneObject* sender);

    GameStatePtr nextState;
    std::string message;
    bool hidMap = false;
};

} // namespace thicket
