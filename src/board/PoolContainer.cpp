/*
 * Holds the board's effect pools and can mirror them with fakes that the copy owns. The real
 * container just points to its pools, while a fake one keeps its own alive in fakePools and
 * fakeLabelPool for as long as it lives.
 */
#include "board/PoolContainer.h"

#include "effects/pools/FakePools.h"
#include "shell/Sounds.h"

namespace thicket {

PoolContainer::PoolContainer(IUnmanagedPool& itemWipePool, ILabelPool& scoreLabelPool,
                             IUnmanagedPool& flyingObjectivePool, IUnmanagedPool& objectiveHighlightPool)
    : ItemWipePool(&itemWipePool)
    , ScoreLabelPool(&scoreLabelPool)
    , FlyingObjectivePool(&flyingObjectivePool)
    , ObjectiveHighlightPool(&objectiveHighlightPool)
{
}

std::unique_ptr<PoolContainer> PoolContainer::MakeFake(const PoolContainer& real)
{
    // The references handed out stay valid while this vector grows, since growth moves the owning
    // pointers and not the pools.
    std::vector<std::unique_ptr<IUnmanagedPool>> pools;
    const auto newPool = [&]() -> IUnmanagedPool& {
        return *pools.emplace_back(std::make_unique<FakeUnmanagedPool>());
    };
    // Takes the map by value, so the real container keeps its own pools and just the keys carry
    // over.
    const auto withFakePools = [&](auto map) {
        for (auto& [key, pool] : map)
            pool = &newPool();
        return map;
    };

    auto labels = std::make_unique<FakeLabelPool>();
    // The label pool is still reached through labels here, so its ownership passes on after
    // construction.
    auto fake = std::make_unique<PoolContainer>(newPool(), *labels, newPool(), newPool());
    fake->MapMagicPools = withFakePools(real.MapMagicPools);
    fake->MapEffectViewPools = withFakePools(real.MapEffectViewPools);
    fake->MapPropPools = withFakePools(real.MapPropPools);
    fake->isFake = true;
    fake->fakePools = std::move(pools);
    fake->fakeLabelPool = std::move(labels);
    return fake;
}

void PoolContainer::PlaySound(std::string_view id) const
{
    if (!isFake)
        Sounds::PlaySound(id, false);
}

void PoolContainer::Destroy()
{
    const auto cleanUp = [](const auto& map) {
        for (const auto& [key, pool] : map)
            pool->Cleanup();
    };

    ItemWipePool->Cleanup();
    ScoreLabelPool->Cleanup();
    FlyingObjectivePool->Cleanup();
    ObjectiveHighlightPool->Cleanup();
    cleanUp(MapMagicPools);
    cleanUp(MapPropPools);
    // Real effect views are given back by the items that carry them.
    if (isFake)
        cleanUp(MapEffectViewPools);
}

} // namespace thicket
