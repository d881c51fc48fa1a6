#include "platform/services/local/RecordFile.h"

#include "engine/Log.h"

#include <fstream>

namespace platform {

RecordFile::RecordFile(std::filesystem::path file)
    : path(std::move(file))
{
    std::ifstream in{path};
    for (std::string line; std::getline(in, line);) {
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
    Save();
}

void RecordFile::Remove(const std::string& key)
{
    const std::scoped_lock lock{mutex};
    records.erase(key);
    Save();
}

void RecordFile::Save() const
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);

    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream out{draft};
    for (const auto& [key, value] : records)
        out << key << '=' << value << '\n';
    out.close();
    if (out)
        std::filesystem::rename(draft, path, error);
    if (!out || error)
        engine::Log::Error("Cannot write " + path.string());
}

} // namespace platform
