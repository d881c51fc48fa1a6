/*
 * Runs purchases from store start-up to granted goods, and switches analytics with the player's
 * consent. A purchase goes out with a waiting callback, comes back through ProcessPurchase, is
 * granted and saved, and only then is completed with the store. Store and service callbacks may
 * arrive on another thread; their work on the profile and the menus is queued and run by Update.
 * The waiting callback and the queue each have their own lock. Start has to come first, because it
 * records which thread counts as the main one.
 */
#include "services/InAppSupport.h"

#include "board/Constants.h"
#include "common/DebugExt.h"
#include "common/Localization.h"
#include "data/BoosterTypeList.h"
#include "data/Persistence.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IServicesCore.h"
#include "platform/services/ISocialSdk.h"
#include "platform/services/Services.h"
#include "screens/shop/RealMoneyShopState.h"
#include "services/AdSupport.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace thicket {

using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;

namespace {

platform::Services& Services()
{
    return platform::Services::Current();
}

MapMenuBinding& MapMenu()
{
    return MainModel::Instance().Menu->MapMenu;
}

void AddGoldBars(int amount)
{
    Persistence::Player().GoldBarsCurrent += amount;
    MapMenu().UpdateGoldBarsDisplay();
}

void SetLives(int lives)
{
    // Lives beyond the maximum are dropped, not saved up: a grant of 3 with one place left adds 1.
    Persistence::Player().Lives = std::clamp(lives, 0, Constants::MaxLives);
    MapMenu().UpdateLivesDisplay();
}

// The bank is emptied before the payout. The clamp also raises a low amount: anything saved below
// MinGoldBarsInPig still pays that minimum.
void OpenPig()
{
    const int saved = std::exchange(Persistence::Player().GoldBarsInPig, 0);
    AddGoldBars(std::clamp(saved, Constants::MinGoldBarsInPig, Constants::MaxGoldBarsInPig));
}

// Whether a counted line of type `line` gives this booster.
bool Gives(BoosterType line, BoosterType booster, BoosterType wholeGroup)
{
    // A group line leaves out Comet; only a line that names Comet gives it.
    return line == booster || (line == wholeGroup && booster != BoosterType::Comet);
}

// Measuring must never get in the way of playing.
template <class Action>
void IgnoringErrors(std::string_view when, Action action)
{
    try {
        action();
    } catch (const std::exception& error) {
        DebugExt::Log(fmt::format("Ignoring an error, when {}: {}", when, error.what()));
    }
}

void AllowSocialTracking(bool allowed)
{
    Services().Social->SetAutoLogAppEventsEnabled(allowed);
    Services().Social->SetAdvertiserIdCollectionEnabled(allowed);
}

} // namespace

InAppSupport::~InAppSupport()
{
    if (platform::IServicesCore* core = Services().Core)
        core->Shutdown();
}

bool InAppSupport::IsInitialized() const
{
    // Both halves are needed: the store is initialized even after the core services have failed,
    // and that alone does not make the shop ready.
    return isGamingServicesInitialized == Readiness::Ready && isInAppInitialized == Readiness::Ready;
}

std::vector<platform::Product> InAppSupport::Products() const
{
    return IsInitialized() ? controller.load()->Products() : std::vector<platform::Product>{};
}

// Start-up

void InAppSupport::Start()
{
    mainThreadId = std::this_thread::get_id();
    Services().Core->Initialize(Environment, std::bind_front(&InAppSupport::OnCoreInitialized, this));
}

void InAppSupport::OnCoreInitialized(const std::optional<std::string>& error)
{
    if (error)
        DebugExt::LogError("An error has occurred: " + *error, DebugErrorCode::Ignore);
    else
        DebugExt::Log("Tessaro services initialized");
    isGamingServicesInitialized = error ? Readiness::Failed : Readiness::Ready;
    DebugExt::Log(IsMainThread() ? "Main thread: True" : "Main thread: False");

    std::vector<std::string> consumableIds;
    for (const auto& [id, bundle] : RealMoneyShopState::MapBundle())
        consumableIds.push_back(id);
    // Reached after a core failure too. The ids are registered as consumables, so that a bundle
    // can be bought more than once.
    Services().Store->Initialize(*this, std::move(consumableIds));
}

void InAppSupport::OnInitialized(platform::IStoreController& storeController, platform::IStoreExtensions* extensions)
{
    controller = &storeController;
    googlePlayStoreExtensions = extensions;
    // Set after the controller is stored, because Products uses the controller once both states
    // read Ready.
    isInAppInitialized = Readiness::Ready;
    DebugExt::Log("Successfully initialized In-App purchasing");
}

void InAppSupport::OnInitializeFailed(platform::InitializationFailureReason reason)
{
    FailInitialization(std::string{NameOf(reason)});
}

void InAppSupport::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message)
{
    FailInitialization(fmt::format("{}; {}", NameOf(reason), message));
}

void InAppSupport::FailInitialization(const std::string& why)
{
    isInAppInitialized = Readiness::Failed;
    DebugExt::LogWarning("Failed to initialize In-App purchasing: " + why, DebugErrorCode::InAppPurchaseInitFailed);
}

// Purchases

void InAppSupport::InitiatePurchase(const std::string& bundleId, int callbackId, PurchaseCallback callback)
{
    DebugExt::Log("Purchase: " + bundleId);
    {
        const std::scoped_lock lock{callbackLock};
        if (pendingCallback.Callback) {
            DebugExt::LogError("Initiating a purchase, while there is still a pending callback",
                               DebugErrorCode::InAppPurchasePendingCallback);
        }
        pendingCallback = {std::move(callback), bundleId, callbackId};
    }
    // Called with the lock released, so that an answer arriving before this returns can take the
    // same lock in SafeInvokeCallback. OnInitialized must have run by now, as it supplies the
    // controller.
    controller.load()->InitiatePurchase(bundleId);
}

// Complete tells the store that the goods are delivered; Pending keeps the purchase open, to be
// confirmed later or brought again. So Complete is answered only when GrantAndReport has succeeded
// during this very call.
PurchaseProcessingResult InAppSupport::ProcessPurchase(const platform::Product& product)
{
    // The shop may close; the store brings the purchase again once it has been paid for.
    if (const auto* extensions = googlePlayStoreExtensions.load();
        extensions && extensions->IsPurchaseDeferred(product)) {
        SafeInvokeCallback(product.Id, false);
        return PurchaseProcessingResult::Pending;
    }
    if (IsMainThread()) {
        DebugExt::Log("Processing purchase: " + product.Id);
        return GrantAndReport(product.Id) ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
    }
    DebugExt::Log("Not on the main thread; completion queued: " + product.Id);
    // The product is captured by value, because the reference may not outlive this call. Pending
    // is returned at once, and AddItemsFromMainThread confirms after the grant.
    Enqueue([this, product] { AddItemsFromMainThread(product); });
    return PurchaseProcessingResult::Pending;
}

void InAppSupport::AddItemsFromMainThread(const platform::Product& product)
{
    // What could not be granted stays with the store, so that the player's money is not lost.
    if (GrantAndReport(product.Id))
        controller.load()->ConfirmPendingPurchase(product);
}

// An unknown bundle reports an error and returns false, just as a failed save does, so in neither
// case is the purchase closed. Only the failed save carries its own message for the player.
bool InAppSupport::GrantAndReport(const std::string& bundleId)
{
    const Grant grant = GrantBundle(bundleId);
    if (grant == Grant::NotSaved)
        SafeInvokeCallback(bundleId, true, PurchaseFailureReason::Unknown,
                           Localization::Get("Shop Purchase Not Saved"));
    else
        SafeInvokeCallback(bundleId, grant != Grant::Done);
    return grant == Grant::Done;
}

void InAppSupport::OnPurchaseFailed(const platform::Product& product, PurchaseFailureReason failureReason)
{
    DebugExt::LogWarning(fmt::format("Failed to purchase: {}; {}", product.Id, NameOf(failureReason)),
                         DebugErrorCode::InAppPurchaseFailed);
    SafeInvokeCallback(product.Id, true, failureReason);
}

void InAppSupport::OnPurchaseFailed(const platform::Product& product,
                                    const platform::PurchaseFailureDescription& failureDescription)
{
    const auto& [reason, message] = failureDescription;
    DebugExt::LogWarning(fmt::format("Failed to purchase: {}; {}; {}", product.Id, NameOf(reason), message),
                         DebugErrorCode::InAppPurchaseFailed);
    SafeInvokeCallback(product.Id, true, reason, message);
}

void InAppSupport::SafeInvokeCallback(const std::string& bundleId, bool isError, PurchaseFailureReason reason,
                                      const std::string& failureMessage)
{
    // Taken out in one step, so that a purchase which the callback starts is not cleared along with this one.
    CallbackDef waiting;
    {
        const std::scoped_lock lock{callbackLock};
        // A purchase that nobody is waiting for, such as one brought again at a later start, is
        // granted without a callback. The id check keeps an answer for one bundle from reaching
        // the callback of another.
        if (!pendingCallback.Callback || pendingCallback.BundleId != bundleId)
            return;
        waiting = std::exchange(pendingCallback, {});
    }
    // Binds copies of the arguments, so a queued delivery does not depend on the caller's strings.
    // The lock is already released, so the callback may start another purchase.
    auto deliver = std::bind_front(std::move(waiting.Callback), waiting.Id, isError, reason, failureMessage);
    if (IsMainThread()) {
        deliver();
    } else {
        DebugExt::Log("Not on the main thread; will queue the callback");
        Enqueue(std::move(deliver));
    }
}

// Granting

bool InAppSupport::AddItems(const std::string& bundleId)
{
    return GrantBundle(bundleId) == Grant::Done;
}

InAppSupport::Grant InAppSupport::GrantBundle(const std::string& bundleId)
{
    const RealMoneyShopBundle* bundle = RealMoneyShopState::MapBundle().GetOrDefault(bundleId);
    if (!bundle) {
        DebugExt::LogError("Couldn't find bundle: " + bundleId, DebugErrorCode::InAppPurchaseNoBundle);
        return Grant::NoBundle;
    }
    PlayerData& player = Persistence::Player();
    // The whole profile is copied, since one bundle can change several counters, end times and the
    // piggy bank, and a failed save must undo them all together.
    const PlayerData before = player;
    for (const GenericShopItem& item : bundle->Items) {
        if (item.BoosterType == BoosterType::Pig)
            OpenPig();
        else
            AddSingleItem(item);
    }
    // Two failures, two outcomes: NameNotSynced is logged and still ends in Done, so the purchase
    // can be closed; any other standard exception restores the copy and answers NotSaved. The
    // narrower catch has to come first.
    try {
        Persistence::SaveDatabase();
    } catch (const platform::Files::NameNotSynced& error) {
        // The profile file holds the grant already. Taken back now, it would come twice: once from the file and once
        // more when the store brings the purchase again.
        DebugExt::LogException(error);
    } catch (const std::exception& error) {
        // A grant that is not on disk must not stay in memory: the store brings the purchase again at the next
        // start, and another change could save it in the meantime.
        DebugExt::LogException(error);
        DebugExt::LogWarning("The purchase is left with the store until it can be saved: " + bundleId);
        player = before;
        MapMenu().UpdateGoldBarsDisplay();
        MapMenu().UpdateLivesDisplay();
        return Grant::NotSaved;
    }
    return Grant::Done;
}

void InAppSupport::AddSingleItem(const GenericShopItem& item)
{
    PlayerData& player = Persistence::Player();
    const BoosterType type = item.BoosterType;
    if (item.Time > platform::TimeSpan::Zero()) {
        platform::DateTime& endTime = player.MapEndlessBoostersTime[type];
        // Extends a running period or starts a new one from now: with 30 minutes left, 60 more end
        // 90 minutes from now; with an end time in the past, they end 60 minutes from now.
        endTime = std::max(endTime, platform::Clock::UtcNow()) + item.Time;
        if (type == BoosterType::Lives)
            SetLives(Constants::MaxLives);
    }
    if (item.Amount <= 0)
        return;

    if (type == BoosterType::GoldBars)
        AddGoldBars(item.Amount);
    if (type == BoosterType::Lives)
        SetLives(player.Lives + item.Amount);
    for (const BoosterType booster : BoosterTypeList::Predefined) {
        if (Gives(type, booster, BoosterType::AllPredefined))
            player.Boosters[booster] += item.Amount;
    }
    for (const BoosterType booster : BoosterTypeList::InGame) {
        if (Gives(type, booster, BoosterType::AllInGame))
            player.Boosters[booster] += item.Amount;
    }
}

// Each frame

void InAppSupport::Update(float)
{
    ServeQueue();
    if (isGamingServicesInitialized == Readiness::Ready)
        UpdateAnalyticsSwitch();
}

bool InAppSupport::IsMainThread() const
{
    return std::this_thread::get_id() == mainThreadId;
}

void InAppSupport::Enqueue(std::function<void()> work)
{
    const std::scoped_lock lock{queueMainThreadLock};
    queueMainThreadCallbacks.push_back(std::move(work));
}

// Serves one entry per call, oldest first. The lock is released before the work runs, so the work
// may queue more and other threads are not held up by it.
void InAppSupport::ServeQueue()
{
    std::unique_lock lock{queueMainThreadLock};
    if (queueMainThreadCallbacks.empty())
        return;
    const std::function<void()> work = std::move(queueMainThreadCallbacks.front());
    queueMainThreadCallbacks.pop_front();
    lock.unlock();
    work();
}

// Acts only when the wanted state differs from the last one applied, so that the check in each
// frame does not restart the services. An unset choice counts as yes, but CanRunAnalytics still
// has to agree: Default with true starts collection, True with false stops it.
void InAppSupport::UpdateAnalyticsSwitch()
{
    const AdSupport* ads = MainModel::Instance().AdSupport;
    if (!ads)
        return;
    const OptionalBool choice = Persistence::Database().AllowAnalytics;
    const bool wanted = (choice == OptionalBool::Default || choice == OptionalBool::True) && ads->CanRunAnalytics();
    if (wanted == analyticsEnabled)
        return;
    analyticsEnabled = wanted;
    if (wanted)
        StartDataCollection();
    else
        StopDataCollection();
}

void InAppSupport::StartDataCollection()
{
    DebugExt::Log("Analytics: starting data collection");
    IgnoringErrors("starting data collection", [] { Services().Analytics->StartDataCollection(); });
    // A separate guard, so that a failure of the analytics service does not keep the social SDK
    // from starting.
    IgnoringErrors("enabling the social SDK", [this] {
        // An SDK that is already running only needs its flags set; otherwise the rest is queued,
        // so that it runs from Update whichever thread reports back.
        if (Services().Social->IsInitialized())
            AllowSocialTracking(true);
        else
            Services().Social->Initialize([this] { Enqueue([this] { EnableSocialSdk(); }); });
    });
}

void InAppSupport::EnableSocialSdk()
{
    // Needs its own guard, because it runs later from the queue, outside the one in
    // StartDataCollection.
    IgnoringErrors("enabling the social SDK", [this] {
        DebugExt::Log(fmt::format("Social SDK initialized: {}", Services().Social->IsInitialized()));
        // The player may have opted out while it was starting.
        if (!analyticsEnabled)
            return;
        AllowSocialTracking(true);
        Services().Social->ActivateApp();
    });
}

void InAppSupport::StopDataCollection()
{
    DebugExt::Log("Analytics: stopping data collection");
    IgnoringErrors("stopping data collection", [] { Services().Analytics->StopDataCollection(); });
    IgnoringErrors("disabling the social SDK", [] { AllowSocialTracking(false); });
}

} // namespace thicket
