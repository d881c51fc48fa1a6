#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"

#include <vector>

namespace thicket {

// One row of a shop card: the picture of something that the card can sell, and how much of it.
struct ShopContentItemBinding {
    engine::SceneObject* Root = nullptr;
    thicket::BoosterType BoosterType = thicket::BoosterType::None;
    engine::Text* TextAmount = nullptr;

    void Read(engine::Fields& fields);
};

// The widgets of one card, in either shop.
class ShopItemBinding final : public engine::Component {
public:
    engine::Text* TextLabelTitle = nullptr; // may be absent
    engine::Button* ButtonBuy = nullptr;
    engine::Text* TextLabelPrice = nullptr;
    engine::Text* TextLabelDiscount = nullptr;
    engine::SceneObject* EndlessLivesRoot = nullptr;
    std::vector<ShopContentItemBinding> Items;

    void Read(engine::Fields& fields) override;

    // 0 hides the label.
    void ShowDiscount(int percent) const;
    // Pictures that many gold bars as a heap of the fitting size.
    void ShowGold(int amount) const;

private:
    struct Heap {
        int From = 0;
        const engine::Sprite* Sprite = nullptr;

        void Read(engine::Fields& fields);
    };

    engine::SceneObject* DiscountBadge = nullptr;
    engine::Image* ImageGold = nullptr;
    std::vector<Heap> Heaps; // from the smallest
};

} // namespace thicket
