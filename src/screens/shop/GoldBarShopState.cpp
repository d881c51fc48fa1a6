/*
 * Sells one booster type, or lives, for gold bars, and lets a player without lives earn some by
 * watching videos. PostInitialize works out which cards apply, and ShowCard binds an item and its
 * price to each buy button. A purchase grants the item, takes the gold, saves and moves to
 * nextStateBuy; too little gold leads to the real-money shop with a copy of this state to come
 * back to. The video path alternates between PlayRewardAdsState and GoldBarShopAdsState, which
 * carries the count of videos until the reward is claimed.
 */
#include "screens/shop/GoldBarShopState.h"

#include "board/Constants.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "common/StringPool.h"
#include "data/BoosterTypeList.h"
#include "data/Persistence.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "screens/level/LevelScreens.h"
#include "screens/level/PlayRewardAdsState.h"
#include "screens/level/VideoLadder.h"
#include "screens/shop/RealMoneyShopState.h"
#include "screens/shop/ShopItemBinding.h"
#include "screens/shop/ShopScreens.h"
#include "services/AdSupport.h"
#include "services/AnalyticsExt.h"
#include "services/InAppSupport.h"

#include <algorithm>
#include <array>

namespace thicket {

using namespace ShopScreens;
using LevelScreens::HasEndlessLives;
using LevelScreens::SetState;
using LevelScreens::Show;

namespace {

// The two counted packs of one type. Prices are in gold bars; the discount is the larger pack's, in per cent.
struct Packs {
    BoosterType Type;
    int Few, PriceForFew;
    int Many, PriceForMany;
    int Discount;
};

// Discounts compare the larger pack with the same number bought in small packs, and are entered by
// hand. Five single lives cost 15 bars and the pack costs 9, which saves 40 per cent. Nine hammers
// in threes cost 57 against 39, about 32 per cent, entered as 30. A type that is missing here gets
// no counted cards.
constexpr auto PriceList = std::to_array<Packs>({
    {BoosterType::Lives, 1, 3, 5, 9, 40},
    {BoosterType::Hypercolor, 3, 9, 9, 19, 30},
    {BoosterType::ThreeButterflies, 3, 9, 9, 19, 30},
    {BoosterType::NineCells, 3, 9, 9, 19, 30},
    {BoosterType::Hammer, 3, 19, 9, 39, 30},
    {BoosterType::LiquidRainbow, 3, 19, 9, 39, 30},
    {BoosterType::FreeSwap, 3, 19, 9, 39, 30},
    {BoosterType::Comet, 3, 39, 9, 59, 50},
});

// Used both for the time that is granted and for the label on the card, so the two agree.
constexpr int EndlessMinutes = 30;
constexpr int PriceFor30m = 9;

// Positions in the menu's GoldBarShopItems, whose order has to match.
enum Card { EndlessCard, FewCard, ManyCard };

// The total for one, two or three videos, not what each one adds: claiming after the second gives
// 3 lives, not 5.
constexpr std::array<int, VideoLadder::MaxVideos> LivesForVideos{2, 3, 5};

bool IsAmong(std::span<const BoosterType> types, BoosterType type)
{
    return std::ranges::find(types, type) != types.end();
}

} // namespace

// The parameter nextStateBuy has been moved from by the time the cancel target is chosen, so the
// fallback reads the member through this. That relies on nextStateBuy being declared before
// nextStateCancel.
GoldBarShopState::GoldBarShopState(GameStatePtr nextStateBuy, GameStatePtr nextStateCancel, BoosterType boosterType,
                                   bool activateOnBuy, bool rewardAdsError)
    : nextStateBuy(std::move(nextStateBuy))
    , nextStateCancel(nextStateCancel ? std::move(nextStateCancel) : this->nextStateBuy)
    , boosterType(boosterType)
    , activateOnBuy(activateOnBuy)
    , rewardAdsError(rewardAdsError)
{
    // A type that cannot be chosen before a level is only logged; the shop still opens and sells
    // it.
    if (activateOnBuy && !IsAmong(BoosterTypeList::Predefined, boosterType)) {
        DebugExt::LogWarning("Incorrect booster activation: " + ToString(boosterType),
                             DebugErrorCode::IncorrectBoosterActivation);
    }
}

// A copy starts with its own visibleLives and livesTimer, and its PostInitialize fills the cards
// again from the current player data.
GameStatePtr GoldBarShopState::FreshCopy(bool withAdsError) const
{
    return std::make_shared<GoldBarShopState>(nextStateBuy, nextStateCancel, boosterType, activateOnBuy, withAdsError);
}

void GoldBarShopState::PostInitialize()
{
    const MapMenuBinding& menu = MapMenu();
    HideButtonsBehind();
    ShowEffectStage();
    menu.PanelGoldBarShop->SetActive(true);
    InterfaceExt::SafeOnClick(menu.ButtonGoldBarShopClose, Handler(&GoldBarShopState::OnBackClicked));
    InterfaceExt::SafeOnClick(menu.ButtonGoldBarShopOk, Handler(&GoldBarShopState::OnBackClicked));

    const PlayerData& player = Persistence::Player();
    // Remembered for Update, which compares it with the live count to see when the cards are out
    // of date.
    visibleLives = player.Lives;
    // Lives are worth selling only below the maximum and while no endless lives are running. For
    // other types this is false, and with it isOutOfLives.
    const bool needsLives =
        boosterType == BoosterType::Lives && visibleLives < Constants::MaxLives && !HasEndlessLives();
    const bool isOutOfLives = needsLives && visibleLives == 0;
    FillCards(needsLives, isOutOfLives);
    FillVideoCard(isOutOfLives);

    FillHint();
    menu.TextGoldBarShopGold->SetText(StringPool::GetSimpleNumber(player.GoldBarsCurrent));
    menu.TextGoldBarShopTitle->SetText(Localization::Get(isOutOfLives ? "No Lives" : "Shop"));
    UpdateLivesDisplay();
}

void GoldBarShopState::Update(float)
{
    // A changed number of lives can change which cards are on offer, so the whole state is
    // replaced. A tick of the timer changes only the texts.
    if (Persistence::Player().Lives != visibleLives)
        SetState(FreshCopy(rewardAdsError));
    else if (livesTimer.HasChanged())
        UpdateLivesDisplay();
}

void GoldBarShopState::Destroy()
{
    const MapMenuBinding& menu = MapMenu();
    // The buttons outlast this state, and their handlers carry its items and prices.
    for (const ShopItemBinding* card : menu.GoldBarShopItems)
        InterfaceExt::RemoveAllListeners(card->ButtonBuy);
    menu.PanelGoldBarShop->SetActive(false);
    menu.EffectRenderRoot->SetActive(false);
}

void GoldBarShopState::FillCards(bool needsLives, bool isOutOfLives)
{
    const std::vector<ShopItemBinding*>& cards = MapMenu().GoldBarShopItems;
    // Everything is hidden first, so a card that no branch below shows stays hidden whatever the
    // last visit left. Within a card only the row of this booster type is on.
    for (const ShopItemBinding* card : cards) {
        card->SetObjectActive(false);
        for (const ShopContentItemBinding& row : card->Items)
            row.Root->SetActive(row.BoosterType == boosterType);
    }

    if (IsAmong(BoosterTypeList::EndlessAllowed, boosterType))
        ShowCard(*cards[EndlessCard], {boosterType, 0, platform::TimeSpan::FromMinutes(EndlessMinutes)}, PriceFor30m,
                 0);

    const auto packs = std::ranges::find(PriceList, boosterType, &Packs::Type);
    if (packs == PriceList.end())
        return;
    // Lives are offered only where all of them fit.
    const bool sellsLives = boosterType == BoosterType::Lives;
    // With one life left the single life is offered but not the pack of five; with none left both
    // are. Boosters have no upper limit here and show both packs.
    if (!sellsLives || needsLives)
        ShowCard(*cards[FewCard], {boosterType, packs->Few}, packs->PriceForFew, 0);
    if (!sellsLives || isOutOfLives)
        ShowCard(*cards[ManyCard], {boosterType, packs->Many}, packs->PriceForMany, packs->Discount);
}

void GoldBarShopState::ShowCard(ShopItemBinding& card, const GenericShopItem& item, int price, int discount)
{
    // An amount of 0 marks a timed item, as in the endless card that FillCards builds.
    const bool isEndless = item.Amount == 0;
    card.SetObjectActive(true);
    card.TextLabelPrice->SetText(StringPool::GetSimpleNumber(price));
    card.ShowDiscount(discount);
    // The rows of these cards share one label.
    card.Items.front().TextAmount->SetText(isEndless ? Localization::Format("Minutes Format", EndlessMinutes)
                                                     : fmt::format("x{}", item.Amount));
    card.EndlessLivesRoot->SetActive(isEndless);
    // The price bound here is the same value that the label shows, so the player is charged what
    // was on the card.
    InterfaceExt::SafeOnClick(card.ButtonBuy, Handler(&GoldBarShopState::OnBuyClicked, item, price));
}

void GoldBarShopState::FillVideoCard(bool isOutOfLives)
{
    const MapMenuBinding& menu = MapMenu();
    // Asks for as many videos as the whole ladder can use, not just the first one.
    menu.GoldBarShopWatchAds->SetObjectActive(
        isOutOfLives && MainModel::Instance().AdSupport->IsRewardVideoAvailable(VideoLadder::MaxVideos));
    InterfaceExt::SafeOnClick(menu.GoldBarShopWatchAds->ButtonBuy, Handler(&GoldBarShopState::OnAdsClicked));
    for (engine::SceneObject* object : menu.GoldBarShopAdsAvailable)
        object->SetActive(!rewardAdsError);
    for (engine::SceneObject* object : menu.GoldBarShopAdsUnavailable)
        object->SetActive(rewardAdsError);
}

void GoldBarShopState::FillHint() const
{
    const MenuBinding& menus = *MainModel::Instance().Menu;
    // Lives have a fixed key. For a booster the map's buttons are searched before the game's, and
    // the first description found is kept; with none, the hint is hidden.
    std::string_view key = boosterType == BoosterType::Lives ? "Lives Description" : "";
    for (const std::span<const BoosterBinding> buttons : {std::span<const BoosterBinding>{menus.MapMenu.Boosters},
                                                          std::span<const BoosterBinding>{menus.GameMenu.Boosters}}) {
        const auto button = std::ranges::find(buttons, boosterType, &BoosterBinding::Type);
        if (key.empty() && button != buttons.end())
            key = button->TextKeyDescription;
    }
    menus.MapMenu.TextGoldBarShopHint->SetObjectActive(!key.empty());
    if (!key.empty())
        menus.MapMenu.TextGoldBarShopHint->SetText(Localization::Get(key));
}

void GoldBarShopState::UpdateLivesDisplay()
{
    MapMenuBinding& menu = MapMenu();
    PlayerData& player = Persistence::Player();
    // Must come first: the shop's labels below copy the texts that this call writes to the map's
    // own labels.
    menu.UpdateLivesDisplay();
    livesTimer.Remember();

    const bool isEndless = HasEndlessLives();
    menu.TextGoldBarShopLives->SetObjectActive(!isEndless);
    if (isEndless) {
        // Endless lives show the time left in place of a count, taken from the player's stored
        // entry for lives.
        BoosterTools::SetupTimer(menu.GoldBarShopEndlessLivesRoot, menu.TextGoldBarShopLifeTimer, true,
                                 player.MapEndlessBoostersTime.GetOrDefault(BoosterType::Lives));
        return;
    }
    menu.GoldBarShopEndlessLivesRoot->SetActive(false);
    menu.TextGoldBarShopLives->SetText(menu.TextLives->Value());
    menu.TextGoldBarShopLifeTimer->SetText(menu.TextLivesTimer->Value());
}

void GoldBarShopState::OnBuyClicked(GenericShopItem item, int price)
{
    if (!AcceptClick())
        return;
    PlayerData& player = Persistence::Player();
    // A price equal to the balance is accepted and leaves 0. Otherwise the real-money shop opens,
    // and its way back is a fresh copy that shows the new balance.
    if (player.GoldBarsCurrent < price) {
        Show<RealMoneyShopState>(FreshCopy(rewardAdsError));
        return;
    }

    // Sent before the price is taken: with 25 bars and a price of 19 the event reports 25, while 6
    // are saved.
    AnalyticsExt::Custom("gbs_buy", {"item_n", static_cast<int>(item.BoosterType), "gold", player.GoldBarsCurrent});
    DebugExt::Log(fmt::format("Buy item: {} x {} x {}", ToString(item.BoosterType), item.Amount, item.Time));
    InAppSupport::AddSingleItem(item);
    player.GoldBarsCurrent -= price;
    // Timed items have an amount of 0 and are not marked as chosen for the level.
    if (activateOnBuy && item.Amount > 0)
        player.ActivatedBoosters[item.BoosterType] = true;
    // One save after the grant, the payment and the activation, so they are written together.
    Persistence::SaveOrCarryOn();
    SetState(nextStateBuy);
    MapMenu().UpdateGoldBarsDisplay();
}

void GoldBarShopState::OnAdsClicked()
{
    if (boosterType != BoosterType::Lives || !AcceptClick())
        return;
    // Both follow-ups are prepared now: the reward panel with one video counted, and a copy of
    // this shop that shows the ads error.
    Show<PlayRewardAdsState>(std::make_shared<GoldBarShopAdsState>(nextStateBuy, false, 1), FreshCopy(true), false);
    AnalyticsExt::Custom("gbs_lives_ads");
}

void GoldBarShopState::OnBack()
{
    OnBackClicked(nullptr);
}

void GoldBarShopState::OnBackClicked(engine::SceneObject* sender)
{
    if (AcceptClick(sender != nullptr))
        SetState(nextStateCancel);
}

GoldBarShopAdsState::GoldBarShopAdsState(GameStatePtr nextStateBuy, bool rewardAdsError, int rewardCount)
    : nextStateBuy(std::move(nextStateBuy))
    , rewardAdsError(rewardAdsError)
    , rewardCount(rewardCount)
{
}

void GoldBarShopAdsState::PostInitialize()
{
    // Comes before the panel is switched on, so that hiding the menus cannot hide it again.
    LevelScreens::HideAllMenus();
    const MapMenuBinding& menu = MapMenu();
    menu.PanelGoldBarShopAds->SetActive(true);

    VideoLadder{*menu.WindowGoldBarShopAds, *menu.LabelGoldBarShopAdsMessage, menu.GoldBarRewardsCheck,
                *menu.ButtonGoldBarShopAds, *menu.LabelGoldBarRewardsError}
        .Show(rewardCount, rewardAdsError);

    InterfaceExt::SafeOnClick(menu.ButtonGoldBarShopAds, Handler(&GoldBarShopAdsState::OnAdsClicked));
    InterfaceExt::SafeOnClick(menu.ButtonGoldBarShopClaim, Handler(&GoldBarShopAdsState::OnClaimClicked));
}

void GoldBarShopAdsState::Destroy()
{
    MapMenu().PanelGoldBarShopAds->SetActive(false);
}

void GoldBarShopAdsState::OnBack()
{
    // Going back claims the reward as the button does, so the videos already watched are not
    // wasted.
    OnClaimClicked(nullptr);
}

void GoldBarShopAdsState::OnAdsClicked()
{
    if (!AcceptClick())
        return;
    // The count rises only in the first follow-up. From 2 it goes to 3, or stays at 2 with the
    // error shown, so a failed video does not cost the reward earned so far.
    Show<PlayRewardAdsState>(std::make_shared<GoldBarShopAdsState>(nextStateBuy, false, rewardCount + 1),
                             std::make_shared<GoldBarShopAdsState>(nextStateBuy, true, rewardCount), false);
}

void GoldBarShopAdsState::OnClaimClicked(engine::SceneObject* sender)
{
    if (!AcceptClick(sender != nullptr))
        return;
    Persistence::Player().LivesRewardTime = platform::Clock::UtcNow();
    // The count starts at 1 and the table at 0, so two videos read entry 1, which is 3 lives. A
    // count outside the table makes at throw.
    InAppSupport::AddSingleItem({BoosterType::Lives, LivesForVideos.at(rewardCount - 1)});
    Persistence::SaveOrCarryOn();
    SetState(nextStateBuy);
}

} // namespace thicket
