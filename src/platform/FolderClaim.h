#pragma once

#include "platform/Files.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace platform::Files {

// A claim on a data folder, which no other game may use while it lasts: each would save over the other's progress.
// Until the game is under way the claim can be taken back. It then removes what it made itself, the folders and the
// lock's file, and nothing else: whatever another program put there meanwhile stays, even in a folder that it made.
class FolderClaim {
public:
    using Check = std::function<void(const std::filesystem::path&)>;

    // Makes the folder, and those above it, where they are not there. `check` looks at the folder before the lock is
    // taken, so that a folder which the game will not use is left as it was; what it throws goes to the caller. Throws
    // std::runtime_error, with a line for the player, when the folder cannot be made or written or another game holds
    // it. Whatever it throws, it has taken back what it made.
    FolderClaim(const std::filesystem::path& folder, const Check& check);
    // Takes the claim back, unless it was kept.
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    // The game is under way: what the claim made stays, and the folder stays held until the claim ends.
    void Keep() { isKept = true; }

private:
    void Make(const std::filesystem::path& folder);
    bool TryToLock(const std::filesystem::path& folder, bool isLastTry);
    // Never throws: a start that failed must still say why it failed. What cannot be removed is logged.
    void TakeBack() noexcept;

    // The folders that the claim made, outermost first.
    std::vector<std::filesystem::path> made;
    // The deepest folder that was there already, which the claim changed by making something in it; its time is given
    // back with the take-back, unless another program changed it since.
    std::filesystem::path outside;
    std::filesystem::file_time_type outsideTime, outsideTimeAfterClaim;
    // Let go of only after the folders that it guards have been taken back.
    std::optional<FolderLock> lock;
    bool isKept = false;
};

} // namespace platform::Files
