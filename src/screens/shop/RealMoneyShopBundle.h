#pragma once

#include "services/GenericShopItem.h"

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
    double DefaultPrice() const { return defaultPrice; }
    const std::string& Price() const { return price; }
    void UpdatePrice(double storePrice, std::string localizedPrice);

    // Null when it has no line of that type.
    const GenericShopItem* Find(BoosterType type) const;

    int ImpliedDiscount; // per cent
    std::string ExternalId;
    std::vector<GenericShopItem> Items;

private:
    double defaultPrice;
    std::string price;
};

} // namespace thicket
