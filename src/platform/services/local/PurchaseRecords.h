#pragma once

#include "platform/services/local/RecordFile.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// The payments that the store has taken and the game has not yet confirmed, each in a file of its own. Confirming one
// removes its file, which needs no free space: a purchase that the game has saved is never delivered again, even on a
// full disk. Any thread may use it.
class PurchaseRecords {
public:
    using Transaction = int;

    // Reads the folder, and moves over the single record file that earlier releases kept, if it is there.
    PurchaseRecords(std::filesystem::path folder, const std::filesystem::path& earlierFile);

    // Product ids by transaction.
    std::map<Transaction, std::string> All() const;
    // Keeps nothing unless the record is on the disk.
    bool AddIfSaved(Transaction transaction, const std::string& productId);
    // A failure is logged.
    void Remove(Transaction transaction);

private:
    std::filesystem::path FileOf(Transaction transaction) const;
    void ReadFolder();
    void MoveOver(const std::filesystem::path& earlierFile);
    bool Write(Transaction transaction, const std::string& productId) const;

    const std::filesystem::path folder;
    mutable std::mutex mutex;
    std::map<Transaction, std::string> records;
    // The earlier file, while it could not be moved over whole: it must lose what is confirmed too.
    std::optional<RecordFile> earlier;
};

} // namespace platform
