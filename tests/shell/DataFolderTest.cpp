/*
 * Checks how a starting game claims its data folder: one game at a time holds the lock, and a
 * folder or save path that it cannot use stops the start with an exact message. Most tests prepare
 * a folder below a temporary root, call Age, take Contents, try a start through Refusal and
 * compare Contents again. Age has to come before the first Contents, because it rewrites the times
 * that Contents lists. Disk errors that are hard to provoke come from Files::SetFaultSource, whose
 * setting outlasts a test unless it is cleared.
 */
#include "data/GameModelSerializer.h"
#include "data/UserModel.h"
#include "platform/Files.h"
#include "shell/Application.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <vector>

namespace thicket {
namespace {

namespace fs = std::filesystem;
namespace Files = platform::Files;
using testing::HasSubstr;

// Sets up a folder as an earlier run leaves it, with two saves and a lock file that nobody holds.
class DataFolder : public testing::Test {
protected:
    DataFolder()
    {
        fs::create_directories(folder);
        std::ofstream(folder / "game.data") << "list";
        std::ofstream(folder / "player.data") << "profile";
        // The lock is let go when the constructor ends, but its file stays. A later start
        // therefore finds the file and need not add an entry to the folder.
        const Files::FolderLock earlierRun{folder};
    }
    ~DataFolder() override
    {
        // A test that ends early can leave behind a source that refers to its local variables, so
        // the source goes before the files are touched again.
        Files::SetFaultSource({});
        Files::SetSyncsToDisk(syncedBefore);
        fs::remove_all(root);
    }

    // All that the folder holds, itself included: of each entry its kind, its time, and a plain file's contents. A
    // file that is made and removed again shows in the time of the folder that held it.
    std::map<fs::path, std::string> Contents() const
    {
        std::map<fs::path, std::string> contents;
        const auto add = [&](const fs::path& path) {
            // Looks at the link itself. Following it would fail for the links to nothing that some
            // tests make.
            const fs::file_status status = fs::symlink_status(path);
            if (fs::is_symlink(status))
                contents[path] = "a link to " + fs::read_symlink(path).string();
            else
                contents[path] = fmt::format("of kind {} from {}: \"{}\"", static_cast<int>(status.type()),
                                             fs::last_write_time(path).time_since_epoch().count(),
                                             fs::is_regular_file(status) ? Files::Read(path) : std::string{});
        };
        add(folder);
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            add(entry.path());
        return contents;
    }

    // Sets every time in the folder well into the past, so that any change, however quick, moves one of them.
    void Age() const
    {
        // A day back is far more than the resolution of file times, so even a write right after
        // Age shows.
        const fs::file_time_type past = fs::file_time_type::clock::now() - std::chrono::hours{24};
        fs::last_write_time(folder, past);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            // Setting the time of a link would reach through to its target, and fail where there
            // is none.
            if (!entry.is_symlink())
                fs::last_write_time(entry.path(), past);
        }
    }

    ApplicationOptions On(const fs::path& dataFolder) const
    {
        ApplicationOptions options = ApplicationOptions::Headless();
        options.DataFolder = dataFolder;
        return options;
    }

    // Why a game on the folder does not start; empty when it does.
    std::string Refusal(const fs::path& dataFolder) const { return Refusal(On(dataFolder)); }
    // Starts a whole game and destroys it again before returning, so a successful try leaves the
    // lock free for the next one. File system errors derive from std::runtime_error and come back
    // as text too, while exceptions of other kinds end the test.
    static std::string Refusal(const ApplicationOptions& options)
    {
        try {
            const Application game{options};
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    // What another process finds when it tries the folder's lock: 0 free, 1 taken. Only system calls run in it.
    int LockInAnotherProcess(bool dieHoldingIt) const
    {
        // Built before the fork, because allocating memory in the child could hang if another
        // thread held the heap's lock at that moment.
        const std::string path = folder / "lock";
        const pid_t child = fork();
        if (child == 0) {
            // Opens the file anew. An flock lock belongs to the open file, so a descriptor
            // inherited from the parent would share the parent's lock and never find it taken. If
            // the open fails, flock fails on the bad descriptor and the child exits with 2.
            const int descriptor = open(path.c_str(), O_RDWR);
            if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
                _exit(errno == EWOULDBLOCK ? 1 : 2);
            // SIGKILL leaves the child no chance to unlock, so letting go is up to the system.
            if (dieHoldingIt)
                raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The child reaches the signal only once it has the lock, so a death by signal counts as
        // 0, the same as finding it free.
        return WIFSIGNALED(status) ? 0 : WEXITSTATUS(status);
    }

    const bool syncedBefore = Files::SyncsToDisk();
    // The process id keeps test processes that run side by side out of each other's folders.
    const fs::path root = fs::path(testing::TempDir()) / fmt::format("thicket-folder-{}", getpid());
    const fs::path folder = root / "data";
};

TEST_F(DataFolder, HoldsOneGameForAsLongAsItRuns)
{
    {
        const Application first{On(folder)};
        // Comes after the first game has started, so that game's own writes are part of the
        // baseline.
        Age();
        const auto before = Contents();
        // The second game touches nothing but the lock, not even with a file that it would remove again.
        std::vector<fs::path> touched;
        // Returning 0 injects no fault; the source serves here just to listen to what the second
        // game does.
        Files::SetFaultSource([&](Files::Operation, const fs::path& path) {
            touched.push_back(path.filename());
            return 0;
        });
        EXPECT_EQ(Refusal(folder), "the game is already running on the data folder " + folder.string());
        Files::SetFaultSource({});
        EXPECT_THAT(touched, testing::ElementsAre("lock", "lock")) << "opened and locked";
        EXPECT_EQ(LockInAnotherProcess(false), 1);
        EXPECT_EQ(Contents(), before);
    }
    // The child takes the lock and dies with it, which sets up the next check: the lock has to be
    // free again although nobody released it.
    EXPECT_EQ(LockInAnotherProcess(true), 0) << "the game let go of it";
    EXPECT_NO_THROW(Files::FolderLock{folder}) << "a process that died let go of it";
}

// The scene cannot be read, so the start fails once it holds the folder. Meanwhile another program writes a file
// where the start made folders, or into the folder that was there: the start takes back what it made, and only that.
TEST_F(DataFolder, AStartThatFailsLeavesWhatAnotherProgramWroteMeanwhile)
{
    // An asset root with an empty scene folder lets the start get as far as the scene and fail
    // there.
    fs::create_directories(root / "broken" / "scene");
    // In the first case the start makes new/parent/data, and the other program writes new/theirs
    // meanwhile. Afterwards new/parent has to be gone while new stays, since it holds the foreign
    // file. An empty Made means that the start had no folders to make.
    const struct {
        const char* Name;
        fs::path Claimed, WrittenMeanwhile, Made;
    } cases[] = {
        {"a new folder", root / "new" / "parent" / "data", root / "new" / "theirs", root / "new" / "parent"},
        {"a folder that was there", folder, folder / "theirs", {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Age();
        auto before = Contents();
        Files::SetFaultSource([&](Files::Operation operation, const fs::path& path) {
            // The lock is created inside the claimed folder, so by now the folders on its path
            // exist and the foreign file can be written. The stream does not go through Files.
            if (operation == Files::Operation::Create && path.filename() == "lock")
                std::ofstream(test.WrittenMeanwhile) << "theirs";
            return 0;
        });
        ApplicationOptions options = On(test.Claimed);
        options.Engine.AssetRoots = {root / "broken"};
        EXPECT_EQ(Refusal(options), (root / "broken" / "scene").string() + ": no scene files");
        Files::SetFaultSource({});

        EXPECT_EQ(fs::exists(test.WrittenMeanwhile) ? Files::Read(test.WrittenMeanwhile) : "gone", "theirs");
        if (!test.Made.empty())
            EXPECT_FALSE(fs::exists(test.Made)) << "the folders that the start made went";
        // The saves and the lock of an earlier game stay as they were.
        auto after = Contents();
        after.erase(test.WrittenMeanwhile);
        // The foreign file moves the time of the folder in the second case, so the folder's own
        // entry is left out on both sides.
        after.erase(folder);
        before.erase(folder);
        EXPECT_EQ(after, before);
    }
}

TEST_F(DataFolder, OneThatCannotBeWrittenOrMadeStopsTheGameAndKeepsItsFiles)
{
    Age();
    const auto before = Contents();
    // Both names are files that the start creates in the folder, so each stands for a different
    // point at which a read-only disk is noticed.
    for (const char* failing : {"lock", "write-test"}) {
        SCOPED_TRACE(failing);
        Files::SetFaultSource([failing](Files::Operation operation, const fs::path& path) {
            return operation == Files::Operation::Create && path.filename() == failing ? EROFS : 0;
        });
        EXPECT_EQ(Refusal(folder), "the data folder " + folder.string() + " cannot be written: Read-only file system");
        EXPECT_EQ(Contents(), before);
    }
    Files::SetFaultSource({});
    // No injected fault here: player.data is a plain file, so the system itself refuses to make a
    // folder below it.
    EXPECT_THAT(Refusal(folder / "player.data" / "inside"), HasSubstr("cannot be created: Not a directory"));
}

TEST_F(DataFolder, OneThatThisUserMayNotWriteOrReadStopsTheGameAndKeepsItsFiles)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser (CTest runs this test as nobody)";
    Age();
    const auto before = Contents();
    // Without the write permission the files can still be listed and opened, but no entry can be
    // added to the folder.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THAT(Refusal(folder), HasSubstr("cannot be written: Permission denied"));
    // A change of permissions does not move the modification time, so the comparison shows just
    // what the refused start did.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(Contents(), before);

    fs::permissions(folder / "player.data", fs::perms::none);
    EXPECT_EQ(Refusal(folder),
              "the save file " + (folder / "player.data").string() + " cannot be read: Permission denied");
    // Given back before the file is moved, so that the checks below meet one obstacle at a time.
    fs::permissions(folder / "player.data", fs::perms::owner_read | fs::perms::owner_write);

    // A save through a link is written in the folder of the file that it names.
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere);
    // The save moves away and a link takes its place. The data folder stays writable, so the
    // refusal can come only from the folder that the link leads to, and the message names the
    // target.
    fs::rename(folder / "player.data", elsewhere / "player.data");
    fs::create_symlink(elsewhere / "player.data", folder / "player.data");
    fs::permissions(elsewhere, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(Refusal(folder),
              "the save file " + (elsewhere / "player.data").string() + " cannot be written: Permission denied");
    fs::permissions(elsewhere, fs::perms::owner_all);
    // From here on a start succeeds and may write, so the contents are no longer compared.
    EXPECT_EQ(Refusal(folder), "");

    // So are the local services' records, in the folder that their link names.
    fs::create_directories(elsewhere / "services");
    // A relative link is resolved from the folder that holds it, so this one leads from data to
    // elsewhere/services beside it. The message keeps the ".." as it stands.
    fs::create_symlink("../elsewhere/services", folder / "services");
    fs::permissions(elsewhere / "services", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(Refusal(folder),
              "the save folder " + (folder / "../elsewhere/services").string()
                  + " cannot be written: Permission denied");
    fs::permissions(elsewhere / "services", fs::perms::owner_all);
    EXPECT_EQ(Refusal(folder), "");
}

// Puts one unusable thing after another at a path that a save would use, and expects the start to
// name it and leave it alone. The folder is built afresh for every case, so no case sees what an
// earlier one left.
TEST_F(DataFolder, OneWithSomethingAtASavePathThatTheGameCannotTakeIsLeftAsItWas)
{
    const auto folderAt = [](const fs::path& path) { fs::create_directories(path / "inside"); };
    const auto linkToNothingAt = [](const fs::path& path) { fs::create_symlink("elsewhere/player.data", path); };
    // Opening a pipe to read waits for a writer, so a start that tried to read it would hang
    // instead of refusing.
    const auto pipeAt = [](const fs::path& path) { mkfifo(path.c_str(), 0600); };
    // Writes a list whose selected profile is the given file. The selection decides which
    // profile's paths the start looks at, which the case with mine.data.bak relies on.
    const auto listSelecting = [](const std::string& name) {
        UserModel list(true);
        list.UserNames = {{name, "Me"}};
        list.SelectedDatabase = list.UserNames[0];
        return GameModelSerializer::Serialize(list);
    };
    const std::string isAFolder = "cannot be used: Is a directory";
    // Selected is player.data unless a case names another file. A link to nothing gets its own
    // message at a save or its backup, while at a temporary path it is refused as not being a
    // plain file.
    const struct {
        const char* Path;
        std::function<void(const fs::path&)> Make;
        std::string Why;
        const char* Selected = "player.data";
    } cases[] = {
        {"game.data", folderAt, isAFolder},
        {"player.data", folderAt, isAFolder},
        {"player.data.bak", folderAt, isAFolder},
        {"player.data.tmp", folderAt, isAFolder},
        {"game.data.tmp", folderAt, isAFolder},
        {"player.data.bak.tmp", linkToNothingAt, "cannot be used: it is not a plain file"},
        {"player.data", linkToNothingAt, "cannot be used: it links to elsewhere/player.data, which is not there"},
        {"player.data.bak", linkToNothingAt, "cannot be used: it links to elsewhere/player.data, which is not there"},
        {"player.data", pipeAt, "cannot be used: it is not a plain file"},
        {"mine.data.bak", folderAt, isAFolder, "mine.data"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Path);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "game.data") << listSelecting(test.Selected);
        std::ofstream(folder / "player.data") << "profile";
        // Clears the path first, as it may hold one of the files just written. Removing a path
        // that does not exist is no error.
        fs::remove_all(folder / test.Path);
        test.Make(folder / test.Path);
        Age();
        const auto before = Contents();
        EXPECT_EQ(Refusal(folder), fmt::format("the save file {} {}", (folder / test.Path).string(), test.Why));
        EXPECT_EQ(Contents(), before);
    }

    // Where the local services keep the purchases and the consent choice.
    const struct {
        const char* Path;
        std::function<void(const fs::path&)> Make;
        std::string Why;
    } services[] = {
        {"services", [](const fs::path& path) { std::ofstream(path) << "records"; },
         "folder {} cannot be used: Not a directory"},
        {"services", linkToNothingAt,
         "folder {} cannot be used: it links to elsewhere/player.data, which is not there"},
        {"services/preferences.txt", folderAt, "file {} " + isAFolder},
    };
    for (const auto& test : services) {
        SCOPED_TRACE(test.Path);
        fs::remove_all(folder);
        // The services folder is there for the case that needs a parent for preferences.txt; the
        // other two replace it.
        fs::create_directories(folder / "services");
        fs::remove_all(folder / test.Path);
        test.Make(folder / test.Path);
        Age();
        const auto before = Contents();
        // The pattern comes from the table at run time, so fmt::runtime is needed to pass it
        // without a compile-time check.
        EXPECT_EQ(Refusal(folder), "the save " + fmt::format(fmt::runtime(test.Why), (folder / test.Path).string()));
        EXPECT_EQ(Contents(), before);
    }

    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_directories(root / "elsewhere" / "services");
    fs::create_symlink("../elsewhere/services", folder / "services");
    EXPECT_EQ(Refusal(folder), "") << "a link to a folder is a folder";

    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "player.data") << "profile";
    fs::create_symlink("player.data", folder / "player.data.bak");
    EXPECT_EQ(Refusal(folder), "") << "a link to a file is a file";
    // A save through it writes first beside the file that it names.
    fs::create_directories(root / "elsewhere" / "player.data.tmp");
    std::ofstream(root / "elsewhere" / "player.data") << "profile";
    fs::remove(folder / "player.data.bak");
    fs::create_symlink("../elsewhere/player.data", folder / "player.data.bak");
    EXPECT_EQ(Refusal(folder),
              "the save file " + (folder / "../elsewhere/player.data.tmp").string()
                  + " cannot be used: Is a directory");
    // With the obstacle gone the same link is accepted, which shows that the link was not the
    // reason for the refusal.
    fs::remove_all(root / "elsewhere" / "player.data.tmp");
    EXPECT_EQ(Refusal(folder), "");
}

} // namespace
} // namespace thicket
