/*
 * Tests how profiles and the profile list are saved and loaded, on real files in a temporary
 * folder. A typical test lays out player.data and its backup, drops what is in memory, lets the
 * next access load, and then compares the gold, the logged codes and the names left in the folder.
 * Faults come from a source that is asked about each file operation and can record it, fail it or
 * kill a forked copy of the process. Persistence and that source are shared by the whole process,
 * so the fixture resets both between steps.
 */
#include "data/Persistence.h"

#include "common/DebugExt.h"
#include "engine/Log.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <set>

namespace thicket {
namespace {

namespace fs = std::filesystem;
namespace Files = platform::Files;
using Files::Operation;
using GameModelSerializer::Serialize;
using testing::AnyOf;
using testing::ElementsAre;

using Contents = std::optional<std::string>; // of a file that may be missing
using Codes = std::set<int>;

// One file is replaced in five steps: create, write, sync the file, rename, sync the folder. A
// save over an existing profile replaces the backup first and then the file, so steps 0 to 4
// belong to the backup and 5 to 9 to the file.
constexpr int OperationsPerFile = 5;
const std::string Garbage = "\xff\xff\xff";

// Profiles are told apart by their gold.
std::string Profile(int counter, std::optional<int> gold)
{
    // The name stored here differs from the files that the tests put the profile in, so the check
    // that FileName is player.data after a load would fail if the stored name were kept. Without
    // gold the profile has no player.
    Database profile("another.data", "Player");
    profile.DatabaseVersion = counter;
    if (gold)
        profile.Player.emplace(true).GoldBarsCurrent = *gold;
    return Serialize(profile);
}

// The error codes that are logged while `action` runs.
Codes CodesOf(const std::function<void()>& action)
{
    const auto before = DebugExt::CodeCounts();
    action();
    Codes codes;
    for (const auto& entry : DebugExt::CodeCounts()) {
        // Entries are compared as pairs of code and count, so a code logged before counts again
        // once its number rises: going from (710, 1) to (710, 2) gives 710. However often it is
        // logged, it is in the set once.
        if (std::ranges::find(before, entry) == before.end())
            codes.insert(static_cast<int>(entry.first));
    }
    return codes;
}

class SaveFiles : public testing::Test {
protected:
    SaveFiles() { Lay({}, {}); }
    ~SaveFiles() override
    {
        // The source may refer to locals of a test body that has ended, so it must go before any
        // further file operation.
        Files::SetFaultSource({});
        fs::remove_all(root);
    }

    void Lay(const Contents& main, const Contents& backup)
    {
        // Put cannot make a missing folder, so the data folder has to be set before it is called.
        // Restart comes last, so that the next use of Persistence reads the new files.
        fs::remove_all(root);
        platform::Device::SetDataFolder(folder);
        Put("player.data", main);
        Put("player.data.bak", backup);
        Restart();
    }

    void Put(const std::string& name, const Contents& contents) const
    {
        // No contents means that nothing is written, and a file already there stays; an empty
        // string makes an empty file. The stream is a temporary, so the file is closed when this
        // statement ends.
        if (contents)
            std::ofstream(folder / name, std::ios::binary) << *contents;
    }

    // Stands for a new start of the game within the same process: the faults end, and the next
    // access to Persistence loads from the folder again. Gold and SaveWithGold therefore load when
    // they are the first call after it.
    static void Restart()
    {
        Files::SetFaultSource({});
        Persistence::Unload();
    }

    static int Gold() { return Persistence::Player().GoldBarsCurrent; }
    static int GoldAfterRestart()
    {
        Restart();
        return Gold();
    }

    static void SaveWithGold(int gold)
    {
        Persistence::Player().GoldBarsCurrent = gold;
        Persistence::SaveDatabase();
    }

    // Kills a copy of this process when it comes to that file operation, counted from 0.
    static void KillAt(int operation, const std::function<void()>& action)
    {
        const pid_t child = fork();
        if (child == 0) {
            // With operation 2, the first two calls see 2 and 1 and return 0, and the third sees 0
            // and kills the copy before that operation is done.
            Files::SetFaultSource([&](Operation, const fs::path&) { return operation-- == 0 ? raise(SIGKILL) : 0; });
            action();
            // Leaves without running the test framework's exit code in the copy. A normal exit is
            // no signal, so the check below catches a number past the last operation.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "there is no operation " << operation;
    }

    Database Stored(const std::string& name) const
    {
        return GameModelSerializer::Deserialize<Database>(Files::Read(folder / name));
    }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    }

    // The process id keeps test processes that run at once apart. The saves lie one level down,
    // which leaves room beside them for files that links lead to; folder is built from root and
    // must stay declared after it.
    const fs::path root = fs::path(testing::TempDir()) / fmt::format("thicket-saves-{}", getpid());
    const fs::path folder = root / "data";
};

TEST_F(SaveFiles, EachSaveKeepsTheOneBeforeAsItsBackup)
{
    Persistence::SaveUser();
    Persistence::SaveDatabase(); // nothing is loaded yet
    EXPECT_THAT(Names(), ElementsAre("game.data"));

    SaveWithGold(10);
    EXPECT_THAT(Names(), ElementsAre("game.data", "player.data"));
    EXPECT_EQ(Stored("player.data").DatabaseVersion, 1);

    const std::string first = Files::Read(folder / "player.data");
    SaveWithGold(20);
    EXPECT_EQ(Stored("player.data").DatabaseVersion, 2);
    EXPECT_EQ(Files::Read(folder / "player.data.bak"), first);
    EXPECT_EQ(CodesOf([] { EXPECT_EQ(GoldAfterRestart(), 20); }), Codes{});

    fs::remove_all(folder);
    EXPECT_EQ(Gold(), 20) << "the files are read once";
}

TEST_F(SaveFiles, LoadingChoosesBetweenTheFileAndItsBackup)
{
    using FileNames = std::set<std::string>;
    const FileNames both = {"player.data", "player.data.bak"};
    const FileNames backupAndKept = {"player.data.bak", "player.data.unreadable"};
    const FileNames fileAndKept = {"player.data", "player.data.bak.unreadable"};
    // The codes tell the outcomes apart: 710 when the backup is taken although a file exists, 711
    // when it is taken because there is none, 720 when contents cannot be read. With both
    // unreadable nothing is taken, so 710 is absent. A newer backup, counter 6 against 5, wins
    // with its gold of 2, and the older file is gone from the folder; damaged files stay under a
    // name ending in .unreadable.
    const struct {
        const char* Name;
        Contents Main, Backup;
        int Gold;
        Codes Logged;
        FileNames Left; // what the folder holds afterwards
    } cases[] = {
        {"first run", {}, {}, 0, {}, {}},
        {"no backup", Profile(5, 1), {}, 1, {}, {"player.data"}},
        {"a tie keeps the file", Profile(5, 1), Profile(5, 2), 1, {}, both},
        {"newer backup", Profile(5, 1), Profile(6, 2), 2, {710}, {"player.data.bak"}},
        {"only a backup", {}, Profile(4, 2), 2, {711}, {"player.data.bak"}},
        {"unreadable file", Garbage, Profile(4, 2), 2, {710, 720}, backupAndKept},
        {"empty file", "", Profile(4, 2), 2, {710}, backupAndKept},
        {"a counter as text", Profile(5, 1) + "\xf2\x06\x01\x39", Profile(4, 2), 2, {710, 720}, backupAndKept},
        {"newer file without a player", Profile(5, {}), Profile(4, 2), 2, {710}, backupAndKept},
        {"newer backup without a player", Profile(5, 1), Profile(6, {}), 1, {}, fileAndKept},
        {"unreadable backup", Profile(5, 1), Garbage, 1, {720}, fileAndKept},
        {"only an unreadable backup", {}, Garbage, 0, {720}, {"player.data.bak.unreadable"}},
        {"both unreadable", Garbage, Garbage, 0, {720}, {"player.data.unreadable", "player.data.bak.unreadable"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Lay(test.Main, test.Backup);
        EXPECT_EQ(CodesOf([&] { EXPECT_EQ(Gold(), test.Gold); }), test.Logged);
        EXPECT_EQ(Persistence::Database().FileName, "player.data");
        EXPECT_EQ(Names(), test.Left);
    }
}

TEST_F(SaveFiles, AFileCutAnywhereKeepsAPlayer)
{
    const std::string whole = Profile(5, 1);
    // A prefix may still be readable if the cut falls between fields, so either profile may win: 1
    // from the cut file or 2 from the backup. What must not come out is 0, the gold of a new
    // player.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Lay(whole.substr(0, length), Profile(4, 2));
        EXPECT_THAT(Gold(), AnyOf(1, 2)) << length;
    }
}

TEST_F(SaveFiles, ABadFileThatCannotBeMovedAsideNeverReplacesTheGoodBackup)
{
    Lay(Garbage, Profile(4, 2));
    Files::SetFaultSource([](Operation operation, const fs::path& path) {
        return operation == Operation::Delete || path.extension() == ".unreadable" ? EIO : 0;
    });
    // Gold loads 2 from the backup, and the save writes 3 with counter 5. The backup stays at
    // counter 4, since the bad file must not be copied over it.
    EXPECT_EQ(CodesOf([] { SaveWithGold(Gold() + 1); }), (Codes{710, 720, 731}));
    EXPECT_EQ(Stored("player.data.bak").DatabaseVersion, 4);
    EXPECT_EQ(Stored("player.data").DatabaseVersion, 5);

    // Now the file is the good save with 3, so this save may make it the backup.
    SaveWithGold(9);
    EXPECT_EQ(Stored("player.data.bak").Player->GoldBarsCurrent, 3);
}

// A file that the game cannot read may be all that is left of the player's progress. However many saves and starts
// follow, its bytes stay where the log says, and no save replaces them.
TEST_F(SaveFiles, WhatCannotBeReadIsKeptUnderANameOfItsOwnOnce)
{
    std::string random(4096, '\0');
    std::ranges::generate(random, std::mt19937{27});
    const std::string zeros(1 << 20, '\0');
    const auto keepingLines = [](const std::function<void()>& action) {
        std::vector<std::string> lines;
        engine::Log::SetSink([&](engine::Log::Level, std::string_view line) {
            if (line.find("could not be read") != std::string_view::npos)
                lines.emplace_back(line);
        });
        action();
        engine::Log::SetSink({});
        return lines;
    };
    const auto keptIn = [this](const std::string& from, const std::string& to) {
        return fmt::format("What could not be read of {} is kept in {}", (folder / from).string(),
                           (folder / to).string());
    };
    const struct {
        const char* Name;
        Contents Main, Backup;
        const char* Unreadable;
    } cases[] = {
        {"random bytes", random, {}, "player.data"},
        {"an empty file", "", {}, "player.data"},
        {"zeros", zeros, {}, "player.data"},
        {"random bytes beside a good backup", random, Profile(4, 40), "player.data"},
        {"a backup of random bytes", Profile(5, 50), random, "player.data.bak"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Lay(test.Main, test.Backup);
        const std::string damaged = Files::Read(folder / test.Unreadable);
        const std::string kept = test.Unreadable + std::string{".unreadable"};
        EXPECT_THAT(keepingLines([] { Gold(); }), ElementsAre(keptIn(test.Unreadable, kept)));
        // Two starts with two saves each make four saves. From a backup with counter 4 they write
        // 5, 6, 7 and 8, so the file ends at 8 and the backup at 7, one behind.
        for (int start = 0; start < 2; ++start) {
            EXPECT_THAT(keepingLines([&] { SaveWithGold(Gold() + 1); }), testing::IsEmpty());
            SaveWithGold(Gold() + 1);
            Restart();
        }
        EXPECT_TRUE(Files::Read(folder / kept) == damaged);
        EXPECT_EQ(Names(), (std::set<std::string>{"player.data", "player.data.bak", kept}));
        EXPECT_EQ(Stored("player.data.bak").DatabaseVersion + 1, Stored("player.data").DatabaseVersion);
    }

    // Damage found again later goes beside what was kept before, also when it is just as long.
    std::string otherRandom(random.size(), '\0');
    std::ranges::generate(otherRandom, std::mt19937{28});
    Lay(random, {});
    SaveWithGold(1);
    Put("player.data", otherRandom);
    Restart();
    EXPECT_THAT(keepingLines([] { Gold(); }), ElementsAre(keptIn("player.data", "player.data.unreadable-2")));
    EXPECT_TRUE(Files::Read(folder / "player.data.unreadable") == random);
    EXPECT_TRUE(Files::Read(folder / "player.data.unreadable-2") == otherRandom);

    // Behind a link, the file that it names is copied, once, however often the game starts before it saves.
    Lay({}, Profile(4, 40));
    fs::create_directories(root / "elsewhere");
    Put("../elsewhere/profile", random);
    fs::create_symlink("../elsewhere/profile", folder / "player.data");
    // The link and its file stay in place, so each start finds the same damage again. The list of
    // names after the save has no second .unreadable file, which shows that the same bytes are
    // kept once.
    for (int start = 0; start < 3; ++start) {
        Restart();
        EXPECT_EQ(Gold(), 40);
    }
    EXPECT_TRUE(Files::Read(folder / "player.data.unreadable") == random);
    SaveWithGold(41);
    EXPECT_EQ(Names(), (std::set<std::string>{"player.data", "player.data.bak", "player.data.unreadable"}));
    EXPECT_TRUE(fs::is_symlink(folder / "player.data"));
    EXPECT_EQ(Stored("player.data.bak").DatabaseVersion, 4);
    EXPECT_EQ(GoldAfterRestart(), 41);

    // The same holds for the profile list, which the start rewrites.
    Put("game.data", Garbage);
    Restart();
    Persistence::SaveUser();
    EXPECT_EQ(Files::Read(folder / "game.data.unreadable"), Garbage);
}

TEST_F(SaveFiles, AFileIsOnTheDiskBeforeItTakesItsName)
{
    std::vector<Operation> operations;
    Files::SetFaultSource([&](Operation operation, const fs::path&) {
        operations.push_back(operation);
        return 0;
    });
    Persistence::SaveUser();
    using enum Operation;
    // The contents are synced before the rename, or a power cut could leave the name on an
    // incomplete file; the folder is synced after it, so that the rename itself lasts.
    EXPECT_THAT(operations, ElementsAre(Create, Write, SyncFile, Rename, SyncFolder));
}

TEST_F(SaveFiles, AKillAtAnyPointLeavesThisSaveOrTheOneBefore)
{
    constexpr int Operations = 2 * OperationsPerFile;
    for (int operation = 0; operation < Operations; ++operation) {
        SCOPED_TRACE(operation);
        Lay(Profile(5, 50), Profile(4, 40));
        KillAt(operation, [] { SaveWithGold(60); });
        // The file changes with the rename at step 8. A kill at step 8 comes before it and leaves
        // 50; only at step 9, the last, is 60 already in place.
        EXPECT_EQ(CodesOf([&] { EXPECT_EQ(Gold(), operation == Operations - 1 ? 60 : 50); }), Codes{});
        EXPECT_THAT(Stored("player.data.bak").Player->GoldBarsCurrent, AnyOf(40, 50));
        EXPECT_THAT(Names(), ElementsAre("player.data", "player.data.bak")) << "the start removed the cut-short file";

        SaveWithGold(70);
        EXPECT_THAT(Names(), ElementsAre("player.data", "player.data.bak"));
    }
}

TEST_F(SaveFiles, AKillLeavesTheProfileListReadable)
{
    Persistence::SaveUser();
    const std::string list = Files::Read(folder / "game.data");
    for (int operation = 0; operation < OperationsPerFile; ++operation) {
        KillAt(operation, Persistence::SaveUser);
        // The copy writes the same list again, so the bytes match even when the kill comes after
        // the rename.
        EXPECT_EQ(Files::Read(folder / "game.data"), list) << operation;
        Restart();
        Persistence::UserModel();
        EXPECT_THAT(Names(), ElementsAre("game.data")) << operation;
    }
    EXPECT_THAT(Names(), ElementsAre("game.data"));
}

TEST_F(SaveFiles, AFullDiskAtAnyPointIsReportedAndLosesNothing)
{
    constexpr int Operations = 2 * OperationsPerFile;
    for (int operation = 0; operation < Operations; ++operation) {
        SCOPED_TRACE(operation);
        Lay(Profile(5, 50), Profile(4, 40));
        // Fails one operation: with 2, the counter lets two pass, is 0 for the third, and is
        // negative from then on, which passes again.
        Files::SetFaultSource([left = operation](Operation, const fs::path&) mutable { return left-- ? 0 : ENOSPC; });

        // A failed backup is only logged and the save goes on to the file, while a failure on the
        // file itself is thrown.
        const bool backupFails = operation < OperationsPerFile;
        if (backupFails)
            EXPECT_EQ(CodesOf([] { SaveWithGold(60); }), Codes{730});
        else
            EXPECT_THROW(SaveWithGold(60), std::system_error);

        EXPECT_EQ(Gold(), 60);
        EXPECT_THAT(Names(), ElementsAre("player.data", "player.data.bak"));
        EXPECT_THAT(Stored("player.data.bak").Player->GoldBarsCurrent, AnyOf(40, 50));
        // The last step fails after the rename, so the save throws although 60 is already in the
        // file.
        EXPECT_EQ(GoldAfterRestart(), backupFails || operation == Operations - 1 ? 60 : 50);
    }
}

TEST_F(SaveFiles, AWriteThatTheSystemCutsShortIsAFailure)
{
    Lay(Profile(5, 50), Profile(4, 40));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process; ignored, it leaves the write to report the failure.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(SaveWithGold(60), std::system_error);
    // The limit holds for the whole process, so it goes back before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(Names(), ElementsAre("player.data", "player.data.bak"));
    EXPECT_EQ(Stored("player.data.bak").DatabaseVersion, 4);
    EXPECT_EQ(GoldAfterRestart(), 50);
}

TEST_F(SaveFiles, AProfileThatCannotBeEncodedTouchesNoFile)
{
    Lay(Profile(5, 50), Profile(4, 40));
    Persistence::Player().Boosters[BoosterType{1199}] = 1;
    EXPECT_THROW(SaveWithGold(60), GameModelSerializer::FormatError);
    // Counter 4 shows that the profile is encoded before the backup is replaced; the other order
    // would leave counter 5 here.
    EXPECT_EQ(Stored("player.data.bak").DatabaseVersion, 4);
    EXPECT_EQ(GoldAfterRestart(), 50);
}

// A save path may be a link to a file elsewhere, one that another program keeps, say. Every save must reach that file,
// and the link must stay, however it is written and whichever file it stands for.
TEST_F(SaveFiles, ASaveThroughALinkReplacesTheFileThatItNamesAndKeepsTheLink)
{
    const fs::path elsewhere = root / "elsewhere";
    const struct {
        const char* Path;
        std::vector<std::pair<std::string, std::string>>
            Links;          // each link, in the folder of the save path or elsewhere
        const char* Target; // the file under elsewhere that the links end at
    } cases[] = {
        {"player.data", {{"data/player.data", (elsewhere / "profile").string()}}, "profile"},
        {"player.data", {{"data/player.data", "../elsewhere/profile"}}, "profile"},
        {"player.data.bak", {{"data/player.data.bak", "../elsewhere/hop"}, {"elsewhere/hop", "backup"}}, "backup"},
        {"game.data", {{"data/game.data", (elsewhere / "list").string()}}, "list"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} -> {}", test.Path, test.Links.front().second));
        Lay(Profile(5, 50), Profile(4, 40));
        Persistence::SaveUser();
        fs::create_directories(elsewhere);
        // The real file moves away and the links take its place, so the loads and saves that
        // follow must go through them.
        fs::rename(folder / test.Path, elsewhere / test.Target);
        for (const auto& [link, target] : test.Links)
            fs::create_symlink(target, root / link);
        Restart();

        std::vector<fs::path> made;
        Files::SetFaultSource([&](Operation operation, const fs::path& path) {
            if (operation == Operation::Create)
                made.push_back(path.lexically_normal().lexically_relative(root));
            return 0;
        });
        // Two saves, so that the backup is written through its link as well: at the end the file
        // holds 70 and the backup 60.
        SaveWithGold(60);
        Persistence::SaveUser();
        SaveWithGold(70);
        Persistence::SaveUser();
        Files::SetFaultSource({});

        for (const auto& [link, target] : test.Links) {
            const fs::path at = root / link;
            EXPECT_EQ(fs::is_symlink(fs::symlink_status(at)) ? fs::read_symlink(at).string() : "no link", target)
                << link;
        }
        const std::string kept = Files::Read(elsewhere / test.Target);
        EXPECT_TRUE(kept == Files::Read(folder / test.Path)) << "the link reads the file";
        if (test.Path == std::string{"game.data"})
            EXPECT_TRUE(kept == Serialize(Persistence::UserModel())) << "the file holds the latest list";
        else
            EXPECT_EQ(GameModelSerializer::Deserialize<Database>(kept).Player->GoldBarsCurrent,
                      test.Path == std::string{"player.data"} ? 70 : 60);
        // A rename works only within one file system and would replace the link if aimed at it, so
        // the temporary must be made next to the real file.
        EXPECT_TRUE(std::ranges::count(made, fs::path("elsewhere") / (test.Target + std::string{".tmp"})) > 0)
            << "its temporary is beside it";
        EXPECT_EQ(std::ranges::count(made, fs::path("data") / (test.Path + std::string{".tmp"})), 0);
        EXPECT_EQ(GoldAfterRestart(), 70);
        fs::remove_all(elsewhere);
    }

    // A restore from the backup leaves the link in place, and the next save reaches its file.
    Lay({}, Profile(4, 40));
    fs::create_directories(elsewhere);
    Put("../elsewhere/profile", Profile(3, 30));
    fs::create_symlink("../elsewhere/profile", folder / "player.data");
    // Counter 4 beats 3, so the backup is taken. The next save writes 5 and keeps 4 as the backup,
    // not the older 3.
    EXPECT_EQ(CodesOf([] { EXPECT_EQ(Gold(), 40); }), Codes{710});
    SaveWithGold(41);
    EXPECT_TRUE(fs::is_symlink(folder / "player.data"));
    EXPECT_EQ(Stored("player.data").DatabaseVersion, 5);
    EXPECT_EQ(Stored("player.data.bak").DatabaseVersion, 4);
}

TEST_F(SaveFiles, TheListMaySelectOnlyAPlainFileOfItsOwn)
{
    const auto selecting = [](const std::string& name) {
        UserModel list(true);
        list.UserNames = {{name, "Me"}};
        list.SelectedDatabase = list.UserNames[0];
        return Serialize(list);
    };
    UserModel unselected(true);
    unselected.UserNames = {{"mine.data", "Me"}};

    // None of these may select a profile: each logs 720 and falls back to player.data with its
    // gold of 50. Among them are paths that leave the folder, the list and its temporary, a name
    // that a C string would end at the zero byte, so that it reads game.data, and one longer than
    // the 255 bytes that common file systems allow.
    for (const std::string& list :
         {Garbage, Serialize(unselected), selecting(""), selecting("."), selecting(".."), selecting("../outside"),
          selecting(root / "outside"), selecting("game.data"), selecting("game.data.tmp"),
          selecting(std::string("game.data\0x", 11)), selecting(std::string(300, 'a'))}) {
        SCOPED_TRACE(testing::PrintToString(list));
        Lay(Profile(5, 50), {});
        Put("game.data", list);
        EXPECT_EQ(CodesOf([] { EXPECT_EQ(Gold(), 50); }), Codes{720});
    }

    // The counterpart: a plain name is accepted. The file mine.data does not exist yet, so its
    // gold starts at 0 and 1 is saved, not 51.
    Lay(Profile(5, 50), {});
    Put("game.data", selecting("mine.data"));
    SaveWithGold(Gold() + 1);
    EXPECT_EQ(Stored("mine.data").Player->GoldBarsCurrent, 1);
}

TEST_F(SaveFiles, StartingListsAllThatTheFolderHoldsButItsLockAndWriteProbe)
{
    const auto listed = [this] {
        std::vector<std::string> lines;
        engine::Log::SetSink([&](engine::Log::Level, std::string_view line) {
            if (const std::string_view found = "Found a savegame file: "; line.starts_with(found))
                lines.emplace_back(fs::path(line.substr(found.size())).lexically_relative(folder));
        });
        Restart();
        Persistence::UserModel();
        engine::Log::SetSink({});
        std::ranges::sort(lines);
        return lines;
    };
    UserModel mine(true);
    mine.UserNames = {{"mine.data", "Me"}};
    mine.SelectedDatabase = mine.UserNames[0];

    Lay(Profile(5, 50), Profile(4, 40));
    for (const char* other : {"lock", "write-test", "notes.txt", "another.data"})
        Put(other, "");
    fs::create_directories(folder / "services");
    Put("services/purchases.txt", "1=gold");
    EXPECT_THAT(listed(), ElementsAre("another.data", "notes.txt", "player.data", "player.data.bak"));

    Put("game.data", Serialize(mine));
    Put("mine.data.bak", Profile(4, 40));
    EXPECT_THAT(
        listed(),
        ElementsAre("another.data", "game.data", "mine.data.bak", "notes.txt", "player.data", "player.data.bak"));
}

TEST_F(SaveFiles, AStartRemovesTheFilesThatSavesCutShortLeftAndTakesNothingFromThem)
{
    UserModel mine(true);
    mine.UserNames = {{"mine.data", "Me"}};
    mine.SelectedDatabase = mine.UserNames[0];
    // The list selects mine.data, so player.data.tmp belongs to another profile and stays, as does
    // notes.tmp, which is no temporary of a save.
    const std::set<std::string> kept = {"game.data", "mine.data", "mine.data.bak", "player.data.tmp", "notes.tmp"};

    Lay({}, {});
    Put("game.data", Serialize(mine));
    Put("mine.data", Profile(5, 50));
    // The backup is a link to a file in another folder, whose temporary there is not the data folder's to clear.
    fs::create_directories(root / "elsewhere");
    Put("../elsewhere/backup", Profile(4, 40));
    Put("../elsewhere/backup.tmp", Profile(9, 90));
    fs::create_symlink("../elsewhere/backup", folder / "mine.data.bak");
    // Counter 9 and gold 90 are higher than in the real files, so a start that took a leftover for
    // a profile would show 90 and not 50.
    for (const char* leftOver : {"game.data.tmp", "mine.data.tmp", "mine.data.bak.tmp"})
        Put(leftOver, Profile(9, 90));
    // Files that only look like them: another profile's, and ones of other names or in other folders.
    Put("player.data.tmp", Profile(9, 90));
    Put("notes.tmp", "");
    fs::create_directories(folder / "services" / "mine.data.tmp");

    EXPECT_EQ(CodesOf([] { EXPECT_EQ(Gold(), 50); }), Codes{});
    auto names = Names();
    names.erase("services");
    EXPECT_EQ(names, kept);
    EXPECT_TRUE(fs::is_directory(folder / "services" / "mine.data.tmp"));
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "backup.tmp"));
}

// The start refuses a folder like this one, but whatever comes to lie at a save path later must not make every use of
// the saves fail: it reads as a damaged file, and stays where it is.
TEST_F(SaveFiles, WhatIsNoPlainFileAtASavePathReadsAsDamagedAndIsKept)
{
    const struct {
        const char* Name;
        const char* Path;
        std::function<void(const fs::path&)> Make;
        int Gold;
        Codes Logged;
    } cases[] = {
        {"a folder for the profile",
         "player.data",
         [](const fs::path& path) { fs::create_directory(path); },
         40,
         {710, 720}},
        {"a folder for the backup",
         "player.data.bak",
         [](const fs::path& path) { fs::create_directory(path); },
         50,
         {720}},
        {"a folder for the list", "game.data", [](const fs::path& path) { fs::create_directory(path); }, 50, {720}},
        {"a pipe for the profile",
         "player.data",
         [](const fs::path& path) { mkfifo(path.c_str(), 0600); },
         40,
         {710, 720}},
        {"a link to nothing for the profile",
         "player.data",
         [](const fs::path& path) { fs::create_symlink("nowhere", path); },
         40,
         {711}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Lay(Profile(5, 50), Profile(4, 40));
        fs::remove(folder / test.Path);
        // Opening a pipe for reading normally waits for a writer, and there is none here, so a
        // load that simply opened it would hang.
        test.Make(folder / test.Path);
        // Taken without following a link, so that the link to nothing is seen as a link and not as
        // missing. The same type afterwards shows that nothing was moved aside or replaced.
        const fs::file_type type = fs::symlink_status(folder / test.Path).type();
        EXPECT_EQ(CodesOf([&] { EXPECT_EQ(Gold(), test.Gold); }), test.Logged);
        EXPECT_EQ(CodesOf([&] { EXPECT_EQ(Gold(), test.Gold); }), Codes{}) << "it was read once";
        EXPECT_EQ(fs::symlink_status(folder / test.Path).type(), type);
    }
}

TEST_F(SaveFiles, AnEmptyListSelectsTheDefaultProfileWithoutAnError)
{
    // A list with neither names nor a selection is no damage, unlike one that has names but
    // selects none, and its version is kept: 7 from this one.
    UserModel versioned(false);
    versioned.VersionCode = 7;
    for (const auto& [list, version] : {std::pair{std::string{}, 0}, {Serialize(versioned), 7}}) {
        SCOPED_TRACE(testing::PrintToString(list));
        Lay(Profile(5, 50), {});
        Put("game.data", list);
        EXPECT_EQ(CodesOf([] { EXPECT_EQ(Gold(), 50); }), Codes{});
        EXPECT_EQ(Persistence::UserModel().VersionCode, version);
        EXPECT_EQ(Persistence::UserModel().SelectedDatabase->FileName, "player.data");
    }
}

} // namespace
} // namespace thicket
