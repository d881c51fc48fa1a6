/*
 * Keeps string records in a map that mirrors a text file. The constructor loads it, and each
 * change then rewrites the file in full through Save. Set and Remove change the map first,
 * SetIfSaved only after the write succeeds.
 */
#include "platform/services/local/RecordFile.h"

#include "engine/Log.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace platform {

RecordFile::RecordFile(std::filesystem::path file)
    : path(std::move(file))
{
    std::ifstream in{path};
    for (std::string line; std::getline(in, line);) {
        // Split at the first equals sign, so "a=b=c" gives key "a" and value "b=c". Lines without
        // one are skipped, and a repeated key keeps its last value.
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            records[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

std::optional<std::string> RecordFile::GetString(std::string_view key) const
{
    const std::scoped_lock lock{mutex};
    const auto found = records.find(key);
    return found == records.end() ? std::nullopt : std::optional{found->second};
}

RecordFile::Records RecordFile::All() const
{
    const std::scoped_lock lock{mutex};
    return records;
}

void RecordFile::Set(const std::string& key, std::string value)
{
    const std::scoped_lock lock{mutex};
    records[key] = std::move(value);
    Save(records);
}

void RecordFile::Remove(const std::string& key)
{
    const std::scoped_lock lock{mutex};
    records.erase(key);
    Save(records);
}

bool RecordFile::SetIfSaved(const std::string& key, std::string value)
{
    const std::scoped_lock lock{mutex};
    Records changed = records;
    changed[key] = std::move(value);
    if (!Save(changed))
        return false;
    records = std::move(changed);
    return true;
}

// Callers hold the mutex, which keeps writes in the order of the changes. A key must not contain
// '=', and neither key nor value a line break, or they read back differently.
bool RecordFile::Save(const Records& saved) const
{
    std::ostringstream lines;
    for (const auto& [key, value] : saved)
        lines << key << '=' << value << '\n';
    try {
        std::filesystem::create_directories(path.parent_path());
        Files::Replace(path, lines.str());
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Cannot write {}: {}", path.string(), error.what()));
        return false;
    }
}

} // namespace platform
