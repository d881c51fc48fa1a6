/*
 * Buys bundles from the local store and checks that a paid one is granted exactly once, whatever
 * interrupts it. The store keeps a file per payment in its folder until the game confirms the
 * purchase, and the game confirms once the profile with the grant is saved. The tests break this
 * chain with restarts, with refused file operations and with records laid down before a start,
 * then compare the gold and the files left over. Starting twice is the usual proof: the first
 * start delivers what is owed, the second must add nothing.
 */
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "screens/shop/RealMoneyShopState.h"
#include "services/InAppSupport.h"
#include "services/ServicesFixture.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace thicket {
namespace {

using enum BoosterType;
using platform::PurchaseProcessingResult;
using platform::TimeSpan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class PurchaseTest : public ServicesFixture {
protected:
    // A purchase whose result goes to `results`: its id, negative for a failure.
    void Buy(const std::string& bundleId, int id = 1)
    {
        Main().InAppSupport->InitiatePurchase(bundleId, id, [this](int callbackId, bool isError, auto, const auto&) {
            // The sign carries the outcome, so the ids given to Buy must be above zero: 3 stands
            // for a success and -3 for a failure of the same purchase.
            results.push_back(isError ? -callbackId : callbackId);
        });
    }

    // Buys the shop's card of ten gold bars through its button, as a player would.
    void BuyTheTenBarCard()
    {
        Drive("service store buy; tap MapMenu.ButtonRealMoneyShop; tap MapMenu.RealMoneyShopContents/2/Buy");
    }

    static int Gold() { return Player().GoldBarsCurrent; }
    static std::filesystem::path StoreFolder() { return platform::Device::DataFolder() / "services"; }
    static void LeaveInStore(const std::string& productId)
    {
        // After a mere Launch the store may not have made its folder yet.
        std::filesystem::create_directories(StoreFolder());
        // The name is fixed, so a second call would replace the first record instead of adding
        // one.
        platform::Files::Replace(StoreFolder() / "purchase-1", productId);
    }
    // The product ids of the purchases that the store still holds.
    static std::vector<std::string> LeftInStore()
    {
        std::vector<std::string> productIds;
        // The order of a directory listing is unspecified, so tests that expect several records
        // must compare them without regard to order. The folder must exist, or the iterator
        // throws.
        for (const auto& entry : std::filesystem::directory_iterator(StoreFolder())) {
            // A temporary such as purchase-1.tmp matches too, so an empty result also means that
            // no half-written record is left.
            if (entry.path().filename().string().starts_with("purchase-"))
                productIds.push_back(platform::Files::Read(entry.path()));
        }
        return productIds;
    }

    // What writes left under their temporary names, in the data folder and the store's.
    static std::vector<std::string> Temporaries()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::Device::DataFolder())) {
            if (entry.path().extension() == ".tmp")
                names.push_back(entry.path().filename());
        }
        return names;
    }

    std::vector<int> results;
};

// One operation of the file layer, on the file or folder of that name.
struct FileStep {
    platform::Files::Operation Kind;
    // The bare file name, without its folder, so that steps can be compared with literals wherever
    // the data folder lies.
    std::string File;
    bool operator==(const FileStep&) const = default;
};

std::string Describe(const FileStep& step)
{
    // The order must follow the enumerators of Operation, whose value is the index. A value past
    // the sixth makes at() throw rather than name a wrong step.
    constexpr std::array Names{"the create", "the write", "the sync", "the rename", "the folder sync", "the removal"};
    return fmt::format("{} of {}", Names.at(static_cast<std::size_t>(step.Kind)), step.File);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileStep; failed comparisons then print words instead of raw bytes.
void PrintTo(const FileStep& step, std::ostream* out)
{
    *out << Describe(step);
}

// Files whose names start with `prefix` cannot be written while it lasts, as on a full disk.
class FullDiskFor {
public:
    explicit FullDiskFor(const std::string& prefix)
    {
        // The prefix is captured by value because the source may outlive the argument. Operation
        // kinds are not told apart, so removals fail as well, and "player.data" also covers names
        // that continue it, such as player.data.tmp.
        platform::Files::SetFaultSource([prefix](platform::Files::Operation, const std::filesystem::path& path) {
            return path.filename().string().starts_with(prefix) ? ENOSPC : 0;
        });
    }
    // There is one fault source for the whole process, so two of these must not overlap: the first
    // to go would lift the faults of both. Copies are forbidden for the same reason.
    ~FullDiskFor() { platform::Files::SetFaultSource({}); }
    FullDiskFor(const FullDiskFor&) = delete;
    FullDiskFor& operator=(const FullDiskFor&) = delete;
};

TEST_F(PurchaseTest, EveryBundleGrantsWhatItsCardShows)
{
    struct Case {
        std::string Id;
        // Predefined counts each of Hypercolor, ThreeButterflies and NineCells, InGame each of
        // Hammer, LiquidRainbow and FreeSwap, and Hours the endless lives. So bundle_2 gives 25
        // gold, five of each of the first three, one of each of the others, and three hours.
        int Gold, Predefined, InGame, Comets, Hours;
    };
    const Case cases[] = {
        {"bundle_gold_50", 50, 0, 0, 0, 0},     {"bundle_1", 10, 3, 0, 0, 0},
        {"bundle_2", 25, 5, 1, 0, 3},           {"bundle_3", 50, 10, 3, 1, 6},
        {"bundle_4", 200, 25, 6, 3, 12},        {"bundle_5", 50, 0, 0, 0, 48},
        {"bundle_6", 100, 0, 0, 0, 72},         {"bundle_gold_10", 10, 0, 0, 0, 0},
        {"bundle_gold_25", 25, 0, 0, 0, 0},     {"bundle_gold_100", 100, 0, 0, 0, 0},
        {"bundle_gold_1000", 1000, 0, 0, 0, 0},
    };
    Start();
    for (const Case& bundle : cases) {
        SCOPED_TRACE(bundle.Id);
        // The bundles share one profile, so what the previous one gave is cleared before the exact
        // amounts are compared.
        Player().GoldBarsCurrent = 0;
        Player().Boosters.Clear();
        Player().MapEndlessBoostersTime.Clear();
        // Starting from one life makes the refill visible: a bundle with hours of endless lives
        // must bring it to five, the others must leave it at one.
        SetLives(1);
        Buy(bundle.Id);
        Drive("service store buy; wait 0.1");

        EXPECT_EQ(Gold(), bundle.Gold);
        EXPECT_EQ(Menu().TextGoldBars->Value(), std::to_string(bundle.Gold));
        for (const BoosterType type : {Hypercolor, ThreeButterflies, NineCells})
            EXPECT_EQ(Player().Boosters.GetOrDefault(type), bundle.Predefined);
        for (const BoosterType type : {Hammer, LiquidRainbow, FreeSwap})
            EXPECT_EQ(Player().Boosters.GetOrDefault(type), bundle.InGame);
        EXPECT_EQ(Player().Boosters.GetOrDefault(Comet), bundle.Comets);
        const auto now = platform::Clock::UtcNow();
        // Without an entry the default is now, which gives zero hours. The tolerance of 0.01
        // hours, 36 seconds, allows for the time that the purchase itself takes.
        EXPECT_NEAR((Player().MapEndlessBoostersTime.GetOrDefault(Lives, now) - now).TotalHours(), bundle.Hours, 0.01);
        EXPECT_EQ(Player().Lives, bundle.Hours > 0 ? 5 : 1);
    }
    EXPECT_EQ(results, std::vector<int>(std::size(cases), 1));
    EXPECT_THAT(NewCodes(), IsEmpty());
}

TEST_F(PurchaseTest, ThePiggyBankGivesFiftyToSeventyFive)
{
    Start();
    // The grant is the saved amount held between 50 and 75: 10 is raised to 50, 60 stays, 90 is
    // cut to 75. The bank is emptied in each case, so the cut part is not kept.
    for (const auto& [saved, granted] : {std::pair{10, 50}, {60, 60}, {90, 75}}) {
        Player().GoldBarsCurrent = 0;
        Player().GoldBarsInPig = saved;
        InAppSupport::AddItems("bundle_open_pig");
        EXPECT_EQ(Gold(), granted);
        EXPECT_EQ(Player().GoldBarsInPig, 0);
    }
}

TEST_F(PurchaseTest, SingleLinesExtendTimesAndStopAtFiveLives)
{
    Start();
    const auto now = platform::Clock::UtcNow();
    const auto hour = TimeSpan::FromHours(1);
    // One time still runs and one has expired. The first is extended from its end, to two hours
    // from now; the second counts from now, since adding to its old end would give no time at all.
    Player().MapEndlessBoostersTime = {{Hypercolor, now + hour}, {NineCells, now - hour}};
    InAppSupport::AddSingleItem({Hypercolor, 0, hour});
    InAppSupport::AddSingleItem({NineCells, 0, hour});
    EXPECT_EQ(Player().MapEndlessBoostersTime.At(Hypercolor), now + hour + hour);
    EXPECT_EQ(Player().MapEndlessBoostersTime.At(NineCells), now + hour);

    SetLives(3);
    // A negative count takes no life away. The five added next would make eight, and stop at five.
    InAppSupport::AddSingleItem({Lives, -1});
    EXPECT_EQ(Player().Lives, 3);
    InAppSupport::AddSingleItem({Lives, 5});
    EXPECT_EQ(Player().Lives, 5);

    // A line holds either a count or a duration; the lines above that carry an hour have a count
    // of zero.
    EXPECT_THROW(GenericShopItem(Lives, 1, hour), std::invalid_argument);
}

TEST_F(PurchaseTest, APurchaseInterruptedByAKillIsGrantedOnceAtTheNextStart)
{
    Start();
    const int before = Gold();
    Buy("bundle_gold_25");
    Drive("service store buy");
    Step(); // the store has charged, and the grant waits for the next frame
    ASSERT_EQ(Gold(), before);
    ASSERT_EQ(LeftInStore().size(), 1);

    // This kills the game between charge and grant. The store's record survives in the data
    // folder, and this start grants from it.
    Start();
    EXPECT_EQ(Gold(), before + 25);
    Start();
    EXPECT_EQ(Gold(), before + 25);
}

TEST_F(PurchaseTest, APurchaseThatCannotBeSavedIsTakenBackAndGrantedOnceAtAStartThatSavesIt)
{
    Start();
    OpenMap();
    const int before = Gold();
    {
        // Just the profile is refused: the store can still write its record, so the payment is
        // taken while the grant cannot be saved.
        const FullDiskFor profile{"player.data"};
        BuyTheTenBarCard();
        Drive("until RealMoneyShopStateError");
        EXPECT_THAT(Menu().TextRealMoneyShopError->Value(), HasSubstr("next time the game starts"));
        EXPECT_EQ(Gold(), before);
        // The label is checked apart from the profile, as the screen must not go on showing gold
        // that was taken back.
        EXPECT_EQ(Menu().TextGoldBars->Value(), std::to_string(before));
        EXPECT_EQ(LeftInStore().size(), 1);
        Drive("back; until MapGameState");
    }
    // Nothing of it is written by the saves that follow.
    Persistence::SaveDatabase();
    {
        const FullDiskFor profile{"player.data"};
        // The grant is tried again while the disk is still full. It has to be undone once more,
        // with the record left for a later start.
        Start();
        EXPECT_EQ(Gold(), before);
        EXPECT_EQ(LeftInStore().size(), 1);
    }
    Start();
    EXPECT_EQ(Gold(), before + 10);
    EXPECT_THAT(LeftInStore(), IsEmpty());
    Start();
    EXPECT_EQ(Gold(), before + 10);
}

TEST_F(PurchaseTest, AGrantThatIsSavedIsNotRepeatedWhenTheDiskFillsBeforeTheStoreLetsGo)
{
    Start();
    const int before = Gold();
    Buy("bundle_gold_25");
    Drive("service store buy");
    Step(); // the store has recorded the payment, and the grant waits for the next frame
    ASSERT_THAT(LeftInStore(), ElementsAre("bundle_gold_25"));

    // Once the profile holds the grant there is no room for anything new; files can still be removed.
    bool isFull = false;
    platform::Files::SetFaultSource([&](platform::Files::Operation operation, const std::filesystem::path& path) {
        using enum platform::Files::Operation;
        const bool needsRoom = operation == Create || operation == Write || operation == Rename;
        // The fault is decided before isFull changes, so the rename that puts the profile in place
        // still succeeds and the next operation is the first to fail.
        const int fault = isFull && needsRoom ? ENOSPC : 0;
        isFull = isFull || (operation == Rename && path.filename() == "player.data");
        return fault;
    });
    // This one frame does the grant, the save and the confirmation, so the disk fills in the
    // middle of it.
    Step();
    // The source refers to locals of this test, so it must be removed before they go, and before
    // the restart needs a working disk.
    platform::Files::SetFaultSource({});
    ASSERT_TRUE(isFull);
    EXPECT_EQ(Gold(), before + 25);
    EXPECT_THAT(results, ElementsAre(1));
    // Letting go of the purchase is a removal, which a full disk allows.
    EXPECT_THAT(LeftInStore(), IsEmpty());

    Start();
    EXPECT_EQ(Gold(), before + 25);
}

TEST_F(PurchaseTest, ADiskThatRefusesAnyStepNeitherLosesNorRepeatsAPurchase)
{
    using enum platform::Files::Operation;
    Start();
    OpenMap();
    Persistence::SaveDatabase(); // so that each save keeps a backup
    // Every step of a purchase that goes well, from the tap to the store's letting go of it.
    std::vector<FileStep> steps;
    // Returning 0 lets the operation pass, so this run merely lists the steps. Their positions
    // become the points of failure in the loop below.
    platform::Files::SetFaultSource([&](platform::Files::Operation kind, const std::filesystem::path& path) {
        steps.push_back({kind, path.filename()});
        return 0;
    });
    BuyTheTenBarCard();
    // The extra second gives the store time to remove its record, so that those steps are listed
    // too.
    Drive("until MapGameState; wait 1");
    platform::Files::SetFaultSource({});
    ASSERT_THAT(LeftInStore(), IsEmpty());
    // The store's record comes first; when any step of it fails, the store takes no payment.
    const std::vector<FileStep> recordSteps{
        {Create, "purchase-1.tmp"}, {Write, "purchase-1.tmp"}, {SyncFile, "purchase-1.tmp"},
        {Rename, "purchase-1"},     {SyncFolder, "services"},
    };
    // Were there no more steps than these, the loop would never refuse one after the payment.
    ASSERT_GT(steps.size(), recordSteps.size());
    ASSERT_EQ(std::vector(steps.begin(), steps.begin() + std::ssize(recordSteps)), recordSteps);

    for (std::size_t refused = 0; refused < steps.size(); ++refused) {
        // Removals need no room. (A confirmed purchase whose file cannot be removed comes again at the next start.)
        if (steps[refused].Kind == Delete)
            continue;
        SCOPED_TRACE(Describe(steps[refused]) + " refused");
        // Read anew in each round, as the purchases granted in earlier rounds add up.
        const int before = Gold();
        std::vector<FileStep> taken;
        platform::Files::SetFaultSource([&](platform::Files::Operation kind, const std::filesystem::path& path) {
            taken.push_back({kind, path.filename()});
            // The step has just been added, so its index is the size less one. With refused at 2,
            // two steps pass, the third fails and those after it pass again: one fault in each
            // round.
            return taken.size() == refused + 1 ? EIO : 0;
        });
        BuyTheTenBarCard();
        Drive("wait 1");
        // Depending on the step refused, the shop shows an error or closes as usual. The error
        // screen has to be left before the map can come back.
        const bool isReported = Screen() == "RealMoneyShopStateError";
        if (isReported)
            Drive("back");
        Drive("until MapGameState");
        platform::Files::SetFaultSource({});
        // Makes sure that the fault was really met, and at the same kind of step; otherwise the
        // round would prove nothing.
        ASSERT_GT(taken.size(), refused);
        ASSERT_EQ(taken[refused].Kind, steps[refused].Kind);

        // The first five steps, 0 to 4, write the store's record. A fault there means no payment
        // and no gold; from step 5 on the payment stands, and ten bars must arrive.
        const bool isPaymentRefused = refused < recordSteps.size();
        if (isPaymentRefused)
            EXPECT_TRUE(isReported);
        EXPECT_THAT(Temporaries(), IsEmpty());
        for (int start = 0; start < 2; ++start) {
            Start();
            EXPECT_EQ(Gold(), before + (isPaymentRefused ? 0 : 10)) << "after start " << start + 1;
        }
        EXPECT_THAT(LeftInStore(), IsEmpty());
        OpenMap();
    }
}

TEST_F(PurchaseTest, ARecordThatCannotBeTakenBackStandsAndIsGrantedOnce)
{
    Start();
    OpenMap();
    const int before = Gold();
    // The record takes its name, the folder cannot be synced, and then the record cannot be removed.
    bool isNamed = false;
    bool isRemovalRefused = false;
    platform::Files::SetFaultSource([&](platform::Files::Operation operation, const std::filesystem::path& path) {
        using enum platform::Files::Operation;
        // Set when the rename is asked for, so the faults below spare the operations that came
        // before it.
        isNamed = isNamed || (operation == Rename && path.filename() == "purchase-1");
        if (isNamed && operation == SyncFolder && path.filename() == "services")
            return EIO;
        // exchange returns the old value, so the first removal after the naming is refused and
        // later ones pass. The confirmed purchase can therefore still be cleared away.
        if (isNamed && operation == Delete && !std::exchange(isRemovalRefused, true))
            return EIO;
        return 0;
    });
    BuyTheTenBarCard();
    Drive("until MapGameState; wait 1");
    platform::Files::SetFaultSource({});
    ASSERT_TRUE(isRemovalRefused);
    // The record could not be withdrawn, so the payment counts as taken and is granted in the same
    // run.
    EXPECT_EQ(Gold(), before + 10);
    Start();
    EXPECT_EQ(Gold(), before + 10);
}

TEST_F(PurchaseTest, OnlyTheStoresOwnNamesAreReadAndWhatAKillCutShortIsRemovedUndelivered)
{
    // Launch loads the game without starting its services, which leaves time to lay down files
    // before the store looks at them.
    Launch();
    const int before = Gold();
    std::filesystem::create_directories(StoreFolder());
    // Writes directly, not through the file layer, so that a file can be left under a temporary
    // name.
    const auto put = [](const char* name, const char* productId) { std::ofstream(StoreFolder() / name) << productId; };
    put("purchase-4", "bundle_gold_10");
    // What a kill between a record's write and its rename leaves: that payment was never taken.
    put("purchase-2.tmp", "bundle_gold_25");
    // These resemble the store's names without being them, for instance by a leading zero or a
    // trailing letter. They must be neither granted nor removed; a single one taken for a purchase
    // would add 50 bars.
    for (const char* stranger : {"purchase-02", "purchase-3x", "purchase-", "purchase-70000", "purchase-1.bak",
                                 "purchase-02.tmp", "notes.tmp"})
        put(stranger, "bundle_gold_50");
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_EQ(Gold(), before + 10) << "after start " << start + 1;
    }
    // A set sorts the names, which lets them be compared in order. Missing from it are purchase-4,
    // which was granted, and purchase-2.tmp, which was dropped without a grant.
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(StoreFolder()))
        left.insert(entry.path().filename());
    EXPECT_THAT(left,
                ElementsAre("notes.tmp", "preferences.txt", "purchase-", "purchase-02", "purchase-02.tmp",
                            "purchase-1.bak", "purchase-3x", "purchase-70000"));
}

TEST_F(PurchaseTest, TheStoreTakesNoPaymentThatItCannotRecord)
{
    Start();
    OpenMap();
    const int before = Gold();
    {
        // The prefix covers both the temporary file and the final record.
        const FullDiskFor record{"purchase-"};
        BuyTheTenBarCard();
        Drive("until RealMoneyShopStateError; back; until MapGameState");
    }
    EXPECT_THAT(LeftInStore(), IsEmpty());
    Start();
    EXPECT_EQ(Gold(), before);
}

TEST_F(PurchaseTest, ADeferredPurchaseSucceedsAtOnceAndIsGrantedWhenPaid)
{
    Start();
    const int before = Gold();
    Buy("bundle_gold_25");
    // A deferred purchase reports success before it is paid. The payment comes more than 50 and at
    // most 61 seconds later, which the two waits enclose.
    Drive("service store defer; wait 50");
    EXPECT_THAT(results, ElementsAre(1));
    EXPECT_EQ(Gold(), before);

    Drive("wait 11");
    // The later payment brings the gold but does not call back a second time.
    EXPECT_THAT(results, ElementsAre(1));
    EXPECT_EQ(Gold(), before + 25);

    Buy("bundle_gold_10");
    Drive("service store defer; wait 1");
    // The restart comes long before the payment is due, yet this purchase is granted at the start:
    // 25 and 10 make 35.
    Start();
    EXPECT_EQ(Gold(), before + 35);
}

// Each payment has a record of its own until the game confirms it: one taken while older ones stand, whether left from
// an earlier run or still waiting to be paid, must not take their place.
TEST_F(PurchaseTest, APurchaseWhileOlderRecordsStandTakesANumberOfItsOwn)
{
    Launch();
    LeaveInStore("bundle_new"); // a product that this version does not sell, so its record stays
    Start();
    const int before = Gold();
    Buy("bundle_gold_25", 1);
    Drive("service store defer; wait 1");
    Buy("bundle_gold_10", 2);
    Drive("service store defer; wait 1");
    Buy("bundle_gold_25", 3); // the same again, while its payment waits: the store refuses it
    Drive("wait 1");
    // The refusal of the third purchase arrives as -3, and the two that wait keep their records.
    EXPECT_THAT(results, ElementsAre(1, 2, -3));
    EXPECT_THAT(LeftInStore(), UnorderedElementsAre("bundle_new", "bundle_gold_25", "bundle_gold_10"));

    Start(); // before either payment came
    EXPECT_EQ(Gold(), before + 35);
    EXPECT_THAT(LeftInStore(), ElementsAre("bundle_new"));
}

TEST_F(PurchaseTest, AProductThatTheCatalogueLacksStaysWithTheStoreAndFails)
{
    Launch();
    LeaveInStore("bundle_new");
    Start();
    // The unknown product is reported at the start, and its record is kept instead of being thrown
    // away.
    EXPECT_THAT(NewCodes(), ElementsAre(2161));
    EXPECT_EQ(LeftInStore().size(), 1);

    Buy("bundle_new");
    // Pending leaves the purchase with the store, while the buyer's callback is told of the
    // failure.
    EXPECT_EQ(Main().InAppSupport->ProcessPurchase({"bundle_new", {}}), PurchaseProcessingResult::Pending);
    EXPECT_THAT(results, ElementsAre(-1));
}

TEST_F(PurchaseTest, WithoutTheCoreAPaidPurchaseIsStillGrantedButNothingIsCollected)
{
    Launch();
    const int before = Gold();
    LeaveInStore("bundle_gold_50");
    // These commands replace the default ones, so the consent has to be given again here. That
    // makes the empty event list below telling: nothing is collected although the player agreed.
    Start("service core fail; service consent allow");

    EXPECT_EQ(Gold(), before + 50);
    EXPECT_THAT(LeftInStore(), IsEmpty());
    EXPECT_FALSE(Main().InAppSupport->IsInitialized());
    OpenMap();
    Drive("tap MapMenu.ButtonRealMoneyShop; until RealMoneyShopStateError");
    EXPECT_THAT(Menu().TextRealMoneyShopError->Value(), HasSubstr("not available"));
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(NewCodes(), IsEmpty());
}

TEST_F(PurchaseTest, AStoreThatCannotStartIsReported)
{
    Start("service store offline");
    EXPECT_THAT(NewCodes(), ElementsAre(2162));
    EXPECT_THAT(Main().InAppSupport->Products(), IsEmpty());
}

TEST_F(PurchaseTest, ANewerPurchaseTakesOverTheCallback)
{
    Start();
    const int before = Gold();
    Buy("bundle_gold_10", 1);
    Buy("bundle_gold_25", 2);
    // The second purchase takes the place of the first one's callback, which is logged as 2160.
    EXPECT_THAT(NewCodes(), ElementsAre(2160));

    EXPECT_EQ(Main().InAppSupport->ProcessPurchase({"bundle_gold_10", {}}), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Gold(), before + 10);
    // The older purchase is still granted when it arrives, but its product is not the one awaited,
    // so nobody is called.
    EXPECT_THAT(results, IsEmpty());

    Main().InAppSupport->ProcessPurchase({"bundle_gold_25", {}});
    Main().InAppSupport->ProcessPurchase({"bundle_gold_25", {}});
    // Processing the same product twice calls back once, as the callback is used up by the first
    // call.
    EXPECT_THAT(results, ElementsAre(2));
}

TEST_F(PurchaseTest, WorkFromAnotherThreadIsDoneOneItemAFrame)
{
    Start();
    const int before = Gold();
    std::thread([] {
        for (const char* id : {"bundle_gold_10", "bundle_gold_25"})
            EXPECT_EQ(Main().InAppSupport->ProcessPurchase({id, {}}), PurchaseProcessingResult::Pending);
    }).join();
    // The gold is read before each step: nothing yet, then 10 after one frame, then 35 after two.
    for (const int granted : {0, 10, 35}) {
        EXPECT_EQ(Gold(), before + granted);
        Step();
    }
}

} // namespace
} // namespace thicket
