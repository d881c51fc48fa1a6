#pragma once

#include "data/Enums.h"

#include <array>
#include <string_view>
#include <utility>

// How level files name items and specials.
namespace thicket::LevelMarks {

// Both by item index: the six colours, the colour bomb, the no-match item and the drop-down item.
inline constexpr std::string_view Items = "ROYGBP*XA";
inline constexpr std::array<std::string_view, 9> ItemNames{"Red",    "Orange", "Yellow", "Green", "Blue",
                                                           "Purple", "Bomb",   "Rock",   "Acorn"};

inline constexpr int BombIndex = 6;
inline constexpr int RockIndex = 7;
inline constexpr int AcornIndex = 8;

inline constexpr std::array<std::pair<char, EffectType>, 6> Specials{{
    {'-', EffectType::Horizontal},
    {'|', EffectType::Vertical},
    {'+', EffectType::BothLines},
    {'@', EffectType::NineCells},
    {'%', EffectType::Butterfly},
    {'*', EffectType::HyperColor},
}};

} // namespace thicket::LevelMarks
