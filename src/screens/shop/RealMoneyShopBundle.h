#pragma once

#include "services/GenericShopItem.h"

#include <optional>
#include <string>
#include <vector>

namespace thicket {

// A product of the store and what it grants. It holds each type at most once.
class RealMoneyShopBundle {
public:
    RealMoneyShopBundle(std::string externalId, double defaultPrice, int impliedDiscount,
                        std::vector<GenericShopItem> items);
    RealMoneyShopBundle(std::string externalId, double defaultPrice, std::vector<GenericShopItem> items);

    // Both are the catalogue's until the store has named its own.
    double DefaultPrice() const { return store ? store->Price : cataloguePrice; }
    std::string Price() const;
    void UpdatePrice(double storePrice, std::string localizedPrice);
    void ForgetStorePrice() { store.reset(); }

    // Null when it has no line of that type.
    const GenericShopItem* Find(BoosterType type) const;

    int ImpliedDiscount; // per cent
    std::string ExternalId;
    std::vector<GenericShopItem> Items;

private:
    struct StorePrice {
        double Price;
        std::string Text;
    };

    double cataloguePrice;
    std::optional<StorePrice> store;
};

} // namespace thicket
