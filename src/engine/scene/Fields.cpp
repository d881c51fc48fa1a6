/*
 * Turns parsed nodes into typed values and throws, at the node's own file and line, when one does
 * not fit. A reader asks for its keys through `Take`, `Require` or `Optional`, which mark them in
 * `taken`; `Finish` then reports the first entry left unmarked, so it has to come last. The
 * `Convert` overloads build on one another, so a colour given as a list checks its numbers through
 * the float and double versions. Names of objects, templates, sprites and clips are looked up in
 * the current `Scene` or `Assets`.
 */
#include "engine/scene/Fields.h"

#include "engine/Assets.h"
#include "engine/scene/Scene.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

namespace engine {

namespace {

template <class T, class... Format>
bool Parse(std::string_view text, T& value, Format... format)
{
    // The whole text must be used up: from_chars would read 12 from "12px" and report success, but
    // `stop` is then short of `end`. `format` passes on extras such as base 16.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    return error == std::errc{} && stop == end;
}

// Looks up what a node names; an empty node names nothing.
template <class Find>
auto Named(const Node& node, std::string_view kind, Find find) -> decltype(find(node.Value))
{
    // An empty value clears the pointer without a lookup. A list or a map is not looked up either,
    // but fails like an unknown name.
    if (node.IsNull())
        return nullptr;
    const auto found = node.IsScalar() ? find(node.Value) : nullptr;
    if (!found)
        node.Fail(fmt::format("there is no {} \"{}\"", kind, node.Value));
    return found;
}

} // namespace

// Keeps a reference to `map`, which must outlive this reader. An empty node passes as a record
// without keys, so `Require` is what reports the missing ones.
Fields::Fields(const Node& map, SceneObject* referenceOwner)
    : source(map)
    , owner(referenceOwner)
    , taken(map.Items.size())
{
    if (!map.IsMap() && !map.IsNull())
        map.Fail("expected keys and values");
}

const Node* Fields::Take(std::string_view key)
{
    const Node* node = source.Find(key);
    // `Find` points into `source.Items`, so the distance from its start is the entry's index in
    // `taken`. Asking twice for a key does no harm.
    if (node)
        taken[node - source.Items.data()] = true;
    return node;
}

const Node& Fields::Require(std::string_view key)
{
    const Node* node = Take(key);
    if (!node)
        Fail(fmt::format("\"{}\" is missing", key));
    return *node;
}

void Fields::Finish() const
{
    // Covers the keys of this map alone; a nested record is checked by the reader made for it.
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i])
            source.Items[i].Fail("unknown key");
    }
}

const std::string& Fields::Scalar(const Node& node)
{
    // A bound node still holds the text of its `bind` name, which would otherwise pass for an
    // ordinary string.
    if (!node.IsScalar() || node.Bound)
        node.Fail("expected a single value");
    return node.Value;
}

std::int64_t Fields::Integer(const Node& node)
{
    std::int64_t value = 0;
    if (!Parse(Scalar(node), value))
        node.Fail(fmt::format("\"{}\" is not a whole number", node.Value));
    return value;
}

std::size_t Fields::ListSize(const Node& node)
{
    if (!node.IsList() && !node.IsNull())
        node.Fail("expected a list");
    return node.Items.size();
}

void Fields::FailMissingComponent(const Node& node, const SceneObject& object, const std::type_info& type)
{
    // `type.name()` is mangled. The demangled copy is allocated with malloc, hence `std::free`; if
    // demangling fails, the mangled name is shown.
    const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free};
    node.Fail(fmt::format("\"{}\" has no {}", object.Path(), name ? name.get() : type.name()));
}

void Fields::Convert(const Node& node, bool& value) const
{
    if (Scalar(node) != "true" && node.Value != "false")
        node.Fail("expected true or false");
    value = node.Value == "true";
}

void Fields::Convert(const Node& node, float& value) const
{
    // Read as a double first, so that 1e39 is reported as out of range and not as something that
    // is no number.
    double wide = 0;
    Convert(node, wide);
    if (std::abs(wide) > std::numeric_limits<float>::max())
        node.Fail("the number is out of range");
    value = static_cast<float>(wide);
}

void Fields::Convert(const Node& node, double& value) const
{
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!Parse(Scalar(node), value) || !std::isfinite(value))
        node.Fail(fmt::format("\"{}\" is not a number", node.Value));
}

void Fields::Convert(const Node& node, std::string& value) const
{
    value = node.IsNull() ? std::string{} : Scalar(node);
}

void Fields::Convert(const Node& node, Vec2& value) const
{
    // A single number serves for both parts: 5 gives (5, 5).
    if (node.IsList() && node.Items.size() != 2)
        node.Fail("expected one number or two");
    Convert(node.IsList() ? node.Items[0] : node, value.x);
    Convert(node.IsList() ? node.Items[1] : node, value.y);
}

void Fields::Convert(const Node& node, Vec3& value) const
{
    if (ListSize(node) != 2 && node.Items.size() != 3)
        node.Fail("expected two numbers or three");
    // Cleared first, so that two numbers leave z at 0 and not at its earlier value.
    value = Vec3{0};
    for (std::size_t i = 0; i < node.Items.size(); ++i)
        Convert(node.Items[i], value[static_cast<int>(i)]);
}

void Fields::Convert(const Node& node, Color& value) const
{
    std::array<float, 4> parts{1, 1, 1, 1};
    if (node.IsList()) {
        if (node.Items.size() != 3 && node.Items.size() != 4)
            node.Fail("expected three numbers or four");
        for (std::size_t i = 0; i < node.Items.size(); ++i)
            Convert(node.Items[i], parts[i]);
    } else {
        const std::string_view text = node.Value;
        bool isValid = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
        // "#ffcc00" has 7 characters, so 7 / 2 = 3 pairs, starting at 1, 3 and 5: ff gives 1, cc
        // gives 204 / 255 = 0.8, 00 gives 0. Alpha keeps its 1 unless a fourth pair is given.
        for (std::size_t i = 0; isValid && i < text.size() / 2; ++i) {
            std::uint8_t byte = 0;
            isValid = Parse(text.substr(1 + 2 * i, 2), byte, 16);
            parts[i] = static_cast<float>(byte) / 255;
        }
        if (!isValid)
            node.Fail("expected a colour such as \"#ffcc00\", in quotes");
    }
    value = {parts[0], parts[1], parts[2], parts[3]};
}

void Fields::Convert(const Node& node, Curve& value) const
{
    if (node.IsMap()) {
        Fields fields{node};
        fields.Required("Keys", value.Keys);
        fields.Optional("Ease", value.Easing);
        fields.Finish();
    } else {
        Convert(node, value.Keys);
    }
    // Two keys at the same time are accepted; only a step back in time fails.
    if (!std::ranges::is_sorted(value.Keys, {}, [](Vec2 key) { return key.x; }))
        node.Fail("the keys must be in rising time");
}

void Fields::Convert(const Node& node, FloatRange& value) const
{
    Vec2 ends{0};
    Convert(node, ends);
    value = {ends.x, ends.y};
}

void Fields::Convert(const Node& node, SceneObject*& value) const
{
    // A bound object wins outright. Otherwise the owner's surroundings are searched before the
    // whole scene, so equal names in several copies of a template each find their own.
    value = node.Bound ? node.Bound : Named(node, "object", [this](std::string_view reference) {
        SceneObject* nearby = owner ? owner->FindRelative(reference) : nullptr;
        return nearby ? nearby : Scene::Current().Find(reference);
    });
}

void Fields::Convert(const Node& node, const Template*& value) const
{
    value = Named(node, "template", [](std::string_view name) { return Scene::Current().FindTemplate(name); });
}

void Fields::Convert(const Node& node, const Sprite*& value) const
{
    value = Named(node, "sprite", [](std::string_view name) { return Assets::Current().FindSprite(name); });
}

void Fields::Convert(const Node& node, const AudioClip*& value) const
{
    value = Named(node, "clip", [](std::string_view name) { return Assets::Current().FindClip(name); });
}

void ReadInsets(Fields& fields, std::string_view key, Vec2& min, Vec2& max)
{
    const Node* node = fields.Take(key);
    // `min` and `max` keep what the caller put there.
    if (!node || node->IsNull())
        return;
    if (node->IsList()) {
        std::array<float, 4> sides{};
        fields.Convert(*node, sides);
        // [1, 2, 3, 4] gives min (1, 4) and max (3, 2), since y grows upwards and the bottom
        // belongs to the minimum.
        const auto [left, top, right, bottom] = sides;
        min = {left, bottom};
        max = {right, top};
    } else {
        fields.Convert(*node, min);
        max = min;
    }
}

} // namespace engine
