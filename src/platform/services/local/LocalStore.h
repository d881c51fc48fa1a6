#pragma once

#include "engine/Forward.h"
#include "platform/services/IStore.h"
#include "platform/services/local/Decisions.h"
#include "platform/services/local/PurchaseRecords.h"
#include "platform/services/local/Worker.h"

namespace platform {

struct StoreSettings {
    struct Listing {
        std::string Id;
        double Price = 0; // in dollars

        void Read(engine::Fields& fields);
    };

    std::vector<Listing> Listings;
    // How long a deferred payment takes, unless the game is started again first.
    float DeferredSeconds = 0;

    void Read(engine::Fields& fields);
};

// A store that charges nothing. Like a real one it keeps each purchase until the game confirms it, and delivers those
// that are left at the next start.
class LocalStore final : public IStore, private IStoreController, private IStoreExtensions {
public:
    // Keeps its records in `folder`.
    LocalStore(Worker& worker, Decisions& decisions, StoreSettings settings, const std::filesystem::path& folder);

    void Initialize(IStoreListener& storeListener, std::vector<std::string> consumableIds) override;
    // Lets deferred payments come through.
    void Update(float deltaTime);

private:
    struct DeferredPayment {
        Product Purchase;
        float SecondsLeft = 0;
    };

    std::vector<Product> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;
    bool IsPurchaseDeferred(const Product& product) const override;

    void Connect(const std::vector<std::string>& consumableIds);
    bool HasUnconfirmed(const std::string& productId) const;
    void Settle(Product product, Outcome outcome);
    void Deliver(const Product& purchase);
    void Refuse(const Product& product, PurchaseFailureReason reason, std::string message);

    Worker& worker;
    Decisions& decisions;
    const StoreSettings settings;
    PurchaseRecords unconfirmed;

    // Settled before the listener hears that the store is ready.
    IStoreListener* listener = nullptr;
    std::vector<Product> products;
    int lastTransactionId = 0;

    mutable std::mutex deferredLock;
    std::vector<DeferredPayment> deferred;
};

} // namespace platform
