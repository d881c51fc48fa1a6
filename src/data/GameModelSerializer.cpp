/*
 * Converts the game's records to protobuf bytes and back. Serialize creates the message that Root
 * names for the record and hands both to WriteNested, which calls the record's Transfer; the
 * macros there descend into nested records, lists and dictionaries until only scalars are left.
 * Deserialize lets the library parse, runs WireCheck over the same bytes, and then takes the same
 * Transfers through ReadNested into a default-constructed record. Enumeration values and dates are
 * checked in both directions and end in a FormatError when they are out of range.
 */
#include "data/GameModelSerializer.h"

#include "SaveFormat.pb.h"
#include "data/Database.h"
#include "data/GameLevelData.h"
#include "data/ScoreData.h"
#include "data/UserModel.h"

#include <google/protobuf/descriptor.h>

#include <array>
#include <concepts>
#include <utility>

namespace thicket::GameModelSerializer {

namespace {

using platform::DateTime;
using platform::TimeSpan;

// Scalars

template <class E>
E Checked(E value)
{
    // A combination of bits need not have a name of its own: Lock | Freeze1 is 2 + 1024 = 1026,
    // which is no enumerator of PropType, so bit sets pass unchecked.
    if constexpr (!IsBitSet<E>) {
        if (!IsDefined(value))
            throw FormatError(fmt::format("{} is not a value of its enumeration", static_cast<int>(value)));
    }
    return value;
}

// Yields the type that the message's setters take: enumerations become int, byte lists a
// std::string, the rest passes as it is. An undefined enumeration value throws here, so Serialize
// returns no bytes for it.
template <class T>
auto Encode(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(Checked(value));
    else if constexpr (std::same_as<T, Bytes>)
        return std::string(value.begin(), value.end());
    else
        return value;
}

template <class T, class Stored>
T Decode(const Stored& stored)
{
    if constexpr (std::is_enum_v<T>) {
        return Checked(static_cast<T>(stored));
    } else if constexpr (std::same_as<T, Bytes>) {
        return Bytes(stored.begin(), stored.end());
    } else if constexpr (std::same_as<T, std::uint16_t>) {
        // A plain cast would keep just the low 16 bits and quietly turn 65536 into 0.
        if (!std::in_range<T>(stored))
            throw FormatError(fmt::format("{} does not fit a cell mask", stored));
        return static_cast<T>(stored);
    } else {
        return stored;
    }
}

// Dates

// By scale number, coarsest first.
constexpr std::array<std::int64_t, 6> TicksPerUnit = {TimeSpan::TicksPerDay,         TimeSpan::TicksPerHour,
                                                      TimeSpan::TicksPerMinute,      TimeSpan::TicksPerSecond,
                                                      TimeSpan::TicksPerMillisecond, 1};
// Lies beyond the indexes 0 to 5 of TicksPerUnit, so it cannot be mistaken for a unit.
constexpr int EndOfTimeScale = 15;

// Stores the distance from the Unix epoch in the coarsest unit that divides it without remainder.
// A moment 90 minutes after the epoch is no whole number of days or hours, so it becomes value 90
// with scale 2.
void Transfer(saved::Date& message, const DateTime& date)
{
    // The two ends of the range get marks instead of a distance: -1 for the earliest and 1 for the
    // latest.
    if (date == DateTime::MinValue() || date == DateTime::MaxValue()) {
        message.set_value(date == DateTime::MinValue() ? -1 : 1);
        message.set_scale(EndOfTimeScale);
        return;
    }
    if (date < DateTime::MinValue() || date > DateTime::MaxValue())
        throw FormatError("a date is outside the years 1 to 9999");

    const std::int64_t distance = (date - DateTime::UnixEpoch()).Ticks;
    int scale = 0;
    // Ends at the latest with the last unit, a single tick, which divides everything. Dates before
    // the epoch give negative remainders, and those also count as not zero.
    while (distance % TicksPerUnit[scale] != 0)
        ++scale;
    // The epoch itself has distance 0 and scale 0, so its message stays empty.
    if (distance != 0)
        message.set_value(distance / TicksPerUnit[scale]);
    if (scale != 0)
        message.set_scale(scale);
}

void Transfer(const saved::Date& message, DateTime& date)
{
    const std::int64_t value = message.value();
    // Both parts must match; this scale with another value falls through to the unknown-scale
    // error below.
    if (message.scale() == EndOfTimeScale && (value == -1 || value == 1)) {
        date = value < 0 ? DateTime::MinValue() : DateTime::MaxValue();
        return;
    }
    if (message.scale() < 0 || message.scale() >= std::ssize(TicksPerUnit))
        throw FormatError(fmt::format("a date has the value {} in the unknown scale {}", value, message.scale()));

    // Compared in the date's own unit, where nothing can overflow.
    const std::int64_t unit = TicksPerUnit[message.scale()];
    // In days the limits are -719162 and 2932896, as the divisions round toward zero. A value of
    // 2^62 days is refused here, while multiplying it first would overflow.
    if (value < (DateTime::MinValue() - DateTime::UnixEpoch()).Ticks / unit
        || value > (DateTime::MaxValue() - DateTime::UnixEpoch()).Ticks / unit)
        throw FormatError("a date is outside the years 1 to 9999");
    date = DateTime::UnixEpoch() + TimeSpan{value * unit};
}

// Records. Each has one Transfer that lists its fields and serves both directions: a const record is written into
// the message, any other is read from it.

template <class T, class Plain>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Plain>;

// Gives the message the constness opposite to the record's: a Transfer that writes gets a mutable
// message, one that reads a const one. Nothing can be deduced through conditional_t, so the
// compiler takes Record from the record argument alone.
template <class Record, class Message>
using MessageFor = std::conditional_t<std::is_const_v<Record>, Message, const Message>;

template <class T>
concept Nullable = requires(T pointer) { *pointer; };

template <class T>
concept IsMessage = std::derived_from<T, google::protobuf::MessageLite>;

template <class T>
bool IsPresent(const T& member)
{
    if constexpr (Nullable<T>)
        return static_cast<bool>(member);
    else
        return true;
}

// Declared ahead because the Transfers and these two call each other. The definitions must stay
// below the last Transfer: ordinary lookup inside a template finds just the overloads declared
// above it.
template <class Message, class T>
void WriteNested(Message& message, const T& member);
template <class Message, class T>
void ReadNested(const Message& message, T& member);

// Expects the names message, record and Record around it and a semicolon behind it, which ends the
// setter call of the last branch. Writing skips a member that equals the zero value of its type.
// Reading assigns in any case, so an absent field yields what the message's getter returns for it.
#define SCALAR(field, Member)                                                                                          \
    if constexpr (!std::is_const_v<Record>)                                                                            \
        record.Member = Decode<decltype(record.Member)>(message.field());                                              \
    else if (record.Member != decltype(record.Member){})                                                               \
    message.set_##field(Encode(record.Member))

// When the field is absent, reading leaves the member as it was, so the default of the fresh
// record remains. Writing creates the message for a present member even if it stays empty, as for
// a date at the epoch; has_ then still tells it from a missing one.
#define NESTED(field, Member)                                                                                          \
    if constexpr (!std::is_const_v<Record>) {                                                                          \
        if (message.has_##field())                                                                                     \
            ReadNested(message.field(), record.Member);                                                                \
    } else if (IsPresent(record.Member))                                                                               \
    WriteNested(*message.mutable_##field(), record.Member)

// Reading appends to the container and never clears it, so the record must start with empty lists
// and dictionaries.
#define REPEATED(field, Member)                                                                                        \
    if constexpr (!std::is_const_v<Record>)                                                                            \
        ReadAll(message.field(), record.Member);                                                                       \
    else                                                                                                               \
        WriteAll(*message.mutable_##field(), record.Member)

// Writes zeros and default records too, because the position of an element can carry meaning: cell
// 12 of a board 9 wide is x 3, y 1.
template <class Field, class T>
void WriteAll(Field& field, const std::vector<T>& list)
{
    for (const T& element : list) {
        if constexpr (IsMessage<typename Field::value_type>)
            WriteNested(*field.Add(), element);
        else
            field.Add(Encode(element));
    }
}

template <class Field, class T>
void ReadAll(const Field& field, std::vector<T>& list)
{
    for (const auto& stored : field) {
        if constexpr (IsMessage<typename Field::value_type>)
            ReadNested(stored, list.emplace_back());
        else
            list.push_back(Decode<T>(stored));
    }
}

// Sets the key even when it is zero or an empty string. The value of a null pointer is left out,
// and reading such an entry gives an empty Value again.
template <class Field, class Key, class Value>
void WriteAll(Field& field, const OrderedMap<Key, Value>& dictionary)
{
    for (const auto& [key, value] : dictionary) {
        auto& entry = *field.Add();
        entry.set_key(Encode(key));
        if constexpr (std::is_arithmetic_v<Value>)
            entry.set_value(value);
        else if (IsPresent(value))
            WriteNested(*entry.mutable_value(), value);
    }
}

template <class Field, class Key, class Value>
void ReadAll(const Field& field, OrderedMap<Key, Value>& dictionary)
{
    for (const auto& entry : field) {
        if (std::same_as<Key, std::string> && !entry.has_key())
            throw FormatError("a dictionary entry has no key");
        Value value{};
        if constexpr (std::is_arithmetic_v<Value>)
            value = entry.value();
        else if (entry.has_value())
            ReadNested(entry.value(), value);
        // The key is decoded here, so an undefined enumeration value throws as well. TryAdd
        // refuses a key that is already there; entries put in by a constructor would therefore
        // clash with stored ones.
        if (!dictionary.TryAdd(Decode<Key>(entry.key()), std::move(value)))
            throw FormatError("a dictionary has the same key twice");
    }
}

// The macros take first the field of the message, then the member of the record. The schema gives
// the numbers on the wire, not the order of these lines, and a member that has no line is neither
// saved nor read.
template <MaybeConst<UserName> Record>
void Transfer(MessageFor<Record, saved::UserName>& message, Record& record)
{
    SCALAR(file_name, FileName);
    SCALAR(name, Name);
}

template <MaybeConst<UserModel> Record>
void Transfer(MessageFor<Record, saved::UserModel>& message, Record& record)
{
    SCALAR(version_code, VersionCode);
    REPEATED(user_names, UserNames);
    NESTED(selected_database, SelectedDatabase);
    SCALAR(code1, Code1);
    SCALAR(code2, Code2);
    SCALAR(code3, Code3);
    SCALAR(interstitial_rotation, InterstitialRotation);
}

template <MaybeConst<SerializedCell> Record>
void Transfer(MessageFor<Record, saved::SerializedCell>& message, Record& record)
{
    SCALAR(group_id, GroupId);
    SCALAR(effect_type, EffectType);
    SCALAR(prop_type, PropType);
    SCALAR(is_predefined, IsPredefined);
    SCALAR(predefined_at_x, PredefinedAtX);
    SCALAR(predefined_at_y, PredefinedAtY);
    SCALAR(is_respawn, IsRespawn);
    SCALAR(portal_to_x, PortalToX);
    SCALAR(portal_to_y, PortalToY);
    SCALAR(behavior, Behavior);
    SCALAR(dispenser, Dispenser);
    SCALAR(dispenser_defined_counter, DispenserDefinedCounter);
    SCALAR(dispenser_counter, DispenserCounter);
    SCALAR(color_frame_index, ColorFrameIndex);
}

template <MaybeConst<GameData> Record>
void Transfer(MessageFor<Record, saved::GameData>& message, Record& record)
{
    SCALAR(game_version_code, GameVersionCode);
    SCALAR(game_id, GameId);
    SCALAR(level_id, LevelId);
    SCALAR(field_index, FieldIndex);
    SCALAR(swap_limit, SwapLimit);
    SCALAR(continue_count, ContinueCount);
    SCALAR(time_limit, TimeLimit);
    SCALAR(score, Score);
    SCALAR(items_consumed, ItemsConsumed);
    // Entries with a zero count are written as well, so the three kinds of a new game survive a
    // round trip.
    REPEATED(mana, Mana);
    REPEATED(collected_items, CollectedItems);
    SCALAR(coins, Coins);
    REPEATED(cells, Cells);
    SCALAR(hyper_color_created, HyperColorCreated);
    REPEATED(created_effect_count, CreatedEffectCount);
    REPEATED(exploded_effect_count, ExplodedEffectCount);
    REPEATED(exploded_prop_count, ExplodedPropCount);
    SCALAR(lose_game_reward_ads_used, LoseGameRewardAdsUsed);
}

template <MaybeConst<PlayerData> Record>
void Transfer(MessageFor<Record, saved::PlayerData>& message, Record& record)
{
    SCALAR(model_version_code, ModelVersionCode);
    SCALAR(game_id_cycle, GameIdCycle);
    NESTED(current_game, CurrentGame);
    REPEATED(saved_games, SavedGames);
    SCALAR(level_unlocked, LevelUnlocked);
    SCALAR(level_consumed, LevelConsumed);
    REPEATED(level_stars, LevelStars);
    REPEATED(level_reward_collected, LevelRewardCollected);
    SCALAR(coins, Coins);
    SCALAR(coin_score, CoinScore);
    REPEATED(coin_collection_time, CoinCollectionTime);
    REPEATED(boosters, Boosters);
    REPEATED(activated_boosters, ActivatedBoosters);
    REPEATED(map_endless_boosters_time, MapEndlessBoostersTime);
    SCALAR(hints_on, HintsOn);
    SCALAR(music_on, MusicOn);
    SCALAR(sound_on, SoundOn);
    SCALAR(avatar_index, AvatarIndex);
    SCALAR(disabled_vote, DisabledVote);
    SCALAR(casted_vote, CastedVote);
    SCALAR(level_vote, LevelVote);
    SCALAR(play_time_seconds, PlayTimeSeconds);
    REPEATED(win_counter, WinCounter);
    REPEATED(lose_counter, LoseCounter);
    REPEATED(lose_time_counter, LoseTimeCounter);
    REPEATED(lose_blocks_counter, LoseBlocksCounter);
    REPEATED(lose_moves_counter, LoseMovesCounter);
    REPEATED(money_collected, MoneyCollected);
    REPEATED(time_remaining, TimeRemaining);
    REPEATED(stars_collected, StarsCollected);
    REPEATED(moves_used, MovesUsed);
    REPEATED(max_moves_used, MaxMovesUsed);
    REPEATED(min_moves_used, MinMovesUsed);
    SCALAR(gold_bars_current, GoldBarsCurrent);
    SCALAR(gold_bars_in_pig, GoldBarsInPig);
    SCALAR(lives, Lives);
    NESTED(next_life_utc, NextLifeUtc);
    SCALAR(remove_life_on_start, RemoveLifeOnStart);
    NESTED(remove_life_on_start_time, RemoveLifeOnStartTime);
    NESTED(last_daily_booster_reward, LastDailyBoosterReward);
    NESTED(random_booster_offer_time, RandomBoosterOfferTime);
    SCALAR(map_booster_level_number, MapBoosterLevelNumber);
    NESTED(lives_reward_time, LivesRewardTime);
}

template <MaybeConst<Database> Record>
void Transfer(MessageFor<Record, saved::Database>& message, Record& record)
{
    SCALAR(version_code, VersionCode);
    SCALAR(database_version, DatabaseVersion);
    SCALAR(file_name, FileName);
    SCALAR(user_name, UserName);
    SCALAR(game_id_cycle, GameIdCycle);
    NESTED(player, Player);
    SCALAR(facebook_auto_login, FacebookAutoLogin);
    SCALAR(code1, Code1);
    SCALAR(code2, Code2);
    SCALAR(code3, Code3);
    SCALAR(interstitial_rotation, InterstitialRotation);
    SCALAR(interstitial_enabled, InterstitialEnabled);
    SCALAR(allow_analytics, AllowAnalytics);
}

template <MaybeConst<GameObjectiveData> Record>
void Transfer(MessageFor<Record, saved::GameObjectiveData>& message, Record& record)
{
    SCALAR(type, Type);
    SCALAR(item_index, ItemIndex);
    SCALAR(effect, Effect);
    SCALAR(count, Count);
}

template <MaybeConst<GameFieldData> Record>
void Transfer(MessageFor<Record, saved::GameFieldData>& message, Record& record)
{
    REPEATED(blocked_cells, BlockedCells);
    REPEATED(blocked2_cells, Blocked2Cells);
    REPEATED(lock_cells, LockCells);
    REPEATED(frozen1_cells, Frozen1Cells);
    REPEATED(frozen2_cells, Frozen2Cells);
    REPEATED(frozen3_cells, Frozen3Cells);
    REPEATED(chains1_cells, Chains1Cells);
    REPEATED(skull_cells, SkullCells);
    REPEATED(spider_cells, SpiderCells);
    REPEATED(hole_cells, HoleCells);
    REPEATED(barrier1_cells, Barrier1Cells);
    REPEATED(barrier2_cells, Barrier2Cells);
    REPEATED(barrier3_cells, Barrier3Cells);
    REPEATED(barrier4_cells, Barrier4Cells);
    REPEATED(barrier5_cells, Barrier5Cells);
    REPEATED(barrier6_cells, Barrier6Cells);
    REPEATED(barrier7_cells, Barrier7Cells);
    REPEATED(barrier8_cells, Barrier8Cells);
    REPEATED(flower5_cells, Flower5Cells);
    REPEATED(color_frame_cells, ColorFrameCells);
    REPEATED(predefined_item, PredefinedItem);
    REPEATED(predefined_effect, PredefinedEffect);
    REPEATED(respawn_points, RespawnPoints);
    // Goes through SCALAR because Encode turns the whole list into one string; an empty list
    // equals the default and is not written.
    SCALAR(portal_x, PortalX);
    SCALAR(portal_y, PortalY);
    SCALAR(portal_color, PortalColor);
    REPEATED(dispensers, Dispensers);
    SCALAR(dispenser_count, DispenserCount);
}

template <MaybeConst<GameLevelFieldData> Record>
void Transfer(MessageFor<Record, saved::GameLevelFieldData>& message, Record& record)
{
    NESTED(field, Field);
    SCALAR(is_tutorial_only, IsTutorialOnly);
    NESTED(obj1, Obj1);
    NESTED(obj2, Obj2);
    NESTED(obj3, Obj3);
    NESTED(obj4, Obj4);
}

template <MaybeConst<GameLevelDataReward> Record>
void Transfer(MessageFor<Record, saved::GameLevelDataReward>& message, Record& record)
{
    SCALAR(booster_type, BoosterType);
    SCALAR(amount, Amount);
}

template <MaybeConst<GameLevelData> Record>
void Transfer(MessageFor<Record, saved::GameLevelData>& message, Record& record)
{
    SCALAR(level_id, LevelId);
    SCALAR(level_version, LevelVersion);
    SCALAR(score_version, ScoreVersion);
    SCALAR(level_number, LevelNumber);
    SCALAR(difficulty, Difficulty);
    SCALAR(swap_limit, SwapLimit);
    SCALAR(one_star_score, OneStarScore);
    SCALAR(two_stars_score, TwoStarsScore);
    SCALAR(three_stars_score, ThreeStarsScore);
    SCALAR(super_stars_score, SuperStarsScore);
    SCALAR(item_count, ItemCount);
    // A bit set, so combinations pass: Item1 | Item3 is 5. The difficulty above must be one of its
    // named values 0, 10 or 20.
    SCALAR(excluded_items, ExcludedItems);
    REPEATED(disallow_boosters, DisallowBoosters);
    SCALAR(disallow_all_boosters, DisallowAllBoosters);
    SCALAR(gold_bars_per_star, GoldBarsPerStar);
    SCALAR(tutorial_id, TutorialId);
    // Not nullable, so the message is written even when the reward is None with amount 0.
    NESTED(reward, Reward);
    REPEATED(fields, Fields);
}

template <MaybeConst<ScoreRow> Record>
void Transfer(MessageFor<Record, saved::ScoreRow>& message, Record& record)
{
    SCALAR(game_version_code, GameVersionCode);
    SCALAR(game_id, GameId);
    NESTED(date, Date);
    SCALAR(score, Score);
}

template <MaybeConst<ScoreData> Record>
void Transfer(MessageFor<Record, saved::ScoreData>& message, Record& record)
{
    REPEATED(rows, Rows);
}

#undef SCALAR
#undef NESTED
#undef REPEATED

template <class Message, class T>
void WriteNested(Message& message, const T& member)
{
    // A const shared_ptr still yields a mutable object when dereferenced. Without as_const the
    // reading Transfer would be chosen, and it would overwrite the record from the still empty
    // message instead of saving it.
    if constexpr (Nullable<T>)
        Transfer(message, std::as_const(*member));
    else
        Transfer(message, member);
}

template <class Message, class T>
void ReadNested(const Message& message, T& member)
{
    // An optional can be dereferenced too but has no element_type, so the test for emplace has to
    // come first. A shared_ptr gets a new object, so other owners of the old one see no change.
    if constexpr (requires { member.emplace(); })
        Transfer(message, member.emplace());
    else if constexpr (Nullable<T>)
        Transfer(message, *(member = std::make_shared<typename T::element_type>()));
    else
        Transfer(message, member);
}

// The library takes a known field that comes with another wire type for an unknown one and drops it, and it cuts a
// varint down to the width of its field. Bytes like that were not written by this schema, so they are refused.
class WireCheck {
public:
    explicit WireCheck(std::string_view bytes)
        : rest(bytes)
    {
    }

    // Reads to the end of the view, so the view must hold exactly one message; nested ones get a
    // WireCheck of their own.
    void Message(const google::protobuf::Descriptor& type)
    {
        while (!rest.empty())
            Field(type);
    }

private:
    using FieldDescriptor = google::protobuf::FieldDescriptor;

    enum WireType { Varint = 0, Fixed64 = 1, Sized = 2, GroupStart = 3, GroupEnd = 4, Fixed32 = 5 };

    static WireType WireTypeOf(const FieldDescriptor& field)
    {
        switch (field.type()) {
        case FieldDescriptor::TYPE_DOUBLE:
        case FieldDescriptor::TYPE_FIXED64:
        case FieldDescriptor::TYPE_SFIXED64: return Fixed64;
        case FieldDescriptor::TYPE_FLOAT:
        case FieldDescriptor::TYPE_FIXED32:
        case FieldDescriptor::TYPE_SFIXED32: return Fixed32;
        case FieldDescriptor::TYPE_STRING:
        case FieldDescriptor::TYPE_BYTES:
        case FieldDescriptor::TYPE_MESSAGE: return Sized;
        case FieldDescriptor::TYPE_GROUP: return GroupStart;
        default: return Varint;
        }
    }

    // Negative int32 values are sent sign-extended to 64 bits: -1 arrives as 2^64 - 1 and fits
    // after the cast to signed, whereas 2^32 - 1 does not. A sint32 is sent in zigzag form, which
    // is an unsigned number of 32 bits.
    static bool Fits(const FieldDescriptor& field, std::uint64_t value)
    {
        switch (field.type()) {
        case FieldDescriptor::TYPE_INT32:
        case FieldDescriptor::TYPE_ENUM: return std::in_range<std::int32_t>(static_cast<std::int64_t>(value));
        case FieldDescriptor::TYPE_UINT32:
        case FieldDescriptor::TYPE_SINT32: return std::in_range<std::uint32_t>(value);
        case FieldDescriptor::TYPE_BOOL: return value <= 1;
        default: return true;
        }
    }

    static FormatError Malformed() { return FormatError("the message is malformed"); }

    // Takes seven bits per byte, lowest group first; a set top bit means that more follow. The
    // bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    std::uint64_t ReadVarint()
    {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            if (rest.empty())
                throw Malformed();
            const auto byte = static_cast<std::uint8_t>(rest.front());
            rest.remove_prefix(1);
            // The tenth byte has room for one bit only. This test also refuses a set continuation
            // bit there, so the loop ends and the shift stays below 64.
            if (shift == 63 && byte > 1)
                throw FormatError("a varint is wider than 64 bits");
            value |= std::uint64_t{byte & 0x7fu} << shift;
            if ((byte & 0x80) == 0)
                return value;
        }
    }

    std::string_view Take(std::uint64_t size)
    {
        // The size comes from the data itself and is compared before use, since remove_prefix
        // beyond the end is undefined.
        if (size > rest.size())
            throw Malformed();
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    // Checks one tag and its value. The low three bits of the tag are the wire type, the rest the
    // field number: tag 10 is field 1, Sized.
    void Field(const google::protobuf::Descriptor& type)
    {
        const std::uint64_t tag = ReadVarint();
        const auto wireType = static_cast<int>(tag & 7);
        const std::uint64_t number = tag >> 3;
        // A number too big for int is treated as unknown; cutting it down could hit a field that
        // exists.
        const FieldDescriptor* field =
            std::in_range<int>(number) ? type.FindFieldByNumber(static_cast<int>(number)) : nullptr;
        if (!field) {
            Skip(wireType);
        } else if (wireType == WireTypeOf(*field)) {
            Value(*field, WireTypeOf(*field));
        } else if (wireType == Sized && field->is_packable()) {
            // Numbers of a repeated field may come one by one or packed into one Sized block,
            // whatever the schema prefers; here each number of the block is checked.
            WireCheck packed{Take(ReadVarint())};
            while (!packed.rest.empty())
                packed.Value(*field, WireTypeOf(*field));
        } else {
            throw FormatError(fmt::format("field {} of {} comes with the wire type {} instead of {}", number,
                                          type.name(), wireType, static_cast<int>(WireTypeOf(*field))));
        }
    }

    void Value(const FieldDescriptor& field, WireType wireType)
    {
        if (wireType == Varint) {
            if (const std::uint64_t value = ReadVarint(); !Fits(field, value))
                throw FormatError(fmt::format("{} does not fit the field {}", value, field.name()));
        } else if (wireType == Sized && field.type() == FieldDescriptor::TYPE_MESSAGE) {
            // The nested bytes get their own view, so a field inside cannot reach past the end of
            // its message.
            WireCheck{Take(ReadVarint())}.Message(*field.message_type());
        } else {
            Skip(wireType);
        }
    }

    // The library has already parsed the bytes, and limited how deep groups may nest.
    void Skip(int wireType)
    {
        switch (wireType) {
        case Varint: ReadVarint(); return;
        case Fixed64: Take(8); return;
        case Sized: Take(ReadVarint()); return;
        case Fixed32: Take(4); return;
        case GroupStart:
            // An inner group takes its own end tag with it through the recursion, so the end tag
            // found here closes this group.
            for (std::uint64_t tag = ReadVarint(); (tag & 7) != GroupEnd; tag = ReadVarint())
                Skip(static_cast<int>(tag & 7));
            return;
        // Reached for an end tag without a start and for the unassigned wire types 6 and 7.
        default: throw Malformed();
        }
    }

    // What is still to be read; each read cuts its bytes off at the front. The bytes belong to the
    // caller and must outlive the check.
    std::string_view rest;
};

} // namespace

// The message that a record is stored as when it makes up a whole file.
template <class Record>
struct Root;

template <class Record>
std::string Serialize(const Record& record)
{
    typename Root<Record>::Message message;
    WriteNested(message, record);
    return message.SerializeAsString();
}

template <class Record>
Record Deserialize(std::string_view bytes)
{
    typename Root<Record>::Message message;
    // ParseFromArray takes the size as int, so larger input is refused before the cast.
    if (!std::in_range<int>(bytes.size()) || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw FormatError("the message is malformed");
    // Runs after the parse, whose limits Skip relies on, and before any value is copied into the
    // record.
    WireCheck{bytes}.Message(*message.GetDescriptor());
    Record record;
    ReadNested(message, record);
    return record;
}

// Ties a record to the message of the same name and instantiates both functions for it. The
// specialisation has to come first, because the instantiations use Root<Record>::Message. A record
// without a line below cannot make up a whole file; one that is just nested in others needs none.
#define ROOT_RECORD(Record)                                                                                            \
    template <>                                                                                                        \
    struct Root<Record> {                                                                                              \
        using Message = saved::Record;                                                                                 \
    };                                                                                                                 \
    template std::string Serialize(const Record&);                                                                     \
    template Record Deserialize(std::string_view)

ROOT_RECORD(Database);
ROOT_RECORD(UserModel);
ROOT_RECORD(PlayerData);
ROOT_RECORD(GameData);
ROOT_RECORD(GameLevelData);
ROOT_RECORD(ScoreData);

} // namespace thicket::GameModelSerializer
