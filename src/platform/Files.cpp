#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace platform::Files {

namespace fs = std::filesystem;

namespace {

bool syncsToDisk = true;
FaultSource faultSource;

[[noreturn]] void Fail(int error, const fs::path& path)
{
    throw std::system_error(error, std::generic_category(), path.string());
}

// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(const fs::path& path, Call call)
{
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            Fail(errno, path);
    }
}

void Begin(Operation operation, const fs::path& path)
{
    if (const int error = faultSource ? faultSource(operation, path) : 0)
        Fail(error, path);
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : path(path)
        , descriptor(Checked(path, [&] { return open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); }))
    {
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const
    {
        std::string bytes;
        std::array<char, 16384> chunk;
        while (const auto count = Checked(path, [&] { return read(descriptor, chunk.data(), chunk.size()); }))
            bytes.append(chunk.data(), count);
        return bytes;
    }

    void WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            Begin(Operation::Write, path);
            bytes.remove_prefix(Checked(path, [&] { return write(descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync(Operation operation) const
    {
        Begin(operation, path);
        if (!syncsToDisk)
            return;
        // Some file systems cannot sync a folder, and say so with EINVAL.
        Checked(path, [&] { return fsync(descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

private:
    fs::path path;
    int descriptor;
};

} // namespace

std::string Read(const fs::path& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

void Replace(const fs::path& path, std::string_view bytes)
{
    // Renaming over a link would put a plain file in its place and leave the file that it names as it was.
    const fs::path destination = Destination(path);
    const fs::path temporary = TemporaryOf(destination);
    try {
        Begin(Operation::Create, temporary);
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        file.WriteAll(bytes);
        file.Sync(Operation::SyncFile);
        Begin(Operation::Rename, destination);
        Checked(destination, [&] { return std::rename(temporary.c_str(), destination.c_str()); });
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name is only safe from a power cut once the folder is on the disk too.
    try {
        SyncFolder(fs::absolute(destination).parent_path());
    } catch (const std::system_error& error) {
        throw NameNotSynced(error.code(), destination.string());
    }
}

fs::path Destination(fs::path path)
{
    constexpr int MostLinks = 40; // as many as the system follows in one path
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            Fail(error.value(), path);
        if (links == MostLinks)
            Fail(ELOOP, path);
        // A relative link is read from the folder that holds it.
        path = path.parent_path() / target;
    }
}

fs::path TemporaryOf(fs::path path)
{
    return path += ".tmp";
}

void Delete(const fs::path& path)
{
    Begin(Operation::Delete, path);
    Checked(path, [&] { return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

void RemoveFolder(const fs::path& folder)
{
    Begin(Operation::Delete, folder);
    Checked(folder, [&] { return rmdir(folder.c_str()); });
}

void Rename(const fs::path& from, const fs::path& to)
{
    Begin(Operation::Rename, to);
    Checked(to, [&] { return std::rename(from.c_str(), to.c_str()); });
    SyncFolder(fs::absolute(to).parent_path());
}

void SyncFolder(const fs::path& folder)
{
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync(Operation::SyncFolder);
}

void CheckWritable(const fs::path& folder)
{
    const fs::path probe = folder / "write-test";
    Begin(Operation::Create, probe);
    {
        const OpenFile file{probe, O_WRONLY | O_CREAT | O_TRUNC};
    }
    Delete(probe);
}

FolderLock::FolderLock(const fs::path& folder)
    : path(folder / "lock")
{
    // The first holder makes the file, and one that made it may remove it again. A holder that opened it just before it
    // went would lock a file that no one else can find, so a lock counts only on the file that has the name.
    constexpr int MostTries = 100;
    for (int tries = 1;; ++tries) {
        Begin(Operation::Create, path);
        isMade = false;
        descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT) {
            descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
            isMade = descriptor >= 0;
        }
        if (descriptor < 0) {
            // Made or removed by another holder between the two tries.
            if ((errno == EEXIST || errno == EINTR) && tries < MostTries)
                continue;
            Fail(errno, path);
        }
        if (IsHeldOnItsName(folder))
            return;
        close(descriptor);
        if (tries == MostTries)
            Fail(ESTALE, path);
    }
}

bool FolderLock::IsHeldOnItsName(const fs::path& folder)
{
    const auto letGo = [this](int error) {
        close(descriptor);
        descriptor = -1;
        return error;
    };
    if (const int error = faultSource ? faultSource(Operation::Lock, path) : 0)
        Fail(letGo(error), path);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = letGo(errno);
        if (error == EWOULDBLOCK)
            throw Taken("it is in use: " + folder.string());
        Fail(error, path);
    }
    struct stat held {};
    struct stat named {};
    if (fstat(descriptor, &held) != 0)
        Fail(letGo(errno), path);
    return stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : path(std::move(other.path))
    , descriptor(std::exchange(other.descriptor, -1))
    , isMade(other.isMade)
{
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

void FolderLock::RemoveAndLetGo()
{
    if (descriptor < 0)
        return;
    try {
        Delete(path);
    } catch (...) {
        close(std::exchange(descriptor, -1));
        throw;
    }
    close(std::exchange(descriptor, -1));
}

void SetSyncsToDisk(bool syncs)
{
    syncsToDisk = syncs;
}

bool SyncsToDisk()
{
    return syncsToDisk;
}

void SetFaultSource(FaultSource source)
{
    faultSource = std::move(source);
}

} // namespace platform::Files
