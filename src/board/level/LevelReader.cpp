/*
 * Turns one parsed level document into a GameLevelModel and refuses what the game's style cannot
 * show. Read takes the level's own keys and then calls ReadField for the first field, whose keys
 * stand at the top level of the same document, and again for each entry of MoreFields. ReadField
 * fills the masks first, since items, column tops and the final checks depend on them.
 * RefusePortalRings is a separate step for the caller, run on a finished level together with its
 * document.
 */
#include "board/level/LevelReader.h"

#include "board/level/LevelMarks.h"
#include "board/level/TextGrid.h"
#include "board/style/ItemSetup.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace thicket {

namespace {

using engine::Fields;
using engine::Node;

// Both the style model and the dispenser lookup use this value, so what is checked here is checked
// against one style.
constexpr GameStyle LevelStyle = GameStyle::Gems;
// Cells that no item ever enters or passes: a flower never leaves its cell, even once it has bloomed.
constexpr PropType PermanentHoles = PropType::Hole | PropType::AnyFlower;

// Ties a character of a text grid to the mask it sets. The pointer to member lets one function,
// ReadMasks, serve both tables.
struct MaskMark {
    char Mark;
    RowMask GameFieldModel::*Mask;
};

// Marks for the Board grid. Digits mean barriers here but ice in CoverMarks, so a grid must be
// read with its own table. A 'v' sets a spawn point by hand, which also turns off the automatic
// ones unless SpawnAtTops asks for them.
constexpr MaskMark BoardMarks[] = {
    {'#', &GameFieldModel::HoleCells},     {'l', &GameFieldModel::BlockedCells},  {'L', &GameFieldModel::Blocked2Cells},
    {'F', &GameFieldModel::Flower5Cells},  {'1', &GameFieldModel::Barrier1Cells}, {'2', &GameFieldModel::Barrier2Cells},
    {'3', &GameFieldModel::Barrier3Cells}, {'4', &GameFieldModel::Barrier4Cells}, {'5', &GameFieldModel::Barrier5Cells},
    {'6', &GameFieldModel::Barrier6Cells}, {'7', &GameFieldModel::Barrier7Cells}, {'8', &GameFieldModel::Barrier8Cells},
    {'v', &GameFieldModel::RespawnPoints},
};

// Marks for the Cover grid, which is read into the same field after Board, so a cell can have
// marks from both.
constexpr MaskMark CoverMarks[] = {
    {'1', &GameFieldModel::Frozen1Cells}, {'2', &GameFieldModel::Frozen2Cells}, {'3', &GameFieldModel::Frozen3Cells},
    {'C', &GameFieldModel::Chains1Cells}, {'K', &GameFieldModel::LockCells},    {'U', &GameFieldModel::SkullCells},
    {'S', &GameFieldModel::SpiderCells},
};

// Each type listed here needs a mask in GameObjective::PropMask. Without one, ReadObjective would
// demand a Count and the check for absent props would pass over it.
constexpr std::pair<std::string_view, GameObjectiveType> ClearNames[] = {
    {"Leaves", GameObjectiveType::BlockedCells}, {"Fossils", GameObjectiveType::Barriers},
    {"Ice", GameObjectiveType::FrozenCells},     {"Flowers", GameObjectiveType::Flowers},
    {"Frames", GameObjectiveType::ColorFrames},
};

// The elements of a list that may be absent.
std::span<const Node> Elements(const Node* list)
{
    // An absent list reads as an empty one, so callers can loop without a test. The span points
    // into the node, which must outlive it.
    if (!list)
        return {};
    if (!list->IsList())
        list->Fail("expected a list");
    return list->Items;
}

void ReadMasks(const Node& node, std::span<const MaskMark> marks, GameFieldModel& field)
{
    TextGrid(node).ForEachMark([&](Point cell, char mark) {
        // Returning false tells the grid that the mark is not in this table.
        const auto found = std::ranges::find(marks, mark, &MaskMark::Mark);
        if (found == marks.end())
            return false;
        // The arrow binds tighter than .*, so this picks the mask that the found entry names.
        AddCell(field.*found->Mask, cell.X, cell.Y);
        return true;
    });
}

// Items enter each column at its first cell that can ever hold one, unless a portal feeds that cell.
void AddColumnTops(GameFieldModel& field)
{
    // Exits are gathered for the whole board first, because the portal that feeds a column may
    // start in any other column.
    CellSet portalExits;
    for (const Point cell : AllCells()) {
        if (const Point exit = field.PortalExitAt(cell.X, cell.Y); exit.IsValid)
            portalExits.Add(exit);
    }
    for (int x = 0; x < Constants::GridWidth; ++x) {
        int y = 0;
        // Only permanent holes are skipped. With holes at y 0 and 1 the column spawns at y 2,
        // while a blocked cell ends the search because it can be cleared. A column of nothing but
        // holes runs to GridHeight and gets no spawn point.
        while (y < Constants::GridHeight && HasAny(field.PropsAt(x, y), PermanentHoles))
            ++y;
        if (y < Constants::GridHeight && !portalExits.Contains(x, y))
            AddCell(field.RespawnPoints, x, y);
    }
}

void ReadStars(Fields& fields, GameLevelModel& level)
{
    std::vector<int> stars;
    fields.Required("Stars", stars);
    if (stars.size() != 3 && stars.size() != 4)
        fields.Require("Stars").Fail("expected three scores, and perhaps a fourth that fills the bar");
    // Three scores get a 0 as the fourth, and FullScore then falls back on the three-star score.
    stars.resize(4);
    level.OneStarScore = stars[0];
    level.TwoStarsScore = stars[1];
    level.ThreeStarsScore = stars[2];
    level.SuperStarsScore = stars[3];
}

// Such an objective would be met before the first move.
void RefuseClearingAbsentProps(const Node& node, const GameObjective& objective, const GameFieldModel& field)
{
    // The mask is None for objectives that collect or explode, which need nothing on the board at
    // the start.
    const PropType mask = GameObjective::PropMask(objective.Type);
    const auto holds = [&](Point cell) { return HasAny(field.PropsAt(cell.X, cell.Y), mask); };
    // Only the Clear branch of ReadObjective gives a type with a mask, so the node has a Clear key
    // whenever this fails.
    if (mask != PropType::None && std::ranges::none_of(AllCells(), holds))
        node.Fail(fmt::format("the board has no {} to clear", node.Find("Clear")->Value));
}

void ReadReward(const Node& node, GameLevelReward& reward)
{
    Fields fields(node);
    fields.Required("Booster", reward.BoosterType);
    fields.Required("Amount", reward.Amount);
    fields.Finish();
}

} // namespace

// Keeps a reference to the setup, which must outlive the reader. The style is built once and
// serves every level read.
LevelReader::LevelReader(const ItemSetup& setup)
    : setup(setup)
    , style(LevelStyle, setup)
{
}

GameLevelModel LevelReader::Read(const Node& document) const
{
    GameLevelModel level;
    Fields fields(document);
    fields.Required("Id", level.LevelId);
    if (level.LevelId.empty())
        fields.Require("Id").Fail("a level needs an id");
    fields.Required("Number", level.LevelNumber);
    fields.Optional("Version", level.LevelVersion);
    fields.Optional("ScoreVersion", level.ScoreVersion);
    fields.Optional("Difficulty", level.Difficulty);
    // Set before the optional read, so that a level without its own VisualDifficulty looks as hard
    // as it is.
    level.VisualDifficulty = level.Difficulty;
    fields.Optional("VisualDifficulty", level.VisualDifficulty);
    fields.Required("Moves", level.SwapLimit);
    // Zero is let through, as it means no limit; CheckLevels logs such a level.
    if (level.SwapLimit < 0)
        fields.Require("Moves").Fail("a level cannot have fewer than 0 moves");
    fields.Optional("MovesAdjust", level.SwapLimitAdjust);
    fields.Optional("ExtraMoves", level.ManualSwapLimitAdjust);
    ReadStars(fields, level);
    ReadColors(fields, level);
    fields.Optional("DisallowBoosters", level.DisallowBoosters);
    fields.Optional("DisallowAllBoosters", level.DisallowAllBoosters);
    fields.Optional("GoldBarsPerStar", level.GoldBarsPerStar);
    fields.Optional("Tutorial", level.TutorialId);
    if (const Node* reward = fields.Take("Reward"))
        ReadReward(*reward, level.Reward);

    // This push makes sure that a level has at least one field, which RefusePortalRings relies on
    // when it takes the front one.
    level.Fields.push_back(ReadField(fields));
    for (const Node& node : Elements(fields.Take("MoreFields"))) {
        Fields more(node);
        level.Fields.push_back(ReadField(more));
        more.Finish();
    }
    // Comes last, after ReadField has taken its keys from the same Fields object.
    fields.Finish();
    return level;
}

void LevelReader::ReadColors(Fields& fields, GameLevelModel& level) const
{
    // The range is checked only when the key is there; otherwise ItemCount keeps its 0 for all
    // colours.
    if (fields.Optional("Colors", level.ItemCount)
        && (level.ItemCount < 0 || level.ItemCount > Constants::MaxItemCount))
        fields.Require("Colors").Fail(fmt::format("the style has colours for 1 to {}", Constants::MaxItemCount));

    for (const Node& name : Elements(fields.Take("Without"))) {
        const int index = ReadItemIndex(name);
        // ReadItemIndex also accepts the bomb, the rock and the acorn, whose indices lie past the
        // colours.
        if (index >= Constants::MaxItemCount)
            name.Fail(fmt::format("{} is not a colour", name.Value));
        // The shift is done before the |. Yellow has index 2 and sets bit value 4, which is Item3.
        // Naming a colour twice changes nothing.
        level.ExcludedItems = static_cast<GameLevelExcludedItem>(static_cast<int>(level.ExcludedItems) | 1 << index);
    }
}

GameFieldElement LevelReader::ReadField(Fields& fields) const
{
    GameFieldElement element;
    fields.Optional("TutorialOnly", element.IsTutorialOnly);

    // The slots are filled in file order from Obj1 on, and the unused ones keep the type None.
    const std::array slots{&element.Obj1, &element.Obj2, &element.Obj3, &element.Obj4};
    const std::span<const Node> objectives = Elements(&fields.Require("Objectives"));
    // The error is put on the fifth objective, the first one too many.
    if (objectives.size() > slots.size())
        objectives[slots.size()].Fail(fmt::format("a field has at most {} objectives", slots.size()));
    for (std::size_t i = 0; i < objectives.size(); ++i)
        *slots[i] = ReadObjective(objectives[i]);

    GameFieldModel& field = element.Field;
    const Node& board = fields.Require("Board");
    // The masks must be in place before ReadItems, which refuses an item on a hole, a fossil or a
    // flower.
    ReadMasks(board, BoardMarks, field);
    if (const Node* cover = fields.Take("Cover"))
        ReadMasks(*cover, CoverMarks, field);
    if (const Node* frames = fields.Take("Frames"))
        ReadFrames(*frames, field);
    if (const Node* items = fields.Take("Items"))
        ReadItems(*items, field);
    for (const Node& portal : Elements(fields.Take("Portals")))
        ReadPortal(portal, field);
    for (const Node& dispenser : Elements(fields.Take("Dispensers")))
        ReadDispenser(dispenser, field);

    // Spawn points marked by hand switch the automatic ones off by default, and an explicit
    // SpawnAtTops: true adds both kinds. This has to follow the portals, since AddColumnTops
    // leaves out their exits.
    bool spawnAtTops = field.RespawnPoints == RowMask{};
    fields.Optional("SpawnAtTops", spawnAtTops);
    if (spawnAtTops)
        AddColumnTops(field);

    CheckProps(board, field);
    // Waits until the whole field is read, because props come from Board, Cover and Frames alike.
    for (std::size_t i = 0; i < objectives.size(); ++i)
        RefuseClearingAbsentProps(objectives[i], *slots[i], field);
    return element;
}

GameObjective LevelReader::ReadObjective(const Node& node) const
{
    GameObjective objective;
    Fields fields(node);
    // The keys are tried in the order Clear, Collect, Explode, and the first one present decides
    // the type.
    if (const Node* props = fields.Take("Clear")) {
        const auto* found = std::ranges::find(ClearNames, props->Value, [](const auto& entry) { return entry.first; });
        if (found == std::end(ClearNames))
            props->Fail("expected Leaves, Fossils, Ice, Flowers or Frames");
        objective.Type = found->second;
        fields.Optional("Count", objective.Count);
    } else if (const Node* item = fields.Take("Collect")) {
        switch (const int index = ReadItemIndex(*item)) {
        case LevelMarks::RockIndex: objective.Type = GameObjectiveType::NoMatchItem; break;
        case LevelMarks::AcornIndex: objective.Type = GameObjectiveType::DropDownItem; break;
        // Items other than the rock and the acorn are told apart by their index, which
        // CountObjective later maps to a group.
        default: objective = {.Type = GameObjectiveType::RegularItem, .ItemIndex = index};
        }
        fields.Required("Count", objective.Count);
    } else if (fields.Optional("Explode", objective.Effect)) {
        if (objective.Effect == EffectType::None)
            fields.Require("Explode").Fail("None is no special to explode");
        objective.Type = GameObjectiveType::Effect;
        fields.Required("Count", objective.Count);
    } else {
        fields.Fail("an objective needs Collect, Explode or Clear");
    }
    // Objectives that clear props are exempt, as they ask for all on the board. For the others a
    // count of 0 would be met at once.
    if (GameObjective::PropMask(objective.Type) == PropType::None && objective.Count <= 0)
        fields.Require("Count").Fail("an objective needs a count of at least 1");
    fields.Finish();
    return objective;
}

int LevelReader::ReadItemIndex(const Node& node) const
{
    const auto* found = std::ranges::find(LevelMarks::ItemNames, node.Value);
    // The position in ItemNames is the item index, so "Green" gives 3. The match is exact,
    // including case. For an unknown name the index is one past the end, and the test below stops
    // before using it.
    const int index = static_cast<int>(found - LevelMarks::ItemNames.begin());
    if (found == LevelMarks::ItemNames.end() || !HasItemStyle(index))
        node.Fail(fmt::format("the style has no item \"{}\"", node.Value));
    return index;
}

void LevelReader::ReadFrames(const Node& node, GameFieldModel& field) const
{
    const TextGrid grid(node);
    grid.ForEachMark([&](Point cell, char mark) {
        const std::size_t position = LevelMarks::Items.find(mark);
        if (position == std::string_view::npos)
            return false;
        const int index = static_cast<int>(position);
        // HasItemStyle comes first because the lookup with at needs the index to be in the map.
        if (!HasItemStyle(index) || !style.MapColorFrameColors.contains(style.MapItemIndexGroupId.at(index)))
            grid.Fail(cell, fmt::format("the style has no frame colour for \"{}\"", mark));
        // Stored as index + 1, since 0 stands for no frame: 'G' has index 3 and is stored as 4.
        // The exchange writes the new value and yields the old one, so a second frame in the cell
        // is noticed.
        if (std::exchange(field.ColorFrameCells[CellIndex(cell)], static_cast<std::int16_t>(index + 1)) != 0)
            grid.Fail(cell, "two frames in one cell");
        return true;
    });
}

void LevelReader::ReadItems(const Node& node, GameFieldModel& field) const
{
    const TextGrid grid(node);
    grid.ForEachMark([&](Point cell, char mark) {
        const std::size_t index = LevelMarks::Items.find(mark);
        // A mark may be found in both lists: '*' is the bomb among the items and HyperColor among
        // the specials, so this one mark sets both.
        const auto* special = std::ranges::find(LevelMarks::Specials, mark, &std::pair<char, EffectType>::first);
        const bool isItem = index != std::string_view::npos;
        const bool isSpecial = special != LevelMarks::Specials.end();
        // Item and special can come as two marks for one cell, so these refer to what an earlier
        // mark may have written already.
        std::int16_t& item = field.PredefinedItem[CellIndex(cell)];
        std::int16_t& effect = field.PredefinedEffect[CellIndex(cell)];
        if (!isItem && !isSpecial)
            return false;

        // Tested before anything is written, so a value found here can only come from an earlier
        // mark.
        if ((isItem && item != 0) || (isSpecial && effect != 0))
            grid.Fail(cell, "a cell holds one item with one special");
        if (isItem && !HasItemStyle(static_cast<int>(index)))
            grid.Fail(cell, fmt::format("the style has no item \"{}\"", mark));
        if (HasAny(field.PropsAt(cell.X, cell.Y), PropType::AnyHole))
            grid.Fail(cell, "an item cannot stand on a hole, a fossil or a flower");
        // Shifted by one like the frames, so that 0 means that no item is set.
        if (isItem)
            item = static_cast<std::int16_t>(index + 1);
        if (isSpecial)
            effect = static_cast<std::int16_t>(special->second);
        // Runs after both writes, so it catches a rock with a special whichever mark came first.
        // The rock is stored as 8, and 8 - 1 reaches RockIndex. A special without an item gives -1
        // and passes.
        if (effect != 0 && item - 1 >= LevelMarks::RockIndex)
            grid.Fail(cell, "a rock or an acorn cannot be a special");
        return true;
    });
}

void LevelReader::ReadPortal(const Node& node, GameFieldModel& field) const
{
    Fields fields(node);
    const int entry = CellIndex(ReadCell(fields.Require("From")));
    const Point exit = ReadCell(fields.Require("To"));
    // Coordinates are stored plus one, so 0 in PortalX alone shows that no portal starts here.
    if (field.PortalX[entry] != 0)
        fields.Fail("another portal starts at the same cell");
    // Two portals may not share an exit, so the whole board is searched before the new one is
    // written.
    if (std::ranges::any_of(AllCells(), [&](Point cell) { return field.PortalExitAt(cell.X, cell.Y) == exit; }))
        fields.Fail("another portal ends at the same cell");

    // An exit at x 3, y 0 is stored as 4 and 1.
    field.PortalX[entry] = static_cast<std::uint8_t>(exit.X + 1);
    field.PortalY[entry] = static_cast<std::uint8_t>(exit.Y + 1);
    fields.Optional("Color", field.PortalColor[entry]);
    // Colour 0 is treated as 1, so even a portal without a colour needs one in the setup. With
    // three colours, 0 to 3 pass and 4 fails.
    if (std::max<std::size_t>(field.PortalColor[entry], 1) > setup.PortalColors.size())
        fields.Fail(fmt::format("the style has only {} portal colours", setup.PortalColors.size()));
    fields.Finish();
}

void LevelReader::ReadDispenser(const Node& node, GameFieldModel& field) const
{
    Fields fields(node);
    const int index = CellIndex(ReadCell(fields.Require("At")));
    // A reference into the field: the branches below write the type straight to its cell.
    DispenserType& type = field.Dispensers[index];
    if (type != DispenserType::None)
        fields.Fail("another dispenser stands at the same cell");

    const std::string& drops = fields.Require("Drops").Value;
    // Rock and Acorn are accepted under their item names; any other text is read as a
    // DispenserType.
    if (drops == LevelMarks::ItemNames[LevelMarks::RockIndex])
        type = DispenserType::NoMatchObject;
    else if (drops == LevelMarks::ItemNames[LevelMarks::AcornIndex])
        type = DispenserType::DropDownObject;
    else
        fields.Required("Drops", type);
    if (!setup.FindDispenser(LevelStyle, type))
        fields.Fail(fmt::format("the style has no dispenser of {}", type));

    fields.Optional("Every", field.DispenserCount[index]);
    fields.Finish();
}

void LevelReader::CheckProps(const Node& board, const GameFieldModel& field) const
{
    int count = 0;
    for (const Point cell : AllCells()) {
        // A cell can hold several layers, and each counts as a prop of its own: ice over a barrier
        // makes two.
        for (const PropType prop : PropLayers(field.PropsAt(cell.X, cell.Y)).All()) {
            if (prop == PropType::None)
                continue;
            // The grid is built again from Board just to place the error at the cell, even if the
            // prop came from Cover or Frames.
            if (!style.MapPropStyles.contains(prop))
                TextGrid(board).Fail(cell, fmt::format("the style has no prop {}", prop));
            ++count;
        }
    }
    // The limit is for the field as a whole, so it can only be tested once all cells are counted.
    if (count > Constants::StaticPropPoolSize)
        board.Fail(
            fmt::format("the field has {} props, but only {} can be shown", count, Constants::StaticPropPoolSize));
}

namespace {

// Adds every cell that an item can get to from `cell` by falling straight down and through portals.
void AddFall(const GameFieldModel& field, Point cell, CellSet& reached)
{
    // Stops at the edge, at permanent holes and at cells already reached. The last is what ends
    // the recursion on a ring, as each cell is entered at most once. A cell without a portal gives
    // an invalid exit, which stops here too.
    if (!IsInsideBoard(cell) || reached.Contains(cell) || HasAny(field.PropsAt(cell.X, cell.Y), PermanentHoles))
        return;
    reached.Add(cell);
    // Both ways are followed from each cell, because a fall through a portal entry and one past it
    // both count as reachable.
    AddFall(field, {cell.X, cell.Y + 1}, reached);
    AddFall(field, field.PortalExitAt(cell.X, cell.Y), reached);
}

} // namespace

void RefusePortalRings(const GameLevelModel& level, const Node& document)
{
    // Only the first field is looked at, the one that is played.
    const GameFieldModel& field = level.Fields.front().Field;
    for (const Point entry : AllCells()) {
        CellSet reached;
        // The search starts at the exit, so the entry is reached only if the fall comes back to
        // it. A portal from row 5 to row 1 of an open column passes its own entry again and is
        // refused. For a cell without a portal the set stays empty.
        AddFall(field, field.PortalExitAt(entry.X, entry.Y), reached);
        // A hit needs a portal in the first field, and those are read from the document's own
        // Portals key, so Find has a node to return.
        if (reached.Contains(entry))
            document.Find("Portals")->Fail(fmt::format("the portal at [{}] leads back to itself", entry.ToString()));
    }
}

} // namespace thicket
