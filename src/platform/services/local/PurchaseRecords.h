#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace platform {

// The payments that the store has taken and the game has not yet confirmed, each in a file of its own. Confirming one
// removes its file, which needs no free space: a purchase that the game has saved is never delivered again, even on a
// full disk. Any thread may use it.
class PurchaseRecords {
public:
    using Transaction = int;

    // Reads the folder, and clears it of what writes cut short by a kill left behind.
    explicit PurchaseRecords(std::filesystem::path folder);

    // Product ids by transaction.
    std::map<Transaction, std::string> All() const;
    // Keeps nothing unless the record is on the disk.
    bool AddIfSaved(Transaction transaction, const std::string& productId);
    // A failure is logged.
    void Remove(Transaction transaction);

private:
    std::filesystem::path FileOf(Transaction transaction) const;
    void ReadFolder();
    bool Write(Transaction transaction, const std::string& productId) const;
    bool TakeBack(const std::filesystem::path& file) const;

    const std::filesystem::path folder;
    mutable std::mutex mutex;
    std::map<Transaction, std::string> records;
};

} // namespace platform
