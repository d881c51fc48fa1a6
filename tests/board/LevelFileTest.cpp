/*
 * Turns YAML texts into level, tutorial and style models, and checks the fields that come out or
 * the error that refuses them. Short text pieces are joined into a whole file, so the line numbers
 * the tests expect follow from how many lines each piece has. The fixture's hand-made ItemSetup
 * decides which colours, props and portals a text may use. Two tests go past the reader: one
 * spoils a level after reading and gathers what CheckLevels logs, the other builds styles from a
 * changed setup.
 */
#include "board/level/GameMapModel.h"
#include "board/level/LevelReader.h"
#include "board/level/TutorialDescriptor.h"
#include "board/style/ItemSetup.h"
#include "common/DebugExt.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/scene/Fields.h"

#include <gmock/gmock.h>

#include <functional>

namespace thicket {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// A layer of ten lines whose last row is given.
std::string Layer(std::string_view key, std::string_view lastRow, std::string_view otherRows = ".........")
{
    std::string text = fmt::format("{}: |\n", key);
    for (int y = 0; y < 8; ++y)
        text += fmt::format("  {}\n", otherRows);
    return text + fmt::format("  {}\n", lastRow);
}

const std::string Head = "Id: A\nNumber: 1\nMoves: 9\nStars: [1, 2, 3]\n";
const std::string NoObjectives = Head + "Objectives: []\n";
const std::string Board = Layer("Board", ".........");
const std::string Plain = NoObjectives + Board; // 15 lines

// A style without purple frames, eight-hit fossils or any dispenser but the acorn's.
class LevelFileTest : public testing::Test {
protected:
    LevelFileTest()
    {
        // The order of this table counts: six colours, then the bomb, the rock and the acorn,
        // which puts the acorn at index 8.
        for (int group = 1; group <= 6; ++group)
            setup.Items.push_back({.GroupId = group});
        setup.Items.push_back({.GroupId = 1000000, .EffectType = EffectType::HyperColor});
        setup.Items.push_back({.GroupId = 1000001, .Behavior = ItemBehavior::NoMatchObject});
        setup.Items.push_back({.GroupId = 1000002, .Behavior = ItemBehavior::DropDownObject});
        for (int bit = 0; bit < 27; ++bit)
            setup.Props.push_back({.PropType = static_cast<PropType>(1 << bit)});
        setup.GameStyles.push_back({.ColorFrameColors = {{1}, {2}, {3}, {4}, {5}}});
        setup.Dispensers.push_back({.DispenserType = DispenserType::DropDownObject});
        setup.PortalColors.resize(2);
    }

    // The ring check comes second because it needs the finished level; it takes the document as
    // well, and its refusal names a line like the reader's own.
    GameLevelModel Read(const std::string& yaml) const
    {
        const engine::Node document = engine::ParseDocument(yaml, "007.yaml");
        GameLevelModel level = LevelReader(setup).Read(document);
        RefusePortalRings(level, document);
        return level;
    }

    ItemSetup setup;
};

TEST_F(LevelFileTest, EveryKeyReachesItsField)
{
    const std::string keys = R"(
Id: Glade
Number: 7
Version: 2
ScoreVersion: 3
Difficulty: Impossible
VisualDifficulty: Hard
Moves: 20
MovesAdjust: -1
ExtraMoves: 4
Stars: [100, 200, 300, 400]
Colors: 4
Without: [Orange, Green]
DisallowBoosters: [Hammer, Comet]
DisallowAllBoosters: true
GoldBarsPerStar: 5
Tutorial: swap
TutorialOnly: true
Reward: {Booster: FreeSwap, Amount: 6}
Objectives: [{Collect: Blue, Count: 8}, {Collect: Rock, Count: 1}, {Explode: Butterfly, Count: 2}, {Clear: Ice}]
Portals: [{From: [1, 8], To: [7, 0], Color: 2}]
Dispensers: [{At: [4, 0], Drops: Acorn, Every: 3}]
)";
    // Spaces part the cells because some marks need two characters, such as vl for an entry point
    // with a leaf. Layers add up in a cell: column 5 of the last row gets its leaf from Board, and
    // its double ice and chain from Cover.
    const GameLevelModel level = Read(keys + Layer("Board", "# l L 7 F vl . . .") + Layer("Cover", ". . . . . 2C K U S")
                                      + Layer("Frames", "......B..") + Layer("Items", ". . . . . G| * A %"));

    // Without sets a bit for each colour left out, with Red as bit 0: Orange is bit 1 and Green
    // bit 3, which gives 0b1010.
    EXPECT_THAT((std::array{level.LevelNumber, level.LevelVersion, level.ScoreVersion, level.SwapLimit,
                            level.SwapLimitAdjust, level.ManualSwapLimitAdjust, level.OneStarScore, level.TwoStarsScore,
                            level.ThreeStarsScore, level.SuperStarsScore, level.ItemCount,
                            static_cast<int>(level.ExcludedItems), level.GoldBarsPerStar, level.Reward.Amount}),
                ElementsAre(7, 2, 3, 20, -1, 4, 100, 200, 300, 400, 4, 0b1010, 5, 6));
    EXPECT_EQ(level.Difficulty, GameLevelDifficulty::Impossible);
    EXPECT_EQ(level.VisualDifficulty, GameLevelDifficulty::Hard);
    EXPECT_THAT(level.DisallowBoosters, ElementsAre(BoosterType::Hammer, BoosterType::Comet));
    EXPECT_TRUE(level.DisallowAllBoosters && level.IsTutorial() && level.Fields.at(0).IsTutorialOnly);
    EXPECT_EQ(level.Reward.BoosterType, BoosterType::FreeSwap);

    const ObjectiveList objectives = level.Fields[0].Objectives();
    EXPECT_THAT(std::vector(objectives.begin(), objectives.end()),
                ElementsAre(GameObjective{GameObjectiveType::RegularItem, 4, EffectType::None, 8},
                            GameObjective{GameObjectiveType::NoMatchItem, 0, EffectType::None, 1},
                            GameObjective{GameObjectiveType::Effect, 0, EffectType::Butterfly, 2},
                            GameObjective{GameObjectiveType::FrozenCells}));

    const GameFieldModel& field = level.Fields[0].Field;
    const auto lastFour = [](const auto& cells) { return std::vector(cells.end() - 4, cells.end()); };
    std::vector<PropType> props;
    for (int x = 0; x < 9; ++x)
        props.push_back(field.PropsAt(x, 8));
    using enum PropType;
    EXPECT_THAT(props,
                ElementsAre(Hole, Block, Block2, Barrier7, Flower5, Block | Freeze2 | Chains1, Lock | ColorFrame, Skull,
                            Spider));
    // A row mask keeps column 0 in its highest bit, so column x is bit 8 - x.
    EXPECT_EQ(field.HoleCells[8], 0b100000000);
    // The v in column 5 sets bit 8 - 5 = 3. The other rows stay 0 because a marked entry point
    // replaces the default ones at the tops.
    EXPECT_THAT(field.RespawnPoints, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0b1000));
    EXPECT_THAT(lastFour(field.ColorFrameCells), ElementsAre(0, 5, 0, 0));
    // Columns 5 to 8 hold G|, *, A and %. Items count from 1 in the order of the setup's table, so
    // the bomb is 7 and the acorn 9; % names no item and leaves 0, but has an effect.
    EXPECT_THAT(lastFour(field.PredefinedItem), ElementsAre(4, 7, 9, 0));
    EXPECT_THAT(lastFour(field.PredefinedEffect), ElementsAre(3, 6, 0, 5));
    EXPECT_EQ(field.PortalExitAt(1, 8), Point(7, 0));
    EXPECT_EQ(field.PortalColor[CellIndex(1, 8)], 2);
    EXPECT_EQ(field.Dispensers[4], DispenserType::DropDownObject);
    EXPECT_EQ(field.DispenserCount[4], 3);

    // Portal colours count neither for equality nor for the hash, while one dispenser count in the
    // last cell changes both. The two must use the same fields, or equal boards could hash
    // differently.
    GameFieldModel other = field;
    other.PortalColor.fill(1);
    EXPECT_TRUE(other == field && other.GetHashCode() == field.GetHashCode());
    other.DispenserCount[80] = 1;
    EXPECT_TRUE(other != field && other.GetHashCode() != field.GetHashCode());
}

// Items enter at the first cell of a column that is neither hole nor flower; a fossil will do.
// Columns 3 to 7 enter in row 0, bits 5 to 1, and columns 1 and 2 in row 8, bits 7 and 6. Column 0
// is all holes, and column 8 is fed by the portal that ends at [8, 0].
TEST_F(LevelFileTest, ItemsEnterAtTheTopOfEachColumnThatNoPortalFeeds)
{
    const std::string yaml = NoObjectives + Layer("Board", "#........", "##F1.....");
    EXPECT_THAT(Read(yaml + "Portals: [{From: [4, 8], To: [8, 0]}]").Fields[0].Field.RespawnPoints,
                ElementsAre(0b000111110, 0, 0, 0, 0, 0, 0, 0, 0b011000000));
    EXPECT_EQ(Read(yaml + "SpawnAtTops: false").Fields[0].Field.RespawnPoints, RowMask{});
}

TEST_F(LevelFileTest, ABadFileIsRefusedWithItsLineAndReason)
{
    // Leaves make 8 * 9 + 1 = 73 props, ice and chains 8 * 9 * 2 = 144, and frames 8 * 4 = 32,
    // together 249.
    const std::string crowded = NoObjectives + Layer("Board", "l........", "lllllllll")
        + Layer("Cover", ".........", "1C 1C 1C 1C 1C 1C 1C 1C 1C") + Layer("Frames", ".........", "RRRR.....");
    // In the case of two portals neither loops alone: [0, 8] leads to the top of column 1, whose
    // foot leads back into column 0 at [0, 3]. In the last case the chain does not count as ice.
    const struct {
        std::string Yaml;
        int Line;
        const char* Reason;
    } cases[] = {
        {Plain + "Colours: 4", 16, "Colours"},
        {Plain + "Colors: 7", 16, "colours for 1 to 6"},
        {Plain + "Without: [Rock]", 16, "not a colour"},
        {NoObjectives, 1, "Board"},
        {NoObjectives + "Board: |\n  .........\n", 6, "expected 9 rows, found 1"},
        {Plain + "  .........\n", 16, "expected 9 rows, found more"},
        {NoObjectives + Layer("Board", ". . ."), 15, "expected 9 cells in a row, found 3"},
        {NoObjectives + Layer("Board", "...?....."), 15, "unknown mark \"?\" at [3, 8]"},
        {NoObjectives + Layer("Board", "8........"), 15, "no prop Barrier8"},
        {Head + "Objectives:\n  - {Collect: Pink, Count: 1}", 6, "no item \"Pink\""},
        {Head + "Objectives:\n  - {Collect: Red}", 6, "Count"},
        {Head + "Objectives: [{Clear: Ice}, {Clear: Ice}, {Clear: Ice}, {Clear: Ice}, {Clear: Ice}]", 5, "at most 4"},
        {Plain + Layer("Frames", "P........"), 25, "no frame colour"},
        {Plain + Layer("Items", "X- . . . . . . . ."), 25, "cannot be a special"},
        {Plain + Layer("Items", "RG . . . . . . . ."), 25, "one item"},
        {NoObjectives + Layer("Board", "3........") + Layer("Items", "R........"), 25, "cannot stand on"},
        {Plain + "Portals:\n  - {From: [0, 8], To: [9, 0]}", 17, "[9, 0] is off the board"},
        {Plain + "Portals:\n  - {From: [0, 8], To: [1, 0], Color: 3}", 17, "only 2 portal colours"},
        {Plain + "Portals:\n  - {From: [0, 8], To: [1, 0]}\n  - {From: [2, 8], To: [1, 0]}", 18, "ends at the same"},
        {Plain + "Portals:\n  - {From: [0, 8], To: [1, 0]}\n  - {From: [1, 8], To: [0, 3]}", 16, "back to itself"},
        {Plain + "Dispensers:\n  - {At: [0, 0], Drops: Item3}", 17, "no dispenser of Item3"},
        {crowded, 6, "249 props"},
        {"Id: ''\n" + Plain.substr(Plain.find('\n') + 1), 1, "needs an id"},
        {"Id: A\nNumber: 1\nMoves: -1\nStars: [1, 2, 3]\nObjectives: []\n" + Board, 3, "fewer than 0 moves"},
        {Head + "Objectives:\n  - {Collect: Red, Count: 0}\n" + Board, 6, "count of at least 1"},
        {Head + "Objectives:\n  - {Collect: Acorn, Count: 2}\n  - {Explode: Vertical, Count: -2}\n" + Board, 7,
         "at least 1"},
        {Head + "Objectives:\n  - {Explode: None, Count: 2}\n" + Board, 6, "None is no special"},
        {Head + "Objectives:\n  - {Collect: Red, Count: 5}\n  - {Clear: Ice}\n" + Layer("Board", "1F.llL..#")
             + Layer("Cover", "C........"),
         7, "the board has no Ice to clear"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Read(test.Yaml); },
                    ThrowsMessage<engine::AssetError>(
                        AllOf(StartsWith(fmt::format("007.yaml:{}:", test.Line)), HasSubstr(test.Reason))));
    }
    // No moves means no limit: the catalogue logs it as a slip, but the file is sound.
    EXPECT_EQ(Read("Id: A\nNumber: 1\nMoves: 0\nStars: [1, 2, 3]\nObjectives: []\n" + Board).SwapLimit, 0);
}

// A hole or flower at [1, 4] cuts the way down, so what comes out at [1, 0] cannot reach [1, 8]
// again. Fossils and leaves do not count as a cut, nor does a hole in the next column.
TEST_F(LevelFileTest, OnlyHolesAndFlowersBreakAPortalRing)
{
    // The portal leads from the foot of column 1 back to its top, past whatever stands in row 4.
    const auto withRow4 = [](std::string_view row) {
        std::string board = "Board: |\n";
        for (int y = 0; y < 9; ++y)
            board += fmt::format("  {}\n", y == 4 ? row : ".........");
        return NoObjectives + board + "Portals: [{From: [1, 8], To: [1, 0]}]\n";
    };
    for (const char* row : {"l#.......", ".#.......", ".F......."})
        EXPECT_NO_THROW(Read(withRow4(row))) << row;
    for (const char* row : {"#........", ".3.......", ".L......."}) {
        EXPECT_THAT([&] { Read(withRow4(row)); },
                    ThrowsMessage<engine::AssetError>(HasSubstr("the portal at [1, 8] leads back to itself")))
            << row;
    }
}

TEST_F(LevelFileTest, TheCatalogueLogsSlipsOfDesign)
{
    // Makes two copies of a sound level, gives the second its own id and number, and lets spoil
    // change that one. Index 1 in a message is therefore the spoiled level.
    const auto findings = [this](const std::function<void(GameLevelModel&)>& spoil) {
        GameMapModel map;
        map.Levels.assign(
            2, Read(Head + "Objectives: [{Clear: Ice}]\n" + Layer("Board", ".........") + Layer("Cover", "1........")));
        map.Levels[0].TutorialId = "swap";
        map.Levels[1].LevelId = "B";
        map.Levels[1].LevelNumber = 2;
        spoil(map.Levels[1]);

        std::vector<std::string> lines;
        // The sink refers to the local lines, so it must be replaced before the lambda returns.
        // Setting it after Read keeps the reader's own logging out of the result.
        engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
        map.CheckLevels();
        engine::Log::SetSink({});
        return lines;
    };
    const auto only = [](const char* text) { return ElementsAre(HasSubstr(text)); };

    EXPECT_THAT(findings([](auto&) {}), IsEmpty());
    // Ids are compared without regard to case: SWAP clashes with swap here, and a with A below.
    EXPECT_THAT(findings([](auto& l) { l.TutorialId = "SWAP"; }), only("Duplicate tutorial: SWAP; level index: 1"));
    EXPECT_THAT(findings([](auto& l) { l.Fields[0].IsTutorialOnly = true; }), only("Tutorial only field"));
    EXPECT_THAT(findings([](auto& l) { l.LevelId = "a"; }), only("Duplicate level Id: a; level index: 1"));
    // Numbers have to rise from level to level, so a repeated 1 breaks two rules and logs two
    // lines.
    EXPECT_THAT(findings([](auto& l) { l.LevelNumber = 1; }),
                ElementsAre(HasSubstr("Duplicate level number"), HasSubstr("not ordered")));
    EXPECT_THAT(findings([](auto& l) { l.Fields[0].Obj1 = {}; }), only("no objectives"));
    EXPECT_THAT(findings([](auto& l) { l.SwapLimit = 0; }), only("no swap limit"));
    EXPECT_THAT(findings([](auto& l) { l.TwoStarsScore = 0; }), only("no score for stars"));
    EXPECT_THAT(findings([](auto& l) { l.OneStarScore = -1; }), only("negative score"));
    EXPECT_THAT(findings([](auto& l) { l.TwoStarsScore = 3; }), only("wrong score"));
    // With stars at 1, 2 and 3 and a top score of 8, each step is 1 / 8 = 0.125.
    EXPECT_THAT(findings([](auto& l) { l.SuperStarsScore = 8; }), only("stars: B; level index: 1; 0.125; 0.125"));
    EXPECT_THAT(findings([](auto& l) { l.LevelId = "tEsting", l.TwoStarsScore = 0; }), IsEmpty());
    // Six colours are asked for, but one exclusion leaves five.
    EXPECT_THAT(findings([](auto& l) { l.ItemCount = 6, l.ExcludedItems = GameLevelExcludedItem::Item2; }),
                only("Too many items excluded"));
}

TEST_F(LevelFileTest, AStyleLogsAMisplacedGroupAndRefusesABrokenTable)
{
    const GameStyleModel style(GameStyle::Gems, setup);
    EXPECT_EQ(style.MapItemIndexGroupId.at(8), style.DropDownItemGroupId());
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::GameStyleError), 0);

    setup.Items[0].GroupId = 2000000;
    EXPECT_EQ(GameStyleModel(GameStyle::Gems, setup).GroupIds().front(), 2000000);
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::GameStyleError), 1);

    // The second item already has group 2, and 0 is not accepted as a group.
    for (const int group : {0, 2}) {
        setup.Items[0].GroupId = group;
        EXPECT_THROW(GameStyleModel(GameStyle::Gems, setup), std::invalid_argument);
    }
}

TEST(TutorialFileTest, StepsAreReadAndBadOnesRefused)
{
    const auto read = [](const std::string& steps) {
        TutorialDescriptor tutorial;
        engine::ReadRecord(engine::ParseDocument("Seed: 5\nSteps:\n" + steps, "swap.yaml"), tutorial);
        return tutorial.Steps;
    };
    const auto steps = read("- {Action: NextStepOnSwap, Move: [[3, 4], [4, 4]], Uncover: [[1, 2], [5, 6]]}\n"
                            "- {Action: NextStepOnTap, TopMessage: Hello}");
    // An allowed move has no direction: it is written from [3, 4] to [4, 4] and asked for the
    // other way round.
    EXPECT_TRUE(steps.at(0).IsMovementAllowed(4, 4, 3, 4));
    EXPECT_FALSE(steps[0].IsMovementAllowed(4, 4, 5, 4) || steps[0].FullBlock);
    EXPECT_THAT((std::array{steps[0].HideLeft, steps[0].HideTop, steps[0].HideRight, steps[0].HideBottom}),
                ElementsAre(1, 2, 5, 6));
    // A step with neither Move nor Uncover sets FullBlock, yet IsMovementAllowed accepts a swap it
    // was never told of.
    EXPECT_TRUE(steps.at(1).FullBlock && steps[1].IsMovementAllowed(0, 0, 1, 0));

    EXPECT_THAT([&] { read("- {Action: NextStepOnSwap, Move: [[3, 4], [4, 5]]}"); },
                ThrowsMessage<engine::AssetError>(AllOf(StartsWith("swap.yaml:3:"), HasSubstr("not neighbours"))));
}

} // namespace
} // namespace thicket
