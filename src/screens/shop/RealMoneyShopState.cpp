/*
 * Sells the catalogue's bundles and the pig for real money. PostInitialize hides the scenery,
 * takes the store's prices and fills one card for each bundle; if the store is not ready, it shows
 * the error state instead. A click starts a purchase tagged with this state's callbackId, and
 * OnPurchaseCompleted later leaves for nextState or for the error state. The cards belong to the
 * menu and are reused between visits, so Destroy strips their handlers and restores the scenery
 * that was showing.
 */
#include "screens/shop/RealMoneyShopState.h"

#include "board/Constants.h"
#include "board/level/GameMapModel.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "data/Persistence.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screens/level/LevelScreens.h"
#include "screens/shop/ShopItemBinding.h"
#include "screens/shop/ShopScreens.h"
#include "services/AnalyticsExt.h"
#include "services/InAppSupport.h"

#include <cmath>

namespace thicket {

using namespace ShopScreens;
using LevelScreens::SetState;
using LevelScreens::Show;
using platform::PurchaseFailureReason;

namespace {

// The largest pack is not offered to a player with so few levels left to spend it on.
constexpr std::string_view LargestPackId = "bundle_gold_1000";
constexpr int LevelsForLargestPack = 50;
// Discounts are reckoned against the smallest pack.
constexpr const char* SmallestPackId = "bundle_gold_10";
constexpr int SmallestPackBars = 10;
constexpr int CardsBelowFiller = 5;

// Says whether the map was showing.
bool HideAllBehind()
{
    // Has to be read before the panel is switched off below, since the callers use it to decide
    // whether to bring the map back.
    const bool showedMap = MapMenu().PanelGameMap->IsActiveSelf();
    HideButtonsBehind();
    MapMenu().PanelGameMap->SetActive(false);
    MainModel::Instance().Menu->GameMenu.PanelLose->SetActive(false);
    return showedMap;
}

void TakeStorePrices()
{
    for (const platform::Product& product : MainModel::Instance().InAppSupport->Products()) {
        // Products are matched by id. An unknown one is logged and the rest still get their
        // prices; a bundle that the store does not list keeps the price it had.
        if (RealMoneyShopBundle* bundle = RealMoneyShopState::MapBundle().GetOrDefault(product.Id))
            bundle->UpdatePrice(product.Price, product.LocalizedPriceText);
        else
            DebugExt::LogError("Can't find product: " + product.Id, DebugErrorCode::RealMoneyShopStateCantFindProduct);
    }
}

// Compares the price per bar in the pig with that in the smallest pack. If ten bars cost 1.00 and
// the pig costs 1.99 with 50 bars inside, a bar costs 0.0398 instead of 0.10, which gives 60. The
// currency cancels out when both prices share it. The number of bars is a divisor and must not be
// 0; PigText calls this only from MinGoldBarsInPig upwards.
int PigDiscount(int bars)
{
    const double usualPricePerBar =
        RealMoneyShopState::MapBundle().At(SmallestPackId)->DefaultPrice() / SmallestPackBars;
    const double saved = 1 - RealMoneyShopState::BundlePig().DefaultPrice() / bars / usualPricePerBar;
    return static_cast<int>(std::lrint(static_cast<float>(saved) * 100));
}

std::string PigText(int bars)
{
    using namespace Constants;
    // Below the minimum the pig cannot be bought, so the text gives the goal and no discount.
    if (bars < MinGoldBarsInPig)
        return Localization::Format("Shop Pig Unlock Format", bars, MaxGoldBarsInPig, MinGoldBarsInPig);
    if (bars >= MaxGoldBarsInPig)
        return Localization::Format("Shop Pig Full Format", PigDiscount(bars));
    return Localization::Format("Shop Pig Generic Format", bars, MaxGoldBarsInPig, PigDiscount(bars));
}

std::string AmountText(const GenericShopItem& line)
{
    // A time takes precedence over the amount, which is 0 for endless lives. Otherwise 25 gold
    // bars read "25" and three of a booster read "x3".
    if (line.Time > platform::TimeSpan::Zero())
        return Localization::Format("Hours Format", line.Time.TotalHours());
    return fmt::format("{0}{1}", line.BoosterType == BoosterType::GoldBars ? "" : "x", line.Amount);
}

bool IsBooster(const GenericShopItem& line)
{
    using enum BoosterType;
    // Collective types such as AllPredefined and AllInGame count as boosters too.
    return line.BoosterType != Lives && line.BoosterType != GoldBars && line.BoosterType != Pig;
}

bool IsOffered(const RealMoneyShopBundle& bundle, int levelUnlocked)
{
    const GameMapModel& map = *MainModel::Instance().Map;
    // With 200 levels the entry at index 150 sets the limit, and the pack disappears once the
    // player has unlocked that level. A map with fewer than 50 levels has no such entry, so the
    // general rule applies.
    if (bundle.ExternalId == LargestPackId && map.LevelCount() >= LevelsForLargestPack)
        return levelUnlocked < map.Levels[map.LevelCount() - LevelsForLargestPack].LevelNumber;
    // Before the full shop opens, only bundles of gold and lives are offered: bundle_5 is shown,
    // bundle_1 is not.
    return levelUnlocked >= RealMoneyShopState::FullShopLevelNumber || std::ranges::none_of(bundle.Items, IsBooster);
}

// Fillers stand in for the cards of a shop that is not yet full.
void PlaceFillers(int levelUnlocked)
{
    for (engine::SceneObject* filler : MapMenu().RealMoneyShopScrollFillers) {
        if (levelUnlocked >= RealMoneyShopState::FullShopLevelNumber) {
            filler->SetActive(false);
        } else {
            // Moving the filler to the end first makes its index the last one, so the subtraction
            // leaves five siblings after it. Among 12 siblings it goes to 11 and then to 6.
            filler->SetAsLastSibling();
            filler->SetSiblingIndex(filler->SiblingIndex() - CardsBelowFiller);
        }
    }
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string FailureText(const std::string& reason, const std::string& storeMessage)
{
    // A blank reason selects the unspecified text even if the store sent a message. The message
    // has its own format only when there is a reason to go with it.
    const char* key = IsBlank(reason) ? "Shop Error Unspecified Format"
        : IsBlank(storeMessage)       ? "Shop Error Simple Format"
                                      : "Shop Error Message Format";
    return Localization::Format(key, reason, storeMessage);
}

} // namespace

// Each instance takes a new number, by which it later tells its own purchase results from those of
// another shop state.
RealMoneyShopState::RealMoneyShopState(GameStatePtr nextState)
    : nextState(std::move(nextState))
    , callbackId(CallbackIdCycle++)
{
}

std::string RealMoneyShopState::GetReason(PurchaseFailureReason reason)
{
    switch (reason) {
    case PurchaseFailureReason::PaymentDeclined: return Localization::Get("Shop PaymentDeclined");
    case PurchaseFailureReason::ExistingPurchasePending: return Localization::Get("Shop ExistingPurchasePending");
    // The empty text makes FailureText choose the unspecified format.
    default: return {};
    }
}

void RealMoneyShopState::PostInitialize()
{
    MainModel& main = MainModel::Instance();
    // Checked before anything is hidden, so this way out leaves the scenery untouched.
    if (!main.InAppSupport->IsInitialized()) {
        Show<RealMoneyShopStateError>(nextState, Localization::Get("Shop Unavailable Message"));
        return;
    }

    MapMenuBinding& menu = MapMenu();
    // Remembered before it is switched off, so that Destroy brings back only what was showing.
    hidBackground = main.Background->IsEnabled();
    main.Background->SetEnabled(false);
    hidMap = HideAllBehind();
    ShowEffectStage();
    menu.PanelRealMoneyShop->SetActive(true);
    InterfaceExt::SafeOnClick(menu.ButtonRealMoneyShopClose, Handler(&RealMoneyShopState::OnBackClicked));
    InterfaceExt::SafeOnClick(menu.ButtonRealMoneyShopOk, Handler(&RealMoneyShopState::OnBackClicked));

    FillContent();
    // The layout is applied after the cards are filled and before the scroll position is reset.
    // Stopping the movement keeps a swipe from the last visit from carrying the list away.
    engine::ApplyLayouts(menu.ScrollViewRealMoneyShop->Object());
    menu.RealMoneyShopContents->Object().SetAnchoredPosition({0, 0});
    menu.ScrollViewRealMoneyShop->StopMovement();
}

void RealMoneyShopState::Destroy()
{
    MapMenuBinding& menu = MapMenu();
    // The cards stay in the menu for the next visit, so handlers bound to this state must not stay
    // on them.
    for (const ShopItemBinding* card : menu.ButtonsRealMoneyShop)
        InterfaceExt::RemoveAllListeners(card->ButtonBuy);
    InterfaceExt::RemoveAllListeners(menu.ButtonRealMoneyShopPigBuy);
    menu.PanelRealMoneyShop->SetActive(false);
    menu.EffectRenderRoot->SetActive(false);

    // The way back often leads to a dialog, which brings no scenery of its own.
    if (hidBackground)
        MainModel::Instance().Background->SetEnabled(true);
    if (hidMap)
        menu.PanelGameMap->SetActive(true);
}

void RealMoneyShopState::FillContent()
{
    // Comes first because the pig's discount and the cards' labels are computed from these prices.
    TakeStorePrices();
    FillPig();

    MapMenuBinding& menu = MapMenu();
    std::vector<ShopItemBinding*>& cards = menu.ButtonsRealMoneyShop;
    // Missing cards are created once and kept in the menu's list, so later visits find enough of
    // them. Card i always shows bundle i.
    while (cards.size() < Bundles().size()) {
        engine::SceneObject& card = menu.RealMoneyShopItemTemplate->Instantiate(&menu.RealMoneyShopContents->Object());
        cards.push_back(card.GetComponent<ShopItemBinding>());
    }
    for (std::size_t i = 0; i < cards.size(); ++i)
        FillCard(*cards[i], Bundles()[i]);
    // Runs after the cards exist, since new ones would change the sibling order that the fillers
    // are placed by.
    PlaceFillers(Persistence::Player().LevelUnlocked);
}

void RealMoneyShopState::FillPig()
{
    const MapMenuBinding& menu = MapMenu();
    const PlayerData& player = Persistence::Player();
    const int bars = player.GoldBarsInPig;
    const bool isShown = player.LevelUnlocked >= Constants::PigVisibleLevelNumber;
    menu.RealMoneyShopPigRoot->SetActive(isShown);
    // The pig can be visible before it can be bought: the button waits for the minimum number of
    // bars.
    menu.ButtonRealMoneyShopPigBuy->SetObjectActive(isShown && bars >= Constants::MinGoldBarsInPig);
    menu.TextRealMoneyShopPigPrice->SetText(BundlePig().Price());
    menu.TextRealMoneyShopPigAmount->SetText(fmt::to_string(bars));
    if (!isShown)
        return;
    menu.TextRealMoneyShopPig->SetText(PigText(bars));
    InterfaceExt::SafeOnClick(menu.ButtonRealMoneyShopPigBuy, Handler(&RealMoneyShopState::OnBuyClicked, &BundlePig()));
}

void RealMoneyShopState::FillCard(ShopItemBinding& card, const RealMoneyShopBundle& bundle)
{
    card.TextLabelPrice->SetText(bundle.Price());
    if (card.TextLabelTitle)
        card.TextLabelTitle->SetObjectActive(false);
    card.ShowDiscount(bundle.ImpliedDiscount);
    // The handler keeps a pointer, which stays valid because the bundles are static.
    InterfaceExt::SafeOnClick(card.ButtonBuy, Handler(&RealMoneyShopState::OnBuyClicked, &bundle));

    for (const ShopContentItemBinding& row : card.Items) {
        // A card has rows for various types, and those that the bundle does not grant are hidden.
        // This also clears rows left on by an earlier filling.
        const GenericShopItem* line = bundle.Find(row.BoosterType);
        row.Root->SetActive(line != nullptr);
        if (line)
            row.TextAmount->SetText(AmountText(*line));
    }
    if (const GenericShopItem* gold = bundle.Find(BoosterType::GoldBars))
        card.ShowGold(gold->Amount);
    // Cards that are not offered are filled all the same and only hidden, which keeps cards and
    // bundles in step.
    card.SetObjectActive(IsOffered(bundle, Persistence::Player().LevelUnlocked));
}

void RealMoneyShopState::OnBuyClicked(const RealMoneyShopBundle* bundle)
{
    if (!AcceptClick())
        return;
    AnalyticsExt::Custom("pre_purchase", {"bundle", bundle->ExternalId});
    MainModel::Instance().InAppSupport->InitiatePurchase(bundle->ExternalId, callbackId,
                                                         Handler(&RealMoneyShopState::OnPurchaseCompleted));
}

void RealMoneyShopState::OnPurchaseCompleted(int resultId, bool isError, PurchaseFailureReason reason,
                                             const std::string& purchaseFailureMessage)
{
    // A result for another shop state is ignored, so it cannot close this one.
    if (resultId != callbackId)
        return;
    // A cancelled purchase is the player's own decision and closes the shop without an error, just
    // as a success does.
    if (!isError || reason == PurchaseFailureReason::UserCancelled)
        SetState(nextState);
    else
        Show<RealMoneyShopStateError>(nextState, FailureText(GetReason(reason), purchaseFailureMessage));
}

void RealMoneyShopState::OnBack()
{
    OnBackClicked(nullptr);
}

void RealMoneyShopState::OnBackClicked(engine::SceneObject* sender)
{
    if (AcceptClick(sender != nullptr))
        SetState(nextState);
}

RealMoneyShopStateError::RealMoneyShopStateError(GameStatePtr nextState, std::string message)
    : nextState(std::move(nextState))
    , message(std::move(message))
{
}

void RealMoneyShopStateError::PostInitialize()
{
    const MapMenuBinding& menu = MapMenu();
    hidMap = HideAllBehind();
    // The shop's panel and effects are switched off here too, so the message stands alone
    // whichever state led to it.
    menu.PanelRealMoneyShop->SetActive(false);
    menu.EffectRenderRoot->SetActive(false);
    menu.PanelRealMoneyShopError->SetActive(true);
    menu.TextRealMoneyShopError->SetText(message);
    InterfaceExt::SafeOnClick(menu.ButtonRealMoneyShopErrorClose, Handler(&RealMoneyShopStateError::OnBackClicked));
    InterfaceExt::SafeOnClick(menu.ButtonRealMoneyShopErrorBack, Handler(&RealMoneyShopStateError::OnBackClicked));
}

void RealMoneyShopStateError::Destroy()
{
    MapMenu().PanelRealMoneyShopError->SetActive(false);
    // The map returns only if it was showing when the message appeared.
    if (hidMap)
        MapMenu().PanelGameMap->SetActive(true);
}

void RealMoneyShopStateError::OnBack()
{
    OnBackClicked(nullptr);
}

void RealMoneyShopStateError::OnBackClicked(engine::SceneObject* sender)
{
    if (AcceptClick(sender != nullptr))
        SetState(nextState);
}

} // namespace thicket
