/*
 * Keeps the tree of objects and derives activity, lookups and placement from it. A parent owns its
 * children through plain pointers and deletes them. `Adopt` and `Detach` are the two halves of a
 * move; `SetParent` joins them with a check for loops and a refresh of activity. Activity changes
 * in two steps: flags for the subtree, then hooks. Many methods use `parent` untested, so they
 * need an object that is attached, which the root is not.
 */
#include "engine/scene/SceneObject.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

template <class Role>
void Cast(Role*& role, Component& component)
{
    // Without a match the role is kept; with one, the latest component wins.
    if (auto* match = dynamic_cast<Role*>(&component))
        role = match;
}

SceneObject* NthActiveChild(const SceneObject& object, std::string_view number)
{
    int index = 0;
    const char* end = number.data() + number.size();
    if (const auto parsed = std::from_chars(number.data(), end, index); parsed.ec != std::errc{} || parsed.ptr != end)
        return nullptr;
    for (SceneObject* child : object.Children()) {
        // Counts from 0 and lowers the index for active children alone. With A inactive and B and
        // C active, "1" passes over B and gives C.
        if (child->IsActiveSelf() && index-- == 0)
            return child;
    }
    return nullptr;
}

} // namespace

SceneObject::SceneObject(std::string objectName)
    : name(std::move(objectName))
{
}

// Components go first: what they own may still point at the objects below.
SceneObject::~SceneObject()
{
    while (!components.empty())
        components.pop_back();
    for (const SceneObject* child : children)
        delete child;
}

std::string SceneObject::Path() const
{
    // The nameless root is left out, so a path reads like "Menu/Title".
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active)
{
    // A destroyed object cannot be switched on again, even by a hook that runs while it is being
    // switched off.
    if (activeSelf == active || (active && isDoomed))
        return;
    activeSelf = active;
    InvalidateParentLayout();
    RefreshActivity();
}

void SceneObject::Destroy()
{
    // A second call does nothing, so the object is queued, and later deleted, once.
    if (std::exchange(isDoomed, true))
        return;
    SetActive(false);
    Scene::Current().doomed.push_back(this);
}

// All flags are set before any hook runs, so that a hook finds the whole subtree in its new state.
void SceneObject::RefreshActivity()
{
    // Switching on an object below an inactive parent ends here: it stays inactive and no hook
    // runs.
    if (activeInHierarchy == (activeSelf && parent->activeInHierarchy))
        return;
    MarkActivity();
    RefreshComponents();
}

void SceneObject::MarkActivity()
{
    activeInHierarchy = activeSelf && parent->activeInHierarchy;
    for (SceneObject* child : children) {
        // A child switched off itself is inactive whatever its parent does, so its subtree needs
        // no change.
        if (child->activeSelf)
            child->MarkActivity();
    }
}

// By index: hooks may add components and children.
void SceneObject::RefreshComponents()
{
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->Refresh();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->activeSelf)
            children[i]->RefreshComponents();
    }
}

SceneObject* SceneObject::Parent() const
{
    // Hides the root: an object at the top has `parent` set, but gets null here.
    return parent && parent->parent ? parent : nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition)
{
    SceneObject& adopter = newParent ? *newParent : Scene::Current().Root();
    if (&adopter == parent)
        return;
    // Must come before `Detach`, or the subtree would become a loop cut off from the root.
    if (adopter.IsWithin(*this))
        throw std::invalid_argument(Path() + " cannot become its own descendant");

    // Measured while the old parent is still there and put back under the new one. Rotation and
    // scale are not compensated.
    const Vec2 worldPosition = keepWorldPosition ? WorldPosition() : Vec2{0};
    Detach();
    adopter.Adopt(*this);
    if (keepWorldPosition)
        SetWorldPosition(worldPosition);
    RefreshActivity();
}

void SceneObject::Adopt(SceneObject& child)
{
    // Does not take the child from an earlier parent; the caller detaches it first.
    child.parent = this;
    children.push_back(&child);
    child.RefreshAnchoring();
    child.InvalidateParentLayout();
}

void SceneObject::Detach()
{
    // Goes first, as it reads the parent that is cleared below.
    InvalidateParentLayout();
    std::erase(parent->children, this);
    parent = nullptr;
}

int SceneObject::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. Clamping
    // makes a large index mean the end, which `SetAsLastSibling` relies on.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    InvalidateParentLayout();
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(parent->children.size()));
}

SceneObject* SceneObject::FindChild(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &SceneObject::name);
    return found == children.end() ? nullptr : *found;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const
{
    if (SceneObject* child = FindChild(descendantName))
        return child;
    // Searches level by level, so a nearer object wins over a deeper one of the same name. `next`
    // refers to the object and not to its slot, so the growing list does not invalidate it.
    std::vector<SceneObject*> breadthFirst = children;
    for (std::size_t i = 0; i < breadthFirst.size(); ++i) {
        const SceneObject& next = *breadthFirst[i];
        if (SceneObject* found = next.FindChild(descendantName))
            return found;
        breadthFirst.insert(breadthFirst.end(), next.children.begin(), next.children.end());
    }
    return nullptr;
}

SceneObject* SceneObject::FindRelative(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    SceneObject* next = step == "." ? this : step == ".." ? Parent() : FindDescendant(step);
    // A number counts only when no descendant has it as a name. ".." from a top object finds
    // nothing.
    if (!next)
        next = NthActiveChild(*this, step);
    return next && slash != std::string_view::npos ? next->FindRelative(path.substr(slash + 1)) : next;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    // An object counts as within itself, which also stops it from becoming its own parent.
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = Hold(std::move(component));
    // Unlike `Hold`, brings the component up to date at once; `SceneBuilder` uses `Hold` because
    // the fields are not read yet.
    attached.Refresh();
    return attached;
}

Component& SceneObject::Hold(std::unique_ptr<Component> component)
{
    Component& held = *components.emplace_back(std::move(component));
    held.object = this;
    Cast(roles.Picture, held);
    Cast(roles.Canvas, held);
    Cast(roles.Camera, held);
    Cast(roles.Pointer, held);
    Cast(roles.Layout, held);
    Cast(roles.Fitter, held);
    // One clipping component is enough, whatever is added after it.
    roles.ClipsChildren |= held.ClipsChildren();
    return held;
}

Affine SceneObject::WorldMatrix() const
{
    return Parent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 SceneObject::WorldPosition() const
{
    return parent->LocalToWorld(LocalPosition());
}

void SceneObject::SetWorldPosition(Vec2 value)
{
    SetLocalPosition(parent->WorldToLocal(value));
}

float SceneObject::WorldRotation() const
{
    return parent ? parent->WorldRotation() + rotation : rotation;
}

void SceneObject::SetWorldRotation(float degrees)
{
    rotation = degrees - parent->WorldRotation();
}

Rect SceneObject::LocalRect() const
{
    Vec2 size = sizeDelta;
    // Anchors that differ add their share of the parent's size: a parent of 200 by 100, anchors 0
    // to 1 and a delta of -20 give 180 by 80. With a centred pivot that runs from (-90, -40) to
    // (90, 40). Equal anchors end the walk up the tree.
    if (anchorMin != anchorMax)
        size += parent->LocalRect().Size() * (anchorMax - anchorMin);
    return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 SceneObject::AnchorPoint() const
{
    return parent->LocalRect().At(anchorMin + (anchorMax - anchorMin) * pivot);
}

// Most objects hang from the centre of a centred parent, where the anchor is the origin and can be skipped.
void SceneObject::RefreshAnchoring()
{
    const Vec2 center{0.5f};
    // The parent's pivot counts because it is the origin of its rectangle. `parent` must be set,
    // so an object is adopted before its anchors change.
    isAnchored = anchorMin != center || anchorMax != center || parent->pivot != center;
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    RefreshAnchoring();
}

void SceneObject::SetPivot(Vec2 value)
{
    pivot = value;
    // Each child's `isAnchored` depends on this pivot and would otherwise be out of date.
    for (SceneObject* child : children)
        child->RefreshAnchoring();
}

void SceneObject::SetSizeDelta(Vec2 value)
{
    // `exchange` returns the old value, so setting the same size again costs no layout pass.
    if (std::exchange(sizeDelta, value) != value)
        Scene::Current().InvalidateLayout();
}

void SceneObject::SetSize(Vec2 size)
{
    // The reverse of `LocalRect`: a width of 180 in a parent of 200 with anchors 0 to 1 stores
    // -20.
    SetSizeDelta(size - parent->LocalRect().Size() * (anchorMax - anchorMin));
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max)
{
    // The size goes first because the position is worked out from it. Offsets (10, 10) and (-10,
    // -30) give the delta (-20, -40) and, with a centred pivot, the position (0, -10).
    SetSizeDelta(max - min);
    position = min + sizeDelta * pivot;
}

void SceneObject::InvalidateParentLayout() const
{
    if (parent->roles.Layout)
        Scene::Current().InvalidateLayout();
}

} // namespace engine
