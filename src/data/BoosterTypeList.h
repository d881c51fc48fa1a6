#pragma once

#include "data/Enums.h"

#include <array>

// The groups of boosters, each in the order in which it is shown and saved.
namespace thicket::BoosterTypeList {

inline constexpr std::array All = {
    BoosterType::Hammer,   BoosterType::LiquidRainbow,    BoosterType::FreeSwap,   BoosterType::TwentyFiveCells,
    BoosterType::Comet,    BoosterType::ThreeButterflies, BoosterType::Hypercolor, BoosterType::Horizontal,
    BoosterType::Vertical, BoosterType::BothLines,        BoosterType::NineCells,  BoosterType::Lives};

// Chosen before a level.
inline constexpr std::array Predefined = {BoosterType::Hypercolor, BoosterType::ThreeButterflies,
                                          BoosterType::NineCells};

// Used on the board.
inline constexpr std::array InGame = {BoosterType::Hammer, BoosterType::LiquidRainbow, BoosterType::FreeSwap,
                                      BoosterType::Comet};

// May be endless for a time.
inline constexpr std::array EndlessAllowed = {BoosterType::Hypercolor, BoosterType::ThreeButterflies,
                                              BoosterType::NineCells, BoosterType::Lives};

} // namespace thicket::BoosterTypeList
