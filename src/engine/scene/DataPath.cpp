/*
 * Writes and reads places in a tree of nodes by textual paths. Put walks the path step by step,
 * making the containers it lacks, and hands the value to Fill, which calls Put again for the
 * entries of maps and lists. A node without a file marks a place that is not filled yet. Lists can
 * be filled in any order, so CheckForGaps belongs after the last Put.
 */
#include "engine/scene/DataPath.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace engine::DataPath {

namespace {

// Put grows a list to the index it is given, so this bounds what one path can allocate.
constexpr std::size_t MaxIndex = 999;

// A key, or with an empty key an index.
struct Step {
    std::string_view Key;
    std::size_t Index = 0;
};

// Cuts the first step off the path. "Boosters[0].Root" gives the key "Boosters" and leaves
// "[0].Root"; the next call gives index 0 and leaves "Root".
std::optional<Step> TakeStep(std::string_view& path)
{
    Step step;
    if (path.starts_with('[')) {
        const char* end = path.data() + path.size();
        const auto [stop, error] = std::from_chars(path.data() + 1, end, step.Index);
        // The end has to be ruled out before the character at stop is read, as in "[12".
        if (error != std::errc{} || stop == end || *stop != ']' || step.Index > MaxIndex)
            return std::nullopt;
        path = {stop + 1, end};
    } else {
        step.Key = path.substr(0, path.find_first_of(".["));
        if (step.Key.empty())
            return std::nullopt;
        path.remove_prefix(step.Key.size());
    }
    if (path.starts_with('.'))
        path.remove_prefix(1);
    return step;
}

// A place that was made on the way to another has no file until something is put there.
bool IsGap(const Node& node)
{
    return node.File == nullptr;
}

void Fill(Node& place, Node value)
{
    if (value.IsMap()) {
        for (Node& entry : value.Items) {
            // Copied, because the entry that owns the key is moved away in the same call. The key
            // is read as a path, so it may itself hold dots or indexes.
            const std::string path = entry.Key;
            Put(place, path, std::move(entry));
        }
        // Still a gap only if the map was empty; it becomes an empty map, so that it counts as
        // filled.
        if (IsGap(place))
            place = {Node::Kind::Map, place.Key, {}, {}, nullptr, value.File, value.Line};
    } else if (value.IsList() && !value.Items.empty()) {
        for (std::size_t i = 0; i < value.Items.size(); ++i)
            Put(place, fmt::format("[{}]", i), std::move(value.Items[i]));
    } else if (IsGap(place)) {
        // The value takes the name of the place it lands in. An empty list also ends up here, and
        // so cannot be put where something is already set.
        value.Key = place.Key;
        place = std::move(value);
    } else {
        value.Fail(fmt::format("\"{}\" is already set at {}:{}", place.Key, *place.File, place.Line));
    }
}

} // namespace

void Put(Node& data, std::string_view path, Node value)
{
    Node* place = &data;
    for (std::string_view rest = path; !rest.empty();) {
        const std::optional<Step> step = TakeStep(rest);
        if (!step)
            value.Fail(fmt::format("\"{}\" is not a path", path));

        const Node::Kind kind = step->Key.empty() ? Node::Kind::List : Node::Kind::Map;
        // A new container takes the value's file and line, so that later conflicts can say where
        // it came from.
        if (IsGap(*place))
            *place = {kind, place->Key, {}, {}, nullptr, value.File, value.Line};
        else if (place->Type != kind)
            value.Fail(fmt::format("\"{}\" does not fit what is set at {}:{}", path, *place->File, place->Line));

        if (kind == Node::Kind::List) {
            // Putting index 2 into an empty list makes three elements, of which 0 and 1 stay gaps
            // until they are filled. Growing may move the elements, so the pointer is taken
            // afterwards.
            place->Items.resize(std::max(place->Items.size(), step->Index + 1));
            place->Items[step->Index].Key = fmt::format("{}[{}]", place->Key, step->Index);
            place = &place->Items[step->Index];
        } else if (Node* existing = place->Find(step->Key)) {
            place = existing;
        } else {
            place = &place->Items.emplace_back();
            place->Key = step->Key;
        }
    }
    Fill(*place, std::move(value));
}

const Node* Find(const Node& data, std::string_view path)
{
    const Node* place = &data;
    while (place && !path.empty()) {
        const std::optional<Step> step = TakeStep(path);
        // A malformed path gives null, just like a missing place.
        if (!step)
            return nullptr;
        if (!step->Key.empty())
            place = place->Find(step->Key);
        else
            place = place->IsList() && step->Index < place->Items.size() ? &place->Items[step->Index] : nullptr;
    }
    return place;
}

void CheckForGaps(const Node& data)
{
    for (std::size_t i = 0; i < data.Items.size(); ++i) {
        if (IsGap(data.Items[i]))
            data.Fail(fmt::format("nothing is bound at index {}", i));
        CheckForGaps(data.Items[i]);
    }
}

} // namespace engine::DataPath
