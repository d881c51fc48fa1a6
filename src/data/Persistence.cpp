#include "data/Persistence.h"

#include "common/DebugExt.h"
#include "engine/Assets.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <stdexcept>
#include <utility>

namespace thicket::Persistence {

namespace fs = std::filesystem;
namespace Files = platform::Files;

namespace {

constexpr std::string_view ListFileName = "game.data";

// All that has been read from the data folder.
struct Loaded {
    fs::path Folder;
    thicket::UserModel List;
    std::optional<thicket::Database> Profile;
    // The backup was chosen over the profile file, which must not be copied over it if it is still there.
    bool IsProfileFileStale = false;
};

std::optional<Loaded> loaded;

fs::path BackupOf(fs::path path)
{
    return path += ".bak";
}

// The name comes from a file and is joined to a path: it must stay in the folder and clear of the list's own files.
bool SelectsUsableProfile(const thicket::UserModel& list)
{
    constexpr std::size_t LongestName = 240; // leaves room for the endings of the backup and its temporary file
    if (!list.SelectedDatabase)
        return false;
    const std::string& name = list.SelectedDatabase->FileName;
    const bool isPlain = !name.empty() && name.size() <= LongestName && name != "." && name != ".."
        && name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
    return isPlain && name != ListFileName && name != Files::TemporaryOf(ListFileName);
}

thicket::UserModel ReadList(const fs::path& path)
{
    if (!fs::exists(path)) {
        DebugExt::LogWarning("User model file doesn't exist: " + path.string());
    } else if (auto list = DeserializeSafe<thicket::UserModel>(Files::Read(path))) {
        // An empty list stands for the default profile, which is what it gets here.
        list->UpdateAfterDeserialization();
        if (SelectsUsableProfile(*list))
            return std::move(*list);
        LogUnreadable(GameModelSerializer::FormatError("the profile list selects no usable file"));
    }
    return thicket::UserModel(true);
}

// The folder also holds the game's lock, its write probe, the local services' records and what a cut-short write
// leaves behind; of all that, only the profile list, the profile and its backup are the player's saves.
bool IsSaveFile(const fs::path& name, const thicket::UserModel& list)
{
    const fs::path profile = list.SelectedDatabase.value().FileName;
    return name == ListFileName || name == profile || name == BackupOf(profile);
}

Loaded& State()
{
    if (loaded)
        return *loaded;

    const fs::path& folder = platform::Device::DataFolder();
    if (folder.empty())
        throw std::logic_error("The data folder has not been set");
    DebugExt::Log("Files Dir: " + folder.string());
    thicket::UserModel list = ReadList(folder / ListFileName);
    list.UpdateAfterDeserialization();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (std::error_code ignored; entry.is_regular_file(ignored) && IsSaveFile(entry.path().filename(), list))
            DebugExt::Log("Found a savegame file: " + entry.path().string());
    }
    return loaded.emplace(Loaded{folder, std::move(list), std::nullopt});
}

const UserName& Selected()
{
    return State().List.SelectedDatabase.value();
}

thicket::Database NewProfile()
{
    return {Selected().FileName, Selected().Name};
}

// A file that was cut short may still parse, counter and all, so having a player counts for more than being newer.
bool IsBetter(const thicket::Database& backup, const thicket::Database& profile)
{
    if (backup.Player.has_value() != profile.Player.has_value())
        return backup.Player.has_value();
    return backup.DatabaseVersion > profile.DatabaseVersion;
}

void LoadProfile(Loaded& state)
{
    const fs::path path = state.Folder / Selected().FileName;
    const fs::path backupPath = BackupOf(path);
    const bool hasMain = fs::exists(path);
    const bool hasBackup = fs::exists(backupPath);
    std::optional<thicket::Database> main, backup;

    if (!hasMain && !hasBackup) {
        DebugExt::LogWarning("Database file doesn't exist: " + path.string());
    } else {
        if (hasMain)
            main = DeserializeSafe<thicket::Database>(Files::Read(path)).value_or(NewProfile());
        else
            DebugExt::LogWarning("Main database file doesn't exist: " + path.string());

        if (hasBackup)
            backup = DeserializeSafe<thicket::Database>(Files::Read(backupPath));
        else
            DebugExt::LogWarning("Backup database file doesn't exist: " + backupPath.string());
    }

    state.Profile = std::move(main);
    state.IsProfileFileStale = false;
    SelectCurrentDatabase(std::move(backup), path);
    state.Profile->UpdateAfterDeserialization();
}

// A save without a fresh backup is better than no save.
void BackUp(const fs::path& path)
{
    try {
        if (fs::exists(path))
            Files::Replace(BackupOf(path), Files::Read(path));
    } catch (const std::exception& error) {
        DebugExt::LogException(error, DebugErrorCode::PersistenceSaveException);
    }
}

} // namespace

thicket::UserModel& UserModel()
{
    return State().List;
}

void SetUserModel(thicket::UserModel userModel)
{
    State().List = std::move(userModel);
}

thicket::Database& Database()
{
    Loaded& state = State();
    if (!state.Profile || state.Profile->FileName != Selected().FileName)
        LoadProfile(state);
    return *state.Profile;
}

PlayerData& Player()
{
    return Database().Player.value();
}

void SelectCurrentDatabase(std::optional<thicket::Database> backupDatabase, const fs::path& path)
{
    Loaded& state = State();
    if (backupDatabase && (!state.Profile || IsBetter(*backupDatabase, *state.Profile))) {
        DebugExt::LogWarning("Restoring from backup",
                             state.Profile ? DebugErrorCode::PersistenceRestoreFromBackupVersion
                                           : DebugErrorCode::PersistenceRestoreFromBackupMissing);
        state.Profile = std::move(backupDatabase);
        state.IsProfileFileStale = true;
        SafeDelete(path);
    } else if (!state.Profile) {
        state.Profile = NewProfile();
    }
    state.Profile->FileName = Selected().FileName;
}

void SaveDatabase(bool /*forced*/)
{
    Loaded& state = State();
    if (!state.Profile)
        return;
    thicket::Database& profile = *state.Profile;
    profile.DatabaseVersion = static_cast<int>(static_cast<unsigned>(profile.DatabaseVersion) + 1);

    // Encoded first: a profile that cannot be written must leave both files alone.
    const std::string bytes = GameModelSerializer::Serialize(profile);
    const fs::path path = state.Folder / profile.FileName;
    if (!state.IsProfileFileStale)
        BackUp(path);
    Files::Replace(path, bytes);
    state.IsProfileFileStale = false;
}

void SaveOrCarryOn(bool forced)
{
    try {
        SaveDatabase(forced);
    } catch (const std::exception& error) {
        DebugExt::LogException(error);
    }
}

void SaveUser()
{
    Files::Replace(State().Folder / ListFileName, GameModelSerializer::Serialize(State().List));
}

void Unload()
{
    loaded.reset();
}

void SafeDelete(const fs::path& fileName)
{
    try {
        Files::Delete(fileName);
    } catch (const std::exception& error) {
        DebugExt::LogWarning(error.what(), DebugErrorCode::PersistenceDeleteException);
    }
}

void LogUnreadable(const std::exception& error)
{
    DebugExt::LogError(fmt::format("Can't deserialize: {}", error.what()), DebugErrorCode::PersistenceDeserialization);
}

std::string ReadResource(std::string_view fileName)
{
    return engine::Assets::Current().ReadText(fileName);
}

} // namespace thicket::Persistence
