/*
 * Holds the fixed numbers that the game's code shares, such as the grid's size, fall speeds,
 * delays and pool sizes. They are inline, so every source file that includes them uses the same
 * objects. Some values depend on others, either by formula or only by hand, so check for such ties
 * before changing one.
 */
#pragma once

#include "data/Enums.h"

#include <map>
#include <mutex>

// Game-wide tuning values. Times are in seconds, lengths in play-field units.
namespace thicket::Constants {

// The worth before the cascade's factor, which CascadeTracker multiplies in.
inline constexpr int ScorePerItem = 50;

inline constexpr int GridWidth = 9;
inline constexpr int GridHeight = 9;
// Cells.h sizes its arrays by this and numbers the cells x + y * GridWidth, so 9 by 9 gives 81
// cells with indices 0 to 80.
inline constexpr int CellCount = GridWidth * GridHeight;
inline constexpr int MaxItemCount = 6;
inline constexpr int MaxPortals = 9;

inline constexpr float HintDelayTime = 2.5f;
inline constexpr float HintObjectiveDelayTime = 3.5f;
inline constexpr float HintObjectiveGuiTime = 5.0f;
inline constexpr int HintObjectiveGuiMaxLevelIndex = 30;

inline constexpr float ItemFallDelay = 0.0f;
inline constexpr float ItemFallVelocity = 5.0f;
inline constexpr float ItemFallPortalVelocity = 5.0f;
inline constexpr float ItemFallDiagVelocity = 10.0f;
inline constexpr float ItemFallAcceleration = 30.0f;
inline constexpr float ItemSize = 0.53333336f;
// Half of ItemSize, written out by hand, so the two must change together.
inline constexpr float HalfItemSize = 0.26666668f;
inline constexpr float ItemFirstRespawnDelay = 0.1f;
inline constexpr float ItemMoveVelocity = 2.5f;
inline constexpr float ItemReturnVelocity = 5.0f;
inline constexpr float ItemMergeVelocity = 5.1f;

inline constexpr int MatchLength = 3;
inline constexpr int LineCombo = 4;
inline constexpr int HyperCombo = 5;

inline constexpr float MergeDelay = 0.25f;
inline constexpr float DestroyDelay = 0.25f;
inline constexpr float MagicDestroyDelay = 0.35f;
inline constexpr float TriggerDelay = 1.0f;
inline constexpr float SerializationTime = 15.0f;
inline constexpr float PropRespawnTime = 0.5f;
inline constexpr float PropRespawnTimeFast = 0.2f;

// Three for each cell, 3 * 81 = 243, and it grows with the grid.
inline constexpr int ItemPoolSize = 3 * CellCount;
inline constexpr int StaticPropPoolSize = 3 * CellCount;
inline constexpr int DynamicPropPoolSize = 0;

inline constexpr float PhysicsForceFall = -5.0f;
inline constexpr float PhysicsForceExplosion = 75.0f;
inline constexpr float PhysicsForceFire = 20.0f;
inline constexpr float PhysicsForceUnrest = 7.5f;
inline constexpr float PhysicsForceHint = 15.0f;

// The colour bomb's group. Every group from here up is a special kind, not a colour.
inline constexpr int SpecialItemGroupId = 1000000;

inline constexpr int MaxLives = 5;
// 900 seconds are 15 minutes; MaxLives times that is 75 minutes.
inline constexpr int LifeRespawnSeconds = 900;

inline constexpr int PreWinLimitEffects = 20;
inline constexpr int MinPreWinEffects = 3;
inline constexpr int MaxPreWinEffects = 20;
inline constexpr int MovesPerPreWinEffect = 3;
inline constexpr int PreWinSkipUpdates = 100;

inline constexpr int MinGoldBarsInPig = 50;
inline constexpr int MaxGoldBarsInPig = 75;
inline constexpr int PigVisibleLevelNumber = 0;
inline constexpr int SkipFinalEffectsLevelIndex = 0;
inline constexpr int AdsMapBoosterFreq = 3;

// The map is const, so read it with at or find; operator[] would not compile.
inline const std::map<ManaType, int> MapMana{{ManaType::Gray, 180}, {ManaType::Red, 100}, {ManaType::Blue, 120}};

// Guards the device language while start-up waits for it.
inline std::mutex Lock;

} // namespace thicket::Constants
