#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayoutRule;
class PointerTarget;

// A node of the scene graph: a name, a place relative to its parent, components and children, which it owns.
// Under a canvas it is also a rectangle, anchored in its parent's rectangle.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name; }
    // The names from the top of the scene down to here, for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    // Deactivates the object now; it and all below it are freed at the end of the frame.
    void Destroy();

    // Hierarchy

    // Null at the top of the scene.
    SceneObject* Parent() const;
    // Makes it the last child of `newParent` (null: the top of the scene). It keeps its local placement unless asked
    // to stay where it is in the world.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = false);
    std::span<SceneObject* const> Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    SceneObject* FindChild(std::string_view childName) const;
    // The nearest descendant of that name, inactive ones included.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    // Follows steps joined by "/": ".", "..", a descendant's name, or the number of an active child.
    SceneObject* FindRelative(std::string_view path);
    bool IsWithin(const SceneObject& ancestor) const;

    // Components

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        return static_cast<T&>(Attach(Component::Make<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    // Those on this object and all below it, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive) const
    {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Placement. The local position is that of the pivot, in the parent's space.

    Vec2 LocalPosition() const { return isAnchored ? position + AnchorPoint() : position; }
    void SetLocalPosition(Vec2 value) { position = isAnchored ? value - AnchorPoint() : value; }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees) { rotation = degrees; }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value) { scale = value; }
    void SetLocalScale(float uniform) { scale = Vec2{uniform}; }

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 value);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vec2 LocalToWorld(Vec2 point) const { return WorldMatrix() * point; }
    Vec2 WorldToLocal(Vec2 point) const { return WorldMatrix().Inverse() * point; }
    Affine LocalMatrix() const { return Affine::From(LocalPosition(), rotation, scale); }
    Affine WorldMatrix() const;

    // Rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.

    // The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    // The pivot's offset from its anchor.
    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value) { position = value; }
    // The size beyond the span of the anchors: the size itself where they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    // Gives the rectangle this size, whatever its anchors.
    void SetSize(Vec2 size);
    // The lower left and upper right corners, each relative to its anchor.
    Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return position + sizeDelta * (1.0f - pivot); }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);

    // Drawing

    // Multiplies the alpha of everything drawn here and below.
    float Opacity = 1;
    // An extra scale for the picture alone, such as a button giving way under the finger.
    float Squash = 1;
    // Only cameras of this layer draw it and what is below it. Empty: the parent's; "World" at the top of the scene.
    std::string Layer;

    // Shortcuts to the components that the engine looks for on every object as it walks the scene.
    struct Roles {
        Graphic* Picture = nullptr;
        engine::Canvas* Canvas = nullptr;
        engine::Camera* Camera = nullptr;
        PointerTarget* Pointer = nullptr;
        LayoutRule* Layout = nullptr;
        ContentSizeFitter* Fitter = nullptr;
        bool ClipsChildren = false;
    };
    const Roles& GetRoles() const { return roles; }

private:
    friend class Scene;
    friend class SceneBuilder;

    explicit SceneObject(std::string objectName);

    Component& Attach(std::unique_ptr<Component> component);
    Component& Hold(std::unique_ptr<Component> component);
    void Adopt(SceneObject& child);
    void Detach();
    void RefreshActivity();
    void MarkActivity();
    void RefreshComponents();
    void RefreshAnchoring();
    void InvalidateParentLayout() const;
    Vec2 AnchorPoint() const;

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy)
            return;
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (const SceneObject* child : children)
            child->Collect(found, includeInactive);
    }

    bool activeSelf = true, activeInHierarchy = false, isAnchored = false, isDoomed = false;
    Vec2 position{0}, scale{1};
    float rotation = 0;
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};
    Roles roles;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

} // namespace engine
