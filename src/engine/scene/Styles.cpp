/*
 * Turns an object's description into a plain one in two passes. MergeStyles first resolves `use`
 * and `with`, down through the children, into a single tree; ReplaceVariables then walks that
 * tree, takes out each object's `vars` and fills in the `$name` references. The order matters: by
 * the second pass the `vars` of a style and of its user are one map, so the user can override a
 * variable that the style's own values refer to.
 */
#include "engine/scene/Styles.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {

namespace {

// A depth of 40 still passes and 41 fails. In MergeStyles, levels of children count towards it as
// well as styles.
constexpr int MaxDepth = 40;

std::optional<Node> Extract(Node& map, std::string_view key)
{
    Node* entry = map.Find(key);
    if (!entry)
        return std::nullopt;
    // Moved out before the erase, which shifts the later entries into its place. The entry lies in
    // Items, so its distance from data() is its index.
    Node extracted = std::move(*entry);
    map.Items.erase(map.Items.begin() + (entry - map.Items.data()));
    return extracted;
}

// Lays `over` on `base`: maps key by key, children after the earlier ones, anything else in place of what was there.
void Merge(Node& base, Node over)
{
    if (base.Key == "children" && base.IsList() && over.IsList()) {
        std::ranges::move(over.Items, std::back_inserter(base.Items));
    } else if (base.IsMap() && over.IsMap()) {
        base.File = over.File;
        base.Line = over.Line;
        for (Node& entry : over.Items) {
            if (Node* existing = base.Find(entry.Key))
                Merge(*existing, std::move(entry));
            else
                base.Items.push_back(std::move(entry));
        }
    } else {
        // This replaces the key too, whereas the map branch leaves the key of `base` as it was.
        base = std::move(over);
    }
}

// The nearest description of that name below an object's; "A/B" is the B below A.
Node* FindDescendant(Node& object, std::string_view path)
{
    // The search goes level by level, so a child is preferred to a grandchild of the same name.
    // For "A/B" it settles on the first A it meets: if that one has no B below it, the result is
    // null, even if another A has.
    const std::size_t slash = path.find('/');
    std::vector<Node*> breadthFirst{&object};
    for (std::size_t i = 0; i < breadthFirst.size(); ++i) {
        Node* children = breadthFirst[i]->Find("children");
        if (!children)
            continue;
        for (Node& child : children->Items) {
            if (const Node* name = child.Find("name"); name && name->Value == path.substr(0, slash))
                return slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
            breadthFirst.push_back(&child);
        }
    }
    return nullptr;
}

bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The variables of an object and of those around it.
struct Scope {
    const Node* Vars;
    const Scope* Outer;

    // `defining` is the variable whose value is being read: `label: $label` takes the outer one.
    void Substitute(Node& node, const Node* defining, int depth) const
    {
        for (Node& item : node.Items)
            Substitute(item, defining, depth);

        std::string& text = node.Value;
        for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
            const bool isBraced = text[at + 1] == '{';
            const std::size_t first = at + (isBraced ? 2 : 1);
            std::size_t end = first;
            // Indexing a string at its size yields a null character, which ends the loop at the
            // end of the text.
            while (IsNameCharacter(text[end]))
                ++end;
            // A name must start with a letter and an opened brace must be closed; otherwise, as in
            // "$5", the dollar sign stays as plain text.
            if (std::isalpha(static_cast<unsigned char>(text[first])) == 0 || (isBraced && text[end] != '}')) {
                ++at;
                continue;
            }

            Node value = ValueOf(text.substr(first, end - first), node, defining, depth);
            const std::size_t length = end - at + (isBraced ? 1 : 0);
            // A text that is nothing but the reference takes over the whole node, so a variable
            // can also stand for a map or a list. Only the key remains that of the user.
            if (length == text.size()) {
                value.Key = node.Key;
                node = std::move(value);
                return;
            }
            // With size 12, "${size}px" has its first 7 characters replaced and becomes "12px".
            // The search resumes after the inserted text, whose own references ValueOf has already
            // resolved.
            text.replace(at, length, value.Value);
            at += value.Value.size();
        }
    }

    // Looks from the innermost scope outwards. References inside a variable's value are resolved
    // in the scope that defines it, not in the one that uses it. With `a: $b` and `b: $a` each
    // lookup adds one to the depth until the limit reports the circle.
    Node ValueOf(const std::string& name, const Node& user, const Node* defining, int depth) const
    {
        if (depth > MaxDepth)
            user.Fail("$" + name + " is defined by itself");
        const Node* definition = Vars ? Vars->Find(name) : nullptr;
        if (definition && definition != defining) {
            Node value = *definition;
            Substitute(value, definition, depth + 1);
            return value;
        }
        if (!Outer)
            user.Fail("there is no variable $" + name);
        return Outer->ValueOf(name, user, nullptr, depth);
    }
};

void ReplaceVariables(Node& object, const Scope* outer)
{
    const std::optional<Node> vars = Extract(object, "vars");
    const Scope scope{vars ? &*vars : nullptr, outer};
    for (Node& entry : object.Items) {
        if (entry.Key == "children" && entry.IsList()) {
            for (Node& child : entry.Items)
                ReplaceVariables(child, &scope);
        } else {
            scope.Substitute(entry, nullptr, 0);
        }
    }
}

} // namespace

std::span<const Node> OneOrMany(const Node& node)
{
    if (node.IsList() || node.IsNull())
        return node.Items;
    // A view of the node itself, which must outlive the span.
    return {&node, 1};
}

void Styles::Add(Node style)
{
    if (styles.contains(style.Key))
        style.Fail("there is already a style of this name");
    // A copy, since the node that holds the name is moved into the map by the same call.
    const std::string name = style.Key;
    styles.emplace(name, std::move(style));
}

Node Styles::Expand(Node description) const
{
    Node expanded = MergeStyles(std::move(description), 0);
    ReplaceVariables(expanded, nullptr);
    return expanded;
}

Node Styles::MergeStyles(Node description, int depth) const
{
    if (!description.IsMap())
        description.Fail("expected the keys of an object");
    if (depth > MaxDepth)
        description.Fail("a style uses itself");

    const std::optional<Node> use = Extract(description, "use");
    std::optional<Node> with = Extract(description, "with");
    if (Node* children = description.Find("children")) {
        for (Node& child : children->Items)
            child = MergeStyles(std::move(child), depth + 1);
    }

    Node merged;
    merged.Type = Node::Kind::Map;
    // Later layers win: with `use: [A, B]`, B goes over A, the object's own keys over both, and
    // the changes of `with` over everything.
    for (const Node& name : use ? OneOrMany(*use) : std::span<const Node>{}) {
        const auto style = styles.find(name.Value);
        if (style == styles.end())
            name.Fail("there is no style \"" + name.Value + "\"");
        Merge(merged, MergeStyles(style->second, depth + 1));
    }
    // Merging maps leaves the key of `merged` empty, so it is saved before the description is
    // moved away and put back afterwards.
    const std::string key = description.Key;
    Merge(merged, std::move(description));
    merged.Key = key;

    for (Node& change : with ? std::span{with->Items} : std::span<Node>{}) {
        // Done last, so that a change can also reach children that came from a style.
        Node* target = FindDescendant(merged, change.Key);
        if (!target)
            change.Fail("the style has no such descendant");
        Merge(*target, MergeStyles(std::move(change), depth + 1));
    }
    return merged;
}

} // namespace engine
