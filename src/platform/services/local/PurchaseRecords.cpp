#include "platform/services/local/PurchaseRecords.h"

#include "engine/Log.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <optional>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FilePrefix = "purchase-";

// Numbers start again once all is confirmed, so a large one can only come from a damaged file.
std::optional<PurchaseRecords::Transaction> TransactionOf(std::string_view text)
{
    std::uint16_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    if (std::to_string(number) != text)
        return std::nullopt;
    return number;
}

// Only the names that the store gives its records, so that nothing else in the folder is taken for a purchase.
std::optional<PurchaseRecords::Transaction> TransactionOfName(std::string_view name)
{
    if (!name.starts_with(FilePrefix))
        return std::nullopt;
    return TransactionOf(name.substr(FilePrefix.size()));
}

void LogFailure(std::string_view action, const fs::path& file, const std::exception& failure)
{
    engine::Log::Error(fmt::format("Cannot {} {}: {}", action, file.string(), failure.what()));
}

} // namespace

PurchaseRecords::PurchaseRecords(fs::path folder)
    : folder(std::move(folder))
{
    ReadFolder();
}

void PurchaseRecords::ReadFolder()
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const fs::path& file = entry.path();
        if (const std::optional<Transaction> transaction = TransactionOfName(file.filename().string())) {
            try {
                records[*transaction] = Files::Read(file);
            } catch (const std::exception& failure) {
                LogFailure("read", file, failure);
            }
            continue;
        }
        // A record that a kill cut short before it took its name: that payment was never taken, so it is not
        // delivered, and no later write would ever use the name up.
        const std::optional<Transaction> cutShort = TransactionOfName(file.stem().string());
        if (cutShort && Files::TemporaryOf(FileOf(*cutShort)) == file) {
            engine::Log::Info("Removing a purchase record that was cut short: " + file.string());
            try {
                Files::Delete(file);
            } catch (const std::exception& failure) {
                LogFailure("remove", file, failure);
            }
        }
    }
}

std::map<PurchaseRecords::Transaction, std::string> PurchaseRecords::All() const
{
    const std::scoped_lock lock{mutex};
    return records;
}

bool PurchaseRecords::AddIfSaved(Transaction transaction, const std::string& productId)
{
    const std::scoped_lock lock{mutex};
    if (!Write(transaction, productId))
        return false;
    records[transaction] = productId;
    return true;
}

void PurchaseRecords::Remove(Transaction transaction)
{
    const std::scoped_lock lock{mutex};
    records.erase(transaction);
    try {
        Files::Delete(FileOf(transaction));
        // Until the folder is on the disk, a power cut could bring the purchase back.
        Files::SyncFolder(folder);
    } catch (const std::exception& failure) {
        LogFailure("remove", FileOf(transaction), failure);
    }
}

fs::path PurchaseRecords::FileOf(Transaction transaction) const
{
    return folder / fmt::format("{}{}", FilePrefix, transaction);
}

bool PurchaseRecords::Write(Transaction transaction, const std::string& productId) const
{
    const fs::path file = FileOf(transaction);
    try {
        fs::create_directories(folder);
        Files::Replace(file, productId);
        return true;
    } catch (const std::exception& failure) {
        LogFailure("write", file, failure);
        return !TakeBack(file);
    }
}

// A write can fail after the record took its name, when the folder cannot be synced. A payment that is refused must
// not come at a later start, so the record goes again; one that cannot go stands, and the payment with it.
bool PurchaseRecords::TakeBack(const fs::path& file) const
{
    try {
        Files::Delete(file);
    } catch (const std::exception& failure) {
        LogFailure("remove", file, failure);
        std::error_code ignored;
        return !fs::exists(file, ignored);
    }
    try {
        Files::SyncFolder(folder);
    } catch (const std::exception& failure) {
        LogFailure("sync the folder of", file, failure);
    }
    return true;
}

} // namespace platform
