#pragma once

#include "data/Enums.h"
#include "effects/pools/IUnmanagedPool.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace thicket {

// Where the board finds its effect pools. The scene has the real one; each level also makes a fake copy that shows
// and plays nothing, for the frames in which the board runs unseen.
class PoolContainer {
public:
    PoolContainer(IUnmanagedPool& itemWipePool, ILabelPool& scoreLabelPool, IUnmanagedPool& flyingObjectivePool,
                  IUnmanagedPool& objectiveHighlightPool);
    // A silent stand-in with the same keys as `real`.
    static std::unique_ptr<PoolContainer> MakeFake(const PoolContainer& real);

    void PlaySound(std::string_view id) const;
    // Takes back every managed effect that is still playing.
    void Destroy();

    std::map<EffectType, IUnmanagedPool*> MapMagicPools;
    std::map<EffectType, IUnmanagedPool*> MapEffectViewPools;
    std::map<PropType, IUnmanagedPool*> MapPropPools;
    IUnmanagedPool* ItemWipePool;
    ILabelPool* ScoreLabelPool;
    IUnmanagedPool* FlyingObjectivePool;
    IUnmanagedPool* ObjectiveHighlightPool;

private:
    bool isFake = false;
    std::vector<std::unique_ptr<IUnmanagedPool>> fakePools;
    std::unique_ptr<ILabelPool> fakeLabelPool;
};

} // namespace thicket
