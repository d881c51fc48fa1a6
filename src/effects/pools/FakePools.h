/*
 * Provides pools and items with the same interfaces as the real ones, so that callers need no
 * special case. The item base class answers each call with nothing or an empty list, apart from
 * Transform, which returns a real object. It also serves as the base of ComplexEffectModel, which
 * overrides what it supports or refuses.
 */
#pragma once

#include "common/ArrayStack.h"
#include "effects/pools/IUnmanagedPool.h"

#include <memory>
#include <vector>

// Stand-ins that show nothing, for the frames in which the board runs unseen.
namespace thicket {

// An item that has an object to be placed by, and ignores everything else.
class PassivePoolItem : public IUnmanagedPoolItem {
public:
    explicit PassivePoolItem(engine::SceneObject& sceneObject)
        : SceneObject(sceneObject)
    {
    }

    void SetParent(engine::SceneObject*) override {}
    void SetColor(engine::Color) override {}
    void SetScale(float, float) override {}
    void SetSprite(const engine::Sprite*) override {}
    void SetSpriteShape(const engine::SpriteRenderer*) override {}
    void Activate(engine::Vec2) override {}
    void Hide() override {}
    void PrintDebugInfo() const override {}
    engine::SceneObject& Transform() const override { return SceneObject; }
    // Both lists are empty, so their lengths agree and a loop over them does nothing.
    std::span<engine::ParticleSystem* const> Systems() const override { return {}; }
    std::span<const engine::Vec2> DefaultScale() const override { return {}; }

    engine::SceneObject& SceneObject;
};

// A type of its own lets Release tell these items from other passive ones.
class FakePoolItem final : public PassivePoolItem {
public:
    using PassivePoolItem::PassivePoolItem;
};

class FakeUnmanagedPool final : public IUnmanagedPool {
public:
    // Finishes without waiting for a frame; IsReady is true even before it runs.
    engine::Routine Initialize(engine::SceneObject*) override { co_return; }
    void SafeActivateManaged(engine::Vec2, std::optional<engine::Color>) override {}
    void SafetyCheckPool() const override {}
    IUnmanagedPoolItem& GetOrCreateUnmanaged() override;
    void Release(IUnmanagedPoolItem& item) override;
    // Destroys the items' objects, which ends the pool's use.
    void Cleanup() override;
    bool IsReady() const override { return true; }

private:
    // Each item is allocated separately, so pointers in the free stack and with callers stay valid
    // when this vector grows.
    std::vector<std::unique_ptr<FakePoolItem>> items;
    ArrayStack<IUnmanagedPoolItem*> pool;
    // Plain pointers to the objects behind the items, kept so that Cleanup can destroy them.
    std::vector<engine::SceneObject*> gameObjects;
};

class FakeLabelPool final : public ILabelPool {
public:
    engine::Routine Initialize() override { co_return; }
    void SafeActivateForTransform(std::string_view, engine::Color, engine::Vec2, engine::Vec2, engine::Vec2,
                                  float) override
    {
    }
    void Update(float) override {}
    void Cleanup() override {}
    void SafetyCheckPool() const override {}
    bool IsReady() const override { return true; }
};

} // namespace thicket
