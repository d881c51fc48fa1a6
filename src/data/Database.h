#pragma once

#include "data/Enums.h"
#include "data/PlayerData.h"

#include <optional>
#include <string>

namespace thicket {

// A profile: the contents of "player.data".
class Database {
public:
    Database() = default;
    Database(std::string fileName, std::string userName);

    // Gives a loaded or new profile what it lacks. Player is always there afterwards.
    void UpdateAfterDeserialization();

    int DatabaseVersion = 0; // counts the saves, and so decides between a file and its backup
    std::string FileName;
    std::string UserName;
    std::optional<PlayerData> Player;
    bool InterstitialEnabled = false;
    OptionalBool AllowAnalytics = OptionalBool::Default;

    // Kept from save to save, but not used.
    int VersionCode = 0;
    int GameIdCycle = 0;
    bool FacebookAutoLogin = false;
    int Code1 = 0;
    int Code2 = 0;
    int Code3 = 0;
    int InterstitialRotation = 0;
};

} // namespace thicket
