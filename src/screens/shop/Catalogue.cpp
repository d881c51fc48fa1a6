/*
 * Holds the catalogue of real-money bundles and the prices that the store reports for them. The
 * bundles are function-local statics, built on first use and then shared, so store prices written
 * through MapBundle stay in place until ForgetStorePrices. MapBundle points into the vector behind
 * Bundles, which therefore must not grow or be reordered.
 */
#include "common/Localization.h"
#include "screens/shop/RealMoneyShopState.h"

#include <algorithm>

namespace thicket {

namespace {

constexpr GenericShopItem Gold(int bars)
{
    return {BoosterType::GoldBars, bars};
}

// The amount stays 0 and the time carries the grant: EndlessLives(3) is zero lives and a span of
// three hours.
constexpr GenericShopItem EndlessLives(int hours)
{
    return {BoosterType::Lives, 0, platform::TimeSpan::FromHours(hours)};
}

} // namespace

RealMoneyShopBundle::RealMoneyShopBundle(std::string externalId, double defaultPrice, int impliedDiscount,
                                         std::vector<GenericShopItem> items)
    : ImpliedDiscount(impliedDiscount)
    , ExternalId(std::move(externalId))
    , Items(std::move(items))
    , cataloguePrice(defaultPrice)
{
}

RealMoneyShopBundle::RealMoneyShopBundle(std::string externalId, double defaultPrice,
                                         std::vector<GenericShopItem> items)
    : RealMoneyShopBundle(std::move(externalId), defaultPrice, 0, std::move(items))
{
}

std::string RealMoneyShopBundle::Price() const
{
    // The store's text is used as it came; the catalogue number has to go through the localized
    // price format.
    return store ? store->Text : Localization::Format("Price Format", cataloguePrice);
}

void RealMoneyShopBundle::UpdatePrice(double storePrice, std::string localizedPrice)
{
    store = StorePrice{storePrice, std::move(localizedPrice)};
}

// The result points into Items, so it is valid only while that vector is unchanged.
const GenericShopItem* RealMoneyShopBundle::Find(BoosterType type) const
{
    const auto line = std::ranges::find(Items, type, &GenericShopItem::BoosterType);
    return line == Items.end() ? nullptr : &*line;
}

std::span<RealMoneyShopBundle> RealMoneyShopState::Bundles()
{
    using enum BoosterType;
    // The number after the price is the discount in per cent, entered by hand; entries without one
    // get 0 from the shorter constructor. A changed price needs its discount revised too.
    static std::vector<RealMoneyShopBundle> bundles{
        {"bundle_gold_50", 2.99, 40, {Gold(50)}},
        {"bundle_1", 2.99, {Gold(10), {Hypercolor, 3}, {ThreeButterflies, 3}, {NineCells, 3}}},
        {"bundle_2", 5.99, {Gold(25), {AllPredefined, 5}, {AllInGame, 1}, EndlessLives(3)}},
        {"bundle_3", 9.99, {Gold(50), {AllPredefined, 10}, {AllInGame, 3}, {Comet, 1}, EndlessLives(6)}},
        {"bundle_4", 19.99, {Gold(200), {AllPredefined, 25}, {AllInGame, 6}, {Comet, 3}, EndlessLives(12)}},
        {"bundle_5", 3.99, 45, {Gold(50), EndlessLives(48)}},
        {"bundle_6", 5.99, 55, {Gold(100), EndlessLives(72)}},
        {"bundle_gold_10", DefaultGold10Price, {Gold(10)}},
        {"bundle_gold_25", 1.99, 20, {Gold(25)}},
        {"bundle_gold_100", 4.99, 50, {Gold(100)}},
        {"bundle_gold_1000", 39.99, 60, {Gold(1000)}},
    };
    return bundles;
}

// Kept apart from Bundles so that it gets no ordinary card. Its amount is 0 because the bars come
// from the player's GoldBarsInPig, not from the catalogue.
RealMoneyShopBundle& RealMoneyShopState::BundlePig()
{
    static RealMoneyShopBundle pig{"bundle_open_pig", 1.99, {GenericShopItem{BoosterType::Pig, 0}}};
    return pig;
}

void RealMoneyShopState::ForgetStorePrices()
{
    // Going through the map also reaches the pig, which Bundles leaves out.
    for (const auto& [id, bundle] : MapBundle())
        bundle->ForgetStorePrice();
}

const OrderedMap<std::string, RealMoneyShopBundle*>& RealMoneyShopState::MapBundle()
{
    static const auto byId = [] {
        OrderedMap<std::string, RealMoneyShopBundle*> all;
        for (RealMoneyShopBundle& bundle : Bundles())
            all.Add(bundle.ExternalId, &bundle);
        all.Add(BundlePig().ExternalId, &BundlePig());
        return all;
    }();
    return byId;
}

} // namespace thicket
