#include "data/Persistence.h"

#include "common/DebugExt.h"
#include "engine/Assets.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace thicket::Persistence {

namespace fs = std::filesystem;
namespace Files = platform::Files;

namespace {

constexpr std::string_view ListFileName = "game.data";
// What the file layer keeps in the folder besides the saves: the lock that holds off a second game, and the file that
// shows the folder can be written. Neither holds anything of the player's.
constexpr std::array<std::string_view, 2> FolderKeepingNames = {"lock", "write-test"};

// All that has been read from the data folder.
struct Loaded {
    fs::path Folder;
    thicket::UserModel List;
    std::optional<thicket::Database> Profile;
    // The backup was chosen over the profile file, or the profile file could not be read: either way it must not be
    // copied over the backup if it is still there.
    bool IsProfileFileStale = false;
    // The profile file could not be read. It is kept, and never deleted.
    bool IsProfileFileUnreadable = false;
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

// What a save path holds. A path that holds something unreadable, even a folder, counts as a damaged file: that is
// logged, and it yields no bytes.
struct Found {
    bool Exists = false;
    std::optional<std::string> Bytes;
};

Found Look(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return {};
    try {
        if (error)
            throw std::system_error(error, path.string());
        // Opening anything else could wait for a writer, or read for ever.
        if (!fs::is_regular_file(status))
            throw std::system_error(fs::is_directory(status) ? EISDIR : EINVAL, std::generic_category(), path.string());
        return {true, Files::Read(path)};
    } catch (const std::system_error& unreadable) {
        LogUnreadable(unreadable);
        return {true, std::nullopt};
    }
}

// What the game cannot read may still hold the player's progress, for someone to mend by hand, so it goes under a name
// of its own that no save takes, once. A plain file is moved there; the file that a link names is copied, and the link
// is left for the next save to write through.
void KeepUnreadable(const fs::path& path, const std::string& bytes)
{
    std::error_code error;
    const bool isLink = fs::is_symlink(fs::symlink_status(path, error));
    try {
        for (int number = 1;; ++number) {
            fs::path kept = path;
            kept += number == 1 ? std::string{".unreadable"} : fmt::format(".unreadable-{}", number);
            const fs::file_status status = fs::symlink_status(kept, error);
            if (status.type() == fs::file_type::not_found) {
                if (isLink)
                    Files::Replace(kept, bytes);
                else
                    Files::Rename(path, kept);
                DebugExt::LogWarning(
                    fmt::format("What could not be read of {} is kept in {}", path.string(), kept.string()));
                return;
            }
            // The same bytes, kept at an earlier start: the save that would have replaced them never came.
            if (fs::is_regular_file(status) && fs::file_size(kept, error) == bytes.size()
                && Files::Read(kept) == bytes) {
                if (!isLink)
                    Files::Delete(path);
                return;
            }
        }
    } catch (const std::exception& failure) {
        DebugExt::LogWarning(
            fmt::format("What could not be read of {} cannot be kept: {}", path.string(), failure.what()),
            DebugErrorCode::PersistenceDeleteException);
    }
}

thicket::UserModel ReadList(const fs::path& path)
{
    const Found found = Look(path);
    if (!found.Exists) {
        DebugExt::LogWarning("User model file doesn't exist: " + path.string());
    } else if (!found.Bytes) {
        // Logged as it was read.
    } else if (auto list = DeserializeSafe<thicket::UserModel>(*found.Bytes)) {
        // An empty list stands for the default profile, which is what it gets here.
        list->UpdateAfterDeserialization();
        if (SelectsUsableProfile(*list))
            return std::move(*list);
        LogUnreadable(GameModelSerializer::FormatError("the profile list selects no usable file"));
    }
    if (found.Bytes)
        KeepUnreadable(path, *found.Bytes);
    return thicket::UserModel(true);
}

// The files of the folder that the game itself reads and writes.
std::array<fs::path, 3> SaveFileNames(const thicket::UserModel& list)
{
    const fs::path profile = list.SelectedDatabase.value().FileName;
    return {fs::path{ListFileName}, profile, BackupOf(profile)};
}

// A save that was cut short leaves its temporary file behind. Nothing is taken from it: the file that it was to
// replace is still whole, and so is that file's backup. Only the data folder is cleared: beside the file that a link
// names, a file of that name could belong to another game on another machine, and the next save reuses it anyway.
void RemoveCutShortSaves(const fs::path& folder, const thicket::UserModel& list)
{
    for (const fs::path& name : SaveFileNames(list)) {
        const fs::path temporary = Files::TemporaryOf(folder / name);
        if (std::error_code ignored; fs::is_regular_file(fs::symlink_status(temporary, ignored))) {
            DebugExt::Log("Removing what a save that was cut short left: " + temporary.string());
            SafeDelete(temporary);
        }
    }
}

// Everything that the folder holds but its own keeping, so that the log shows what a player's folder looked like.
void LogFolderContents(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (std::error_code ignored; entry->is_directory(ignored) || std::ranges::count(FolderKeepingNames, name) > 0)
            continue;
        DebugExt::Log("Found a savegame file: " + entry->path().string());
    }
}

// What lies at a path, seen through a link, and why it cannot be looked at: a link to nothing, say. Nothing there at
// all is seen as not_found, with no reason.
std::pair<fs::file_status, std::string> LookThrough(const fs::path& path)
{
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    if (own.type() == fs::file_type::not_found)
        return {own, {}};
    const fs::file_status seen = fs::is_symlink(own) ? fs::status(path, error) : own;
    if (seen.type() == fs::file_type::not_found)
        return {
            seen,
            fmt::format("cannot be used: it links to {}, which is not there", fs::read_symlink(path, error).string())};
    if (error)
        return {seen, "cannot be used: " + error.message()};
    return {seen, {}};
}

// Why the game cannot take what lies at a path that it reads and replaces; empty when it can. Looks without touching.
std::string WhyUnusable(const fs::path& path)
{
    const auto [seen, why] = LookThrough(path);
    if (!why.empty() || seen.type() == fs::file_type::not_found)
        return why;
    if (fs::is_directory(seen))
        return "cannot be used: " + std::generic_category().message(EISDIR);
    if (!fs::is_regular_file(seen))
        return "cannot be used: it is not a plain file";
    // Only opening it shows whether this user may read it.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return "cannot be read: " + std::generic_category().message(errno);
    close(descriptor);
    return {};
}

// The same for a folder that the game keeps files in, which it makes when it is not there.
std::string WhyUnusableFolder(const fs::path& path)
{
    const auto [seen, why] = LookThrough(path);
    if (!why.empty() || seen.type() == fs::file_type::not_found)
        return why;
    if (!fs::is_directory(seen))
        return "cannot be used: " + std::generic_category().message(ENOTDIR);
    return {};
}

// Why no file can be made in the folder; empty when one can. Looks without touching.
std::string WhyUnwritableFolder(const fs::path& folder)
{
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot be written: " + std::generic_category().message(errno);
    return {};
}

// The same for the folder of the file at the path.
std::string WhyUnwritableFolderOf(const fs::path& path)
{
    return WhyUnwritableFolder(path.has_parent_path() ? path.parent_path() : fs::path{"."});
}

// The same for where a save is written first: a plain file there is what a cut-short save left, which is removed, but
// anything else would stop every save.
std::string WhyUnusableTemporary(const fs::path& path)
{
    std::error_code ignored;
    const fs::file_status own = fs::symlink_status(path, ignored);
    if (own.type() == fs::file_type::not_found || fs::is_regular_file(own))
        return {};
    return "cannot be used: "
        + (fs::is_directory(own) ? std::generic_category().message(EISDIR) : std::string{"it is not a plain file"});
}

// The list as the game will read it, for the name of the profile that it selects.
thicket::UserModel SelectionOf(const fs::path& listPath)
{
    try {
        auto list = GameModelSerializer::Deserialize<thicket::UserModel>(Files::Read(listPath));
        list.UpdateAfterDeserialization();
        if (SelectsUsableProfile(list))
            return list;
    } catch (const std::exception&) {
        // A missing or damaged list is dealt with when the game reads it: it selects the default profile.
    }
    thicket::UserModel fallback(true);
    fallback.UpdateAfterDeserialization();
    return fallback;
}

void RefuseUnless(const fs::path& path, const std::string& why, std::string_view kind = "file")
{
    if (!why.empty())
        throw std::runtime_error(fmt::format("the save {} {} {}", kind, path.string(), why));
}

void CheckSaveFile(const fs::path& path)
{
    RefuseUnless(path, WhyUnusable(path));
    // A save through a link writes first beside the file that the link names, in a folder that the data folder's own
    // check does not reach.
    const fs::path destination = Files::Destination(path);
    if (destination != path)
        RefuseUnless(destination, WhyUnwritableFolderOf(destination));
    const fs::path temporary = Files::TemporaryOf(destination);
    RefuseUnless(temporary, WhyUnusableTemporary(temporary));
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
    RemoveCutShortSaves(folder, list);
    LogFolderContents(folder);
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

// Bytes that parse, an empty file among them, may still hold nothing of the player's.
bool HoldsAPlayer(const std::optional<thicket::Database>& profile)
{
    return profile && profile->Player;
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
    const Found mainFile = Look(path);
    const Found backupFile = Look(backupPath);
    std::optional<thicket::Database> main, backup;
    bool isMainUnreadable = false;

    if (!mainFile.Exists && !backupFile.Exists) {
        DebugExt::LogWarning("Database file doesn't exist: " + path.string());
    } else {
        if (mainFile.Exists) {
            if (mainFile.Bytes)
                main = DeserializeSafe<thicket::Database>(*mainFile.Bytes);
            isMainUnreadable = mainFile.Bytes && !HoldsAPlayer(main);
            if (isMainUnreadable)
                KeepUnreadable(path, *mainFile.Bytes);
            if (!main)
                main = NewProfile();
        } else {
            DebugExt::LogWarning("Main database file doesn't exist: " + path.string());
        }

        if (backupFile.Bytes) {
            backup = DeserializeSafe<thicket::Database>(*backupFile.Bytes);
            if (!HoldsAPlayer(backup))
                KeepUnreadable(backupPath, *backupFile.Bytes);
        } else if (!backupFile.Exists) {
            DebugExt::LogWarning("Backup database file doesn't exist: " + backupPath.string());
        }
    }

    state.Profile = std::move(main);
    state.IsProfileFileStale = isMainUnreadable;
    state.IsProfileFileUnreadable = isMainUnreadable;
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
        // What is not a plain file there is no save of the game's, but something of the player's; what could not be
        // read has been kept, or stays where it is when it could not be.
        if (std::error_code ignored;
            !state.IsProfileFileUnreadable && fs::is_regular_file(fs::symlink_status(path, ignored)))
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

void CheckSaveFiles(const fs::path& folder)
{
    CheckSaveFile(folder / ListFileName);
    for (const fs::path& name : SaveFileNames(SelectionOf(folder / ListFileName))) {
        if (name != ListFileName)
            CheckSaveFile(folder / name);
    }
}

void CheckSaveFolder(const fs::path& folder, std::initializer_list<std::string_view> fileNames)
{
    RefuseUnless(folder, WhyUnusableFolder(folder), "folder");
    // Its files are made in it, or in the folder that it links to, which the data folder's own check does not reach.
    if (std::error_code ignored; fs::exists(folder, ignored)) {
        const fs::path destination = Files::Destination(folder);
        RefuseUnless(destination, WhyUnwritableFolder(destination), "folder");
    }
    for (const std::string_view name : fileNames)
        CheckSaveFile(folder / name);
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
