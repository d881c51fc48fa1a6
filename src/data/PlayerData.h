#pragma once

#include "common/OrderedMap.h"
#include "data/Enums.h"
#include "data/GameData.h"
#include "platform/DateTime.h"

#include <memory>
#include <string>

namespace thicket {

// Everything the player has earned and chosen. Changed in place; whoever changes it has Persistence save it.
class PlayerData {
public:
    // All zero, ready to be read into.
    PlayerData() = default;
    // With true, a player who has just installed the game.
    explicit PlayerData(bool initializeNew);

    void FillBoosters();
    // Makes a record from a damaged or edited file safe to play with; leaves any that the game wrote as it is.
    void Repair();

    // The record of a new game. It is not made the current game.
    std::shared_ptr<GameData> NewGame(std::string levelId, int swapLimit, float timeLimit);
    void UpdateCurrentGame(const IGridModel* gridModel);

    // Grants every life that has come due, and returns the lives.
    int UpdateLives(int maxLives, int respawnSeconds, platform::DateTime utcNow);
    // False when there is no life to take.
    bool ConsumeLife(int maxLives, int respawnSeconds, platform::DateTime utcNow);

    int ModelVersionCode = 0;
    int GameIdCycle = 0;                                           // games started
    std::shared_ptr<GameData> CurrentGame;                         // null between games
    OrderedMap<std::string, std::shared_ptr<GameData>> SavedGames; // by level id, as are the next two dictionaries
    int LevelUnlocked = 0;                                         // the number of the highest level won
    OrderedMap<std::string, int> LevelStars;
    OrderedMap<std::string, bool> LevelRewardCollected;

    OrderedMap<BoosterType, int> Boosters;
    OrderedMap<BoosterType, bool> ActivatedBoosters;                    // chosen for the next level start
    OrderedMap<BoosterType, platform::DateTime> MapEndlessBoostersTime; // endless until then (UTC)
    int GoldBarsCurrent = 0;
    int GoldBarsInPig = 0;

    int Lives = 0;
    platform::DateTime NextLifeUtc;
    bool RemoveLifeOnStart = false; // a life is owed for a level that was started and not finished
    platform::DateTime RemoveLifeOnStartTime;

    platform::DateTime LastDailyBoosterReward;
    platform::DateTime LivesRewardTime;
    int MapBoosterLevelNumber = 0; // the map's floating offer shows while this is below LevelUnlocked

    bool HintsOn = false;
    bool MusicOn = false;
    bool SoundOn = false;
    int AvatarIndex = 0;

    bool DisabledVote = false;
    bool CastedVote = false;
    int LevelVote = 0; // LevelUnlocked when the rate prompt last showed

    // Kept from save to save, but not used in play.
    int LevelConsumed = 0;
    int Coins = 0;
    int CoinScore = 0;
    OrderedMap<std::string, platform::DateTime> CoinCollectionTime;
    double PlayTimeSeconds = 0;
    OrderedMap<std::string, int> WinCounter;
    OrderedMap<std::string, int> LoseCounter;
    OrderedMap<std::string, int> LoseTimeCounter;
    OrderedMap<std::string, int> LoseBlocksCounter;
    OrderedMap<std::string, int> LoseMovesCounter;
    OrderedMap<std::string, int> MoneyCollected;
    OrderedMap<std::string, double> TimeRemaining;
    OrderedMap<std::string, int> StarsCollected;
    OrderedMap<std::string, int> MovesUsed;
    OrderedMap<std::string, int> MaxMovesUsed;
    OrderedMap<std::string, int> MinMovesUsed;
    platform::DateTime RandomBoosterOfferTime;

    // Neither used nor saved.
    int GameVersionCode = 0;
    int SerialVersionCode = 0;
};

} // namespace thicket
