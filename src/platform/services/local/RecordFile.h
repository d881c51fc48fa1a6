#pragma once

#include "platform/services/ISharedPreferences.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace platform {

// What a local service remembers between runs: a file of "key=value" lines, replaced whole at every change.
// Any thread may use it.
class RecordFile final : public ISharedPreferences {
public:
    using Records = std::map<std::string, std::string, std::less<>>;

    explicit RecordFile(std::filesystem::path file);

    std::optional<std::string> GetString(std::string_view key) const override;
    Records All() const;
    // Both hold for this run even when the file cannot be written, which is logged.
    void Set(const std::string& key, std::string value);
    void Remove(const std::string& key);
    // Changes nothing unless the file can be written with the new value.
    bool SetIfSaved(const std::string& key, std::string value);

private:
    bool Save(const Records& saved) const;

    std::filesystem::path path;
    mutable std::mutex mutex;
    Records records;
};

} // namespace platform
