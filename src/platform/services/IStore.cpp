/*
 * Turns the store's two kinds of failure reason into text. The views point at string literals, so
 * they never dangle.
 */
#include "platform/services/IStore.h"

namespace platform {

std::string_view NameOf(PurchaseFailureReason reason)
{
    switch (reason) {
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::Unknown: break;
    }
    // Reached by Unknown and by a value outside the enumerators, so a name always comes back.
    return "Unknown";
}

std::string_view NameOf(InitializationFailureReason reason)
{
    return reason == InitializationFailureReason::NoProductsAvailable ? "NoProductsAvailable" : "PurchasingUnavailable";
}

} // namespace platform
