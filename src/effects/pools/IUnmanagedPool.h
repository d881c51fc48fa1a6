#pragma once

#include "engine/Forward.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <optional>
#include <span>
#include <string_view>

namespace thicket {

// One pooled effect instance in the hands of its owner, who must give it back to its pool.
class IUnmanagedPoolItem {
public:
    virtual ~IUnmanagedPoolItem() = default;

    virtual void SetParent(engine::SceneObject* parentTransform) = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual void SetScale(float x, float y) = 0;
    virtual void SetSprite(const engine::Sprite* sprite) = 0;
    virtual void SetSpriteShape(const engine::SpriteRenderer* spriteRenderer) = 0;
    // Shows it at a position local to its parent and plays it from the start.
    virtual void Activate(engine::Vec2 pos) = 0;
    virtual void Hide() = 0;
    virtual void PrintDebugInfo() const = 0;
    virtual engine::SceneObject& Transform() const = 0;
    // Its particle systems, and the local scale that each has in the template.
    virtual std::span<engine::ParticleSystem* const> Systems() const = 0;
    virtual std::span<const engine::Vec2> DefaultScale() const = 0;
};

// Copies of one effect, made at start-up. A managed play is fire and forget, and dropped when no copy is free;
// an unmanaged copy is always handed out, and belongs to the caller until it is released.
class IUnmanagedPool {
public:
    virtual ~IUnmanagedPool() = default;

    virtual engine::Routine Initialize(engine::SceneObject* parent) = 0;
    virtual void SafeActivateManaged(engine::Vec2 position, std::optional<engine::Color> color) = 0;
    // Warns when copies are missing from the pool.
    virtual void SafetyCheckPool() const = 0;
    virtual IUnmanagedPoolItem& GetOrCreateUnmanaged() = 0;
    virtual void Release(IUnmanagedPoolItem& item) = 0;
    // Takes back every managed play.
    virtual void Cleanup() = 0;
    virtual bool IsReady() const = 0;
};

// Text labels that float from one point of the world to another while they fade in and out.
class ILabelPool {
public:
    virtual ~ILabelPool() = default;

    virtual engine::Routine Initialize() = 0;
    virtual void SafeActivateForTransform(std::string_view text, engine::Color color, engine::Vec2 from,
                                          engine::Vec2 to, engine::Vec2 scale, float time) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Cleanup() = 0;
    virtual void SafetyCheckPool() const = 0;
    virtual bool IsReady() const = 0;
};

} // namespace thicket
