/*
 * Runs a pretend store whose purchases survive a restart. Initialize posts Connect, which selects
 * the products, reports readiness to the listener and redelivers what was never confirmed. A
 * purchase then goes from InitiatePurchase through Decisions to Settle, which either refuses it or
 * records it before delivery. The listener hears of both in worker jobs, and a record stays until
 * the purchase is confirmed.
 */
#include "platform/services/local/LocalStore.h"

#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

void StoreSettings::Listing::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Id);
    READ_FIELD(fields, Price);
}

void StoreSettings::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Listings);
    READ_FIELD(fields, DeferredSeconds);
}

LocalStore::LocalStore(Worker& worker, Decisions& decisions, StoreSettings settings,
                       const std::filesystem::path& folder)
    : worker(worker)
    , decisions(decisions)
    , settings(std::move(settings))
    , unconfirmed(folder)
{
}

void LocalStore::Initialize(IStoreListener& storeListener, std::vector<std::string> consumableIds)
{
    listener = &storeListener;
    worker.Post([this, ids = std::move(consumableIds)] { Connect(ids); });
}

void LocalStore::Connect(const std::vector<std::string>& consumableIds)
{
    if (decisions.IsScripted(Step::StoreStart, Outcome::Fail)) {
        listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "The store is offline");
        return;
    }
    // Only listings that the game asks for are sold. A price of 1.5 becomes "$1.50".
    for (const auto& [id, price] : settings.Listings) {
        if (std::ranges::count(consumableIds, id) > 0)
            products.push_back({id, fmt::format("${:.2f}", price), price});
    }
    // Unconfirmed records stay on the disk in this case and wait for a start that succeeds.
    if (products.empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }

    // Gathered before OnInitialized, so that a purchase made in that call is not delivered a
    // second time. Only the id and the transaction were recorded, so the price fields stay blank.
    std::vector<Product> leftOver;
    for (const auto& [transaction, productId] : unconfirmed.All()) {
        leftOver.push_back({productId, {}, 0, transaction});
        // New numbers must not reuse a record's: with 3 and 7 left over, the next purchase is 8.
        lastTransactionId = std::max(lastTransactionId, transaction);
    }
    listener->OnInitialized(*this, this);
    for (const Product& purchase : leftOver)
        Deliver(purchase);
}

std::vector<Product> LocalStore::Products() const
{
    return products;
}

void LocalStore::InitiatePurchase(const std::string& productId)
{
    const auto product = std::ranges::find(products, productId, &Product::Id);
    if (product == products.end()) {
        Refuse({productId, {}}, PurchaseFailureReason::ProductUnavailable, "The store does not sell it");
    } else if (HasUnconfirmed(productId)) {
        // One unconfirmed purchase of a product blocks the next until it is confirmed.
        Refuse(*product, PurchaseFailureReason::ExistingPurchasePending, {});
    } else {
        decisions.Ask({Step::Purchase, productId, product->LocalizedPriceText,
                       [this, bought = *product](Outcome outcome) { Settle(bought, outcome); }});
    }
}

bool LocalStore::HasUnconfirmed(const std::string& productId) const
{
    return std::ranges::any_of(unconfirmed.All(), [&](const auto& record) { return record.second == productId; });
}

void LocalStore::Settle(Product product, Outcome outcome)
{
    if (outcome == Outcome::Dismiss) {
        Refuse(product, PurchaseFailureReason::UserCancelled, {});
    } else if (outcome == Outcome::Decline) {
        Refuse(product, PurchaseFailureReason::PaymentDeclined, {});
    } else if (outcome == Outcome::Fail) {
        Refuse(product, PurchaseFailureReason::Unknown, "The store did not answer");
    } else {
        product.TransactionId = ++lastTransactionId;
        // A payment that the store cannot keep a record of is not taken.
        if (!unconfirmed.AddIfSaved(product.TransactionId, product.Id)) {
            Refuse(product, PurchaseFailureReason::Unknown, "The store could not record the payment.");
            return;
        }
        // Listed before delivery, so that IsPurchaseDeferred is already true when the game first
        // sees the purchase. Update delivers it again once the time is up.
        if (outcome == Outcome::Defer) {
            const std::scoped_lock lock{deferredLock};
            deferred.push_back({product, settings.DeferredSeconds});
        }
        Deliver(product);
    }
}

void LocalStore::Update(float deltaTime)
{
    // Held until the due entries are erased, so a listener that calls IsPurchaseDeferred during
    // the second delivery waits and gets false.
    const std::scoped_lock lock{deferredLock};
    for (DeferredPayment& payment : deferred) {
        // With 1 second left, two frames of 0.5 bring it to 0, which counts as due.
        payment.SecondsLeft -= deltaTime;
        if (payment.SecondsLeft <= 0)
            Deliver(payment.Purchase);
    }
    std::erase_if(deferred, [](const DeferredPayment& payment) { return payment.SecondsLeft <= 0; });
}

bool LocalStore::IsPurchaseDeferred(const Product& product) const
{
    // The list is kept in memory alone, so a purchase redelivered after a restart is no longer
    // deferred.
    const std::scoped_lock lock{deferredLock};
    return std::ranges::any_of(
        deferred, [&](const auto& payment) { return payment.Purchase.TransactionId == product.TransactionId; });
}

void LocalStore::ConfirmPendingPurchase(const Product& product)
{
    unconfirmed.Remove(product.TransactionId);
}

void LocalStore::Deliver(const Product& purchase)
{
    worker.Post([this, purchase] {
        // Any result but Complete leaves the record for a later ConfirmPendingPurchase, or for
        // redelivery at the next start.
        if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
            ConfirmPendingPurchase(purchase);
    });
}

void LocalStore::Refuse(const Product& product, PurchaseFailureReason reason, std::string message)
{
    worker.Post([this, product, failure = PurchaseFailureDescription{reason, std::move(message)}] {
        if (failure.Message.empty())
            listener->OnPurchaseFailed(product, failure.Reason);
        else
            listener->OnPurchaseFailed(product, failure);
    });
}

} // namespace platform
