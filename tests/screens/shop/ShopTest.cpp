/*
 * Opens the real-money shop and the gold-bar shop over the map, and checks which cards they show,
 * what purchases and rewarded videos give, and which screen follows. Cards on show are turned into
 * short texts, so whole lists can be compared at once. Commands passed to Drive tap the buttons
 * and choose how the store or the ad service answers. Several tests call Start a second time after
 * a purchase or a claim, so that they check what was saved and not just what is in memory.
 */
#include "board/level/GameMapModel.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/ui/ScrollView.h"
#include "platform/Clock.h"
#include "screens/shop/GoldBarShopState.h"
#include "screens/shop/RealMoneyShopState.h"
#include "screens/shop/ShopItemBinding.h"
#include "services/InAppSupport.h"
#include "services/ServicesFixture.h"

#include <set>

namespace thicket {
namespace {

using enum BoosterType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

class ShopTest : public ServicesFixture {
protected:
    void SetUp() override { Start(); }

    void OpenMoneyShop() { OpenOverMap(std::make_shared<RealMoneyShopState>(BackToMap())); }
    void OpenGoldShop(BoosterType type, bool activateOnBuy = false)
    {
        OpenOverMap(std::make_shared<GoldBarShopState>(BackToMap(), nullptr, type, activateOnBuy, false));
    }

    // The cards on show, each as its amounts, its price and its discount.
    static Texts Cards(const std::vector<ShopItemBinding*>& cards)
    {
        // Hidden cards are left out, so a position in the result counts shown cards and need not
        // match the position in the menu's list.
        Texts texts;
        for (const ShopItemBinding* card : cards) {
            if (!IsShown(card))
                continue;
            // The reference stays valid, since nothing more is added to the list until this card's
            // text is complete.
            std::string& text = texts.emplace_back();
            for (const ShopContentItemBinding& row : card->Items) {
                // A card has more rows than some packs need, and only the active ones count. One
                // row of 50 at $2.99 with a discount reads "50 for $2.99 -40%".
                if (row.Root->IsActiveInHierarchy())
                    text += row.TextAmount->Value() + " ";
            }
            text += "for " + card->TextLabelPrice->Value();
            if (IsShown(card->TextLabelDiscount))
                text += " " + card->TextLabelDiscount->Value();
        }
        return texts;
    }
};

TEST_F(ShopTest, TheMoneyShopListsTheCatalogueFromItsTopOnEveryVisit)
{
    // For packs of gold bars alone, the discounts agree with the price of the ten-bar pack: 50
    // bars at $0.99 for ten would cost $4.95, so $2.99 is about 40% off.
    const Texts expected{"50 for $2.99 -40%",
                         "10 x3 x3 x3 for $2.99",
                         "25 x5 x1 3 h for $5.99",
                         "50 x10 x3 x1 6 h for $9.99",
                         "200 x25 x6 x3 12 h for $19.99",
                         "50 48 h for $3.99 -45%",
                         "100 72 h for $5.99 -55%",
                         "10 for $0.99",
                         "25 for $1.99 -20%",
                         "100 for $4.99 -50%",
                         "1000 for $39.99 -60%"};
    for (int visit = 0; visit < 2; ++visit) {
        OpenMoneyShop();
        EXPECT_EQ(Cards(Menu().ButtonsRealMoneyShop), expected);
        EXPECT_NEAR(Menu().ScrollViewRealMoneyShop->NormalizedPosition().y, 1, 1e-3);
        // Leaves the list at its bottom, so the second visit passes only if opening the shop
        // scrolls it back up.
        Menu().ScrollViewRealMoneyShop->SetNormalizedPosition({0, 0});
    }
}

TEST_F(ShopTest, TheLargestPackGoesFiftyLevelsBeforeTheEnd)
{
    OpenMap();
    std::vector<GameLevelModel>& levels = Main().Map->Levels;
    // Of 60 levels, 10 won leave 50 and the pack is offered, while 11 leave 49 and it is not. A
    // map of 49 levels can never have fifty ahead, and there the pack is offered even with all
    // won.
    for (const auto& [levelCount, won, isOffered] : {std::tuple{49, 49, true}, {60, 10, true}, {60, 11, false}}) {
        // Growing the map fills it with copies of the first level, which share its number, so the
        // levels are numbered anew from 1.
        levels.resize(levelCount, levels.front());
        for (int number = 0; GameLevelModel & level : levels)
            level.LevelNumber = ++number;
        Player().LevelUnlocked = won;
        Main().SetState(std::make_shared<RealMoneyShopState>(BackToMap()));
        EXPECT_EQ(IsShown(Menu().ButtonsRealMoneyShop.back()), isOffered) << won << " of " << levelCount;
    }
}

TEST_F(ShopTest, ThePiggyBankOpensAtFiftyAndNamesItsDiscount)
{
    // 49 and 50 lie on the two sides of the opening limit. The discounts fit one fixed price worth
    // 20 bars: 20 of 50 is 60% off, and 20 of 75 is about 73% off.
    const std::tuple<int, bool, const char*> cases[] = {
        {0, false, "0 of 75 gold bars saved.\nWin stars to fill it.\nIt can be opened at 50."},
        {49, false, "49 of 75"},
        {50, true, "50 of 75 gold bars saved.\nOpen it now at 60% off"},
        {75, true, "It is full!\nOpen it now at 73% off"},
    };
    for (const auto& [bars, canBuy, text] : cases) {
        Player().GoldBarsInPig = bars;
        OpenMoneyShop();
        EXPECT_THAT(Menu().TextRealMoneyShopPig->Value(), HasSubstr(text));
        EXPECT_EQ(IsShown(Menu().ButtonRealMoneyShopPigBuy), canBuy) << bars;
    }

    // The last case left the pig full, which is where the 75 bars below come from.
    const int before = Player().GoldBarsCurrent;
    Drive("service store buy; tap MapMenu.ButtonRealMoneyShopPigBuy; until MapGameState");
    Start();
    EXPECT_EQ(Player().GoldBarsCurrent, before + 75);
    EXPECT_EQ(Player().GoldBarsInPig, 0);
}

TEST_F(ShopTest, ThePiggyBankKeepsItsGoldUnlessItIsPaidFor)
{
    // The order matters: the deferred purchase is still open when "buy" is tried, and that is why
    // the last attempt is turned down.
    const std::pair<std::string, std::string> cases[] = {
        {"cancel", ""},
        {"decline", "The purchase could not be completed. The payment was declined."},
        {"fail", "The purchase could not be completed. The store did not answer"},
        {"defer", ""},
        {"buy", "The purchase could not be completed. An earlier purchase of this item is still being processed."},
    };
    Player().GoldBarsInPig = 60;
    for (const auto& [outcome, message] : cases) {
        SCOPED_TRACE(outcome);
        OpenMoneyShop();
        Drive("service store " + outcome + "; tap MapMenu.ButtonRealMoneyShopPigBuy; wait 1");
        if (!message.empty()) {
            EXPECT_EQ(Menu().TextRealMoneyShopError->Value(), message);
            Drive("tap MapMenu.ButtonRealMoneyShopErrorBack");
        }
        Drive("until MapGameState");
        EXPECT_EQ(Player().GoldBarsInPig, 60);
    }
    // Given time, the deferred purchase goes through after all, and only then is the pig emptied.
    Drive("wait 60");
    EXPECT_EQ(Player().GoldBarsInPig, 0);
}

TEST_F(ShopTest, TheStorePricesReplaceTheCatalogues)
{
    // A store of its own, since the stand-in asks what the catalogue asks. It must outlast the game that uses it.
    class OtherPrices final : public platform::IStoreController {
        std::vector<platform::Product> Products() const override
        {
            return {{"bundle_gold_10", "0,89 EUR", 0.89}, {"bundle_open_pig", "1,49 EUR", 1.49}};
        }
        void InitiatePurchase(const std::string&) override {}
        void ConfirmPendingPurchase(const platform::Product&) override {}
    };
    static OtherPrices store;
    Main().InAppSupport->OnInitialized(store, nullptr);
    Player().GoldBarsInPig = 50;
    OpenMoneyShop();
    EXPECT_EQ(Menu().TextRealMoneyShopPigPrice->Value(), "1,49 EUR");
    // Ten bars at 0.89 put 50 bars at 4.45. The price of 1.49 is about 33.5% of that, so the
    // discount rounds to 67%.
    EXPECT_THAT(Menu().TextRealMoneyShopPig->Value(), HasSubstr("67%"));
    EXPECT_EQ(Cards(Menu().ButtonsRealMoneyShop).at(7), "10 for 0,89 EUR");
    // This pack is not among the store's products, so it keeps the catalogue's price and discount.
    EXPECT_EQ(Cards(Menu().ButtonsRealMoneyShop).at(8), "25 for $1.99 -20%");
}

TEST_F(ShopTest, TheShopIsDeafDuringAPurchase)
{
    OpenMoneyShop();
    Drive("tap MapMenu.RealMoneyShopContents/1/Buy");
    // The button's handler and the state's OnBack are called directly, past anything on the screen
    // that might stop a tap, so the shop itself has to ignore them. A second purchase would show
    // as a second event.
    Menu().ButtonsRealMoneyShop[1]->ButtonBuy->Clicked.Invoke();
    Main().State()->OnBack();
    EXPECT_EQ(Screen(), "RealMoneyShopState");
    EXPECT_THAT(Events(), ElementsAre("pre_purchase {bundle: bundle_gold_50}"));
    EXPECT_THAT(NewCodes(), IsEmpty());
}

TEST_F(ShopTest, TheGoldShopOffersWhatFits)
{
    struct Case {
        BoosterType Type;
        int Lives;
        Texts Cards;
        bool HasVideos = false;
    };
    // A pack of lives is offered only if it fits under the limit of five: at 3 lives x1 fits and
    // x5 does not, at 0 both do. The other boosters are offered whatever the number of lives.
    const Case cases[] = {
        {Lives, 5, {"30 min for 9"}},
        {Lives, 3, {"30 min for 9", "x1 for 3"}},
        {Lives, 0, {"30 min for 9", "x1 for 3", "x5 for 9 -40%"}, true},
        {NineCells, 0, {"30 min for 9", "x3 for 9", "x9 for 19 -30%"}},
        {Hammer, 5, {"x3 for 19", "x9 for 39 -30%"}},
        {Comet, 5, {"x3 for 39", "x9 for 59 -50%"}},
    };
    std::set<std::string> hints;
    for (const Case& shop : cases) {
        SCOPED_TRACE(fmt::format("{} at {} lives", shop.Type, shop.Lives));
        SetLives(shop.Lives);
        OpenGoldShop(shop.Type);
        EXPECT_EQ(Cards(Menu().GoldBarShopItems), shop.Cards);
        EXPECT_EQ(IsShown(Menu().GoldBarShopWatchAds), shop.HasVideos);
        EXPECT_EQ(Menu().TextGoldBarShopTitle->Value(), shop.HasVideos ? "Out of lives!" : "Shop");
        hints.insert(Menu().TextGoldBarShopHint->Value());
    }
    // The six cases cover four booster types, hence four different hints.
    EXPECT_EQ(hints.size(), 4);

    // While lives are endless, single lives are not sold even at 0, and only more endless time is
    // on offer.
    InAppSupport::AddSingleItem({Lives, 0, platform::TimeSpan::FromHours(1)});
    SetLives(0);
    OpenGoldShop(Lives);
    EXPECT_THAT(Cards(Menu().GoldBarShopItems), ElementsAre("30 min for 9"));
    EXPECT_TRUE(Menu().GoldBarShopEndlessLivesRoot->IsActiveInHierarchy());
}

TEST_F(ShopTest, ALifeThatComesBackRebuildsTheGoldShop)
{
    SetLives(0);
    OpenGoldShop(Lives);
    Drive("wait 2");
    // Two seconds into a ten-minute wait. Only the tens of seconds are compared, so a frame more
    // or less does not matter.
    EXPECT_EQ(Menu().TextGoldBarShopLifeTimer->Value().substr(0, 4), "09:5");
    // The ten minutes pass while the shop is open. The one life that comes back leaves no room for
    // five, so the x5 card goes.
    Drive("clock 600; wait 1.5");
    EXPECT_EQ(Menu().TextGoldBarShopLives->Value(), "1");
    EXPECT_THAT(Cards(Menu().GoldBarShopItems), ElementsAre("30 min for 9", "x1 for 3"));
}

TEST_F(ShopTest, GoldBarsBuyBoostersDownToTheLastBar)
{
    // Just enough for both purchases: 9 for the endless half hour and 19 for the pack of nine.
    // Each event carries the gold held before paying, 28 and then 19.
    Player().GoldBarsCurrent = 9 + 19;
    const int before = Player().Boosters[NineCells];
    OpenGoldShop(Hypercolor, true);
    Drive("tap MapMenu.GoldBarShopItems[0]/Buy");
    OpenGoldShop(NineCells, true);
    Drive("tap MapMenu.GoldBarShopItems[2]/Buy");
    EXPECT_THAT(Events(), ElementsAre("gbs_buy {gold: 28, item_n: 200}", "gbs_buy {gold: 19, item_n: 600}"));

    Start();
    EXPECT_EQ(Player().GoldBarsCurrent, 0);
    EXPECT_EQ(Player().Boosters[NineCells], before + 9);
    EXPECT_TRUE(Player().ActivatedBoosters[NineCells]);
    EXPECT_TRUE(BoosterTools::IsEndless(Hypercolor));
    // Both shops were opened with activateOnBuy, yet only the booster bought by count is
    // activated; the endless one is not.
    EXPECT_FALSE(Player().ActivatedBoosters[Hypercolor]);
    EXPECT_THAT(NewCodes(), IsEmpty());

    // Opening the shop for a Hammer with activateOnBuy reports a code at once, so the check for no
    // codes has to come before it.
    OpenGoldShop(Hammer, true);
    EXPECT_THAT(NewCodes(), ElementsAre(2140));
}

TEST_F(ShopTest, APlayerWhoCannotPayGoesToTheMoneyShopAndBack)
{
    // One bar short of the single life at 3. The 50 bought bars make 52, and the life then leaves
    // 49.
    Player().GoldBarsCurrent = 2;
    SetLives(2);
    OpenGoldShop(Lives);
    Drive("tap MapMenu.GoldBarShopItems[1]/Buy; until RealMoneyShopState; service store buy");
    Drive("tap MapMenu.RealMoneyShopContents/1/Buy; until GoldBarShopState; wait 0.5");
    EXPECT_EQ(Menu().TextGoldBarShopGold->Value(), "52");
    EXPECT_TRUE(IsShown("MapMenu.PanelGameMap"));
    Drive("tap MapMenu.GoldBarShopItems[1]/Buy; until MapGameState");
    EXPECT_EQ(Player().Lives, 3);
    EXPECT_EQ(Menu().TextGoldBars->Value(), "49");
}

TEST_F(ShopTest, VideosEarnLivesThatAreSavedAndStopAtFive)
{
    struct Case {
        int Videos, LivesMeanwhile, Lives;
    };
    // One, two and three videos are worth 2, 3 and 5 lives in total. In the last case a life comes
    // back meanwhile, and 1 + 5 still stops at 5.
    for (const Case& ladder : {Case{1, 0, 2}, Case{2, 0, 3}, Case{3, 0, 5}, Case{3, 1, 5}}) {
        SetLives(0);
        // Puts the 0 lives on disk, so that lives found after the restart must have been saved
        // when the ads screen was left.
        Persistence::SaveDatabase();
        OpenGoldShop(Lives);
        for (int video = 0; video < ladder.Videos; ++video) {
            // The first video starts from the shop's card, the following ones from the ads
            // screen's own button.
            Drive(video == 0 ? "tap MapMenu.GoldBarShopWatchAds/Watch" : "tap MapMenu.ButtonGoldBarShopAds");
            Drive("service ads reward; until GoldBarShopAdsState; wait 0.5");
        }
        EXPECT_EQ(IsShown(Menu().ButtonGoldBarShopAds), ladder.Videos < 3);
        SetLives(ladder.LivesMeanwhile);
        // Going back pays out what was earned, just as the claim button does in the next test.
        Main().State()->OnBack();
        EXPECT_THAT(Events(), Contains("gbs_lives_ads"));
        Start();
        EXPECT_EQ(Player().Lives, ladder.Lives) << ladder.Videos << " videos";
    }
}

TEST_F(ShopTest, AFailedVideoEarnsNothingAndKeepsWhatWasEarned)
{
    SetLives(0);
    OpenGoldShop(Lives);
    Drive("service ads close; tap MapMenu.GoldBarShopWatchAds/Watch; wait 1; until GoldBarShopState");
    EXPECT_TRUE(IsShown("MapMenu.GoldBarShopAdsUnavailable[0]"));
    EXPECT_FALSE(IsShown("MapMenu.GoldBarShopAdsAvailable[0]"));
    EXPECT_EQ(Player().Lives, 0);

    // Two answers are lined up: the first video pays its reward and the second fails. The failure
    // ends the offer, but the 2 lives of the first can still be claimed.
    Drive("service ads reward; service ads fail; tap MapMenu.GoldBarShopWatchAds/Watch; wait 1");
    Drive("tap MapMenu.ButtonGoldBarShopAds; wait 1");
    EXPECT_FALSE(IsShown(Menu().ButtonGoldBarShopAds));
    EXPECT_TRUE(IsShown("MapMenu.LabelGoldBarRewardsError"));
    Drive("tap MapMenu.ButtonGoldBarShopClaim; until MapGameState");
    EXPECT_EQ(Player().Lives, 2);
}

} // namespace
} // namespace thicket
