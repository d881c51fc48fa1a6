#include "platform/FolderClaim.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <set>

namespace platform::Files {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Claim : public testing::Test {
protected:
    Claim() { fs::create_directories(root); }
    ~Claim() override { fs::remove_all(root); }

    // Every path below the root, as seen from it.
    std::set<std::string> Below() const
    {
        std::set<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            paths.insert(fs::relative(entry.path(), root).string());
        return paths;
    }

    // What another process finds when it tries the lock by its name: 0 free, 1 taken. Only system calls run in it.
    int LockInAnotherProcess(const fs::path& folder) const
    {
        const std::string path = folder / "lock";
        const pid_t child = fork();
        if (child == 0) {
            const int descriptor = open(path.c_str(), O_RDWR);
            _exit(descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WEXITSTATUS(status);
    }

    static void NoCheck(const fs::path&) {}

    const fs::path root = fs::path(testing::TempDir()) / fmt::format("thicket-claim-{}", getpid());
};

// A start that fails takes back only what it made. What another program wrote meanwhile stays, even in a folder that
// the start made, and so does what an earlier game left.
TEST_F(Claim, TakenBackLeavesAllThatItDidNotMake)
{
    using Paths = std::set<std::string>;
    const struct {
        const char* Name;
        Paths There;
        const char* Claimed;
        const char* WrittenMeanwhile;
        Paths Left;
    } cases[] = {
        {"a new folder", {}, "new/parent/data", nullptr, {}},
        {"a new folder, theirs in its new parent", {}, "new/parent/data", "new/theirs", {"new", "new/theirs"}},
        {"a new folder, theirs in it", {}, "new/data", "new/data/theirs", {"new", "new/data", "new/data/theirs"}},
        {"an empty folder", {"data"}, "data", nullptr, {"data"}},
        {"an empty folder, theirs in it", {"data"}, "data", "data/theirs", {"data", "data/theirs"}},
        {"a folder played before",
         {"data", "data/lock", "data/x.data"},
         "data",
         nullptr,
         {"data", "data/lock", "data/x.data"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        fs::remove_all(root);
        fs::create_directories(root);
        for (const fs::path path : test.There) {
            if (path.has_extension() || path.filename() == "lock")
                std::ofstream(root / path) << "earlier";
            else
                fs::create_directories(root / path);
        }
        const fs::file_time_type past = fs::file_time_type::clock::now() - std::chrono::hours{24};
        fs::last_write_time(root, past);
        {
            const FolderClaim claim{root / test.Claimed, NoCheck};
            EXPECT_TRUE(fs::exists(root / test.Claimed / "lock"));
            if (test.WrittenMeanwhile)
                std::ofstream(root / test.WrittenMeanwhile) << "theirs";
        }
        EXPECT_EQ(Below(), test.Left);
        if (test.WrittenMeanwhile)
            EXPECT_EQ(Read(root / test.WrittenMeanwhile), "theirs");
        if (test.Left.empty() || test.There == test.Left)
            EXPECT_EQ(fs::last_write_time(root), past) << "the folder that was there gets its time back";
    }
}

TEST_F(Claim, KeptLeavesWhatItMadeAndHoldsTheFolderUntilItEnds)
{
    const fs::path folder = root / "new" / "data";
    {
        FolderClaim claim{folder, NoCheck};
        claim.Keep();
        EXPECT_THROW(FolderClaim(folder, NoCheck), std::runtime_error);
        EXPECT_EQ(LockInAnotherProcess(folder), 1);
    }
    EXPECT_TRUE(fs::exists(folder / "lock"));
    EXPECT_EQ(LockInAnotherProcess(folder), 0);
}

// Of several games started at once on one folder, one may fail and take back the lock's file that it made, just after
// another has opened that file. The other must not then hold a file that a third can no longer find.
TEST_F(Claim, NoTwoGamesHoldOneFolderWhenOneTakesItsLockBack)
{
    const fs::path folder = root / "data";
    fs::create_directories(folder);
    std::optional<FolderLock> failing{std::in_place, folder};
    ASSERT_TRUE(failing->MadeItsFile());
    bool isTakenBack = false;
    SetFaultSource([&](Operation operation, const fs::path&) {
        if (operation == Operation::Lock && !isTakenBack) {
            isTakenBack = true;
            failing->RemoveAndLetGo();
        }
        return 0;
    });
    const FolderLock second{folder};
    SetFaultSource({});
    ASSERT_TRUE(isTakenBack);
    EXPECT_TRUE(second.MadeItsFile()) << "the file that it opened had gone";
    EXPECT_THROW(FolderLock{folder}, FolderLock::Taken);
    EXPECT_EQ(LockInAnotherProcess(folder), 1);

    // A claim that only found the lock's file leaves it.
    failing.reset();
    EXPECT_THROW(FolderClaim(folder, NoCheck), std::runtime_error);
    EXPECT_TRUE(fs::exists(folder / "lock"));
}

// A start that is failing takes back the folders that it made just as this one finds them there.
TEST_F(Claim, FoldersTakenBackByAnotherStartMeanwhileAreMadeAgain)
{
    const fs::path folder = root / "new" / "data";
    fs::create_directories(folder);
    bool isTakenBack = false;
    SetFaultSource([&](Operation operation, const fs::path& path) {
        if (operation == Operation::Create && path.filename() == "lock" && !isTakenBack) {
            isTakenBack = true;
            fs::remove(folder);
            fs::remove(folder.parent_path());
        }
        return 0;
    });
    {
        const FolderClaim claim{folder, NoCheck};
        EXPECT_TRUE(isTakenBack);
        EXPECT_EQ(LockInAnotherProcess(folder), 1);
    }
    EXPECT_TRUE(fs::is_empty(root)) << "it made them the second time, so it takes them back";
}

// A take-back that fails on the way says so in the log, and leaves the start's own failure to tell the player why.
TEST_F(Claim, TakenBackAgainstFailuresNeverThrows)
{
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Warning)
            warnings.emplace_back(line);
    });
    const fs::path folder = root / "new" / "data";
    const auto start = [&] {
        const FolderClaim claim{folder, NoCheck};
        SetFaultSource([](Operation operation, const fs::path&) { return operation == Operation::Delete ? EIO : 0; });
        throw std::runtime_error("the window cannot be opened");
    };
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>("the window cannot be opened"));
    SetFaultSource({});
    EXPECT_THAT(warnings,
                testing::ElementsAre(HasSubstr((folder / "lock").string() + ": Input/output error"),
                                     HasSubstr(folder.string() + ": Input/output error")));
    EXPECT_EQ(LockInAnotherProcess(folder), 0) << "it let go all the same";

    // Everything went from underneath it: there is nothing to take back, and nothing to look at.
    warnings.clear();
    const auto startOnAFolderThatGoes = [&] {
        const FolderClaim claim{root / "gone" / "data", NoCheck};
        fs::remove_all(root);
        throw std::runtime_error("the window cannot be opened");
    };
    EXPECT_THAT(startOnAFolderThatGoes, testing::ThrowsMessage<std::runtime_error>("the window cannot be opened"));
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Claim, RefusalsTakeBackWhatTheClaimMade)
{
    const auto refusal = [](const fs::path& folder, const FolderClaim::Check& check) -> std::string {
        try {
            const FolderClaim claim{folder, check};
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    const fs::path folder = root / "new" / "data";
    EXPECT_EQ(refusal(folder, [](const fs::path&) { throw std::runtime_error("a save is a folder"); }),
              "a save is a folder");
    EXPECT_TRUE(fs::is_empty(root));
    SetFaultSource([](Operation operation, const fs::path& path) {
        return operation == Operation::Create && path.filename() == "write-test" ? ENOSPC : 0;
    });
    EXPECT_EQ(refusal(folder, NoCheck),
              "the data folder " + folder.string() + " cannot be written: No space left on device");
    SetFaultSource({});
    EXPECT_TRUE(fs::is_empty(root));

    std::ofstream(root / "file") << "a file";
    EXPECT_EQ(refusal(root / "file" / "data", NoCheck),
              "the data folder " + (root / "file" / "data").string() + " cannot be created: Not a directory");
    EXPECT_EQ(refusal(root / "file", NoCheck),
              "the data folder " + (root / "file").string() + " cannot be created: Not a directory");
}

} // namespace
} // namespace platform::Files
