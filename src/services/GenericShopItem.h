#pragma once

#include "data/Enums.h"
#include "platform/DateTime.h"

#include <stdexcept>

namespace thicket {

// One line of what a card, a bundle or a reward grants: a number of something, or a time for which it is endless.
struct GenericShopItem {
    constexpr GenericShopItem(thicket::BoosterType boosterType, int amount, platform::TimeSpan time = {})
        : BoosterType(boosterType)
        , Amount(amount)
        , Time(time)
    {
        if (boosterType != thicket::BoosterType::Pig && amount > 0 && time != platform::TimeSpan::Zero())
            throw std::invalid_argument("time != TimeSpan.Zero && amount > 0");
    }

    thicket::BoosterType BoosterType;
    int Amount;
    platform::TimeSpan Time;
};

} // namespace thicket
