#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Turns saved records into the bytes of SaveFormat.proto and back. A record is a Database, UserModel, PlayerData,
// GameData, GameLevelData or ScoreData.
namespace thicket::GameModelSerializer {

// Malformed bytes, a repeated dictionary key, an impossible date, or an enumeration value that has no name.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Record>
std::string Serialize(const Record& record);

template <class Record>
Record Deserialize(std::string_view bytes);

} // namespace thicket::GameModelSerializer
