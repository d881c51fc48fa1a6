#include "platform/services/local/PurchaseRecords.h"

#include "engine/Log.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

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

// A removal is only safe from a power cut once the folder is on the disk. Syncing writes no new data, so it needs no
// free space either.
void SyncFolder(const fs::path& folder)
{
    if (!Files::SyncsToDisk())
        return;
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

PurchaseRecords::PurchaseRecords(fs::path folder, const fs::path& earlierFile)
    : folder(std::move(folder))
{
    ReadFolder();
    if (std::error_code ignored; fs::exists(earlierFile, ignored))
        MoveOver(earlierFile);
}

void PurchaseRecords::ReadFolder()
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        const std::optional<Transaction> transaction = name.starts_with(FilePrefix)
            ? TransactionOf(std::string_view{name}.substr(FilePrefix.size()))
            : std::nullopt;
        if (!transaction)
            continue;
        try {
            records[*transaction] = Files::Read(entry.path());
        } catch (const std::exception& failure) {
            engine::Log::Error(fmt::format("Cannot read {}: {}", entry.path().string(), failure.what()));
        }
    }
}

// The earlier file goes only when every purchase in it has a file of its own; until then it is read again at every
// start, and what is confirmed is taken out of it as well.
void PurchaseRecords::MoveOver(const fs::path& earlierFile)
{
    earlier.emplace(earlierFile);
    bool isMoved = true;
    for (const auto& [key, productId] : earlier->All()) {
        const std::optional<Transaction> transaction = TransactionOf(key);
        if (!transaction || records.contains(*transaction))
            continue;
        records[*transaction] = productId;
        isMoved = Write(*transaction, productId) && isMoved;
    }
    if (!isMoved)
        return;
    try {
        Files::Delete(earlierFile);
        earlier.reset();
    } catch (const std::exception& failure) {
        engine::Log::Error(fmt::format("Cannot remove {}: {}", earlierFile.string(), failure.what()));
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
    if (const std::string key = std::to_string(transaction); earlier && earlier->GetString(key))
        earlier->Remove(key);
    try {
        Files::Delete(FileOf(transaction));
        SyncFolder(folder);
    } catch (const std::exception& failure) {
        engine::Log::Error(fmt::format("Cannot remove {}: {}", FileOf(transaction).string(), failure.what()));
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
        engine::Log::Error(fmt::format("Cannot write {}: {}", file.string(), failure.what()));
        // It may have taken its name before the failure, and a payment that is refused must not come at a later start.
        try {
            Files::Delete(file);
        } catch (const std::exception& lingering) {
            engine::Log::Error(fmt::format("Cannot remove {}: {}", file.string(), lingering.what()));
        }
        return false;
    }
}

} // namespace platform
