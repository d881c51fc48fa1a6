#include "platform/FolderClaim.h"

#include "engine/Log.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <ranges>
#include <stdexcept>
#include <system_error>

namespace platform::Files {

namespace fs = std::filesystem;

namespace {

// Another start on the same new folder may fail and take it back just after this one found it there; it is made again,
// this often at most.
constexpr int MostTries = 3;

// The time of a folder, or min() when it cannot be looked at.
fs::file_time_type TimeOf(const fs::path& folder)
{
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(folder, error);
    return error ? fs::file_time_type::min() : time;
}

std::runtime_error CannotBeMade(const fs::path& folder, int error)
{
    return std::runtime_error(fmt::format("the data folder {} cannot be created: {}", folder.string(),
                                          std::generic_category().message(error)));
}

} // namespace

FolderClaim::FolderClaim(const fs::path& folder, const Check& check)
{
    try {
        for (int tries = 1;; ++tries) {
            Make(folder);
            // Before the lock, so that a folder which the game will not use is left exactly as it was.
            check(folder);
            if (TryToLock(folder, tries == MostTries))
                break;
        }
        outsideTimeAfterClaim = TimeOf(outside);
    } catch (...) {
        outsideTimeAfterClaim = TimeOf(outside);
        TakeBack();
        throw;
    }
}

FolderClaim::~FolderClaim()
{
    if (!isKept)
        TakeBack();
}

// Makes the folders that are missing one by one, from the outermost in, so that it knows which of them it made: one
// that appears meanwhile is another program's.
void FolderClaim::Make(const fs::path& folder)
{
    std::error_code error;
    fs::path whole = fs::absolute(folder, error);
    if (!whole.has_filename())
        whole = whole.parent_path();
    std::vector<fs::path> missing;
    fs::path there = whole;
    // A folder that cannot be looked at counts as one that was there.
    while (there.has_relative_path() && !fs::exists(there, error) && !error) {
        missing.push_back(there);
        there = there.parent_path();
    }
    if (made.empty()) {
        outside = there;
        outsideTime = TimeOf(there);
    }
    for (const fs::path& path : std::views::reverse(missing)) {
        if (mkdir(path.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0)
            made.push_back(path);
        else if (errno != EEXIST)
            throw CannotBeMade(folder, errno);
    }
    if (!fs::is_directory(whole, error))
        throw CannotBeMade(folder, ENOTDIR);
}

// False when the folder went before the lock could be made in it, and there are tries left.
bool FolderClaim::TryToLock(const fs::path& folder, bool isLastTry)
{
    try {
        lock.emplace(folder);
        CheckWritable(folder);
        return true;
    } catch (const FolderLock::Taken&) {
        throw std::runtime_error(
            fmt::format("the game is already running on the data folder {}", fs::absolute(folder).string()));
    } catch (const std::system_error& error) {
        if (!lock && error.code() == std::errc::no_such_file_or_directory && !isLastTry)
            return false;
        throw std::runtime_error(
            fmt::format("the data folder {} cannot be written: {}", folder.string(), error.code().message()));
    }
}

// The lock's file first, while it is still held, then the folders from the innermost out. A folder that another
// program put something in stays, with all that is in it, and so do the folders around it. The folder that was there
// gets its time back only when all that the claim made in it is gone, and no other program changed it since.
void FolderClaim::TakeBack() noexcept
{
    try {
        const auto cannot = [](const std::exception& error) {
            engine::Log::Warning(fmt::format("What the start made cannot all be taken back: {}", error.what()));
        };
        bool givesTimeBack = outsideTime != fs::file_time_type::min() && TimeOf(outside) == outsideTimeAfterClaim;
        if (lock && lock->MadeItsFile()) {
            try {
                lock->RemoveAndLetGo();
            } catch (const std::exception& error) {
                cannot(error);
                givesTimeBack = false;
            }
        }
        for (const fs::path& folder : std::views::reverse(made)) {
            try {
                RemoveFolder(folder);
            } catch (const std::system_error& error) {
                if (error.code() == std::errc::no_such_file_or_directory)
                    continue;
                if (error.code() != std::errc::directory_not_empty)
                    cannot(error);
                givesTimeBack = false;
                break;
            }
        }
        lock.reset();
        if (givesTimeBack) {
            std::error_code ignored;
            fs::last_write_time(outside, outsideTime, ignored);
        }
    } catch (...) {
        // Nothing to say it with: the start's own failure is what the player must hear.
    }
}

} // namespace platform::Files
