/*
 * Pins the bytes that profiles, profile lists, players, games, levels and score tables are saved
 * as, and what the reader accepts or refuses. The helpers build the expected bytes from the
 * smallest piece up: a number becomes a Varint, Int and Sized put a tag before it, and maps and
 * dates are records nested in Sized fields. The round-trip tests pass a filled record and its
 * bytes to ExpectStoredAs, while the later ones start from bytes and look at what is read. Strings
 * are compared byte by byte, so expected fields must stand in the order in which the serializer
 * writes them.
 */
#include "data/GameLevelData.h"
#include "data/Persistence.h"
#include "data/ScoreData.h"

#include <gmock/gmock.h>

#include <limits>
#include <sstream>

namespace thicket {
namespace {

using GameModelSerializer::Deserialize;
using GameModelSerializer::FormatError;
using GameModelSerializer::Serialize;
using platform::DateTime;
using platform::TimeSpan;
using testing::ElementsAre;

// The expected bytes are put together here, without the schema or its library.

std::string Hex(const std::string& text)
{
    std::istringstream words(text);
    std::string bytes;
    // The loop ends when no further word can be read as a number, so spaces only separate the
    // bytes and may be doubled to group fields.
    for (int byte = 0; words >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

// Seven bits go into a byte, lowest group first, and the top bit says that more follow. 300 gives
// ac 02: its low seven bits are 2c, marked with 80, and 300 >> 7 is 2. The parameter is unsigned
// so that a negative number ends too, after ten bytes.
std::string Varint(std::uint64_t value)
{
    std::string bytes;
    for (; value > 0x7f; value >>= 7)
        bytes += static_cast<char>(value | 0x80);
    return bytes + static_cast<char>(value);
}

std::string Int(int field, std::int64_t value)
{
    // The low three bits of a tag hold the wire type, which is 0 for a varint. Field 110 gives
    // 880, written as f0 06.
    return Varint(field << 3) + Varint(value);
}

std::string Sized(int field, const std::string& bytes)
{
    // Wire type 2 stands for a length and that many bytes. The shift binds tighter than the |, so
    // field 200 gives 1602, or c2 0c.
    return Varint(field << 3 | 2) + Varint(bytes.size()) + bytes;
}

// Fields that hold their own numbers, so that two swapped ones show.
std::string Own(std::initializer_list<int> fields)
{
    std::string bytes;
    for (const int field : fields)
        bytes += Int(field, field);
    return bytes;
}

// A map is stored as one small record for each pair, with the key in field 1 and the value in
// field 2. Both are written even when they are zero or empty, unlike the plain fields of a record.
std::string Entry(int field, int key, int value)
{
    return Sized(field, Int(1, key) + Int(2, value));
}

std::string Entry(int field, const std::string& key, int value)
{
    return Sized(field, Sized(1, key) + Int(2, value));
}

std::string Date(std::int64_t value, int scale)
{
    // Zigzag coding keeps small negative counts short: 1 becomes 2 and -2 becomes 3. The cast
    // comes before the shift so that the largest values wrap instead of overflowing, and value >>
    // 63 is all ones for a negative number, which flips the bits. Scale 0, whole days, is left
    // out. A value of 0 is still written here, so the epoch, which is stored as an empty record,
    // has to be spelled "" instead.
    return Int(1, static_cast<std::uint64_t>(value) << 1 ^ value >> 63) + (scale ? Int(2, scale) : "");
}

DateTime Day(int day)
{
    return DateTime::UnixEpoch() + TimeSpan::FromDays(day);
}

// The second check needs no comparison of records: a field that is lost or misplaced on reading is
// missing or wrong when the result is written again.
template <class Record>
void ExpectStoredAs(const Record& record, const std::string& bytes)
{
    EXPECT_EQ(Serialize(record), bytes);
    EXPECT_EQ(Serialize(Deserialize<Record>(bytes)), bytes);
}

TEST(SaveFormat, AProfileWithAnAllZeroPlayerHoldsOnlyItsDates)
{
    Database profile("p", "Me");
    profile.DatabaseVersion = 300;
    profile.AllowAnalytics = OptionalBool::False;
    // Five in the morning is not a whole day, so this date is stored in hours: 4148 days and 5
    // hours after the epoch are 99557 hours, zigzag 199114, or ca 93 0c with scale 1. The four
    // dates left unset are written as the first date, 08 01 10 0f, and not left out.
    profile.Player.emplace().NextLifeUtc = DateTime::FromCalendar(1981, 5, 11, 5);
    ExpectStoredAs(profile,
                   Hex("f0 06 ac 02   c2 0c 01 70   e2 12 02 4d 65   a2 1f 2a"
                       " 92 87 02 06 08 ca 93 0c 10 01"
                       " b2 88 02 04 08 01 10 0f   e2 8c 02 04 08 01 10 0f"
                       " 82 93 02 04 08 01 10 0f   a2 99 02 04 08 01 10 0f"
                       " a0 7d 01   c0 bb 01 02"));
    ExpectStoredAs(Database{}, "");
    // No bytes for field 500 means that there is no player at all, which is not the same as a
    // player full of zeros.
    EXPECT_FALSE(Deserialize<Database>("").Player);
}

TEST(SaveFormat, TheProfileListAndTheUnusedFieldsOfAProfile)
{
    UserModel list(true);
    list.UpdateAfterDeserialization();
    Database profile;
    profile.VersionCode = 100;
    profile.GameIdCycle = 400;
    profile.FacebookAutoLogin = true;
    // One number goes to both records, since the list and the profile keep these four values under
    // the same field numbers.
    list.Code1 = profile.Code1 = 2000;
    list.Code2 = profile.Code2 = 2001;
    list.Code3 = profile.Code3 = 2002;
    list.InterstitialRotation = profile.InterstitialRotation = 2003;

    const std::string entry = Sized(100, "player.data") + Sized(200, "Player");
    // The test adds no entry itself: the constructor flag and UpdateAfterDeserialization lead to
    // the one that is expected twice, in fields 200 and 300.
    ExpectStoredAs(list, Int(100, 1) + Sized(200, entry) + Sized(300, entry) + Own({2000, 2001, 2002, 2003}));
    ExpectStoredAs(profile, Own({100, 400}) + Int(600, 1) + Own({2000, 2001, 2002, 2003}));
}

// The record is filled and its bytes are appended side by side, in rising field numbers. A new
// field needs both halves, at the place where its number falls.
TEST(SaveFormat, EveryFieldOfAPlayer)
{
    PlayerData p;
    p.GameVersionCode = p.SerialVersionCode = 7; // not stored
    p.ModelVersionCode = 100;
    p.GameIdCycle = 200;
    p.CurrentGame = std::make_shared<GameData>();
    p.CurrentGame->GameId = 100;
    // The key "b" comes before "a" to show that insertion order is kept and nothing is sorted. A
    // null game leaves an entry with its key alone, while the shared game is written out in full
    // both here and in field 300.
    p.SavedGames = {{"b", p.CurrentGame}, {"a", nullptr}};
    std::string bytes = Own({100, 200}) + Sized(300, Own({100})) + Sized(305, Sized(1, "b") + Sized(2, Own({100})))
        + Sized(305, Sized(1, "a"));

    p.LevelUnlocked = 310;
    p.LevelConsumed = 320;
    p.LevelStars = {{"z", 3}, {"", 0}};
    p.LevelRewardCollected = {{"z", false}};
    p.Coins = 400;
    p.CoinScore = 410;
    p.CoinCollectionTime = {{"c", Day(1)}};
    bytes += Own({310, 320}) + Entry(330, "z", 3) + Entry(330, "", 0) + Entry(340, "z", 0) + Own({400, 410})
        + Sized(420, Sized(1, "c") + Sized(2, Date(1, 0)));

    p.Boosters = {{BoosterType::Comet, 2}, {BoosterType::Hammer, 0}};
    p.ActivatedBoosters = {{BoosterType::None, true}};
    p.MapEndlessBoostersTime = {{BoosterType::Lives, DateTime::UnixEpoch()}};
    // Booster keys are stored by their enum values, such as 1000 for Comet and 100 for Hammer. The
    // date at the epoch becomes an empty record, but its field in the entry is still there.
    bytes += Entry(500, 1000, 2) + Entry(500, 100, 0) + Entry(510, 0, 1) + Sized(520, Int(1, 1200) + Sized(2, ""));

    p.HintsOn = p.MusicOn = p.SoundOn = p.DisabledVote = p.CastedVote = true;
    p.AvatarIndex = 750;
    p.LevelVote = 820;
    p.PlayTimeSeconds = 1.5;
    // The last piece is field 1000 with wire type 1, eight bytes with the lowest first: 1.5 is the
    // double 3ff8000000000000.
    bytes += Int(600, 1) + Int(700, 1) + Int(710, 1) + Own({750}) + Int(800, 1) + Int(810, 1) + Own({820})
        + Hex("c1 3e 00 00 00 00 00 00 f8 3f");

    // Each call gives its counter the field number as value and appends the matching entry at
    // once, so the calls must stay in rising order of field.
    const auto tally = [&](int field, OrderedMap<std::string, int>& counts) {
        counts["k"] = field;
        bytes += Entry(field, "k", field);
    };
    tally(3000, p.WinCounter);
    tally(3010, p.LoseCounter);
    tally(3011, p.LoseTimeCounter);
    tally(3012, p.LoseBlocksCounter);
    tally(3013, p.LoseMovesCounter);
    tally(3020, p.MoneyCollected);
    p.TimeRemaining["k"] = 0;
    // These values are doubles, so tag 11 announces field 2 with eight bytes, and a zero is
    // written in full.
    bytes += Sized(3030, Sized(1, "k") + Hex("11 00 00 00 00 00 00 00 00"));
    tally(3040, p.StarsCollected);
    tally(3050, p.MovesUsed);
    tally(3060, p.MaxMovesUsed);
    tally(3070, p.MinMovesUsed);

    p.GoldBarsCurrent = 4000;
    p.GoldBarsInPig = 4100;
    p.Lives = 4200;
    p.NextLifeUtc = Day(2);
    p.RemoveLifeOnStart = true;
    p.RemoveLifeOnStartTime = Day(3);
    p.LastDailyBoosterReward = Day(4);
    p.RandomBoosterOfferTime = Day(5);
    p.MapBoosterLevelNumber = 4450;
    p.LivesRewardTime = Day(6);
    bytes += Own({4000, 4100, 4200}) + Sized(4210, Date(2, 0)) + Int(4220, 1) + Sized(4230, Date(3, 0))
        + Sized(4300, Date(4, 0)) + Sized(4400, Date(5, 0)) + Own({4450}) + Sized(4500, Date(6, 0));
    ExpectStoredAs(p, bytes);
}

// The full player sets these five to true together, so two swapped fields would go unnoticed
// there. Here one is set at a time and read through its member pointer.
TEST(SaveFormat, EachSwitchOfAPlayerHasItsOwnField)
{
    const std::pair<int, bool PlayerData::*> switches[] = {{600, &PlayerData::HintsOn},
                                                           {700, &PlayerData::MusicOn},
                                                           {710, &PlayerData::SoundOn},
                                                           {800, &PlayerData::DisabledVote},
                                                           {810, &PlayerData::CastedVote}};
    for (const auto& [field, member] : switches)
        EXPECT_TRUE(Deserialize<PlayerData>(Int(field, 1)).*member) << field;
}

TEST(SaveFormat, EveryFieldOfAGameAndACell)
{
    GameData game(1, 100, "L", -1, 2.0f);
    game.FieldIndex = 250;
    game.ContinueCount = 310;
    game.Score = 1LL << 40;
    game.ItemsConsumed = 525;
    game.CollectedItems[-1] = 4;
    game.Coins = 575;
    // The first cell is all defaults and shrinks to an empty record, but it must stay in the list
    // or the second would move up. The second is filled by position, so reordering the members of
    // a cell breaks this line.
    game.Cells = {{},
                  {100, EffectType::Butterfly, PropType::Block | PropType::Chains1, true, 410, 420, true, 600, 601,
                   ItemBehavior::DropDownObject, DispenserType{1 << 20}, 810, 820, 830}};
    game.HyperColorCreated = true;
    game.CreatedEffectCount[EffectType::Vertical] = 5;
    game.ExplodedEffectCount[EffectType::TwoButterflies] = 6;
    game.ExplodedPropCount[PropType{3}] = 7;
    game.LoseGameRewardAdsUsed = 1000;

    const std::string cell = Own({100}) + Int(200, 5) + Int(300, 2097153) + Int(400, 1) + Own({410, 420}) + Int(500, 1)
        + Own({600, 601}) + Int(700, 2) + Int(800, 1 << 20) + Own({810, 820, 830});
    // The -1 in field 300 is widened to 64 bits and takes ten bytes, and the 2.0f in field 400
    // takes four. The three zero entries of field 535 are set nowhere in this test: they come with
    // a newly constructed game, in the order 100, 300, 200.
    ExpectStoredAs(game,
                   Own({1, 100}) + Sized(200, "L") + Own({250}) + Hex("e0 12 ff ff ff ff ff ff ff ff ff 01")
                       + Own({310}) + Hex("85 19 00 00 00 40") + Int(500, 1LL << 40) + Own({525}) + Entry(535, 100, 0)
                       + Entry(535, 300, 0) + Entry(535, 200, 0) + Entry(550, -1, 4) + Own({575}) + Sized(700, "")
                       + Sized(700, cell) + Int(800, 1) + Entry(900, 3, 5) + Entry(950, 10002, 6) + Entry(975, 3, 7)
                       + Own({1000}));
}

TEST(SaveFormat, LevelDefinitionsAreWrittenUnpackedAndReadEitherWay)
{
    // Builds the same level around two spellings of one list, so the input and the expected output
    // differ only in field 10 of the inner record.
    const auto level = [](const std::string& masks) {
        const std::string field = masks + Int(153, 8) + Sized(210, Hex("00 ff")) + Int(240, 6) + Sized(250, "\3");
        return Sized(10, "L") + Own({15, 16, 20}) + Int(30, 20) + Own({40, 50, 60, 70, 80, 90, 95}) + Int(100, 900)
            + Int(100, 0) + Int(110, 1) + Own({120}) + Sized(130, "T") + Sized(140, Int(10, 100) + Own({20}))
            + Sized(150, Sized(10, field) + Int(20, 1) + Sized(40, Int(10, 4) + Own({20}) + Int(30, 5) + Own({40})));
    };
    // The packed spelling is one block holding the varints 00 and ff 03, which are 0 and 127 + 3 *
    // 128 = 511. Writing splits it into a tagged number for each value, and the 0 is kept because
    // it is a list element.
    const auto read = Deserialize<GameLevelData>(level(Sized(10, Hex("00 ff 03"))));
    EXPECT_THAT(read.Fields.at(0).Field->BlockedCells, ElementsAre(0, 511));
    EXPECT_THAT(read.Fields.at(0).Field->Barrier8Cells, ElementsAre(8));
    EXPECT_EQ(read.Fields.at(0).Obj2.value().Effect, EffectType::Butterfly);
    EXPECT_EQ(Serialize(read), level(Int(10, 0) + Int(10, 511)));
}

TEST(SaveFormat, ADateTakesTheCoarsestScaleThatFits)
{
    const DateTime epoch = DateTime::UnixEpoch();
    // A unit is used only if the date is a whole number of it: 25 hours are not whole days, so
    // they are stored as 25, zigzag 32 in hex, with scale 1. Scales 0 to 5 run from days down to
    // single ticks. Scale 15 does not count time: 1 and 2 mark the first and last date.
    const std::pair<DateTime, const char*> dates[] = {
        {epoch, ""},
        {Day(-2), "08 03"},
        {epoch + TimeSpan::FromHours(25), "08 32 10 01"},
        {epoch + TimeSpan::FromMinutes(61), "08 7a 10 02"},
        {epoch + TimeSpan::FromSeconds(-1), "08 01 10 03"},
        {epoch + TimeSpan{10'000}, "08 02 10 04"},
        {epoch + TimeSpan{3}, "08 06 10 05"},
        {DateTime::MinValue(), "08 01 10 0f"},
        {DateTime::MaxValue(), "08 02 10 0f"},
    };
    for (const auto& [date, hex] : dates) {
        const std::string bytes = Sized(100, Own({1, 100}) + Sized(200, Hex(hex)) + Own({300}));
        EXPECT_EQ(Serialize(ScoreData{{{1, 100, date, 300}}}), bytes) << hex;
        EXPECT_EQ(Deserialize<ScoreData>(bytes).Rows.at(0).Date, date) << hex;
    }
    // Plain day counts are accepted up to both ends of the calendar, even though the first date
    // itself is written with scale 15. One day further on either side is refused in the last test.
    EXPECT_EQ(Deserialize<PlayerData>(Sized(4210, Date(-719'162, 0))).NextLifeUtc, DateTime::MinValue());
    EXPECT_EQ(Deserialize<PlayerData>(Sized(4210, Date(2'932'896, 0))).NextLifeUtc, DateTime::MaxValue().Date());
}

TEST(SaveFormat, RepeatedRecordsMergeAndUnknownFieldsAreDropped)
{
    // The two runs of field 500 form one player: the later Lives wins, and the entries of both
    // maps are kept. The entry "b" has no value and reads as 0, and its unknown field 9 is
    // skipped.
    const auto profile = Deserialize<Database>(Int(110, 1) + Sized(500, Int(4200, 1) + Entry(330, "a", 1)) + Int(7, 7)
                                               + Sized(500, Int(4200, 2) + Sized(330, Sized(1, "b") + Int(9, 9))));
    EXPECT_EQ(profile.Player->Lives, 2);
    EXPECT_EQ(profile.Player->LevelStars, (OrderedMap<std::string, int>{{"a", 1}, {"b", 0}}));
    EXPECT_EQ(Serialize(Deserialize<Database>(Int(110, 1) + Sized(7, "new") + Int(110, 2))), Int(110, 2));
}

TEST(SaveFormat, RefusesWhatItCannotTrust)
{
    const auto player = [](const std::string& fields) { return Sized(500, fields); };
    const auto date = [&](std::int64_t value, int scale) { return player(Sized(4210, Date(value, scale))); };
    // Some cases sit just past a limit. Cutting at 6 leaves two tag bytes, the length 11 and only
    // three letters. A 32-bit 0xffffffff is too large for a signed counter, since -1 would take
    // ten bytes. The effect of 33 bits would turn into a valid 1 if it were shortened before the
    // check. Nine ff bytes carry 63 bits and the final 03 adds two, which makes 65. A key may not
    // come twice, even across two runs that are otherwise merged.
    const std::pair<const char*, std::string> files[] = {
        {"cut inside a field", Sized(200, "player.data").substr(0, 6)},
        {"zeros", std::string(16, '\0')},
        {"unnamed choice", Int(3000, 3)},
        {"unnamed booster", player(Entry(500, 1199, 1))},
        {"unnamed effect in a cell", player(Sized(300, Sized(700, Int(200, 7))))},
        {"a level twice", player(Entry(330, "a", 1) + Entry(330, "a", 2))},
        {"a level twice, in two runs", player(Entry(330, "a", 1)) + player(Entry(330, "a", 2))},
        {"no level id", player(Sized(330, Int(2, 1)))},
        {"before year 1", date(-719'163, 0)},
        {"after year 9999", date(2'932'897, 0)},
        {"days that overflow", date(std::numeric_limits<std::int64_t>::min(), 0)},
        {"ticks that overflow", date(std::numeric_limits<std::int64_t>::max(), 5)},
        {"unknown scale", date(1, 6)},
        {"negative scale", date(1, -1)},
        {"neither first nor last date", date(2, 15)},
        {"a counter as text", Sized(110, "1")},
        {"a name as a number", Int(200, 1)},
        {"a player as a number", Int(500, 1)},
        {"lives as four bytes", player(Varint(4200 << 3 | 5) + Hex("01 00 00 00"))},
        {"a date as a number", player(Int(4210, 1))},
        {"a counter of 33 bits", Int(110, 1LL << 32)},
        {"a counter of 32 bits", Int(110, 0xffff'ffff)},
        {"a switch of 2", player(Int(600, 2))},
        {"an effect of 33 bits in a cell", player(Sized(300, Sized(700, Int(200, (1LL << 32) + 1))))},
        {"a varint of 65 bits", Varint(110 << 3) + Hex("ff ff ff ff ff ff ff ff ff 03")},
    };
    // The whole file has to fail, even when the bad value lies deep inside the player or a cell.
    // The name is printed because the bytes would say little.
    for (const auto& [name, bytes] : files)
        EXPECT_THROW(Deserialize<Database>(bytes), FormatError) << name;
}

} // namespace
} // namespace thicket
