#include "platform/Files.h"
#include "shell/Application.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <vector>

namespace thicket {
namespace {

namespace fs = std::filesystem;
namespace Files = platform::Files;
using testing::HasSubstr;

class DataFolder : public testing::Test {
protected:
    DataFolder()
    {
        fs::create_directories(folder);
        std::ofstream(folder / "game.data") << "list";
        std::ofstream(folder / "player.data") << "profile";
        const Files::FolderLock earlierRun{folder};
    }
    ~DataFolder() override
    {
        Files::SetFaultSource({});
        Files::SetSyncsToDisk(syncedBefore);
        fs::remove_all(root);
    }

    // Every file of the folder, with its contents.
    std::map<fs::path, std::string> Contents() const
    {
        std::map<fs::path, std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                contents[entry.path()] = Files::Read(entry.path());
        }
        return contents;
    }

    ApplicationOptions On(const fs::path& dataFolder) const
    {
        ApplicationOptions options = ApplicationOptions::Headless();
        options.DataFolder = dataFolder;
        return options;
    }

    // Why a game on the folder does not start; empty when it does.
    std::string Refusal(const fs::path& dataFolder) const
    {
        try {
            const Application game{On(dataFolder)};
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    // What another process finds when it tries the folder's lock: 0 free, 1 taken. Only system calls run in it.
    int LockInAnotherProcess(bool dieHoldingIt) const
    {
        const std::string path = folder / "lock";
        const pid_t child = fork();
        if (child == 0) {
            const int descriptor = open(path.c_str(), O_RDWR);
            if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
                _exit(errno == EWOULDBLOCK ? 1 : 2);
            if (dieHoldingIt)
                raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? 0 : WEXITSTATUS(status);
    }

    const bool syncedBefore = Files::SyncsToDisk();
    const fs::path root = fs::path(testing::TempDir()) / fmt::format("thicket-folder-{}", getpid());
    const fs::path folder = root / "data";
};

TEST_F(DataFolder, HoldsOneGameForAsLongAsItRuns)
{
    const auto before = Contents();
    {
        const Application first{On(folder)};
        // The second game touches nothing but the lock, not even with a file that it would remove again.
        std::vector<fs::path> touched;
        Files::SetFaultSource([&](Files::Operation, const fs::path& path) {
            touched.push_back(path.filename());
            return 0;
        });
        EXPECT_EQ(Refusal(folder), "the game is already running on the data folder " + folder.string());
        Files::SetFaultSource({});
        EXPECT_THAT(touched, testing::ElementsAre("lock"));
        EXPECT_EQ(LockInAnotherProcess(false), 1);
        EXPECT_EQ(Contents(), before);
    }
    EXPECT_EQ(LockInAnotherProcess(true), 0) << "the game let go of it";
    EXPECT_NO_THROW(Files::FolderLock{folder}) << "a process that died let go of it";
}

TEST_F(DataFolder, OneThatCannotBeWrittenOrMadeStopsTheGameAndKeepsItsFiles)
{
    const auto before = Contents();
    for (const char* failing : {"lock", "write-test"}) {
        SCOPED_TRACE(failing);
        Files::SetFaultSource([failing](Files::Operation operation, const fs::path& path) {
            return operation == Files::Operation::Create && path.filename() == failing ? EROFS : 0;
        });
        EXPECT_EQ(Refusal(folder), "the data folder " + folder.string() + " cannot be written: Read-only file system");
        EXPECT_EQ(Contents(), before);
    }
    Files::SetFaultSource({});
    EXPECT_THAT(Refusal(folder / "player.data" / "inside"), HasSubstr("cannot be created: Not a directory"));

    if (geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THAT(Refusal(folder), HasSubstr("cannot be written: Permission denied"));
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(Contents(), before);
    }
}

} // namespace
} // namespace thicket
