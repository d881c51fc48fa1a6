/*
 * Fills a shop card's widget pointers from scene data, then draws the two parts that depend on a
 * number: the discount and the heap of gold. Read leaves most widgets optional, so call a drawing
 * method only on a card whose data has its widgets.
 */
#include "screens/shop/ShopItemBinding.h"

#include "common/Localization.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace thicket {

REGISTER_COMPONENT(ShopItemBinding);

void ShopContentItemBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Root);
    READ_FIELD(fields, BoosterType);
    READ_FIELD(fields, TextAmount);
}

void ShopItemBinding::Heap::Read(engine::Fields& fields)
{
    READ_FIELD(fields, From);
    READ_FIELD(fields, Sprite);
}

void ShopItemBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, ButtonBuy);
    // The card that offers videos has nothing but its button.
    READ_OPTIONAL(fields, TextLabelTitle);
    READ_OPTIONAL(fields, TextLabelPrice);
    READ_OPTIONAL(fields, TextLabelDiscount);
    READ_OPTIONAL(fields, DiscountBadge);
    READ_OPTIONAL(fields, EndlessLivesRoot);
    READ_OPTIONAL(fields, Items);
    READ_OPTIONAL(fields, ImageGold);
    READ_OPTIONAL(fields, Heaps);
}

void ShopItemBinding::ShowDiscount(int percent) const
{
    TextLabelDiscount->SetObjectActive(percent > 0);
    if (DiscountBadge)
        DiscountBadge->SetActive(percent > 0);
    if (percent > 0)
        TextLabelDiscount->SetText(Localization::Format("Discount Format", percent));
}

void ShopItemBinding::ShowGold(int amount) const
{
    // The loop runs on past a match because the largest threshold reached must win. With
    // thresholds 0, 100 and 500, an amount of 250 sets the first sprite, then the second.
    for (const Heap& heap : Heaps) {
        if (amount >= heap.From)
            ImageGold->Sprite = heap.Sprite;
    }
}

} // namespace thicket
