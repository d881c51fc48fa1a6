/*
 * Hands out items that are backed by a plain scene object and reuses those that were released.
 * Released items wait in the free stack, and a new object is created just when that stack is
 * empty.
 */
#include "effects/pools/FakePools.h"

#include "common/DebugExt.h"
#include "common/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace thicket {

IUnmanagedPoolItem& FakeUnmanagedPool::GetOrCreateUnmanaged()
{
    if (!pool.IsEmpty())
        return *pool.Pop();
    engine::SceneObject& object = *gameObjects.emplace_back(&engine::Scene::Current().CreateObject("Fake effect"));
    // The new item skips the free stack and enters it on Release.
    return *items.emplace_back(std::make_unique<FakePoolItem>(object));
}

void FakeUnmanagedPool::Release(IUnmanagedPoolItem& item)
{
    if (dynamic_cast<FakePoolItem*>(&item)) {
        // The pointer goes back on the stack while items keeps ownership; an item of another type
        // is reported and not stored.
        pool.Push(&item);
    } else {
        DebugExt::LogError("Wrong item of type " + TypeNameOf(item) + " was returned to the fake pool",
                           DebugErrorCode::FakePoolWrongItem);
    }
}

void FakeUnmanagedPool::Cleanup()
{
    for (engine::SceneObject* object : gameObjects)
        object->Destroy();
    gameObjects.clear();
}

} // namespace thicket
