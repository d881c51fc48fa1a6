#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Product {
    std::string Id;
    std::string LocalizedPriceText;
    double Price = 0;
    // Tells one purchase of the product from another; 0 in the store's list.
    int TransactionId = 0;
};

enum class PurchaseFailureReason {
    Unknown,
    ProductUnavailable,
    ExistingPurchasePending,
    UserCancelled,
    PaymentDeclined
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };

std::string_view NameOf(PurchaseFailureReason reason);
std::string_view NameOf(InitializationFailureReason reason);

struct PurchaseFailureDescription {
    PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
    std::string Message;
};

// Pending leaves the purchase with the store, which delivers it again at every start until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual std::vector<Product> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;

    // Whether the payment is still to come.
    virtual bool IsPurchaseDeferred(const Product& product) const = 0;
};

// The store calls these on any thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& failureDescription) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason) = 0;
    virtual void OnInitialized(IStoreController& controller, IStoreExtensions* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
};

// The app store.
class IStore {
public:
    virtual ~IStore() = default;

    // May be called from any thread.
    virtual void Initialize(IStoreListener& listener, std::vector<std::string> consumableIds) = 0;
};

} // namespace platform
