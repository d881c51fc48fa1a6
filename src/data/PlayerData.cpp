#include "data/PlayerData.h"

#include "data/BoosterTypeList.h"
#include "platform/Clock.h"

#include <algorithm>
#include <utility>

namespace thicket {

namespace {

constexpr int CurrentModelVersion = 1;
constexpr int CurrentGameVersion = 1;
constexpr int StartingLives = 5;
// More than anyone can earn, and so far below the largest int that rewards can be added without a check.
constexpr int LargestCount = 1'000'000'000;

void RepairCount(int& count)
{
    count = std::clamp(count, 0, LargestCount);
}

} // namespace

PlayerData::PlayerData(bool initializeNew)
{
    if (!initializeNew)
        return;
    ModelVersionCode = CurrentModelVersion;
    HintsOn = MusicOn = SoundOn = true;
    Lives = StartingLives;
    NextLifeUtc = platform::DateTime::FromCalendar(1981, 5, 11, 5); // long past: no life is being waited for
    FillBoosters();
}

void PlayerData::FillBoosters()
{
    const platform::DateTime now = platform::Clock::UtcNow();
    for (const BoosterType booster : BoosterTypeList::All) {
        Boosters.TryAdd(booster, 0);
        ActivatedBoosters.TryAdd(booster, false);
        MapEndlessBoostersTime.TryAdd(booster, now);
    }
}

void PlayerData::Repair()
{
    for (int* count : {&LevelUnlocked, &GoldBarsCurrent, &GoldBarsInPig, &Lives})
        RepairCount(*count);
    for (auto& [booster, count] : Boosters)
        RepairCount(count);
    for (auto& [levelId, stars] : LevelStars)
        RepairCount(stars);
}

std::shared_ptr<GameData> PlayerData::NewGame(std::string levelId, int swapLimit, float timeLimit)
{
    GameIdCycle = static_cast<int>(static_cast<unsigned>(GameIdCycle) + 1);
    return std::make_shared<GameData>(CurrentGameVersion, GameIdCycle, std::move(levelId), swapLimit, timeLimit);
}

void PlayerData::UpdateCurrentGame(const IGridModel* gridModel)
{
    if (CurrentGame)
        CurrentGame->SetupCells(gridModel);
}

int PlayerData::UpdateLives(int maxLives, int respawnSeconds, platform::DateTime utcNow)
{
    // The timer runs on from its own last value, so that lives also come back while the game is closed.
    while (utcNow >= NextLifeUtc && Lives < maxLives) {
        NextLifeUtc = NextLifeUtc.AddSeconds(respawnSeconds);
        ++Lives;
    }
    return Lives;
}

bool PlayerData::ConsumeLife(int maxLives, int respawnSeconds, platform::DateTime utcNow)
{
    if (UpdateLives(maxLives, respawnSeconds, utcNow) == maxLives)
        NextLifeUtc = utcNow.AddSeconds(respawnSeconds);
    if (Lives <= 0)
        return false;
    RemoveLifeOnStart = false;
    --Lives;
    return true;
}

} // namespace thicket
