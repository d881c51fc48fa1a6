#pragma once

#include "common/ArrayStack.h"
#include "common/DebugErrorCode.h"
#include "data/Enums.h"
#include "effects/pools/IUnmanagedPool.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace thicket {

// What the designer sets on a pool of any kind.
class EffectPoolSettings : public engine::Component {
public:
    // The keys under which the board finds the pool; None for none.
    thicket::EffectType EffectType = thicket::EffectType::None;
    thicket::EffectType EffectViewType = thicket::EffectType::None;
    thicket::PropType PropType = thicket::PropType::None;
    int InstanceCount = 0;
    // How long a managed play lasts.
    float Duration = 1;

    void Read(engine::Fields& fields) override;

protected:
    void WarnIfShort(int freeCount, const engine::Template& effect, DebugErrorCode code) const;
    static engine::SceneObject& MakeInactiveCopy(const engine::Template& effect, engine::SceneObject* parent);
};

// The free list and the managed plays of a pool. A kind of pool says how an instance is made, played, aged and reset.
template <class Instance>
class EffectPool : public EffectPoolSettings, public IUnmanagedPool {
public:
    void SafeActivateManaged(engine::Vec2 position, std::optional<engine::Color> color) override
    {
        if (pool.IsEmpty())
            return;
        Instance& instance = *pool.Pop();
        Play(instance, position, color);
        active.push_back(&instance);
    }

    Instance& GetOrCreateUnmanagedStrong()
    {
        if (pool.IsEmpty())
            AddInstance();
        return *pool.Pop();
    }

    IUnmanagedPoolItem& GetOrCreateUnmanaged() override { return GetOrCreateUnmanagedStrong(); }
    void Release(IUnmanagedPoolItem& item) override { TakeBack(dynamic_cast<Instance&>(item)); }

    void Cleanup() override
    {
        for (Instance* instance : active)
            TakeBack(*instance);
        active.clear();
    }

    bool IsReady() const override { return isReady; }
    int FreeCount() const { return pool.Count(); }
    int ActiveCount() const { return static_cast<int>(active.size()); }

    void Update(float deltaTime) override
    {
        std::erase_if(active, [&](Instance* instance) {
            const bool isOver = Age(*instance, deltaTime);
            if (isOver)
                TakeBack(*instance);
            return isOver;
        });
    }

protected:
    // Makes one instance at once, then a batch in each frame.
    engine::Routine Fill(int instancesPerFrame)
    {
        pool = ArrayStack<Instance*>(InstanceCount);
        active.reserve(InstanceCount + 1);
        for (int made = 0; made < InstanceCount; ++made) {
            AddInstance();
            if (made % instancesPerFrame == 0)
                co_await engine::NextFrame{};
        }
        isReady = true;
    }

    virtual std::unique_ptr<Instance> MakeInstance() = 0;
    virtual void Play(Instance& instance, engine::Vec2 position, std::optional<engine::Color> color) = 0;
    // True when its time is over.
    virtual bool Age(Instance& instance, float deltaTime) = 0;
    virtual void Reset(Instance& instance) = 0;

private:
    void AddInstance() { pool.Push(instances.emplace_back(MakeInstance()).get()); }

    void TakeBack(Instance& instance)
    {
        Reset(instance);
        pool.Push(&instance);
    }

    std::vector<std::unique_ptr<Instance>> instances;
    ArrayStack<Instance*> pool;
    std::vector<Instance*> active;
    bool isReady = false;
};

// A tint or a speed is applied only when it differs from the last one.
bool IsSameColor(engine::Color a, engine::Color b);
bool IsSameSpeed(float a, float b);

// Marks in the names of a template's children.
bool KeepsOwnColor(const engine::Component& child);
bool Loops(const engine::Component& child);

} // namespace thicket
