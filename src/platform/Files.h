#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file reads and writes for data that must survive a crash. Failures are thrown as std::system_error.
namespace platform::Files {

std::string Read(const std::filesystem::path& path);

// Whatever happens on the way, the file afterwards holds either all of its old contents or all of the new. A link stays
// a link: the file that it names is the one replaced, with the temporary file beside it.
void Replace(const std::filesystem::path& path, std::string_view bytes);
// What Replace throws when the new contents have taken the file's name but the folder could not be synced after: the
// file holds them now, though a power cut could still bring the old ones back.
struct NameNotSynced : std::system_error {
    using std::system_error::system_error;
};
// The file that Replace puts in place of the path: the path itself, or the file that its links end at, which need not
// be there yet. Throws when the links go round in a loop.
std::filesystem::path Destination(std::filesystem::path path);
// Where Replace writes first, beside its destination. The name is fixed, so that what a crash leaves behind is used up
// by the next attempt.
std::filesystem::path TemporaryOf(std::filesystem::path path);

// A file that is not there is no failure.
void Delete(const std::filesystem::path& path);

// Removes a folder only when it is empty, so that nothing that another program put in it goes with it.
void RemoveFolder(const std::filesystem::path& folder);

// Gives a file another name in the same folder, safe from a power cut. Whatever had that name is replaced.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the names that were given or taken away in the folder safe from a power cut. It writes no new data, so it
// needs no free space.
void SyncFolder(const std::filesystem::path& folder);

// Throws when no file can be made in the folder; what it makes to find out, it removes.
void CheckWritable(const std::filesystem::path& folder);

// Keeps other processes, and other holders in this one, off a folder for as long as it lives. The system lets go of it
// when the process ends, however it ends.
class FolderLock {
public:
    struct Taken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Throws Taken when someone else holds it, and std::system_error when the lock cannot be made.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;

    // Whether this holder made the lock's file, rather than finding one that an earlier holder left.
    bool MadeItsFile() const { return isMade; }
    // Removes the lock's file while it still holds it, and then lets go: whoever opened the file meanwhile finds it
    // gone once they hold it, and takes the lock again on a file of its own.
    void RemoveAndLetGo();

private:
    // Locks the open file; false when it no longer has the lock's name. Throws Taken, and lets go of the file, when
    // someone else holds it.
    bool IsHeldOnItsName(const std::filesystem::path& folder);

    std::filesystem::path path;
    int descriptor;
    bool isMade = false;
};

// Off for a folder that will be thrown away: waiting for the disk is by far the slowest part of a save.
void SetSyncsToDisk(bool syncs);
bool SyncsToDisk();

enum class Operation { Create, Write, SyncFile, Rename, SyncFolder, Delete, Lock };

// For tests: asked before each operation, it returns the errno to fail it with, or 0 to let it go ahead. It is asked
// about syncs that are switched off as well, so that a throwaway folder can fail them.
using FaultSource = std::function<int(Operation, const std::filesystem::path&)>;
void SetFaultSource(FaultSource source);

} // namespace platform::Files
