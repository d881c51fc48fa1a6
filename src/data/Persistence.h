#pragma once

#include "data/Database.h"
#include "data/GameModelSerializer.h"
#include "data/UserModel.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

// Loads the player's data on first use, keeps it in memory for everyone to change in place, and writes it back on
// request. Files are replaced atomically, and every save keeps the one before as a backup. Main thread only.
namespace thicket::Persistence {

thicket::UserModel& UserModel();
void SetUserModel(thicket::UserModel userModel);

// The selected profile. It always has a Player, and the reference stays valid.
thicket::Database& Database();
// Short for *Database().Player.
PlayerData& Player();

// Writes the profile, if it has been loaded. Throws when it cannot, leaving the earlier files readable.
void SaveDatabase(bool forced = false);
// SaveDatabase for play and screens, which a full disk must not bring to a halt: a failure is logged, and the next
// save makes up for it.
void SaveOrCarryOn(bool forced = false);
// Writes the profile list. Throws when it cannot.
void SaveUser();

// Throws, saying which file and why, when what lies in the folder at a path that the game reads or replaces is not
// something that it can take: a folder, a link that leads nowhere, a file that it may not read. Those are the player's,
// and the game must neither remove them nor fail at every turn. It only looks.
void CheckSaveFiles(const std::filesystem::path& folder);
// The same for a folder of saves that another part of the game keeps, and the files in it: the folder, made when it is
// not there, must be one that this user may write, also when it is a link to a folder elsewhere.
void CheckSaveFolder(const std::filesystem::path& folder, std::initializer_list<std::string_view> fileNames);

// Drops all that was loaded, as the end of the process does: the next use reads the files again.
void Unload();

// Chooses between the profile just read from the file at `path` and its backup.
void SelectCurrentDatabase(std::optional<thicket::Database> backupDatabase, const std::filesystem::path& path);

// A failure is logged, not thrown.
void SafeDelete(const std::filesystem::path& fileName);

void LogUnreadable(const std::exception& error);
std::string ReadResource(std::string_view fileName);

// Reads one record; logs the reason and gives nothing when the bytes are unreadable.
template <class T>
std::optional<T> DeserializeSafe(std::string_view bytes)
{
    try {
        return GameModelSerializer::Deserialize<T>(bytes);
    } catch (const std::exception& error) {
        LogUnreadable(error);
        return std::nullopt;
    }
}

// A deep copy, made by writing the record and reading it back.
template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& record)
{
    if (!record)
        return nullptr;
    return std::make_shared<T>(GameModelSerializer::Deserialize<T>(GameModelSerializer::Serialize(*record)));
}

// Reads a record that ships among the assets.
template <class T>
std::optional<T> LoadData(std::string_view fileName)
{
    return DeserializeSafe<T>(ReadResource(fileName));
}

} // namespace thicket::Persistence
