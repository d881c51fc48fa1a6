#pragma once

#include "engine/scene/Component.h"
#include "platform/services/IStore.h"
#include "services/GenericShopItem.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace thicket {

// The game's only link to the app store: it starts purchases and grants what was paid for. The store may call from any
// thread, so whatever touches the player's data waits in a queue for the main thread. It also keeps data collection in
// step with the player's consent.
class InAppSupport final : public engine::Component, public platform::IStoreListener {
public:
    using PurchaseCallback = std::function<void(int callbackId, bool isError, platform::PurchaseFailureReason reason,
                                                const std::string& message)>;

    static constexpr const char* Environment = "production";

    ~InAppSupport() override;

    bool IsInitialized() const;
    // None until it is initialised.
    std::vector<platform::Product> Products() const;
    // The callback runs once, on the main thread, unless a newer purchase takes its place.
    void InitiatePurchase(const std::string& bundleId, int callbackId, PurchaseCallback callback);

    // Grants one line, without saving.
    static void AddSingleItem(const GenericShopItem& item);
    // Grants a bundle of the catalogue and saves. False when there is no such bundle, or when the grant cannot be
    // saved: it is then taken back, so that it is granted once only, when the store brings the purchase again.
    static bool AddItems(const std::string& bundleId);

    void Start() override;
    void Update(float) override;

    void OnPurchaseFailed(const platform::Product& product,
                          const platform::PurchaseFailureDescription& failureDescription) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product) override;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason failureReason) override;
    void OnInitialized(platform::IStoreController& storeController, platform::IStoreExtensions* extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;

private:
    enum class Readiness { Failed = -1, Starting = 0, Ready = 1 };
    enum class Grant { Done, NoBundle, NotSaved };

    // A purchase that waits for its result.
    struct CallbackDef {
        PurchaseCallback Callback;
        std::string BundleId;
        int Id = 0;
    };

    void OnCoreInitialized(const std::optional<std::string>& error);
    void FailInitialization(const std::string& why);
    static Grant GrantBundle(const std::string& bundleId);
    bool GrantAndReport(const std::string& bundleId);
    void AddItemsFromMainThread(const platform::Product& product);
    void SafeInvokeCallback(const std::string& bundleId, bool isError,
                            platform::PurchaseFailureReason reason = platform::PurchaseFailureReason::Unknown,
                            const std::string& failureMessage = {});
    bool IsMainThread() const;
    void Enqueue(std::function<void()> work);
    void ServeQueue();
    void UpdateAnalyticsSwitch();
    void StartDataCollection();
    void StopDataCollection();
    void EnableSocialSdk();

    std::atomic<Readiness> isGamingServicesInitialized = Readiness::Starting;
    std::atomic<Readiness> isInAppInitialized = Readiness::Starting;
    std::atomic<platform::IStoreController*> controller = nullptr;
    std::atomic<platform::IStoreExtensions*> googlePlayStoreExtensions = nullptr;
    std::thread::id mainThreadId;
    std::mutex queueMainThreadLock;
    std::deque<std::function<void()>> queueMainThreadCallbacks;
    std::mutex callbackLock;
    CallbackDef pendingCallback;
    bool analyticsEnabled = false;
};

} // namespace thicket
