/*
 * Builds objects in two phases. `Build` makes the tree, binds names and creates the components,
 * noting each in `unread` with a pointer to its values; `ReadComponents` fills them once every
 * object exists. `Load` does this for a whole scene and wakes it last, while `Copy` does it for
 * one template, without scene data. The descriptions must stay in place between the phases, since
 * `unread` points into them.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/scene/DataPath.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Styles.h"
#include "engine/scene/Template.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {

namespace {

Rect ReadAnchors(const Fields& fields, const Node& node)
{
    // y grows upwards, so the top is at 1. Equal corners pin the object to a point; differing ones
    // stretch it with its parent.
    static const std::map<std::string_view, Rect> Named = {
        {"top-left", {{0, 1}, {0, 1}}},    {"top", {{0.5, 1}, {0.5, 1}}},        {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, 0.5}, {0, 0.5}}},    {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"right", {{1, 0.5}, {1, 0.5}}},
        {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom", {{0.5, 0}, {0.5, 0}}},     {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},        {"fill-x", {{0, 0.5}, {1, 0.5}}},     {"fill-y", {{0.5, 0}, {0.5, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},    {"fill-bottom", {{0, 0}, {1, 0}}},
    };
    if (node.IsScalar()) {
        const auto found = Named.find(node.Value);
        if (found == Named.end())
            node.Fail("unknown anchor \"" + node.Value + "\"");
        return found->second;
    }
    // Four numbers are the two corners: [0, 0, 1, 1] is the same as "fill".
    if (node.Items.size() == 4) {
        std::array<float, 4> corners{};
        fields.Convert(node, corners);
        return {{corners[0], corners[1]}, {corners[2], corners[3]}};
    }
    // Two numbers make a point. A lone number does not get here, as it is a scalar and was looked
    // up as a name above.
    Vec2 point{0};
    fields.Convert(node, point);
    return {point, point};
}

void ReadPlacement(Fields& fields, SceneObject& object)
{
    if (const Node* anchor = fields.Take("anchor")) {
        const Rect anchors = ReadAnchors(fields, *anchor);
        object.SetAnchors(anchors.Min, anchors.Max);
    }
    if (Vec2 pivot{0}; fields.Optional("pivot", pivot))
        object.SetPivot(pivot);

    Vec2 marginMin{0}, marginMax{0};
    ReadInsets(fields, "margin", marginMin, marginMax);
    // Runs even without a margin, giving size and position 0. It needs the pivot set above, and it
    // overwrites both size and position, so those keys are read after it. A margin of 10 with a
    // centred pivot passes (10, 10) and (-10, -10): size delta -20, position 10 - 20 * 0.5 = 0.
    object.SetOffsets(marginMin, -marginMax);

    if (Vec2 size{0}; fields.Optional("size", size))
        object.SetSizeDelta(size);
    if (Vec2 position{0}; fields.Optional("position", position))
        object.SetAnchoredPosition(position);
    if (float rotation = 0; fields.Optional("rotation", rotation))
        object.SetLocalRotation(rotation);
    if (Vec2 scale{1}; fields.Optional("scale", scale))
        object.SetLocalScale(scale);
}

bool NamesComponent(const Node& entry)
{
    // A capital first letter sets a component apart from settings such as "anchor". The cast is
    // needed because isupper is undefined for negative values.
    return !entry.Key.empty() && std::isupper(static_cast<unsigned char>(entry.Key.front())) != 0;
}

std::span<Node> Section(Node& document, std::string_view key, Node::Kind kind)
{
    Node* section = document.Find(key);
    // A missing or empty section becomes an empty span, so callers simply loop over nothing.
    if (section && section->Type != kind && !section->IsNull())
        section->Fail(kind == Node::Kind::List ? "expected a list" : "expected names and values");
    return section ? std::span{section->Items} : std::span<Node>{};
}

void CheckSections(const Node& document)
{
    Fields sections{document};
    // Marks the sections as known without reading them, so that `Finish` refuses a misspelt one.
    for (const std::string_view known : {"fonts", "styles", "templates", "objects", "data"})
        sections.Take(known);
    sections.Finish();
}

int OrderOf(const Node& description)
{
    int order = 0;
    // `Finish` is left out on purpose: the other keys are checked in `Build`.
    Fields{description}.Optional("order", order);
    return order;
}

} // namespace

SceneBuilder::SceneBuilder(Node* sceneData)
    : data(sceneData)
{
}

void SceneBuilder::Load(Scene& scene, std::vector<Node> documents)
{
    // Styles and fonts of all documents are gathered before anything is expanded, so a style may
    // stand in a later file than its user.
    Styles styles;
    for (Node& document : documents) {
        CheckSections(document);
        for (const Node& font : Section(document, "fonts", Node::Kind::Map))
            Fonts::Current().Add(font);
        for (Node& style : Section(document, "styles", Node::Kind::Map))
            styles.Add(std::move(style));
    }

    std::vector<Node> objects;
    std::vector<const Node*> templates;
    for (Node& document : documents) {
        for (Node& description : Section(document, "templates", Node::Kind::Map)) {
            // Tested before the move, while the description can still report its line; `emplace`
            // would silently keep the earlier template.
            if (scene.templates.contains(description.Key))
                description.Fail("there is already a template of this name");
            auto made = std::make_unique<Template>(styles.Expand(std::move(description)));
            // The pointer stays good as the map grows, because each template has its own
            // allocation.
            templates.push_back(&made->Description());
            const std::string name = made->Name();
            scene.templates.emplace(name, std::move(made));
        }
        for (Node& description : Section(document, "objects", Node::Kind::List))
            objects.push_back(styles.Expand(std::move(description)));
        for (const Node& value : Section(document, "data", Node::Kind::Map))
            DataPath::Put(scene.data, value.Key, value);
    }
    // A lower order comes first, and -1 goes before the default 0. Equal orders keep the order of
    // the files and of the entries in them.
    std::ranges::stable_sort(objects, {}, OrderOf);

    SceneBuilder builder{&scene.data};
    // The order matters: building puts the bound objects into the data, the fields may then refer
    // to them, and the trial copies of templates may refer to the finished scene.
    builder.BuildTopObjects(scene, objects);
    DataPath::CheckForGaps(scene.data);
    builder.ReadComponents();
    CheckTemplates(scene, templates);

    // A copy of the list, since hooks that run on waking may add top objects or move them.
    const std::vector<SceneObject*> top = scene.Root().children;
    for (SceneObject* object : top)
        Wake(*object);
}

// A parent may be described in any file, so the objects are attached only when all exist.
void SceneBuilder::BuildTopObjects(Scene& scene, const std::vector<Node>& descriptions)
{
    std::vector<SceneObject*> built;
    built.reserve(descriptions.size());
    for (const Node& description : descriptions)
        built.push_back(&Build(description, scene.Root()));

    std::vector<SceneObject*> parents(descriptions.size());
    // Without the key, the entry stays null and the object stays at the top. There is no owner
    // here, so the reference is looked up in the whole scene.
    for (std::size_t i = 0; i < descriptions.size(); ++i)
        Fields{descriptions[i]}.Optional("parent", parents[i]);

    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        if (!parents[i])
            continue;
        // Sees the attachments made so far, which catches loops: if A goes below B and B below A,
        // A is attached first, and then B's parent is found within B.
        if (parents[i]->IsWithin(*built[i]))
            descriptions[i].Fail("an object cannot be attached below itself");
        built[i]->Detach();
        parents[i]->Adopt(*built[i]);
    }
}

// Makes one copy of each, so that a mistake shows at start-up and not when the template is first needed.
void SceneBuilder::CheckTemplates(Scene& scene, const std::vector<const Node*>& descriptions)
{
    SceneObject& bench = scene.CreateObject("Templates");
    // Destroyed before use, so the bench is inactive and already queued; freeing it takes the
    // copies along.
    bench.Destroy();
    for (const Node* description : descriptions)
        Copy(*description, bench);
    scene.FreeDoomedObjects();
}

SceneObject& SceneBuilder::Copy(const Node& description, SceneObject& parent)
{
    // Without scene data, `bind` is refused, and so are the keys "parent" and "order".
    SceneBuilder builder{nullptr};
    SceneObject& copy = builder.Build(description, parent);
    builder.ReadComponents();
    return copy;
}

void SceneBuilder::Wake(SceneObject& object)
{
    object.RefreshActivity();
}

SceneObject& SceneBuilder::Build(const Node& description, SceneObject& parent)
{
    Fields fields{description};
    // A template's key becomes the name, which "name" may replace. The object is adopted at once
    // because placement reads the parent.
    SceneObject& object = *new SceneObject{description.Key};
    parent.Adopt(object);

    fields.Optional("name", object.name);
    fields.Optional("active", object.activeSelf);
    fields.Optional("opacity", object.Opacity);
    fields.Optional("layer", object.Layer);
    ReadPlacement(fields, object);
    // Both keys are read elsewhere for the scene's top objects and are only marked here. On a
    // child or in a template they remain unknown and fail in `Finish`.
    if (data && !object.Parent()) {
        fields.Take("parent");
        fields.Take("order");
    }
    if (const Node* names = fields.Take("bind"))
        Bind(*names, object);

    for (const Node& entry : description.Items) {
        if (NamesComponent(entry))
            AddComponents(*fields.Take(entry.Key), object);
    }
    const Node* children = fields.Take("children");
    fields.Finish();

    if (children) {
        for (const Node& child : OneOrMany(*children))
            Build(child, object);
    }
    return object;
}

void SceneBuilder::Bind(const Node& names, SceneObject& object)
{
    for (const Node& name : OneOrMany(names)) {
        if (!data)
            name.Fail("a template cannot be bound");
        if (!name.IsScalar() || name.Value.empty())
            name.Fail("expected the name to bind to");
        // The copy keeps the file and line of the name, so later errors about the reference point
        // there.
        Node reference = name;
        reference.Bound = &object;
        DataPath::Put(*data, name.Value, std::move(reference));
    }
}

void SceneBuilder::AddComponents(const Node& entry, SceneObject& object)
{
    const ComponentRegistry::Factory make = ComponentRegistry::Find(entry.Key);
    if (!make)
        entry.Fail("unknown component");
    for (const Node& values : OneOrMany(entry)) {
        const Graphic* earlierPicture = object.roles.Picture;
        Component& component = object.Hold(make());
        // `Hold` replaces the role when the new component is a picture, so a changed pointer means
        // a second one.
        if (earlierPicture && earlierPicture != object.roles.Picture)
            entry.Fail("an object can have only one picture");
        // "Name: data" makes the component read the scene's whole data map in place of values of
        // its own.
        const bool readsSceneData = data && values.IsScalar() && values.Value == "data";
        unread.push_back({&component, readsSceneData ? data : &values});
    }
}

void SceneBuilder::ReadComponents()
{
    for (const auto& [component, values] : unread) {
        // The component's object is the owner, so references are searched from there first.
        Fields fields{*values, &component->Object()};
        fields.Optional("Enabled", component->enabled);
        component->Read(fields);
        fields.Finish();
    }
}

} // namespace engine
