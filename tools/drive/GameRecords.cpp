/*
 * Turns the running game into one JSON value and writes single changes back into the player's
 * record. Lists of fields hand each member with its name to a visitor, and the player's list
 * serves both reading and writing. The serializers at the top give dates, enumerations and ordered
 * maps a readable form, and the JSON library picks them by type, also for values inside others. A
 * change is made to a JSON copy first, checked there, then read back into the record and saved.
 */
#include "drive/GameRecords.h"

#include "autoplay/BoardHand.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "data/Persistence.h"
#include "platform/services/local/LocalServices.h"
#include "screens/GameState.h"
#include "shell/MainModel.h"

#include <stdexcept>

using nlohmann::json;

template <>
struct nlohmann::adl_serializer<platform::DateTime> {
    static void to_json(json& out, platform::DateTime date) { out = date.ToString(); }

    static void from_json(const json& in, platform::DateTime& date)
    {
        const auto parsed = platform::DateTime::Parse(in.get<std::string>());
        if (!parsed)
            throw std::invalid_argument(in.dump() + " is not a date");
        date = *parsed;
    }
};

template <thicket::NamedEnum E>
struct nlohmann::adl_serializer<E> {
    static void to_json(json& out, E value) { out = thicket::ToString(value); }

    static void from_json(const json& in, E& value)
    {
        const auto parsed = thicket::ParseEnum<E>(in.get<std::string>());
        if (!parsed)
            throw std::invalid_argument("unknown name " + in.dump());
        value = *parsed;
    }
};

template <class Key, class Value>
struct nlohmann::adl_serializer<thicket::OrderedMap<Key, Value>> {
    static void to_json(json& out, const thicket::OrderedMap<Key, Value>& map)
    {
        // Starts as an object, so that an empty map is written as `{}` and not as null.
        out = json::object();
        for (const auto& [key, value] : map)
            out[fmt::format("{}", key)] = value;
    }

    static void from_json(const json& in, thicket::OrderedMap<Key, Value>& map)
    {
        // The map is replaced as a whole: a key that the JSON lacks is gone afterwards.
        map.Clear();
        // The key is wrapped as JSON, so that the serializer above can turn a name back into an
        // enumeration value.
        for (const auto& [key, value] : in.items())
            map[json(key).template get<Key>()] = value.template get<Value>();
    }
};

namespace thicket::GameRecords {

namespace {

// The member's name in the source is also its JSON key, so renaming a member changes the paths
// that scripts use.
#define FIELD(name) visit(#name, record.name)

void VisitFields(const SerializedCell& record, auto visit)
{
    FIELD(GroupId), FIELD(EffectType), FIELD(PropType), FIELD(Behavior), FIELD(ColorFrameIndex);
    FIELD(IsPredefined), FIELD(PredefinedAtX), FIELD(PredefinedAtY), FIELD(IsRespawn), FIELD(PortalToX),
        FIELD(PortalToY);
    FIELD(Dispenser), FIELD(DispenserDefinedCounter), FIELD(DispenserCounter);
}

void VisitFields(const GameData& record, auto visit)
{
    FIELD(GameVersionCode), FIELD(GameId), FIELD(LevelId), FIELD(FieldIndex), FIELD(SwapLimit), FIELD(ContinueCount);
    FIELD(TimeLimit), FIELD(Score), FIELD(ItemsConsumed), FIELD(Mana), FIELD(CollectedItems), FIELD(Coins);
    FIELD(HyperColorCreated), FIELD(CreatedEffectCount), FIELD(ExplodedEffectCount), FIELD(ExplodedPropCount);
    FIELD(LoseGameRewardAdsUsed);
}

// All that the game uses, but for its games.
void VisitFields(PlayerData& record, auto visit)
{
    // The record is not const, since `Set` writes through this list. A field left out here can
    // neither be seen under `/player` nor set, unless it is added by hand as the saved games are
    // for `State`.
    FIELD(ModelVersionCode), FIELD(GameIdCycle), FIELD(LevelUnlocked), FIELD(LevelStars), FIELD(LevelRewardCollected);
    FIELD(Boosters), FIELD(ActivatedBoosters), FIELD(MapEndlessBoostersTime), FIELD(GoldBarsCurrent),
        FIELD(GoldBarsInPig);
    FIELD(Lives), FIELD(NextLifeUtc), FIELD(RemoveLifeOnStart), FIELD(RemoveLifeOnStartTime);
    FIELD(LastDailyBoosterReward), FIELD(LivesRewardTime), FIELD(MapBoosterLevelNumber), FIELD(Coins);
    FIELD(HintsOn), FIELD(MusicOn), FIELD(SoundOn), FIELD(AvatarIndex);
    FIELD(DisabledVote), FIELD(CastedVote), FIELD(LevelVote);
}

#undef FIELD

json ToJson(auto&& record)
{
    json object;
    VisitFields(record, [&](const char* name, const auto& value) { object[name] = value; });
    return object;
}

// No game gives null, both for the current game and for an entry among the saved ones.
json GameToJson(const std::shared_ptr<GameData>& game)
{
    return game ? ToJson(*game) : json{};
}

json PlayerToJson(PlayerData& player)
{
    json object = ToJson(player);
    // Added here and not in the field list, so `State` shows the saved games while `Set` refuses
    // them.
    object["SavedGames"] = json::object();
    for (const auto& [levelId, game] : player.SavedGames)
        object["SavedGames"][levelId] = GameToJson(game);
    return object;
}

json BoardToJson()
{
    // Stays null when there is no level. Otherwise the cells go row by row: on a board 9 wide,
    // index 11 would be x 2, y 1.
    json cells;
    if (const GameContext* level = BoardHand::Level()) {
        for (int index = 0; index < Constants::CellCount; ++index)
            cells.push_back(ToJson(level->Grid.GetCell(index % Constants::GridWidth, index / Constants::GridWidth)));
    }
    return cells;
}

} // namespace

json State()
{
    json codes = json::array();
    for (const auto& [code, count] : DebugExt::CodeCounts())
        codes.push_back(static_cast<int>(code));

    json events = json::array();
    for (const auto& event : platform::LocalServices::Current().Analytics.Events())
        events.push_back(event.Name);

    const GameStatePtr& screen = MainModel::Instance().State();
    return {{"screen", screen ? json(screen->ClassName()) : json{}},
            {"player", PlayerToJson(Persistence::Player())},
            {"game", GameToJson(Persistence::Player().CurrentGame)},
            {"board", BoardToJson()},
            {"codes", codes},
            {"events", events}};
}

void Set(const json::json_pointer& pointer, const json& value)
{
    PlayerData& player = Persistence::Player();
    json changes{{"player", ToJson(player)}};
    const json before = changes;
    changes[pointer] = value;
    // A pointer to an unknown name adds a member instead of failing, so growth gives it away:
    // `/game/Score` adds a second entry beside `player`, and `/player/Lifes` adds a field. Keys
    // inside a field are not counted, so a map can gain entries.
    if (changes.size() != 1 || changes["player"].size() != before["player"].size())
        throw std::invalid_argument("only the fields under /player can be set");

    // Only what was changed is read back, since dates lose their fractions of a second as text.
    VisitFields(player, [&](const char* name, auto& field) {
        if (const json& wanted = changes["player"][name]; wanted != before["player"][name])
            wanted.get_to(field);
    });
    // Reached only when the new value could be converted; otherwise the exception leaves before
    // the save.
    Persistence::SaveDatabase();
}

} // namespace thicket::GameRecords
